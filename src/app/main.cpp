#include "app/game.hpp"
#include "app/launch_options.hpp"
#include "engine/audio/device_mixer.hpp"
#include "engine/core/curl_http_client.hpp"
#include "engine/core/ending_signals.hpp"
#include "engine/core/installation.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/alert_window.hpp"
#include "engine/platform/desktop_device.hpp"
#include "engine/platform/engine.hpp"
#include "frame/core/build.hpp"
#include "state/city_hold.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <optional>

namespace plotmere {
namespace {

/// The variable by which a launcher names the descriptor of the city's lock file that it has opened and
/// waited for, to the game that it starts.
constexpr const char* handedLockVariable = "PLOTMERE_CITY_LOCK";

/// The descriptor that the launcher handed over, if any. The name is taken from the environment, so that
/// what the game starts never takes it for a lock of its own.
std::optional<int> takeHandedLock() {
    const char* named = std::getenv(handedLockVariable);
    std::optional<int> handed;
    if (named) {
        const std::string_view text(named);
        int descriptor = -1;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), descriptor);
        if (failure == std::errc() && end == text.data() + text.size() && descriptor >= 0)
            handed = descriptor;
        ::unsetenv(handedLockVariable);
    }
    return handed;
}

/// The exit status: a failure when the game ended without the save it ends with.
int play(const LaunchOptions& options) {
    engine::Log log;
    // Before anything is written, so that a game refused the city leaves no trace in it.
    const CityHold hold(options.documentsFolder(), log, CityHold::waitForCity, takeHandedLock());
    // Only once the city is held: a game refused it has nothing to save, and ends as the signal says.
    engine::catchEndingSignals();
    const engine::Files files(engine::findResourceFolder(build::folderName), options.documentsFolder());
    Settings settings = loadSettings(files, options.settingsFiles);

    engine::Engine machine({std::string(build::gameName), options.width, options.height}, contentSize, files,
                           log);
    machine.setIcon("images/icon.png");
    engine::DesktopDevice device(machine, files);
    engine::SystemClock clock;
    engine::Random random(std::chrono::system_clock::now().time_since_epoch().count());
    engine::CurlHttpClient http(machine.scheduler);
    const auto mixer = engine::openMixer(machine.scheduler, files, log);

    const Game game(
        {machine.scheduler, machine.display, machine.input, *mixer, http, device, files, clock, random, log},
        std::move(settings));
    machine.run(device, clock);
    return device.exitStatus();
}

/// Says why the game may not play, on a display too: one started from the desktop has no terminal to tell.
int refuse(const CityInUse& refusal, const LaunchOptions& options) {
    fmt::print(stderr, "plotmere: {}\n", refusal.what());
    // Room for the alert at one point a pixel.
    constexpr int width = 520;
    constexpr int height = 300;
    // What the making of the window prints is no news to the player.
    const engine::Log quiet([](std::string_view) {});
    const engine::Files files(engine::findResourceFolder(build::folderName), options.documentsFolder());
    engine::showAlertWindow({std::string(build::gameName), width, height}, refusal.what(), "CLOSE", files,
                            quiet);
    return 1;
}

} // namespace
} // namespace plotmere

int main(int argc, char** argv) try {
    CLI::App program("Plotmere, an isometric city-building game.", "plotmere");
    plotmere::LaunchOptions options;
    addLaunchOptions(program, options);
    CLI11_PARSE(program, argc, argv);
    try {
        return plotmere::play(options);
    } catch (const plotmere::CityInUse& refusal) {
        return plotmere::refuse(refusal, options);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere: {}\n", error.what());
    return 1;
}

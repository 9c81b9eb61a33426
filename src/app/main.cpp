#include "app/game.hpp"
#include "app/launch_options.hpp"
#include "engine/audio/device_mixer.hpp"
#include "engine/core/curl_http_client.hpp"
#include "engine/core/installation.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/desktop_device.hpp"
#include "engine/platform/engine.hpp"
#include "frame/core/build.hpp"

#include <CLI/CLI.hpp>

namespace plotmere {
namespace {

void play(const LaunchOptions& options) {
    engine::Log log;
    const engine::Files files(engine::findResourceFolder(build::folderName), options.documentsFolder());
    Settings settings = loadSettings(files, options.settingsFile);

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
}

} // namespace
} // namespace plotmere

int main(int argc, char** argv) try {
    CLI::App program("Plotmere, an isometric city-building game.", "plotmere");
    plotmere::LaunchOptions options;
    addLaunchOptions(program, options);
    CLI11_PARSE(program, argc, argv);
    plotmere::play(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere: {}\n", error.what());
    return 1;
}

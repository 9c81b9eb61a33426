/*
 * Plays a metropolis through the driver and reports the slowest frame after an edit is confirmed,
 * first offline and then against a local data server. Both rounds use one home folder, so the
 * second starts from the files that the first left there. The sample city has to be written before
 * a driver is launched.
 */
#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "drive/icons.hpp"
#include "engine/core/private_folder.hpp"
#include "server/local_server.hpp"

#include <fstream>

namespace bench {
namespace {

using namespace plotmere;

constexpr double frameBudgetMs = 16;

/// The slowest frame from a tap until all that follows from it has settled.
double worstFrameMs(drive::Driver& player, engine::Point button) {
    const double tapMs = processorMs([&] {
        player.machine.input.sendTouch(engine::TouchPhase::began, 0, button);
        player.machine.input.sendTouch(engine::TouchPhase::ended, 0, button);
    });
    // The tap is handled within the first frame, so its time counts towards that frame. With 4 ms
    // for the tap, 9 ms for the first frame and 12 ms for the slowest later one, the result is 13
    // ms.
    const double first = tapMs + player.measure(17ms).frameMs.max;
    return std::max(first, player.measure(3s).frameMs.max);
}

/// With a settings file, through the data server that it names, to which each confirm also uploads the city.
void measureEdits(Report& report, const std::string& home,
                  const std::vector<std::string>& settingsFiles = {}) {
    const std::string_view online = settingsFiles.empty() ? "" : " online";
    drive::Driver player(
        {.launch = {.home = home, .settingsFiles = settingsFiles, .width = 960, .height = 540},
         .print = [](std::string_view) {}});
    // The city is tested first, because player.city() may be used only once there is one.
    player.waitUntil(
        "play to begin", [&] { return player.game.city && player.city().world.renderer.isWarm(); }, 300s);
    player.wait(5s);
    Editing& editing = player.city().editing;

    for (const auto& [id, kind] : {std::pair{"r1", "a house"}, {"m2", "a station"}}) {
        editing.beginPlacing({.building = id, .charge = true});
        // The result is dropped: these frames belong to opening the placement, not to confirming
        // it.
        player.measure(1s);
        report.add(fmt::format("confirming {}{}, worst frame", kind, online),
                   worstFrameMs(player, drive::findIcon(player, Icon::yes).value()), "ms", frameBudgetMs);
    }
    // The online round ends here, so roads are upgraded in the offline round alone.
    if (!settingsFiles.empty())
        return;

    player.game.base.gameStats.upgradeRoadsMode = true;
    editing.openTool(UiMode::roadUpgrade);
    player.measure(1s);
    drive::tapIcon(player, Icon::upgradeAll);
    player.measure(500ms);
    player.tapText("YES");
    report.add("upgrading all roads, worst frame", player.measure(3s).frameMs.max, "ms", frameBudgetMs);
}

} // namespace

void measureEditing(Report& report) {
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    writeSampleCity(SampleCity::metropolis, home, {});
    measureEdits(report, home);
    {
        const server::LocalServer site(home + "/server.db", 0);
        const std::string settingsFile = home + "/online.json";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the game is launched. Doubled braces stand for single ones in the format.
        std::ofstream(settingsFile) << fmt::format(R"({{"dataServerBaseUrl": "{}", "gamesListUrl": "{}"}})",
                                                   site.dataServerBaseUrl(), site.gamesListUrl());
        measureEdits(report, home, {settingsFile});
    }
}

} // namespace bench

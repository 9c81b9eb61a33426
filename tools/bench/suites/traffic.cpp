#include "vehicles/traffic.hpp"

#include "bench/cities/sample_game.hpp"
#include "bench/screen/city_on_screen.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "frame/core/limits.hpp"

#include <filesystem>

namespace bench {
namespace {

using namespace plotmere;

constexpr TilePos middle{100, 100};

/// Twenty seconds of play, with the game loop running beside the traffic.
void measureFrames(Report& report, SampleGame& game, CityOnScreen& screen, std::string_view view) {
    constexpr int frames = 1200;
    screen.machine.scheduler.run(3s);
    std::vector<double> logic, whole;
    int drawCalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
        logic.push_back(processorMs([&] {
            game.scheduler.step();
            screen.machine.scheduler.step();
        }));
        whole.push_back(logic.back() + processorMs([&] {
                            drawCalls = std::max(drawCalls, screen.machine.display.prepareFrame().drawCalls);
                        }));
    }
    const drive::Spread spread = drive::spreadOf(whole);
    report.add(fmt::format("{}: logic at the median", view), drive::spreadOf(logic).median, "ms", 0.5);
    report.add(fmt::format("{}: with batching", view), spread.median, "ms", 2);
    report.add(fmt::format("{}: at the 99th percentile", view), spread.p99, "ms", 4);
    report.add(fmt::format("{}: draw calls", view), drawCalls, "", 100);
}

} // namespace

void measureTraffic(Report& report) {
    const std::string home = engine::makePrivateFolder();
    SampleGame game(SampleCity::metropolis, home);
    GameStats& gameStats = game.gameStats;
    CityOnScreen screen(game.city, gameStats, game.language, game.files, game.log);
    Traffic traffic(
        {game.city, gameStats, screen.world, screen.vistrel, game.language, screen.sfx, game.log});
    screen.look(middle, 0.5);
    screen.beginPlay();
    while (!screen.world.renderer.isWarm())
        screen.machine.scheduler.step();

    // Without public transport the roads are as full as they can be.
    gameStats.detail = Detail::maximum;
    gameStats.busStations = gameStats.busStationUpgrades = 0;
    gameStats.trainStations = gameStats.trainStationUpgrades = 0;
    traffic.enableAllAnimations();
    screen.machine.scheduler.run(1s);
    report.addRate("cars and trucks", traffic.counts().maxCarsAdjusted, "", limits::maxCars);
    report.add("sending them out", processorMs([&] { traffic.enableCars(); }), "ms");

    gameStats.canOnFrame = gameStats.canCollectIncome = true;
    game.simulation.loop.start();
    for (const auto& [zoom, view] :
         {std::pair{0.5, "zoomed out"}, {0.85, "all cars moving"}, {1.25, "with pedestrians"}}) {
        screen.look(middle, zoom);
        traffic.showPeopleForZoom();
        measureFrames(report, game, screen, view);
    }
    report.add("pedestrians", traffic.counts().totalPeople, "");
    std::filesystem::remove_all(home);
}

} // namespace bench

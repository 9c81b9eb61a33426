#include "vehicles/traffic.hpp"

#include "bench/cities/sample_game.hpp"
#include "bench/screen/city_on_screen.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"
#include "frame/core/limits.hpp"

namespace bench {
namespace {

using namespace plotmere;

constexpr TilePos middle{100, 100};

} // namespace

void measureTraffic(Report& report) {
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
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

    // The frames with all of it moving are measured in the game itself, in the play suite.
    screen.look(middle, 1.25);
    traffic.showPeopleForZoom();
    screen.machine.scheduler.run(1s);
    report.add("pedestrians", traffic.counts().totalPeople, "");
}

} // namespace bench

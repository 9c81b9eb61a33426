#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"
#include "screens/city_map/transport_layers.hpp"

namespace bench {
namespace {

using namespace plotmere;

constexpr double frameBudget = 16;

/// The slowest frame of the half second that follows. Frames in which the driver taps count as one.
double slowestFrame(drive::Driver& game, const std::function<void()>& act) {
    const double acting = processorMs(act);
    return std::max(acting, game.measure(500ms).frameMs.max);
}

/// Leaves out the freezing of the city, which is the graphics driver's work and comes a frame earlier.
double opening(drive::Driver& game, const OverlayRequest& request) {
    game.city().overlays.show(request);
    game.wait(34ms);
    return game.measure(500ms).frameMs.max;
}

} // namespace

void measureAdvisor(Report& report) {
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    {
        SampleGame sample(SampleCity::metropolis, home);
        sample.save();
    }
    drive::Options options{.print = [](std::string_view) {}};
    options.launch.home = home;
    drive::Driver game(options);
    game.waitUntil(
        "play to begin", [&] { return game.game.city && game.city().world.renderer.isWarm(); }, 120s);
    const auto measureTap = [&](std::string name, std::string_view text) {
        report.add(std::move(name), slowestFrame(game, [&] { game.tapText(text); }), "ms", frameBudget);
    };
    const auto close = [&] {
        game.key("back");
        game.wait(1s);
    };

    // The worst that the page of warnings can meet.
    for (const TilePos tile : wholeMap)
        game.city().city.buildings[tile].hasPower = false;
    game.game.base.gameStats.buildingsWithWarnings = 10'000;
    report.add("opening the advisor", opening(game, request::CityAdvisor{}), "ms", frameBudget);
    for (const char* tab : {"WARNINGS", "BUILDINGS", "HISTORY"})
        measureTap(tab, tab);
    close();

    report.add("opening the achievements", opening(game, request::CityAchievements{}), "ms", frameBudget);
    measureTap("CHALLENGES", "CHALLENGES");
    close();

    game.city().overlays.show(request::CityMap{});
    report.add("the city map, with drawing it", processorMs([&] { game.wait(1s); }), "ms");
    game.tapText("transportation");
    game.wait(200ms);
    double slowestLayer = 0;
    for (const LayerLook& layer : layerLooks)
        slowestLayer = std::max(slowestLayer, slowestFrame(game, [&] { game.tapText(layer.name); }));
    report.add("switching a layer on", slowestLayer, "ms", frameBudget);
}

} // namespace bench

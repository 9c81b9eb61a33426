/*
 * Pans over the metropolis at the widest zoom and reports frame times and draw calls, first plain,
 * then with the eye tool and then with a heat map. One screen serves all the rounds, so each
 * overlay has to be set up, and the eye tool cleared away, between them. The atlas is reserved
 * before the first drawing, so that its cost is a figure of its own.
 */
#include "bench/cities/sample_game.hpp"
#include "bench/screen/city_on_screen.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/textures.hpp"
#include "frame/core/limits.hpp"

namespace bench {
namespace {

using namespace plotmere;

constexpr TilePos middle{100, 100};
constexpr double widestZoom = 0.5;

/// One brisk drag in a circle around the middle of the map, at ten points a frame.
void measurePanning(Report& report, CityOnScreen& screen, std::string_view view) {
    constexpr int frames = 600;
    std::vector<double> times;
    int drawCalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // One full turn in 600 frames: the first step is (10, 0) and the one at frame 150 is (0,
        // -5). The steps add up to nothing, so each pan ends where it began and the next covers
        // the same ground.
        const double angle = 2 * std::numbers::pi * frame / frames;
        screen.world.layers.masterDisplayGroup.translate({10 * std::cos(angle), -5 * std::sin(angle)});
        // Moving the map stays outside the timing; the scheduler's step and the preparing of the
        // frame are inside.
        times.push_back(processorMs([&] {
            screen.machine.scheduler.step();
            drawCalls = std::max(drawCalls, screen.machine.display.prepareFrame().drawCalls);
        }));
    }
    const drive::Spread spread = drive::spreadOf(times);
    report.add(fmt::format("{}: a frame at the median", view), spread.median, "ms", 1.5);
    report.add(fmt::format("{}: at the 99th percentile", view), spread.p99, "ms", 4);
    report.add(fmt::format("{}: draw calls", view), drawCalls, "", 100);
}

Grid<Heat> policeCoverage(const City& city) {
    Grid<Heat> heat;
    // Every tile gets a value, capped at 1, so the heat map covers the whole map.
    for (TilePos at : wholeMap)
        heat[at] = {std::min(city.tileStats[at].police, 1.0), Heat::good, true};
    return heat;
}

} // namespace

void measureRendering(Report& report) {
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    SampleGame game(SampleCity::metropolis, home);
    CityOnScreen screen(game.city, game.gameStats, game.language, game.files, game.log);
    WorldRendering& world = screen.world;

    screen.look(middle, widestZoom);
    // As start-up does while the splash is up.
    report.add("reserving the atlas",
               processorMs([&] { screen.machine.display.textures().atlas().reserve(limits::atlasPages); }),
               "ms");
    report.add("drawing the metropolis for the first time", processorMs([&] { screen.beginPlay(); }), "ms");
    world.cloudSystem.start();
    // Panning starts only once the renderer is warm, or its first frames would include that work.
    while (!world.renderer.isWarm())
        screen.machine.scheduler.step();
    measurePanning(report, screen, "panning the metropolis");

    world.view.eyeToolView = true;
    for (TilePos at : wholeMap)
        world.eyeTool.showEyeTool(at, true);
    measurePanning(report, screen, "with the eye tool");
    // Without this the heat map's figures would include the eye tool.
    world.view.eyeToolView = false;
    for (TilePos at : wholeMap)
        world.eyeTool.showEyeTool(at, false);

    world.view.gridView = game.gameStats.advancedMode = true;
    world.layers.graphDisplayGroup.setAlpha(1);
    world.heatMap.show(policeCoverage(game.city));
    measurePanning(report, screen, "with a heat map");

    // The shift by 20 bits gives whole MiB, rounded down.
    report.add("textures", static_cast<double>(screen.machine.display.textureBytes() >> 20), "MiB", 256);
}

} // namespace bench

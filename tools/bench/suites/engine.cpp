/*
 * Measures the cost of a frame in the bare engine, without a game: 10,000 sprites that move in
 * every frame, among a far larger number of hidden ones. A second round adds hidden nodes only, so
 * a slower frame there means that hidden nodes cost time.
 */
#include "engine/platform/engine.hpp"

#include "bench/suites/suites.hpp"
#include "engine/core/installation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "frame/core/build.hpp"

#include <filesystem>

namespace bench {

using namespace engine;

void measureEngine(Report& report) {
    constexpr int shownCount = 10'000;
    constexpr int hiddenCount = 240'000;
    const Log log;
    const Files files(findResourceFolder(plotmere::build::folderName),
                      std::filesystem::temp_directory_path());
    Engine machine({.width = 960, .height = 540, .isOffScreen = true}, {960, 540}, files, log);
    Display& display = machine.display;
    // A fixed seed, so that each run of the benchmark draws the same numbers.
    Random random(1);

    std::vector<Picture> pictures(500);
    for (Picture& picture : pictures)
        picture = display.textures().fromPixels(
            Pixels(120 * random.between(1, 2), random.between(60, 240), {90, 90, 90, 255}), 4);

    const Group shown = display.stage().addGroup();
    const Group hidden = display.stage().addGroup().setVisible(false);
    std::vector<Image> sprites;
    const auto fill = [&](bool shownToo) {
        // Interleaved, so that the shown objects lie scattered over the pool as a city's do.
        for (int i = 0; i < hiddenCount; ++i) {
            hidden.addImage(random.pick(pictures));
            // 240,000 / 10,000 is 24, so a shown sprite follows hidden ones 0, 24, 48 and so on,
            // which makes exactly 10,000.
            if (shownToo && i % (hiddenCount / shownCount) == 0)
                sprites.push_back(shown.addImage(random.pick(pictures))
                                      .setPosition({random.uniform(0, 960), random.uniform(0, 540)}));
        }
    };
    Scope scope(machine.scheduler);
    scope.everyFrame([&] {
        // One point to the right and then one back, so the sprites change in every frame yet never
        // drift off the screen.
        const Point step{machine.scheduler.stepCount() % 2 == 0 ? 1.0 : -1.0, 0};
        for (const Image& sprite : sprites)
            sprite.translate(step);
    });
    const auto frameMs = [&] {
        return medianMs(301, [&] {
            machine.scheduler.step();
            display.prepareFrame();
        });
    };

    fill(true);
    report.add("a frame of 10,000 moving sprites among 250,000 nodes", frameMs(), "ms", 1);
    // Reads the last frame prepared, so it must follow the timing above and precede the second
    // fill.
    report.add("its draw calls", display.lastFrame().drawCalls, "", 20);
    fill(false);
    report.add("the same with twice the hidden nodes", frameMs(), "ms", 1);
}

} // namespace bench

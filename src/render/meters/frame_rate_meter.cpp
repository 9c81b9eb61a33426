/*
 * Adds a small panel that averages the frame rate over a run of frames, then writes it out
 * together with memory, zoom and object counts. One callback on the panel's scope does the work
 * and carries the running sum and the number of samples between frames. The texts change only when
 * a run is full, which also keeps the costlier counting of children in `describe` off the other
 * frames.
 */
#include "render/meters/frame_rate_meter.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/formatting.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plotmere {

namespace {

using engine::Group;

constexpr int samplesPerAverage = 31;

std::string describe(const WorldLayers& world, const Language& language) {
    // Counts direct children only. A hidden layer adds nothing, nor does a child that is hidden or
    // wholly transparent.
    const auto shownIn = [&](std::initializer_list<Group> layers) {
        double count = 0;
        for (const Group& layer : layers)
            if (layer.isVisible())
                count += std::ranges::count_if(layer.children(), [](const engine::Node& child) {
                    return child.isVisible() && child.alpha() > 0;
                });
        return commaValue(language, count, Digits::exact);
    };
    // The shift by 20 bits gives whole megabytes, rounded down: 5,000,000 bytes show as 4. The
    // zoom is cut to two decimals, so 1.239 shows as 1.23.
    return fmt::format(
        "tex: {}mb   heap: {}mb    zoom: x{}\nland: {}   buildings: {}\nanim: {}   trans: {}",
        world.root.display().textureBytes() >> 20, engine::heapBytesInUse() >> 20,
        std::floor(world.zoom() * 100) / 100, shownIn({world.display_landDisplayGroup}),
        shownIn({world.display_buildingDisplayGroup}),
        shownIn({world.carDisplayGroup, world.carOverpassDisplayGroup, world.trainDisplayGroup,
                 world.peopleDisplayGroup, world.monorailDisplayGroup, world.balloonDisplayGroup,
                 world.planeDisplayGroup, world.cloudDisplayGroup, world.boatDisplayGroup}),
        shownIn({world.display_roadDisplayGroup, world.display_trackDisplayGroup,
                 world.display_overpassDisplayGroup, world.display_railwayDisplayGroup,
                 world.display_pathDisplayGroup}));
}

} // namespace

Group addFrameRateMeter(const Group& parent, const WorldLayers& layers, GameStats& gameStats,
                        const Language& language, const engine::Clock& clock) {
    const Group meter = parent.addGroup().setScale(0.8);
    meter.addRoundedRect({}, {300, 105}, 10).setAnchor(0, 0).setFill(engine::black.withAlpha(0.6));
    const auto addLine = [&](double y, double size, double grey) {
        return meter
            .addText({.position = {12, y},
                      .size = size,
                      .align = engine::Align::left,
                      .colour = engine::Colour::grey(grey)})
            .setAnchor(0, 0);
    };
    const engine::Text rate = addLine(8, 22, 1);
    const engine::Text details = addLine(42, 14, 0.75);

    // The layers, statistics, language and clock are held by reference and must outlive the panel;
    // the two text handles are copies, since the locals end with this call.
    meter.scope().everyFrame([&, rate, details, sum = 0.0, samples = 0]() mutable {
        // The slack keeps a frame of exactly a sixtieth of a second from counting as 59; a frame of no length
        // has no rate.
        const engine::Millis time = clock.frameTime() - engine::timeSlack;
        // A frame of 20 ms adds 50. One of no length adds 0 but still counts as a sample, and so
        // lowers the average.
        sum += time > 0ms ? std::floor(1s / time) : 0;
        if (++samples < samplesPerAverage)
            return;
        // This is the mean of the rates, not frames divided by time: 30 frames at 60 and one at 10
        // give 1810 / 31, shown as 58. The exchanges also reset both counters for the next run.
        gameStats.avgFPS = std::floor(std::exchange(sum, 0) / std::exchange(samples, 0));
        rate.setText(fmt::format("FPS: {}", *gameStats.avgFPS));
        details.setText(describe(layers, language));
    });
    return meter;
}

} // namespace plotmere

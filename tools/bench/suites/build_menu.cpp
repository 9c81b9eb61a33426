/*
 * Times three taps in the build menu of a metropolis and reports the worst frame of each. The city
 * is first written as save files into a private folder, from which a driven game is launched. The
 * taps build on one another: the menu, then the special buildings, then a card.
 */
#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"

namespace bench {
namespace {

constexpr double frameBudgetMs = 16;

// The two maxima may come from different frames: own and driver times of 10 and 30, then 14 and 2,
// give 14 and 30.
struct WorstFrame {
    double ownMs = 0;
    /// Freezing the city behind the menu. Without a graphics card the processor does the drawing.
    double driverMs = 0;
};

/// From a tap until all that it opens has been drawn.
WorstFrame measureTap(drive::Driver& player, engine::Point where) {
    const auto tap = [&] {
        for (const auto phase : {engine::TouchPhase::began, engine::TouchPhase::ended})
            player.machine.input.sendTouch(phase, 0, where);
    };
    WorstFrame worst;
    for (int frame = 0; frame < engine::stepsPerSecond; ++frame) {
        // The capture time is a running total, so the difference belongs to this frame. From 0.250
        // to 0.262 seconds is 12 ms, which leaves 8 of a 20 ms frame as its own.
        const double before = player.machine.captureSeconds();
        const double wholeMs =
            player.measure(engine::stepTime, frame == 0 ? tap : std::function<void()>()).frameMs.max;
        const double driverMs = (player.machine.captureSeconds() - before) * 1000;
        worst = {std::max(worst.ownMs, wholeMs - driverMs), std::max(worst.driverMs, driverMs)};
    }
    return worst;
}

void measureMenu(Report& report, const std::string& home) {
    // The later taps go to fixed points, which depend on this size and on the menu's layout.
    drive::Driver player(
        {.launch = {.home = home, .width = 960, .height = 540}, .print = [](std::string_view) {}});
    player.waitUntil(
        "play to begin", [&] { return player.game.city && player.city().world.renderer.isWarm(); }, 300s);
    player.wait(5s);
    // The result is dropped; the first tap should not meet the frames just after play begins.
    player.measure(1s);

    const engine::Point buildButton =
        player.city().hud.bottomBar.button(plotmere::HudControl::build).localToContent();
    const WorstFrame opening = measureTap(player, buildButton);
    report.add("opening the build menu, worst frame", opening.ownMs, "ms", frameBudgetMs);
    report.add("and in the graphics driver, for the still of the city", opening.driverMs, "ms");
    report.add("changing to the special buildings, worst frame", measureTap(player, {646, 90}).ownMs, "ms",
               frameBudgetMs);
    report.add("opening a card, worst frame", measureTap(player, {80, 440}).ownMs, "ms", frameBudgetMs);
    // A tap that missed would still yield a time, so the card itself is checked for.
    if (!player.shows("type"))
        throw std::runtime_error("the taps did not lead to a building's card");
}

} // namespace

void measureBuildMenu(Report& report) {
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    // The hold on the folder ends when this returns, before the game opens it.
    writeSampleCity(SampleCity::metropolis, home, {});
    measureMenu(report, home);
}

} // namespace bench

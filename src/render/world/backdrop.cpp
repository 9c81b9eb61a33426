/*
 * Lays out the water and the grid lines once, then keeps them matched to the view and the time of
 * day. The constructor builds the objects and registers follow, which moves the glint in every
 * late frame and calls colour when day and night change.
 */
#include "render/world/backdrop.hpp"

#include "engine/graphics/display.hpp"
#include "frame/ui/effects.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

namespace {

using engine::Colour;
using engine::Point;

/// The top corner of a tile's diamond.
Point cornerOf(int x, int y) {
    // Also takes positions one past the map's edge, where the top corner of the missing tile
    // closes the last row or column.
    return tileCentre({x, y}) - Point{0, map::tileH / 2};
}

} // namespace

Backdrop::Backdrop(const WorldLayers& layers, const GameStats& gameStats, bool isHD)
    : layers(layers), gameStats(gameStats), scope(layers.root.display().scheduler()) {
    if (isHD)
        addWater();
    addGridLines();
    scope.everyLateFrame([this] { follow(); });
    // Run once by hand after everything has been added, so the glint is in place before the first
    // late frame.
    follow();
}

void Backdrop::addWater() {
    constexpr int right = map::maxTilesX + 1;
    constexpr int bottom = map::maxTilesY + 1;
    const engine::Picture ripples = layers.root.display().textures().picture(
        "images/assets/textures/waternormalmap.png", engine::Sampling::repeating);
    water =
        layers.waterDisplayGroup
            .addPolygon({cornerOf(1, 1), cornerOf(right, 1), cornerOf(right, bottom), cornerOf(1, bottom)})
            .setPattern(ripples, {256, 128})
            .setEffect(effects::water());
    glint = layers.waterDisplayGroup.addImage("images/assets/textures/waterglint.png").setAlpha(0.75);
}

void Backdrop::addGridLines() const {
    // One counter and one end serve both directions below, which works for a square map alone.
    static_assert(map::maxTilesX == map::maxTilesY);
    constexpr int last = map::maxTilesX + 1;
    for (int i = 1; i <= last; ++i) {
        const bool isMajor = (i - 1) % 5 == 0;
        for (const auto& [from, to] :
             {std::pair{cornerOf(i, 1), cornerOf(i, last)}, {cornerOf(1, i), cornerOf(last, i)}})
            layers.gridDisplayGroup.addLine({from, to}, isMajor ? 2 : 1).setAlpha(isMajor ? 1 : 0.5);
    }
}

void Backdrop::follow() {
    // Day or night comes with the record, which may arrive after the world has been made.
    if (std::exchange(isNight, gameStats.isNight) != gameStats.isNight)
        colour();

    // The glint lags a little behind the middle of the screen, as a reflection would.
    const engine::Bounds screen = layers.root.display().visibleArea();
    // Turns the screen's centre into map units. With the centre at (500, 300), the master layer at
    // (100, 100) and zoom 2 it gives (200, 100), and the glint goes to (180, 95).
    const Point way = (screen.centre() - layers.masterDisplayGroup.position()) * (1 / layers.zoom());
    glint.setSize(screen.size()).setPosition({0.9 * way.x, 0.95 * way.y});
}

void Backdrop::colour() const {
    water.setFill(Colour::grey(isNight ? 0.7 : 1));
    glint.setFill(Colour::grey(isNight ? 0.5 : 1));
    for (const engine::Node& line : layers.gridDisplayGroup.children())
        line.setFill(Colour::grey(isNight ? 0.75 : 1));
}

} // namespace plotmere

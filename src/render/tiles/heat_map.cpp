/*
 * Lays one set of values over the map in three ways: a single shaded picture over the ground,
 * tints on each tile's pictures, and bars on buildings. Showing a set clears the last one, stores
 * the new grid, shades the ground unless told not to, and then treats the visible tiles one by
 * one. The stored grid is what later calls for single tiles read, so a tile drawn afterwards can
 * be given the same look.
 */
#include "render/tiles/heat_map.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "engine/graphics/canvas.hpp"
#include "frame/ui/assets_manager.hpp"
#include "frame/ui/effects.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {

namespace {

using engine::Colour;
using engine::Node;

// Lays one see-through colour on another. Two alphas of 0.5 give 0.75, with the top colour making
// up 0.5 / 0.75, or two thirds, of the mix. The alphas must not both be 0, as their sum divides.
Colour over(Colour top, Colour bottom) {
    const double alpha = top.a + bottom.a * (1 - top.a);
    return bottom.mixed(top, top.a / alpha).withAlpha(alpha);
}

/// One quarter of a tile that has a value: its own colour, under that of the two neighbours at that corner.
Colour quarterShade(const Grid<Heat>& heat, TilePos at, int dx, int dy) {
    const double size = std::abs(heat[at].gridView_Value);
    // The mix below reads neighbours, so a tile that is not inland shows its own colour alone, at
    // a slightly higher strength.
    if (!isInland(at))
        return heat[at].gridView_Colour.withAlpha(size / 1.5);
    const Heat& first = heat[at.moved(dx, 0)];
    const Heat& second = heat[at.moved(0, dy)];
    // One bad neighbour is enough to turn the corner red. Two neighbours of size 0.6 give a
    // strength of 1.2 / 6 = 0.2.
    const bool isGood = first.gridView_Colour == Heat::good && second.gridView_Colour == Heat::good;
    const double strength = (std::abs(first.gridView_Value) + std::abs(second.gridView_Value)) / 6;
    return over((isGood ? Colour{0, 0.75, 0} : Heat::bad).withAlpha(strength),
                heat[at].gridView_Colour.withAlpha(size / 2));
}

} // namespace

std::optional<int> heatBarLevel(double value) {
    const double size = std::abs(value);
    // Written as a negation so that a value that is not a number also gets no bar.
    if (!(size > 0.01))
        return std::nullopt;
    // Tenths are rounded up: 0.34 gives 4 and 0.06 gives 1. Anything above 0.9 gives 10, so a
    // value beyond 1 stays within the pictures.
    return size <= 0.05 ? 0 : size > 0.9 ? 10 : static_cast<int>(std::ceil(size * 100 / 10));
}

HeatMap::HeatMap(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                 const AssetsManager& assetsManager, const ViewState& view, const GameStats& gameStats)
    : layers(layers),
      city(city),
      graphics(graphics),
      assetsManager(assetsManager),
      view(view),
      gameStats(gameStats) {}

void HeatMap::show(Grid<Heat> values, bool gridViewDoNotColourLand) {
    // showHeatMap skips a tile that already has a bar, so the last tab's bars have to be gone
    // first.
    clear();
    // Must be stored before the steps below, which read it.
    heat = std::move(values);
    if (!gridViewDoNotColourLand)
        shadeGround();
    for (TilePos tile : wholeMap)
        if (graphics[tile].isVisible)
            showHeatMap(tile);
}

void HeatMap::clear() {
    if (!heat)
        return;
    heat.reset();
    graphGraphic.remove();
    for (TilePos tile : wholeMap)
        graphics[tile].gridViewGraphic.remove();
}

// A pixel for each quarter of a tile, and the picture's corners pulled onto the map's.
void HeatMap::shadeGround() {
    engine::Bitmap shades(layers.root.display(), 2 * map::maxTilesX, 2 * map::maxTilesY);
    // A tile at (3, 1) fills pixels (4, 0) to (5, 1), and its pixel (5, 0) looks at the neighbours
    // at dx 1 and dy -1. Tiles without a value stay clear, which also keeps over() from dividing
    // by 0.
    for (TilePos tile : wholeMap)
        if (std::abs((*heat)[tile].gridView_Value) > 0)
            for (const auto [i, j] : TileArea{{0, 0}, {1, 1}})
                shades.setPixel(2 * (tile.x - 1) + i, 2 * (tile.y - 1) + j,
                                quarterShade(*heat, tile, 2 * i - 1, 2 * j - 1));
    shades.invalidate();

    constexpr double width = map::maxTilesX * map::tileW;
    constexpr double height = map::maxTilesY * map::tileH;
    // The offsets move each corner to the middle of a side, turning the upright rectangle into the
    // map's diamond: top left goes to the top, bottom left to the left.
    graphGraphic =
        layers.graphDisplayGroup.addImage(shades.picture(), engine::Size{width, height})
            .setCornerOffsets({{{width / 2, 0}, {0, -height / 2}, {-width / 2, 0}, {0, height / 2}}})
            .setY(map::tileH / 2);
}

void HeatMap::showHeatMap(TilePos tile) {
    TileGraphics& drawn = graphics[tile];
    if (!view.gridView || drawn.drawn != Drawn::everything)
        return;
    const Heat value = at(tile);
    const Colour tint = value.tint();
    // The ground's own pictures lose their colour so that the shading stands out; upright ones and
    // the building take the tile's tint.
    const engine::Effect grey = effects::colourise();
    const engine::Effect tinted = effects::colourise(tint.r, tint.g, tint.b);
    for (const Node& flat : {drawn.landGraphic, drawn.pathGraphic, drawn.roadGraphic, drawn.trackGraphic,
                             drawn.railwayGraphic, drawn.overpassGraphic})
        flat.setEffect(grey);
    for (const Node& upright : std::initializer_list<Node>{drawn.streetLightGraphic, drawn.roadPropsGraphic,
                                                           drawn.bridgeGraphic, drawn.tunnelTopGraphic})
        upright.setEffect(tinted);
    if (!drawn.buildingGraphic)
        return;
    // The bar is a child of the building's group too, and is passed over to keep its own colours.
    for (const Node& part : drawn.buildingGraphic.children())
        if (part != drawn.gridViewGraphic)
            setEffectWithin(part, tinted);

    const Tile& site = city.buildings[tile];
    const auto level = heatBarLevel(value.gridView_Value);
    // The foot of the bar rises with the building: for size 2 it is one tile height above the
    // group's origin.
    if (level && gameStats.advancedMode && value.gridView_AddBar && !drawn.gridViewGraphic &&
        !isBuildingATree(site.buildingId()))
        drawn.gridViewGraphic =
            assetsManager
                .getImage(drawn.buildingGraphic, fmt::format("gridviewbar{}", *level), engine::Size{12, 60})
                .setAnchor(0.5, 1)
                .setY(-site.size() * map::tileH / 2);
}

} // namespace plotmere

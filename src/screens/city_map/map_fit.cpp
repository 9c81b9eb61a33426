#include "screens/city_map/map_fit.hpp"

#include "city/grid/isometric.hpp"
#include "city/grid/tile_area.hpp"

#include <algorithm>

namespace plotmere {
namespace {

/// In world points.
constexpr engine::Size nominalMap{map::tileW * map::maxTilesX, map::tileH* map::maxTilesY};
/// In tiles.
constexpr int tapTolerance = 10;

/// The map's own size stands in for a world that draws nothing.
engine::Size drawnOr(engine::Size world) {
    return world.width > 0 && world.height > 0 ? world : nominalMap;
}

/// The side of the screen that the map meets first, as the world stands to that side. On a screen much wider
/// than 16:9 that would bring the map's top corner under the title band, so the map is held to the height
/// that the band leaves, less as much again at the foot.
double factorFor(engine::Size screen, engine::Size world) {
    const bool isScreenWider =
        screen.width / nominalMap.width > screen.height / (nominalMap.height * MapFit::squash);
    const double fitted =
        isScreenWider ? screen.height / (MapFit::squash * world.height) : screen.width / world.width;
    const double belowBand = (screen.height - 2 * MapFit::bandHeight) / (MapFit::squash * nominalMap.height);
    return std::min(fitted, belowBand);
}

} // namespace

MapFit::MapFit(engine::Size screen, engine::Size world)
    : worldWidth(drawnOr(world).width), factor(factorFor(screen, drawnOr(world))) {}

engine::Point MapFit::pointOf(TilePos tile) const {
    const WorldPoint point = gridToScreenXY(tile);
    return {point.x * factor, point.y * factor * squash};
}

std::optional<TilePos> MapFit::tileAt(engine::Point point) const {
    const TilePos tile = worldXYToGrid({point.x / factor, point.y / (factor * squash)});
    if (!wholeMap.grown(tapTolerance).contains(tile))
        return std::nullopt;
    return TilePos{std::clamp(tile.x, 1, map::maxTilesX), std::clamp(tile.y, 1, map::maxTilesY)};
}

} // namespace plotmere

#include "screens/city_map/map_fit.hpp"

#include "city/grid/isometric.hpp"
#include "city/grid/tile_area.hpp"

#include <algorithm>

namespace plotmere {
namespace {

/// The map and its ring of border tiles, in world points.
constexpr engine::Size drawnWorld{map::tileW * (map::maxTilesX + 2), map::tileH*(map::maxTilesY + 2)};
/// In tiles.
constexpr int tapTolerance = 10;

} // namespace

MapFit::MapFit(engine::Size screen)
    : factor(std::min(screen.width / drawnWorld.width, screen.height / (squash * drawnWorld.height))) {}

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

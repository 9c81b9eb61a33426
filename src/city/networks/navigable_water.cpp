/*
 * Works out for each map tile which sides are open to boats and whether a ship may be there. Water
 * with a ground network on it gets neither, unless the tile is a bridge. The building test reads
 * the tile's cover, so the buildings have to be rebuilt first.
 */
#include "city/networks/navigable_water.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/neighbourhood.hpp"
#include "city/networks/pieces.hpp"

#include <bit>

namespace plotmere {
namespace {

// Boats pass under bridges, but not through a piece laid on the water itself.
bool isUnobstructedWater(const Tile& tile) {
    return tile.isWater && (!tile.hasGroundNetwork() || tile.indexBridge != 0);
}

// Each port has one tile of its footprint where ships berth; mirroring swaps its x and y.
bool isBerth(const Neighbourhood& around) {
    using enum Direction;
    const auto holds = [&](Direction unmirrored, std::initializer_list<std::string_view> ports) {
        const Tile& plain = around[unmirrored];
        // Unmirrored, m5 must lie to the east of the berth; mirrored, to the south.
        const Tile& mirrored = around[unmirrored == east ? south : east];
        return (!plain.mirrorBuilding && isOneOf(plain.buildingId(), ports)) ||
               (mirrored.mirrorBuilding && isOneOf(mirrored.buildingId(), ports));
    };
    return holds(east, {"m5", "i92", "m84", "m91", "m92", "m121", "m137"}) ||
           holds(south, {"m97", "m98", "i94", "m138"}) ||
           isOneOf(around.centre().buildingId(), {"m7", "i93", "i95", "m93", "m94"}) ||
           isOneOf(around.corner(south, east).buildingId(), {"m95", "m96"});
}

} // namespace

void deriveNavigableWater(City& city) {
    for (TilePos at : wholeMap) {
        TileStats& stats = city.tileStats[at];
        stats.waterTile = 0;
        stats.canShipBeHere = false;
        if (!isUnobstructedWater(city.buildings[at]))
            continue;

        const Neighbourhood around(city.buildings, at);
        const Sides open = sidesWhere([&](Direction side) {
            const TilePos next = step(at, side);
            // A border tile is no open side, though it may count as wet below.
            return map::contains(next) && isUnobstructedWater(around[side]) && !isTileABuilding(city, next);
        });
        const Sides wet = sidesWhere([&](Direction side) { return around[side].isWater; });
        stats.waterTile = open == 0 ? 0 : roadPieceFor(open);
        // Three water sides of four are enough, so one side may be land. A tile under a building
        // qualifies only as a berth.
        stats.canShipBeHere = std::popcount(wet) >= 3 && (!stats.isBuilding() || isBerth(around));
    }
}

} // namespace plotmere

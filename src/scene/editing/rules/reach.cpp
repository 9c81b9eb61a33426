/*
 * Decides on which tiles a network tool may work. mayTap judges a single tile, while reachFrom
 * walks outwards from an origin and collects marks until a tile stops the line. Both refuse
 * occupied tiles unless the building there admits the network, and a tap and a line have separate
 * lists of such buildings. The subway skips these surface tests. The city is only read, so marks
 * describe it as it was at the call.
 */
#include "scene/editing/rules/reach.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/surroundings.hpp"

namespace plotmere {
namespace {

bool isSpanExit(const Tile& tile) {
    return isTunnelExit(tile) || isOverpassExit(tile);
}

/// The way that the platform runs, where a monorail station covers the tile.
std::optional<Axis> stationAxis(const City& city, TilePos at) {
    const TileCover& cover = city.tileStats[at];
    if (!isMonorailStation(cover.buildingId()))
        return std::nullopt;
    // The mirror flag is read from the station's base tile, since the tile asked about may be
    // another one that the station covers.
    return city.buildings[cover.base].mirrorBuilding ? Axis::alongX : Axis::alongY;
}

bool admitsTap(const City& city, NetworkKind kind, TilePos at) {
    const Tile& tile = city.buildings[at];
    switch (kind) {
    case NetworkKind::road:
        return (tile.building && tile.building->onRoad) || isOneOf(tile.buildingId(), {"d184", "d185"});
    case NetworkKind::path: return isOneOf(tile.buildingId(), {"d182", "d183"});
    case NetworkKind::monorail: return stationAxis(city, at).has_value();
    default: return false;
    }
}

bool admitsLine(const City& city, NetworkKind kind, TilePos at, Axis axis) {
    const BuildingSpec* row = city.buildings[at].building;
    switch (kind) {
    case NetworkKind::road: return row && (row->onRoad || row->canPlaceOnRoadRail);
    case NetworkKind::path: return row && row->canPlaceOnPath;
    // A tile without a station gives an empty axis, which equals neither axis, so it is refused
    // too.
    case NetworkKind::monorail: return stationAxis(city, at) == axis;
    default: return false;
    }
}

// Only the monorail shares a bridge, and only with a road.
bool isOthersBridge(const Tile& tile, NetworkKind kind) {
    if (tile.indexBridge == 0 || carries(tile, kind))
        return false;
    return kind == NetworkKind::monorail ? !tile.isRoad : tile.isWater && tile.hasGroundNetwork();
}

bool isPassable(const City& city, NetworkKind kind, TilePos at, Axis axis) {
    // For an occupied tile the building alone decides; the bridge and exit tests below are for
    // free tiles.
    if (isTileOccupied(city, at))
        return admitsLine(city, kind, at, axis);
    const Tile& tile = city.buildings[at];
    return tile.indexBridge == 0 && !isSpanExit(tile) && !(tile.isOverpass && tile.isWater);
}

/// A bridge could run on from this water tile to a free bank.
bool canCross(const City& city, TilePos from, Direction heading) {
    // Starts one tile beyond the water tile, which the caller has tested with isPassable. Running
    // off the map means that there is no bank.
    for (TilePos at = step(from, heading); map::contains(at); at = step(at, heading)) {
        const Tile& tile = city.buildings[at];
        if (isTileOccupied(city, at))
            return false;
        if (!tile.isWater)
            return true;
        if (tile.indexBridge != 0 || isTunnelExit(tile) || tile.isOverpass || tile.hasGroundNetwork())
            return false;
    }
    return false;
}

} // namespace

bool mayTap(const City& city, NetworkKind kind, TilePos at) {
    const Tile& tile = city.buildings[at];
    if (kind == NetworkKind::subway)
        return !tile.hasSubway();
    return !isSpanExit(tile) && !isOthersBridge(tile, kind) &&
           (!isTileOccupied(city, at) || admitsTap(city, kind, at));
}

std::vector<ReachMark> reachFrom(const City& city, NetworkKind kind, TilePos origin) {
    const bool isUnderground = kind == NetworkKind::subway;
    const std::optional<Axis> platform =
        kind == NetworkKind::monorail ? stationAxis(city, origin) : std::nullopt;
    std::vector<ReachMark> marks;
    for (Direction heading : directions) {
        // A line that starts at a station leaves only along its platform. From any other origin
        // platform is empty and no direction is skipped.
        if (platform && *platform != axisOf(heading))
            continue;
        int distance = 0;
        for (TilePos at = step(origin, heading); map::contains(at); at = step(at, heading)) {
            const bool isCrossing = !isUnderground && city.buildings[at].isWater;
            if (!isUnderground && !isPassable(city, kind, at, axisOf(heading)))
                break;
            // Looking ahead before marking keeps dead ends out. With water at distances 1 and 2
            // and free land at 3, the first two are marked as crossings and the third as a target;
            // with a building at 3, the line stops before the first water tile.
            if (isCrossing && !canCross(city, at, heading))
                break;
            marks.push_back({at, ++distance, heading, !isCrossing});
        }
    }
    return marks;
}

} // namespace plotmere

/*
 * Rebuilds the traffic data of the whole map from the stored tiles, for cars, pedestrians, trains
 * and the monorail. deriveTrafficData goes tile by tile and hands each one to trafficOn, which
 * starts from a fresh TileTraffic and passes it to a helper for each network on the tile. The
 * helpers turn the separate piece numberings of paths, bridges and monorail into the road
 * numbering, shifted by a base for paths and overpasses. Their order matters where a later step
 * overwrites an earlier one, as pathTile does on a road.
 */
#include "city/networks/traffic_data.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/piece_choice.hpp"

namespace plotmere {
namespace {

// The route tables number on after the road pieces.
constexpr int pathRouteBase = 16;
// Added to the overpass piece in deriveRoad, so piece 3 becomes route 29.
constexpr int overpassRouteBase = 26;

Piece bridgeRoute(const Tile& tile, Axis axis) {
    // The range test below relies on highEnd being the smallest and lowEnd the largest bridge part
    // with a route of its own. Parts outside it count as a plain straight.
    const int part = getIndexBridge(tile.indexBridge);
    if (part < bridge::highEnd || part > bridge::lowEnd)
        return straightRoad(axis);
    // The same part has a route three higher along x than along y: part 1 gives 20 along x and 17
    // along y.
    return (axis == Axis::alongY ? 16 : 19) + part;
}

// The corners and junctions of paths and the monorail, in the road numbering.
Piece junctionAsRoad(Piece piece) {
    // South-west corners are not translated here, because both callers deal with theirs before
    // they use this result. A piece without a case becomes 0.
    switch (piece) {
    case line::southEast: return road::southEast;
    case line::northEast: return road::northEast;
    case line::northWest: return road::northWest;
    case line::teeEast: return road::teeEast;
    case line::teeSouth: return road::teeSouth;
    case line::teeWest: return road::teeWest;
    case line::teeNorth: return road::teeNorth;
    case line::crossing: return road::crossing;
    default: return 0;
    }
}

void deriveRoad(const Tile& tile, TileTraffic& traffic) {
    // Comes before the bridge test, since that test returns early and an overpass above a bridge
    // would otherwise lose its route.
    if (tile.isOverpass)
        traffic.overpassTile = overpassRouteBase + tile.indexOverpass;
    if (tile.indexBridge != 0) {
        // An overpass may cross the bridge of another network, which is no way for cars.
        const Axis axis = axisOfMirror(tile.mirrorRoad);
        if (tile.isRoad)
            traffic.roadTile = tile.isDirtRoad ? straightRoad(axis) : bridgeRoute(tile, axis);
        // A bridge tile ends here, so it keeps the initial toll and bus stop values whatever
        // building id it has.
        return;
    }
    const std::string_view id = tile.buildingId();
    traffic.roadTile = tile.indexRoad;
    traffic.isToll = isOneOf(id, {"p3", "p4"});
    traffic.isBusStop = isOneOf(id, {"p5", "p6"});
    // The two stop buildings count from opposite ends. With mirrorBuilding 0, p5 gives 1 and p6
    // gives 4; with 1 they give 2 and 3.
    if (traffic.isBusStop)
        traffic.busStopEntryPoint = id == "p5" ? 1 + tile.mirrorBuilding : 4 - tile.mirrorBuilding;
}

void derivePath(const Tile& tile, TileTraffic& traffic) {
    // Off a bridge, a lone path still gets a route: piece 0 gives 16. On a bridge only a straight
    // path gets one, and indexPath stays as it was initialised.
    if (tile.indexBridge == 0) {
        traffic.indexPath = indexPathNew(tile);
        traffic.pathTile = pathRouteBase + traffic.indexPath;
    } else if (tile.indexPath == line::straight) {
        traffic.pathTile = pathRouteBase + straightRoad(axisOfMirror(tile.mirrorPath));
    }
}

// Passenger trains stop on a straight or on the back of a T piece, freight trains on a straight only.
void deriveRailway(const City& city, TilePos at, TileTraffic& traffic) {
    traffic.railwayTile = city.buildings[at].indexTrack;
    // The variant is stripped for the comparisons below only; railwayTile keeps the full piece.
    const Piece piece = withoutTrackVariant(traffic.railwayTile);
    // For a station to the north, the track must be a straight across the north-south axis, or
    // roadTee(south). The flags are joined with |=, so one fitting side is enough and a later side
    // can't clear it.
    for (Direction side : directions) {
        const std::string_view beside = city.tileStats[step(at, side)].buildingId();
        const bool runsPast = piece == straightRoad(across(axisOf(side)));
        traffic.isPassengerStation |=
            (runsPast || piece == roadTee(opposite(side))) && isPassengerStation(beside);
        traffic.isFreightStation |= runsPast && isFreightStation(beside);
    }
}

Piece monorailRoute(const Grid<Tile>& buildings, TilePos at) {
    const Tile& tile = buildings[at];
    const Axis axis = axisOfMirror(tile.mirrorRailway);
    if (tile.indexBridge != 0)
        return bridgeRoute(tile, axis);
    // For these two pieces the neighbours decide, not the stored index. If the tile to the north
    // has no railway, the result is the piece joined to the south alone, even when a straight is
    // stored. A stored dead end with railway both ways becomes a straight. When both sides are
    // open, the first one looked at wins.
    if (isOneOf(tile.indexRailway, {line::straight, line::deadEnd})) {
        for (Direction side : bothWays(axis))
            if (!buildings[step(at, side)].isRailway)
                return roadPieceFor(sideBit(opposite(side)));
        return straightRoad(axis);
    }
    if (tile.indexRailway == line::southWest)
        return road::southWest;
    // Variants from firstMonorailVariant on pass through unchanged; lower numbers are translated.
    return tile.indexRailway >= line::firstMonorailVariant ? tile.indexRailway
                                                           : junctionAsRoad(tile.indexRailway);
}

TileTraffic trafficOn(const City& city, TilePos at) {
    const Tile& tile = city.buildings[at];
    TileTraffic traffic{
        .isRoad = tile.isRoad || tile.isOverpass || tile.isPath || tile.isTunnel,
        .isValidForPerson = ((tile.isRoad && tile.indexBridge == 0) || tile.isPath) && !tile.isTunnel,
        .isRailway = tile.isRailway,
        .isSubway = tile.isSubway,
        .isTrack = tile.isTrack,
    };
    // An overpass tile comes through here even without a road, as its overpassTile is set there.
    if (tile.isRoad || tile.isOverpass)
        deriveRoad(tile, traffic);
    if (tile.isPath)
        derivePath(tile, traffic);
    // Must follow both calls above: where a road and a path share a tile, the road's route
    // replaces the path's, while indexPath keeps the path's own piece.
    if (tile.isRoad)
        traffic.pathTile = traffic.roadTile;
    if (tile.isTrack)
        deriveRailway(city, at, traffic);
    if (tile.isRailway) {
        traffic.monorailTile = monorailRoute(city.buildings, at);
        // Reads the building of this very tile, whereas deriveRailway looks for stations on the
        // four neighbours.
        traffic.isMonorailStation = isMonorailStation(city.tileStats[at].buildingId());
    }
    return traffic;
}

} // namespace

void deriveTrafficData(City& city) {
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        TileStats& stats = city.tileStats[at];
        // Replaces the whole TileTraffic, so nothing from an earlier run lingers in it.
        stats.traffic() = trafficOn(city, at);
        // Needs the fresh isToll from the line above. It can switch tollActive on but not off.
        stats.tollActive |= stats.isToll;
        tile.isAvenue = tile.isRoad && tile.indexBridge == 0 && isAvenueTile(city.buildings, at);
    }
}

Piece indexPathNew(const Tile& tile) {
    using namespace road;
    const bool mirrored = tile.mirrorPath != 0;
    switch (tile.indexPath) {
    case line::straight: return mirrored ? straightX : straightY;
    // Here mirrorPath picks one of four directions: 0 is south, 1 east, 2 west, and 3 or more
    // north. The limit keeps the index inside the array.
    case line::deadEnd:
        return std::array{endSouth, endEast, endWest, endNorth}[std::min<int>(tile.mirrorPath, 3)];
    case line::southEast: return mirrored ? northWest : southEast;
    case line::northEast: return mirrored ? southWest : northEast;
    case line::pathSouthWest: return southWest;
    default: return junctionAsRoad(tile.indexPath);
    }
}

} // namespace plotmere

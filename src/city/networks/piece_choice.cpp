/*
 * Works out which piece a tile should show from the tiles around it, and answers questions about
 * pieces already laid. getJoiningTiles asks joins about each side, packs the answers into a Sides
 * mask, turns the mask into a plain piece and, for roads, tracks and monorail, lets the parallel
 * line rules refine it. mayJoin holds the rules for bridges, tunnels and overpasses. The avenue
 * and dirt road queries read stored pieces instead, so their answers are only as fresh as the last
 * redraw. The grid is never changed.
 */
#include "city/networks/piece_choice.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/parallel_lines.hpp"
#include "city/terrain/shore.hpp"

namespace plotmere {
namespace {

using enum Direction;

// A path's two-tile segments are numbered 5, 4 where the other networks have three-tile ones.
int bridgePart(const Tile& tile, NetworkKind kind) {
    if (kind != NetworkKind::path)
        return getIndexBridge(tile.indexBridge);
    return tile.indexBridge == 4   ? bridge::highEnd
           : tile.indexBridge == 5 ? bridge::lowEnd
                                   : tile.indexBridge;
}

// A path's mirror names its axis only as 0 or 1; a dead end's 2 or 3 runs along neither.
bool runsAlong(const Tile& tile, NetworkKind kind, Axis axis) {
    if (kind == NetworkKind::path)
        return tile.mirrorPath == (axis == Axis::alongX ? 1 : 0);
    // A monorail on a road bridge takes its axis from the road's mirror instead of its own.
    const bool ridesRoadBridge = kind == NetworkKind::monorail && tile.isRoad && tile.indexBridge > 0;
    return runAxis(tile, ridesRoadBridge ? NetworkKind::road : kind) == axis;
}

bool bridgePartsMeet(int own, int other) {
    // A tile off the bridge may meet an end or a flat piece. On the bridge a highEnd meets a
    // lowEnd but not another highEnd, and a part that is no end meets nothing.
    if (own == bridge::none)
        return isOneOf(other, {bridge::highEnd, bridge::lowEnd, bridge::flat});
    return isOneOf(own, {bridge::highEnd, bridge::lowEnd}) && other != own && other <= bridge::lowEnd;
}

// A bridge is joined only at its end and along its axis; a tunnel only in front of its mouth.
bool mayJoin(const Tile& tile, const Tile& other, Direction side, NetworkKind kind) {
    const int ownPart = bridgePart(tile, kind);
    const int otherPart = bridgePart(other, kind);
    const bool meetsTunnel = tile.indexTunnel != 0 || other.indexTunnel != 0;
    const bool meetsOverpass = tile.indexOverpass != 0 || other.indexOverpass != 0;
    const bool isLevel = otherPart == bridge::none;
    if (ownPart == bridge::none && isLevel && !meetsTunnel && !meetsOverpass)
        return true;

    // Only the other tile's axis is tested. Looking east, it must run along x and show its west
    // end.
    const bool isInLine = runsAlong(other, kind, axisOf(side));
    const bool isFacingBridgeEnd = isInLine && otherPart == bridgeEnd(opposite(side));
    if (meetsOverpass && other.indexTunnel == 0 && (isLevel || (isFacingBridgeEnd && !isOverpassExit(tile))))
        return true;

    // Looking east, a tunnel mouth must open to the west. A centre that is itself a mouth cannot
    // join by this rule.
    const bool isOpen = !isSpanEnd(other.indexTunnel) || other.indexTunnel == spanEnd(opposite(side));
    if (meetsTunnel && !isTunnelExit(tile) && isOpen && (isLevel || isFacingBridgeEnd))
        return true;
    return isInLine && bridgePartsMeet(ownPart, otherPart);
}

// A monorail station lets the line through along its platform only.
bool stationBars(const Tile& tile, std::string_view station, Axis axis) {
    // An unmirrored station bars the x axis, a mirrored one the y axis.
    return tile.buildingId() == station && tile.mirrorBuilding == (axis == Axis::alongY);
}

bool isBarredByStation(const Neighbourhood& around, Direction side) {
    // The "m2" test follows the side asked about, while "m4" is looked for on the same four tiles
    // each time: the centre, east, south and south-east.
    const Axis axis = axisOf(side);
    return stationBars(around.centre(), "m2", axis) || stationBars(around[side], "m2", axis) ||
           stationBars(around.centre(), "m4", axis) || stationBars(around[east], "m4", axis) ||
           stationBars(around[south], "m4", axis) || stationBars(around.corner(south, east), "m4", axis);
}

bool joins(const Neighbourhood& around, Direction side, NetworkKind kind) {
    const Tile& other = around[side];
    // The subway skips the bridge, tunnel and overpass rules below.
    if (kind == NetworkKind::subway)
        return other.isSubway || other.hasSubway();
    // A ramp whose foot faces the centre joins a road even if its tile has no road flag.
    const bool isRampFoot = kind == NetworkKind::road && other.indexOverpass == spanEnd(opposite(side));
    if (!carries(other, kind) && !isRampFoot)
        return false;
    if (kind == NetworkKind::monorail && isBarredByStation(around, side))
        return false;
    return mayJoin(around.centre(), other, side, kind);
}

// By the sides joined.
constexpr auto pathJoints = std::to_array<Joint>({
    {line::lone},
    {line::deadEnd, 3},
    {line::deadEnd, 0},
    {line::straight, 0},
    {line::deadEnd, 2},
    {line::northWest},
    {line::pathSouthWest},
    {line::teeWest},
    {line::deadEnd, 1},
    {line::northEast},
    {line::southEast},
    {line::teeEast},
    {line::straight, 1},
    {line::teeNorth},
    {line::teeSouth},
    {line::crossing},
});

// The monorail has the pieces of a path, but no dead ends and a corner of its own.
Joint monorailJoint(Sides joined) {
    const Joint joint = pathJoints[joined];
    // With only the east side joined, the path table gives a dead end, which becomes a straight
    // along x.
    if (joint.piece == line::deadEnd)
        return {line::straight, mirrorFor(joined & bothSides(Axis::alongY) ? Axis::alongY : Axis::alongX)};
    return joint.piece == line::pathSouthWest ? Joint{line::southWest} : joint;
}

// The subway has the pieces of the monorail, but never mirrors one.
Joint subwayJoint(Sides joined) {
    const Joint joint = monorailJoint(joined);
    // West and east joined give a straight with mirror 1, so an x run ends up as the lone piece.
    return joint.mirror != 0 ? Joint{line::lone} : joint;
}

} // namespace

Joint getJoiningTiles(const Grid<Tile>& buildings, TilePos tile, NetworkKind kind) {
    // Off the map the answer is piece 0, before any neighbour is read.
    if (!map::contains(tile))
        return {};
    if (kind == NetworkKind::water)
        return {buildings[tile].isWater ? shoreFrame(buildings, tile) : openWaterFrame};

    const Neighbourhood around(buildings, tile);
    // The tables count north as 1, south as 2, west as 4 and east as 8, so a path joined north and
    // west takes entry 5, northWest.
    const Sides joined = sidesWhere([&](Direction side) { return joins(around, side, kind); });
    switch (kind) {
    case NetworkKind::road: return {refineAvenue(around, roadPieceFor(joined))};
    case NetworkKind::railway: return {refineDoubleTrack(around, roadPieceFor(joined))};
    case NetworkKind::monorail: return refineDoubleMonorail(around, monorailJoint(joined));
    case NetworkKind::path: return pathJoints[joined];
    default: return subwayJoint(joined);
    }
}

bool isAvenueTile(const Grid<Tile>& buildings, TilePos tile) {
    using namespace road;
    const Neighbourhood around(buildings, tile);
    const Piece n = around[north].indexRoad, s = around[south].indexRoad;
    const Piece w = around[west].indexRoad, e = around[east].indexRoad;
    switch (around.centre().indexRoad) {
    case straightY:
    case teeWest:
    case teeEast:
        // Looks for a neighbour with no arm towards this tile: a teeWest to the west lies
        // alongside, a teeEast there would run in.
        return isOneOf(w, {northWest, southWest, straightY, teeWest}) ||
               isOneOf(e, {northEast, southEast, straightY, teeEast});
    case straightX:
    case teeNorth:
    case teeSouth:
        return isOneOf(n, {northWest, northEast, straightX, teeNorth}) ||
               isOneOf(s, {southEast, southWest, straightX, teeSouth});
    // A corner counts only as the inner one of a bend, with roads passing on both sides that it
    // does not join.
    case northWest: return e == straightY && s == straightX;
    case northEast: return w == straightY && s == straightX;
    case southEast: return w == straightY && n == straightX;
    case southWest: return e == straightY && n == straightX;
    default: return false;
    }
}

std::optional<Axis> dirtStraightAxis(const Grid<Tile>& buildings, TilePos at) {
    const Tile& tile = buildings[at];
    // Bridges, bends and junctions have no straight axis and give nothing.
    if (!tile.isDirtRoad || tile.indexBridge != 0)
        return std::nullopt;
    for (Axis axis : {Axis::alongY, Axis::alongX})
        if (tile.indexRoad == straightRoad(axis))
            return axis;
    // A mouth entered by dirt shows the dirt look of its own; one entered by a paved road ends the dirt.
    for (Direction end : directions)
        if (tile.indexRoad == mouthRoad(end))
            return buildings[step(at, end)].isDirtRoad ? std::nullopt : std::optional(axisOf(end));
    return std::nullopt;
}

std::optional<Direction> pavedSide(const Grid<Tile>& buildings, TilePos at) {
    const auto axis = dirtStraightAxis(buildings, at);
    if (!axis)
        return std::nullopt;
    // South is tried before north and west before east, so with pavement at both ends the first is
    // returned. A mouth that opens onto this tile is skipped, since the dirt look carries on into
    // it.
    for (Direction side : *axis == Axis::alongY ? std::array{south, north} : std::array{west, east}) {
        const Tile& next = buildings[step(at, side)];
        if (!next.isDirtRoad && next.indexRoad != mouthRoad(opposite(side)))
            return side;
    }
    return std::nullopt;
}

} // namespace plotmere

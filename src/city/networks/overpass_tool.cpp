/*
 * Fills in the steps of a span tool for raised roads. markEnds goes along a walk and records the
 * tiles where a line may stop, layLine writes the chosen line to the map, and remove takes away a
 * run such as runThrough finds. The piece on each tile comes from pieceFor, which looks at the
 * tile's old piece and its neighbours' indexOverpass, so it has to run before the tile is
 * overwritten. Junctions belong to two overpasses at once, which is why laying and removing treat
 * them apart from plain decks.
 */
#include "city/networks/overpass_tool.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/auto_extension.hpp"
#include "city/networks/neighbourhood.hpp"
#include "city/networks/redraw.hpp"

#include <utility>

namespace plotmere {
namespace {

// Until it has an end, an overpass turns its ramp towards the road that it is most likely to serve.
Piece startRamp(const Neighbourhood& around) {
    using enum Direction;
    // A plain road ranks 3, a road on a bridge or in a tunnel 2, an overpass ramp whose foot faces
    // this tile 1, anything else 0. With a bridge to the north and a plain road to the east, the
    // ramp turns east.
    const auto rank = [&](Direction side) {
        const Tile& beside = around[side];
        if (beside.isRoad)
            return beside.indexBridge == 0 && !beside.isTunnel ? 3 : 2;
        return beside.indexOverpass == spanEnd(opposite(side)) ? 1 : 0;
    };
    // Clang 14 cannot instantiate the projected std::ranges::max over a list.
    const Direction best =
        std::max({north, south, east, west}, [&](Direction a, Direction b) { return rank(a) < rank(b); });
    // Equal ranks go to the side listed first, so north wins over south, but with nothing around
    // the ramp faces south.
    return spanEnd(rank(best) > 0 ? best : south);
}

// A ramp, or a junction where the line ends on another overpass.
Piece endPiece(const Tile& tile, Direction end) {
    if (!tile.isOverpass)
        return spanEnd(end);
    if (tile.indexOverpass >= span::branchEast)
        return span::overpassCrossing;
    // A line whose east end lands on a north-south deck turns that deck into a branch to the west,
    // back towards the line. A piece that is neither such a deck nor a junction stays as it was.
    return tile.indexOverpass == spanMiddle(across(axisOf(end))) ? overpassBranch(opposite(end))
                                                                 : tile.indexOverpass;
}

// A tile between the ends takes up the overpasses that run into it from its sides.
Piece middlePiece(const Neighbourhood& around, Axis axis) {
    const auto runsIn = [&](Direction side) {
        return isOneOf(around[side].indexOverpass, {spanEnd(side), spanMiddle(axisOf(side)),
                                                    overpassBranch(opposite(side)), span::overpassCrossing});
    };
    // Also counts a neighbour whose own line comes through here and which branches along our axis.
    // It matters only when both sides run in; alone, such a neighbour leaves this tile a plain
    // deck, because the branch search below uses runsIn.
    const auto runsThrough = [&](Direction side) {
        return runsIn(side) || isOneOf(around[side].indexOverpass,
                                       {overpassBranch(falling(axis)), overpassBranch(rising(axis))});
    };
    const auto sides = bothWays(across(axis));
    if (std::ranges::all_of(sides, runsThrough))
        return span::overpassCrossing;
    const auto branch = std::ranges::find_if(sides, runsIn);
    return branch == sides.end() ? spanMiddle(axis) : overpassBranch(*branch);
}

bool takesMark(const Tile& tile) {
    return tile.isOverpass || !(tile.isWater || (tile.isRoad && !tile.isTunnel) || tile.isRailway ||
                                tile.isPath || tile.isTrack);
}

} // namespace

std::optional<TileArea> OverpassTool::runThrough(TilePos tile) const {
    const auto endTowards = [&](Direction side) {
        TilePos at = tile;
        // A run ends at its ramp, at a junction whose branch points back along the run, or where
        // the next tile has no overpass.
        while (!isOneOf(city.buildings[at].indexOverpass, {spanEnd(side), overpassBranch(opposite(side))}) &&
               city.buildings[step(at, side)].isOverpass)
            at = step(at, side);
        return at;
    };
    const Piece piece = city.buildings[tile].indexOverpass;
    if (piece == span::overpassCrossing)
        return std::nullopt;
    // On a T junction the run is the branch, not the line it leaves: a tap on a branch to the east
    // takes the tiles from here to that branch's far end.
    for (Direction side : directions)
        if (piece == overpassBranch(side))
            return areaBetween(tile, endTowards(side));
    // Relies on the order of the span numbers: pieces up to eastEnd run along x, later ones along
    // y.
    const Axis axis = piece > span::eastEnd ? Axis::alongY : Axis::alongX;
    return TileArea{endTowards(falling(axis)), endTowards(rising(axis))};
}

bool OverpassTool::isObstacle(TilePos at) const {
    const Tile& tile = city.buildings[at];
    return isTileLocked(at) || isTileOccupied(city, at) || isTunnelExit(tile) || tile.indexBridge != 0;
}

bool OverpassTool::canStart(TilePos tile) const {
    return !isObstacle(tile) && !city.buildings[tile].isWater && !city.buildings[tile].hasGroundNetwork();
}

bool OverpassTool::canEndOverpass(TilePos at, Direction heading) const {
    if (isObstacle(at))
        return false;
    const bool isBare = !city.buildings[at].isRoad;
    // The foot of the ramp opens onto the next tile, so that tile decides. Heading east, a road
    // bridge there must show its west end and a tunnel its west mouth, and then this tile may not
    // carry a road itself.
    const Tile& beyond = city.buildings[step(at, heading)];
    if (beyond.indexBridge != 0 && beyond.isRoad)
        return isBare && getIndexBridge(beyond.indexBridge) == bridgeEnd(opposite(heading));
    if (beyond.indexBridge != 0 && beyond.isTrack)
        return false;
    if (beyond.isOverpass)
        return mayEndBefore(beyond, heading);
    return !isTunnelExit(beyond) || (isBare && beyond.indexTunnel == spanEnd(opposite(heading)));
}

bool OverpassTool::hasLandAhead(TilePos from, Direction heading) const {
    // Stops at the first land or overpass, which is a yes, or at an obstacle, which is a no.
    for (TilePos at = from; !isObstacle(at); at = step(at, heading))
        if (!city.buildings[at].isWater || city.buildings[at].isOverpass)
            return true;
    return false;
}

bool OverpassTool::canLandOverpass(TilePos at) const {
    const Tile& tile = city.buildings[at];
    return !isObstacle(at) && !tile.isOverpass && !tile.isRoad && !tile.isWater;
}

// The walk may cross any number of overpasses at right angles, but meets only one other piece.
void OverpassTool::markEnds(const std::vector<TilePos>& walk, Direction heading,
                            std::vector<SpanMark>& marks) const {
    bool hasMetJoin = false;
    int length = 1;
    for (TilePos at : walk) {
        const Tile& tile = city.buildings[at];
        // The start tile counts as 1, so the first tile of the walk makes the length 2.
        const bool isNeighbour = ++length == 2;
        if (isNeighbour && tile.isOverpass ? isOverpassExit(tile) : !canEndOverpass(at, heading))
            return;
        if (tile.isOverpass) {
            // An overpass right beside the start is always a join; further on, a deck at right
            // angles is merely crossed. The first join may still be marked, the second ends the
            // walk.
            const bool isJoin = isNeighbour || tile.indexOverpass != spanMiddle(across(axisOf(heading)));
            if (isJoin && std::exchange(hasMetJoin, true))
                return;
        } else if (isNeighbour) {
            continue; // two ramps need a deck between them
        } else if (tile.isWater && !hasLandAhead(at, heading)) {
            return;
        }
        if (takesMark(tile))
            marks.push_back({at, length, heading});
    }
}

Piece OverpassTool::pieceFor(TilePos at, TileArea line) const {
    const Neighbourhood around(city.buildings, at);
    if (line.low == line.high)
        return startRamp(around);
    for (Direction side : bothWays(axisOfLine(line)))
        if (at == endOf(line, side))
            return endPiece(around.centre(), side);
    return middlePiece(around, axisOfLine(line));
}

void OverpassTool::layLine(TileArea line, bool isValid) {
    // Has to be read before the loop, which sets isOverpass on both ends and would make each look
    // like a join.
    const Sides joinsOverpass =
        sidesWhere([&](Direction side) { return city.buildings[endOf(line, side)].isOverpass; });
    for (TilePos at : line) {
        const Piece piece = pieceFor(at, line);
        cache.addMoveToCache(at, true);
        if (isValid)
            redrawRoads(city, at);
        removeTree(city, at);
        city.buildings[at].indexOverpass = piece;
        city.buildings[at].isOverpass = true;
        drawBackground(city, at);
    }
    // A lone start tile has no second end, so it gets no landings yet.
    if (line.low == line.high)
        return;
    for (Direction side : bothWays(axisOfLine(line))) {
        const TilePos landing = step(endOf(line, side), side);
        // An end on another overpass needs no road in front of it; a ramp gets one where the
        // ground is free and dry.
        if (isValid && !(joinsOverpass & sideBit(side)) && canLandOverpass(landing)) {
            cache.addMoveToCache(landing, true);
            layLanding(landing);
        }
        settleLanding(landing);
    }
}

void OverpassTool::keep() {
    checkRoads(city, cache);
}

void OverpassTool::remove(TileArea run) {
    const Axis axis = axisOfLine(run);
    for (TilePos at : run) {
        Tile& tile = city.buildings[at];
        // A junction with a line at right angles stays as that line's deck. Removing an east-west
        // run that meets a north-south one at a west branch turns the branch back into a middle
        // along y; the other tiles are cleared.
        tile.isOverpass = isOneOf(tile.indexOverpass, {overpassBranch(falling(axis)),
                                                       overpassBranch(rising(axis)), span::overpassCrossing});
        tile.indexOverpass = tile.isOverpass ? spanMiddle(across(axis)) : 0;
        drawBackground(city, at);
        redrawRoads(city, at);
        city.observer().pieceDestroyed(at);
    }
    for (Direction side : bothWays(axis)) {
        const TilePos landing = step(endOf(run, side), side);
        // The landing is redrawn without its ramp first, so that the lone piece check sees its
        // present joints.
        redrawRoads(city, landing);
        removeLonePiece(city, NetworkKind::road, landing);
    }
}

} // namespace plotmere

/*
 * Lays, finds and removes tunnels for the road or railway that the tool was made for. canStart and
 * markEnds judge where the two mouths may go, layLine writes the mouths and the hidden run between
 * them, runThrough finds the extent of an existing tunnel, and remove takes one out. A tunnel
 * lives in two tile fields that change together: isTunnel, and indexTunnel for its piece. Since a
 * tile holds a single piece, a meeting of two tunnels is stored as a crossing, which remove turns
 * back into the tunnel that remains. Edits go through the cache before the tile is changed.
 */
#include "city/networks/tunnel_tool.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/neighbourhood.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {

std::optional<TileArea> TunnelTool::runThrough(TilePos tile) const {
    // A crossing chooses the tunnel along y.
    const Axis axis = city.buildings[tile].indexTunnel > span::eastEnd ? Axis::alongY : Axis::alongX;
    // Walks until it stands on the end piece for that side. Testing for that piece matters,
    // because the mouth of another tunnel may lie directly beyond it and the walk would run on
    // into it.
    const auto endTowards = [&](Direction side) {
        TilePos at = tile;
        while (city.buildings[at].indexTunnel != spanEnd(side) && city.buildings[step(at, side)].isTunnel)
            at = step(at, side);
        return at;
    };
    // The falling end comes first, as the area's low corner; layLine relies on the same order when
    // it picks the openings.
    return TileArea{endTowards(falling(axis)), endTowards(rising(axis))};
}

// Networks on the ground are not tested here. canStart refuses them, while canEndTunnel has finer
// rules for them.
bool TunnelTool::hasRoomForMouth(TilePos at) const {
    const Tile& tile = city.buildings[at];
    return !isTileOccupied(city, at) && !tile.isWater && !tile.isOverpass && !tile.isTunnel;
}

bool TunnelTool::canStart(TilePos tile) const {
    return hasRoomForMouth(tile) && !city.buildings[tile].hasGroundNetwork();
}

void TunnelTool::markEnds(const std::vector<TilePos>& walk, Direction heading,
                          std::vector<SpanMark>& marks) const {
    int distance = 0;
    for (TilePos at : walk) {
        // An existing mouth ends the search, so no mark is placed on it or past it.
        if (isTunnelExit(city.buildings[at]))
            return;
        // Counted before the test, so tiles that can't take an end still add to the distance. If
        // the second of three tiles is occupied, marks are possible at distances 1 and 3.
        ++distance;
        if (canEndTunnel(at, heading))
            marks.push_back({at, distance, heading});
    }
}

bool TunnelTool::canEndTunnel(TilePos at, Direction heading) const {
    if (!hasRoomForMouth(at))
        return false;
    // The order of the rules differs by network. For a road this verdict is final, but for a
    // railway a mouth beside the tile is asked first and this verdict counts only when there is
    // none.
    const std::optional<bool> byNetwork = meetsOwnNetwork(at, heading);
    if (byNetwork && network == NetworkKind::road)
        return *byNetwork;
    if (const std::optional<bool> byMouth = linesUpWithMouth(at, heading))
        return *byMouth;
    if (byNetwork)
        return *byNetwork;

    const Neighbourhood around(city.buildings, at);
    const Axis sideways = across(axisOf(heading));
    const Tile& beyond = around[heading];
    const Tile& behind = around[opposite(heading)];
    // A bridge on either side of the tile rules out a mouth, whatever lies ahead or behind.
    if (around[falling(sideways)].indexBridge != 0 || around[rising(sideways)].indexBridge != 0)
        return false;
    if (beyond.isOverpass)
        return mayEndBefore(beyond, heading);
    // An overpass behind the mouth must run across the heading, or have its branch pointing back
    // the way the tunnel came.
    if (behind.isOverpass)
        return isOneOf(behind.indexOverpass, {spanEnd(falling(sideways)), spanMiddle(sideways),
                                              spanEnd(rising(sideways)), overpassBranch(opposite(heading))});
    // The tile beyond is where layLine puts the landing, and canLandTunnel refuses water.
    return !around.centre().hasGroundNetwork() && !beyond.isWater;
}

// A mouth may open straight onto the end of a bridge or into another mouth. Nothing when neither is near.
std::optional<bool> TunnelTool::meetsOwnNetwork(TilePos at, Direction heading) const {
    // An empty result leaves the decision to the caller's other rules, whereas false forbids the
    // mouth.
    const Neighbourhood around(city.buildings, at);
    const Tile& beyond = around[heading];
    const int partBeyond = getIndexBridge(beyond.indexBridge);
    const bool isBare = !carries(around.centre(), network);
    // The bridge must end towards the tunnel: heading east, the tile beyond has to hold the
    // bridge's west end. The mouth's own tile must not carry this network yet.
    if (carries(beyond, network) && partBeyond != bridge::none)
        return isBare && partBeyond == bridgeEnd(opposite(heading));
    if (around[opposite(heading)].indexBridge != 0)
        return partBeyond == bridgeEnd(heading);
    // Two mouths may face each other: heading east, the one beyond has to be a west end.
    if (isTunnelExit(beyond))
        return isBare && beyond.indexTunnel == spanEnd(opposite(heading));
    return std::nullopt;
}

// Mouths side by side must belong to parallel tunnels. Nothing when there is none beside the tile.
std::optional<bool> TunnelTool::linesUpWithMouth(TilePos at, Direction heading) const {
    // The first mouth found settles it, and the other side is then not looked at. Heading east,
    // the neighbours to the north and south are checked, and an east or west end passes.
    for (Direction side : bothWays(across(axisOf(heading))))
        if (const Tile& beside = city.buildings[step(at, side)]; isTunnelExit(beside))
            return isOneOf(beside.indexTunnel, {spanEnd(heading), spanEnd(opposite(heading))});
    return std::nullopt;
}

bool TunnelTool::canLandTunnel(TilePos at) const {
    const Tile& tile = city.buildings[at];
    // Looser than the rule for a mouth: a landing may lie above the hidden run of another tunnel,
    // since just the exits are refused.
    return !isTileLocked(at) && !isTileOccupied(city, at) && tile.indexBridge == 0 && !isTunnelExit(tile) &&
           !isOverpassExit(tile) && !tile.isWater;
}

// Until it has an end, a tunnel opens towards the road that it is most likely to serve.
Direction TunnelTool::openingOfStart(TilePos at) const {
    using enum Direction;
    // The first match in this order wins, and south is also the fallback. A road inside a tunnel
    // doesn't count. An overpass counts if its end piece faces this tile, such as a south end on
    // the tile to the north.
    for (Direction side : {north, south, east, west}) {
        const Tile& beside = city.buildings[step(at, side)];
        if ((beside.isRoad && !beside.isTunnel) || beside.indexOverpass == spanEnd(opposite(side)))
            return side;
    }
    return south;
}

void TunnelTool::layLine(TileArea line, bool) {
    // A start alone has no end yet: its landings are the tiles north and south of it, and it lays none.
    const bool hasEnd = line.low != line.high;
    const Axis axis = axisOfLine(line);
    if (!hasEnd)
        layMouth(line.low, openingOfStart(line.low));
    else
        for (TilePos at : line) {
            if (at == line.low || at == line.high) {
                // Mouths open outwards, away from the run between them.
                layMouth(at, at == line.low ? falling(axis) : rising(axis));
            } else {
                cache.addMoveToCache(at, true);
                // isTunnel is read here before layPiece sets it, which is how a tunnel already
                // below the tile is noticed and the piece becomes a crossing.
                layPiece(at, city.buildings[at].isTunnel ? span::tunnelCrossing : spanMiddle(axis));
            }
        }
    for (Direction side : bothWays(axis)) {
        const TilePos landing = step(endOf(line, side), side);
        // Recorded before the redraw or the laying below can change the landing.
        cache.recordOnce(landing);
        if (!hasEnd) {
            redrawNetwork(city, network, landing, &cache);
            continue;
        }
        // A landing that already carries the network, such as the end of a bridge, isn't laid
        // again, but it is still settled.
        if (canLandTunnel(landing) && !carries(city.buildings[landing], network))
            layLanding(landing);
        settleLanding(landing);
    }
    if (!hasEnd)
        redrawRoads(city, line.low);
}

void TunnelTool::layMouth(TilePos at, Direction opening) {
    // Comes first, ahead of the removal of the tree and the new pieces.
    cache.addMoveToCache(at, true);
    removeTree(city, at);
    setPiece(city.buildings[at], network, {mouthRoad(opening)});
    layPiece(at, spanEnd(opening));
}

void TunnelTool::layPiece(TilePos at, Piece piece) {
    Tile& tile = city.buildings[at];
    // A tunnel that passes under the mouth of another leaves that mouth its piece, since
    // overwriting it would lose the other tunnel's end.
    if (!isTunnelExit(tile))
        tile.indexTunnel = piece;
    tile.isTunnel = true;
    drawBackground(city, at);
}

// Either tool removes a tunnel of either network.
void TunnelTool::remove(TileArea run) {
    constexpr std::array networks{NetworkKind::road, NetworkKind::railway};
    const Axis axis = axisOfLine(run);
    for (TilePos at : run) {
        Tile& tile = city.buildings[at];
        // Clears mouth pieces only, so an ordinary road or railway above the hidden run stays.
        for (NetworkKind kind : networks)
            if (isMouthRoad(tile.*fieldsOf(kind).index))
                clearNetwork(tile, kind);
        // Must read indexTunnel before the next line overwrites it. When a run along x is removed,
        // a crossing stays a tunnel tile and becomes a middle piece along y.
        tile.isTunnel = tile.indexTunnel == span::tunnelCrossing;
        tile.indexTunnel = tile.isTunnel ? spanMiddle(across(axis)) : 0;
        drawBackground(city, at);
        city.observer().pieceDestroyed(at);
    }
    for (Direction side : bothWays(axis)) {
        const TilePos landing = step(endOf(run, side), side);
        for (NetworkKind kind : networks) {
            // Redrawn first, so that removeLonePiece judges the landing as it is without the
            // mouth.
            redrawNetwork(city, kind, landing, &cache);
            if (removeLonePiece(city, kind, landing))
                city.observer().pieceDestroyed(landing);
        }
    }
}

} // namespace plotmere

#include "city/networks/auto_extension.hpp"

#include "city/grid/construction.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/piece_choice.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {
namespace {

bool hasRoadPieces(NetworkKind kind) {
    return kind == NetworkKind::road || kind == NetworkKind::railway;
}

// Whether a bridge may end on this side of the tile. Where it only meets its next segment, that is not free.
bool isBridgeEnd(const Tile& tile, NetworkKind kind, Direction side) {
    if (tile.indexBridge == 0 || runAxis(tile, kind) != axisOf(side))
        return false;
    const int part = getIndexBridge(tile.indexBridge);
    switch (kind) {
    case NetworkKind::road: return part == bridgeEnd(side);
    case NetworkKind::monorail: return part == bridge::flat;
    default: return part != bridge::middle;
    }
}

bool needsApproach(const Tile& tile, NetworkKind kind, Direction side) {
    if (kind == NetworkKind::road && tile.isOverpass && tile.indexOverpass == spanEnd(side))
        return true;
    return carries(tile, kind) && ((hasRoadPieces(kind) && tile.*fieldsOf(kind).index == mouthRoad(side)) ||
                                   isBridgeEnd(tile, kind, side));
}

void layApproach(City& city, EditCache& cache, NetworkKind kind, TilePos at, Axis axis) {
    Tile& tile = city.buildings[at];
    if (isTileLocked(at) || isTileOccupied(city, at) || carries(tile, kind) || isOverpassExit(tile) ||
        isTunnelExit(tile) || tile.indexBridge != 0)
        return;
    cache.addMoveToCache(at, true);
    removeTree(city, at);
    setPiece(tile, kind, {hasRoadPieces(kind) ? straightRoad(axis) : line::straight});
    drawBackground(city, at);
}

// Dirt must end on a straight, which has a transition piece. Where it ends on a bridge or a bend, it is
// carried one tile further.
void spreadDirt(City& city, TilePos at) {
    Tile& tile = city.buildings[at];
    if (!tile.isRoad || tile.isDirtRoad)
        return;
    for (Direction side : directions) {
        const TilePos dirt = step(at, side);
        const Tile& ahead = city.buildings[step(at, opposite(side))];
        const bool goesOnPaved = (ahead.isRoad && !ahead.isDirtRoad) || ahead.indexOverpass == spanEnd(side);
        if (tile.indexRoad == straightRoad(axisOf(side)) && goesOnPaved && city.buildings[dirt].isDirtRoad &&
            !isRoadTransitionPiece(city.buildings, dirt)) {
            tile.isDirtRoad = true;
            drawBackground(city, at);
            return;
        }
    }
}

} // namespace

void checkNetwork(City& city, EditCache& cache, NetworkKind kind) {
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        if (!carries(tile, kind) && !tile.isOverpass)
            continue;
        for (Direction side : directions)
            if (needsApproach(tile, kind, side))
                layApproach(city, cache, kind, step(at, side), axisOf(side));
        if (kind == NetworkKind::road)
            spreadDirt(city, at);
    }
    // By index, since a redraw adds the trees that it fells.
    for (std::size_t edit = 0; edit < cache.uiMoves().size(); ++edit)
        redrawNetwork(city, kind, cache.uiMoves()[edit].tile, &cache);
    city.observer().refreshWholeView();
}

} // namespace plotmere

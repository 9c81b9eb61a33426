/*
 * Chooses network pieces again around a change and settles each affected surface tile before the
 * observer hears of it. redrawNetwork sweeps a window and passes surface kinds to redrawSurface,
 * while water and the subway take shorter ways. Surface and water tiles end in drawBackground,
 * which calls settleTile first. Pieces are stored as the sweep goes, so a later tile is chosen
 * against the new pieces of earlier ones.
 */
#include "city/networks/redraw.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/networks/corner_trees.hpp"
#include "city/networks/edit_cache.hpp"
#include "city/networks/piece_choice.hpp"

namespace plotmere {
namespace {

void settleRoad(Grid<Tile>& buildings, TilePos at) {
    Tile& tile = buildings[at];
    if (tile.indexRoad == 0)
        tile.indexRoad = road::lone;
    // One tile has no room for a transition at both ends.
    if (const auto axis = dirtStraightAxis(buildings, at); axis &&
                                                           !buildings[step(at, falling(*axis))].isDirtRoad &&
                                                           !buildings[step(at, rising(*axis))].isDirtRoad)
        tile.isDirtRoad = false;
}

// A station's own frame stands where a subway piece would be; it has none.
void settleStation(Tile& tile) {
    // The fields stay only if the flag is set and the piece is above 0. Otherwise flag, piece and
    // mirror are cleared together, so none is left without the others.
    if (tile.hasSubway() && !(tile.isSubway && tile.indexSubway > 0)) {
        tile.isSubway = false;
        tile.indexSubway = 0;
        tile.mirrorSubway = 0;
    }
}

// Bridges and tunnel mouths keep the pieces that they were built with.
bool keepsItsPiece(const Tile& tile, NetworkKind kind) {
    const bool usesTunnels = kind == NetworkKind::road || kind == NetworkKind::railway;
    return tile.indexBridge != 0 || (usesTunnels && isTunnelExit(tile));
}

// Judges the tree by the piece stored on the tile, so it must run after setPiece. The tile is
// recorded while the tree still stands; after removeBuilding the record would lack it.
void fellMisfitTree(City& city, NetworkKind kind, TilePos at, EditCache& felled) {
    const Tile& tile = city.buildings[at];
    if (!isBuildingATree(tile.buildingId()) ||
        staysOnCorner(tile.buildingId(), kind, tile.*fieldsOf(kind).index))
        return;
    felled.recordOnce(at);
    removeBuilding(city, at);
}

void redrawSurface(City& city, NetworkKind kind, TilePos at, EditCache* felled) {
    Tile& tile = city.buildings[at];
    if (keepsItsPiece(tile, kind))
        return;
    // A road numbered 23 to 26 keeps its piece even where keepsItsPiece let the tile through, but
    // its avenue flag and ground are still brought up to date.
    if (kind != NetworkKind::road || !isMouthRoad(tile.indexRoad))
        setPiece(tile, kind, getJoiningTiles(city.buildings, at, kind));
    if (kind == NetworkKind::road)
        tile.isAvenue = isAvenueTile(city.buildings, at);
    else if (felled)
        fellMisfitTree(city, kind, at, *felled);
    drawBackground(city, at);
}

} // namespace

void settleTile(Grid<Tile>& buildings, TilePos at) {
    Tile& tile = buildings[at];
    if (tile.isRoad && tile.indexBridge == 0)
        settleRoad(buildings, at);
    settleStation(tile);
}

void drawBackground(City& city, TilePos at) {
    if (!map::contains(at))
        return;
    settleTile(city.buildings, at);
    city.observer().groundChanged(at);
}

void redrawNetwork(City& city, NetworkKind kind, TilePos centre, EditCache* felled) {
    // On the surface a piece also depends on its neighbours' pieces, so a change reaches one tile further.
    const int reach = kind == NetworkKind::subway || kind == NetworkKind::water ? 1 : 2;
    for (TilePos at : tilesAround(centre, reach)) {
        if (!carries(city.buildings[at], kind))
            continue;
        // Water gets no stored piece here; its tile is only settled and reported as changed.
        if (kind == NetworkKind::water) {
            drawBackground(city, at);
        } else if (kind == NetworkKind::subway) {
            setPiece(city.buildings[at], kind, getJoiningTiles(city.buildings, at, kind));
            city.observer().subwayChanged(at);
        } else {
            redrawSurface(city, kind, at, felled);
        }
    }
    city.observer().refreshView();
}

bool removeLonePiece(City& city, NetworkKind kind, TilePos at) {
    if (!isLonePiece(city.buildings[at], kind))
        return false;
    // The network must be gone before drawBackground, which settles and reports the tile as it
    // then stands. Neighbours are not redrawn.
    clearNetwork(city.buildings[at], kind);
    drawBackground(city, at);
    return true;
}

} // namespace plotmere

/*
 * Holds each changed tile's earlier state so that a tool can be cancelled. The first change to a
 * tile stores a copy and marks the tile in isRecorded; later changes find the mark and add no
 * record. Cancelling writes the copies back and redraws, while clear only drops the records.
 */
#include "city/networks/edit_cache.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/redraw.hpp"

#include <utility>

namespace plotmere {

void EditCache::begin(Mode tool) {
    mode = tool;
    clear();
}

void EditCache::clear() {
    // The marks are erased through the list, so this must run before the list is emptied.
    for (const TileEdit& edit : edits)
        isRecorded[edit.tile] = false;
    edits.clear();
}

void EditCache::addMoveToCache(TilePos tile, bool added, std::optional<int> treeIndex) {
    if (!map::contains(tile))
        return;
    if (!std::exchange(isRecorded[tile], true)) {
        edits.push_back({tile, added, treeIndex, city.buildings[tile]});
        return;
    }
    if (!mode.givesTreesBack)
        return;
    const auto earlier = std::ranges::find(edits, tile, &TileEdit::tile);
    // The whole tile goes back, not just its tree, so callers must make their change after this
    // call.
    if (isBuildingATree(earlier->restore.buildingId())) {
        putBack(*earlier);
        city.observer().refreshView();
    }
}

void EditCache::recordOnce(TilePos tile) {
    if (!isInCache(tile))
        addMoveToCache(tile, false);
}

void EditCache::redrawFromCache() {
    std::ranges::reverse(edits);
    // A tile is settled by its neighbours, so all are back before the first is drawn.
    for (const TileEdit& edit : edits)
        city.buildings[edit.tile] = edit.restore;
    for (const TileEdit& edit : edits)
        putBack(edit);
    if (mode.network)
        for (const TileEdit& edit : edits)
            redrawNetwork(city, *mode.network, edit.tile);
    clear();
}

void EditCache::putBack(const TileEdit& edit) {
    city.buildings[edit.tile] = edit.restore;
    drawBackground(city, edit.tile);
    city.observer().buildingChanged(edit.tile);
}

} // namespace plotmere

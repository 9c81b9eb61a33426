#include "city/networks/edit_cache.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {

void EditCache::begin(Mode tool) {
    mode = tool;
    clear();
}

void EditCache::addMoveToCache(TilePos tile, bool added, std::optional<int> treeIndex) {
    if (!map::contains(tile))
        return;
    const auto earlier = std::ranges::find(edits, tile, &TileEdit::tile);
    if (earlier == edits.end()) {
        edits.push_back({tile, added, treeIndex, city.buildings[tile]});
    } else if (mode.givesTreesBack && isBuildingATree(earlier->restore.buildingId())) {
        putBack(*earlier);
        city.observer().refreshView();
    }
}

void EditCache::recordOnce(TilePos tile) {
    if (!isInCache(tile))
        addMoveToCache(tile, false);
}

void EditCache::removeMoveFromCache(TilePos tile) {
    const auto edit = std::ranges::find(edits, tile, &TileEdit::tile);
    if (edit == edits.end() || !edit->added)
        return;
    city.buildings[tile] = edit->restore;
    edits.erase(edit);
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

bool EditCache::isInCache(TilePos tile) const {
    return std::ranges::find(edits, tile, &TileEdit::tile) != edits.end();
}

void EditCache::putBack(const TileEdit& edit) {
    city.buildings[edit.tile] = edit.restore;
    drawBackground(city, edit.tile);
    city.observer().buildingChanged(edit.tile);
}

} // namespace plotmere

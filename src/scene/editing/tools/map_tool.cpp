/*
 * Carries the life of a tool that edits the map directly: the constructor holds back saves and
 * starts the undo cache, and onClose clears the cache and releases the saves. YES and NO both end
 * in close(), but NO first restores the tiles from the cache. BlockTool adds the choice between
 * one tile and a rectangle.
 */
#include "scene/editing/tools/map_tool.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/rebuild.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/display/network_views.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

MapTool::MapTool(Workbench& use, UiMode mode, EditCache::Mode undo)
    : Tool(use, mode), editor(use.city, use.cache, use) {
    use.mapSaver.hold();
    use.cache.begin(undo);
}

bool MapTool::onMapTap(TilePos tile) {
    tap(tile);
    use.camera.resetTouch();
    return true;
}

void MapTool::revealGround() const {
    use.fadeGrid(0.15);
    use.setBuildingTransparency(0.3);
}

double MapTool::countAdded() const {
    return static_cast<double>(std::ranges::count(use.cache.uiMoves(), true, &TileEdit::added));
}

void MapTool::rebuildNetworks() const {
    rebuildBuildings(use.city);
    rebuildTransportation(use.city);
    use.simulation.statistics.reCalculateStats();
}

// Closing comes first because it releases the hold on saves. It also clears the cache, so callers
// count their edits before this.
void MapTool::commitEdits() {
    close();
    use.mapSaver.saveMap();
}

void MapTool::cancelEdits() {
    // The tiles must be restored before close() drops the cache, and the networks rebuilt from the
    // restored map.
    if (!use.cache.uiMoves().empty()) {
        use.cache.redrawFromCache();
        // A run of the statistics may have seen the edits.
        rebuildNetworks();
    }
    close();
}

void MapTool::onClose() {
    using enum UiMode;
    use.cache.clear();
    highlightGround(use, {});
    dimOtherNetworks(use, mode, 1);
    resumeCity();
    use.mapSaver.release();
    use.continueTutorial(isOneOf(mode, {road, road2, path, monorail, railway, water}) ? 1 : 0, 1000ms);
}

ModeBar::Switch BlockTool::blockModeSwitch() {
    return {"block mode", [this] { return use.gameStats.texturingMode; },
            [this] {
                use.gameStats.texturingMode = !use.gameStats.texturingMode;
                // A corner tapped before the switch must not count afterwards.
                lastTap.reset();
            }};
}

void BlockTool::countTextures() const {
    for (const TileEdit& edit : use.cache.uiMoves())
        use.city.buildings[edit.tile].groundType_Cache.reset();
    use.gameStats.totalTexturesChanged += countAdded();
}

bool BlockTool::isBlockMode() const {
    return use.gameStats.texturingMode;
}

void BlockTool::tap(TilePos tile) {
    // A second tap on the same tile is no second corner: it goes to tapTile again, which for water
    // undoes the first.
    const bool isSecondCorner = isBlockMode() && lastTap && *lastTap != tile;
    isOverLimit = isSecondCorner && Block(*lastTap, tile).exceeds(blockLimit);
    if (isOverLimit) {
        // The first corner stays, so the next tap can try a nearer second one.
        use.showRefusal("too many changes", tile);
    } else if (isSecondCorner) {
        tapBlock({*lastTap, tile});
        lastTap.reset();
    } else {
        lastTap = tapTile(tile) ? std::optional(tile) : std::nullopt;
    }
}

} // namespace plotmere

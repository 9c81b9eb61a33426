/*
 * Carries a building over the map until the player accepts or refuses its place. Opening, taps,
 * drags and flips all go through showAt, which sets base, validity, overlay and the fading of
 * neighbours together. The original of a moved building is hidden meanwhile and shown again on
 * closing. A tree at the start can be felled into the undo cache, which must be played back, if at
 * all, before onClose clears it. settle finishes the tiles once the building stands at base.
 */
#include "scene/editing/tools/floating_building.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/grid/rebuild.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/redraw.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/core/numbers.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/upkeep.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr std::string_view subwayStation = "m30";

// Keeps both coordinates between the building's size and the map's limit: for size 3, a tap at x =
// 1 gives base x = 3. The size must not exceed the limit, as std::clamp needs ordered bounds.
TilePos keptOnMap(TilePos base, int size) {
    return {std::clamp(base.x, size, map::maxTilesX), std::clamp(base.y, size, map::maxTilesY)};
}

} // namespace

FloatingBuilding::FloatingBuilding(Workbench& use, UiMode mode, const Placement& building, TilePos base,
                                   int upgrade)
    : Tool(use, mode),
      building(building),
      base(base),
      uiOverlay(use.world.layers.overlayUIDisplayGroup.addGroup()),
      copy(use.world, uiOverlay, building.row,
           building.start ? use.world.graphics[*building.start].textureReference : "") {
    const BuildingSpec& row = building.row;
    const bool isPlacing = mode == UiMode::building;
    getMoveArrows(use.kit, uiOverlay, row.size);
    copy.outline.toFront();
    copy.image.onTouch([this](const TouchEvent& event) { return drag(event); });
    addButtons();
    if (isCityService(&row) && (isPlacing || use.gameStats.showAoE)) {
        // Existing services are circled on the map, leaving out the moved building's start; its
        // own circle goes into the overlay and so travels with it.
        showServiceCircles(use, row.cityService, building.start, isPlacing);
        addServiceCircle(use, uiOverlay, {}, row, upgrade, isPlacing);
    }

    if (building.start)
        use.world.graphics[*building.start].buildingGraphic.setVisible(false);
    if (row.name == subwayStation)
        showSubway(true);
    if (use.gameStats.firstLoad)
        fadeTo(use.world.layers.tutorialDisplayGroup, 0, 200ms);
    use.fadeGrid(0.15);
    showAt(base);
}

void FloatingBuilding::addButtons() {
    buttons = addUprightGroup(use.world.layers, uiOverlay, {0, map::tileH / 2}).addGroup({0, 48});
    yesButton = addToolButton(
        use.kit, buttons, Icon::yes, {-buttonPitch, 0}, [this] { confirm(); }, [this] { return isValid; });
    addToolButton(use.kit, buttons, Icon::flip, {}, [this] { flip(); });
    addToolButton(use.kit, buttons, Icon::no, {buttonPitch, 0}, [this] { refuse(); });
}

void FloatingBuilding::refuse() {
    cancel();
    // Follows cancel, so the tutorial goes on only after the tool has been cancelled.
    use.continueTutorial(0, 1ms);
    if (use.gameStats.rapidBuild) {
        rebuild(use, StaleData::everything());
        saveAndRecalculate(use);
    }
}

bool FloatingBuilding::onMapTap(TilePos tile) {
    showAt(tile);
    // The tap moves the building, yet is reported as not consumed.
    return false;
}

bool FloatingBuilding::drag(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        // A drag begins only when no other touch mode is active. Resetting the camera's touch then
        // keeps the map from panning along.
        if (use.world.view.touchMode != TouchMode::none)
            return false;
        follow(event.id);
        use.camera.resetTouch();
    }
    if (!copy.image.hasFocus(event.id))
        return false;
    // Set before the tile test, so it also follows touches that stay on one tile, and drops when
    // the touch is over.
    isDragged = !event.isOver();
    if (const TilePos tile = use.world.layers.screenXYToGrid(event.position);
        event.phase == TouchPhase::moved && tile != base)
        showAt(tile);
    return true;
}

void FloatingBuilding::showAt(TilePos tile) {
    // Clamped first, so that the check and the drawing below use the same tile. It may differ from
    // the tile touched.
    base = keptOnMap(tile, building.row.size);
    isValid = canPlace(use.city, building, base);
    uiOverlay.setPosition(tileCentre(base));
    copy.setMirrored(building.mirrored);
    copy.setValid(isValid);
    // Neighbours of the former place get their full alpha back before new ones fade; otherwise
    // those out of range now would stay faint.
    restoreNeighbours();
    if (!use.world.view.eyeToolView && !use.gameStats.firstLoad)
        fadeNeighbours();
}

void FloatingBuilding::flip() {
    building.mirrored = !building.mirrored;
    // Validity is worked out again, since canPlace is given the mirrored state too.
    showAt(base);
    use.playPlaceSound();
}

void FloatingBuilding::fadeNeighbours() {
    use.simulation.tables.buildingAlpha.forEachTile(base, [this](TilePos at, double weight) {
        const TileCover& cover = use.city.tileStats[at];
        if (!cover.isBuilding() || cover.isTree)
            return;
        if (const Tile& tile = use.city.buildings[cover.base]; tile.isRoad || tile.isRailway)
            return;
        // The graphic belongs to the base tile, so a large building may be set and listed once per
        // covered tile, the last weight winning. A weight of 0.05 gives 0.25, 0.5 gives 0.6, and
        // 0.95 gives 1.
        use.world.graphics[cover.base].buildingGraphic.setAlpha(mclamp(weight + 0.1, 0.25, 1));
        faded.push_back(cover.base);
    });
}

void FloatingBuilding::restoreNeighbours() {
    // The exchange empties the list, so a second call does nothing.
    for (TilePos at : std::exchange(faded, {}))
        use.world.graphics[at].buildingGraphic.setAlpha(1);
}

void FloatingBuilding::showSubway(bool isShown) const {
    const WorldLayers& layers = use.world.layers;
    // The subway view fades in but goes at once, along with the dimming of the surface.
    const Millis time = isShown ? 150ms : 0ms;
    fadeTo(layers.display_subwayDisplayGroup, isShown ? 1 : 0, time);
    for (const Group& layer :
         {layers.display_landDisplayGroup, layers.waterDisplayGroup, layers.display_buildingDisplayGroup})
        fadeTo(layer, isShown ? 0.25 : 1, time);
}

void FloatingBuilding::centreOnMoveObject() const {
    use.camera.centreOn(base, building.row.size * map::tileH / 2);
}

void FloatingBuilding::settle() {
    City& city = use.city;
    for (TilePos at : footprint(base, building.row.size)) {
        // The base tile holds the building itself by now, so trees are removed only from the rest
        // of the footprint.
        if (at != base)
            removeTree(city, at);
        drawBackground(city, at);
    }
    // It counts as supplied until the statistics have had their say.
    Tile& tile = city.buildings[base];
    tile.mirrorBuilding = building.mirrored;
    tile.hasPower = tile.hasWater = tile.hasTrash = tile.hasRoad = tile.hasRailway = tile.hasTrack = true;
    tile.isOnWater = isOnWater(city, base, tile.size());
    tile.isOnRoad = tile.isRoad;
    // Follows the flags above, so that the first figures are worked out with supplies present.
    reCalculateStatisticsForBuilding(tile, use.gameStats.incomeMultiplier);
    rebuildBuildings(city);
    use.world.tiles.drawGraphic(base);
    // Uses the workbench's scope, because the tool's own ends on closing and this call may come
    // later. For the same reason it captures the HUD and not this.
    use.scope.after(500ms, [&hud = use.hud] { hud.updateNewBuildingsBadge(); });
}

// Must run while base is still the start. The tile enters the cache before the tree is removed, so
// that it can be brought back, and the map saver is held until onClose.
void FloatingBuilding::fellStartTree() {
    if (!isBuildingATree(use.city.buildings[base].buildingId()))
        return;
    felledTree = base;
    use.mapSaver.hold();
    use.cache.begin({});
    use.cache.addMoveToCache(base, true);
    removeTree(use.city, base);
    drawBackground(use.city, base);
}

void FloatingBuilding::giveBackStartTree(std::optional<TilePos> placedAt) {
    // The tree returns unless the new footprint covers its tile. Without a placement it returns in
    // any case.
    if (felledTree && !(placedAt && footprint(*placedAt, building.row.size).contains(*felledTree)))
        use.cache.redrawFromCache();
}

void FloatingBuilding::onClose() {
    // Clears the cache and releases the saver only if a tree was felled, matching the single hold.
    // Resetting felledTree keeps that from happening twice.
    if (std::exchange(felledTree, std::nullopt)) {
        use.cache.clear();
        use.mapSaver.release();
    }
    restoreNeighbours();
    if (building.start)
        use.world.graphics[*building.start].buildingGraphic.setVisible(true);
    if (building.row.name == subwayStation)
        showSubway(false);
}

} // namespace plotmere

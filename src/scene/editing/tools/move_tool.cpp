/*
 * Picks up a standing building as a floating copy and, on YES, moves it to the tile where the copy
 * was left. Until then the map keeps the building at its old place, which is why storing it also
 * works from there.
 */
#include "scene/editing/tools/move_tool.hpp"

#include "city/grid/construction.hpp"
#include "city/networks/redraw.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/tools/removal_tools.hpp"
#include "scene/editing/upkeep.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// `base` must be the base tile of a standing building, since its building is read without a check.
Placement standingAt(const City& city, TilePos base) {
    return {*city.buildings[base].building, city.buildings[base].mirrorBuilding, base};
}

} // namespace

MoveTool::MoveTool(Workbench& use, TilePos start)
    : FloatingBuilding(use, UiMode::move, standingAt(use.city, start), start,
                       use.city.buildings[start].upgrade) {
    if (use.gameStats.level >= GameStats::establishedLevel) {
        addToolButton(use.kit, buttons, Icon::warehouse, {2 * buttonPitch, 0}, [this] { store(); });
        // The third button lengthens the row, so the row shifts left by half a pitch, 34.
        buttons.setX(-buttonPitch / 2);
    }
}

void MoveTool::addControls(const Group& group) {
    const Bounds screen = use.kit.screen.bounds();
    addToolButton(use.kit, group, Icon::locate, {screen.xMax - 36, screen.yMax - 36},
                  [this] { centreOnMoveObject(); });
}

void MoveTool::confirm() {
    City& city = use.city;
    const TilePos start = *building.start;
    close();
    moveBuildingFrom(city, start, base);
    drawBackground(city, start);
    settle();
    ++use.gameStats.totalBuildingsMoved;
    use.playPlaceSound();
    if (use.gameStats.firstLoad)
        fadeTo(use.hud.uiBottomButtons(), 0, 0ms);
    use.continueTutorial(0, 500ms);

    // Both tiles are noted after the move, so the rebuild covers the place left as well as the new
    // one. Only then is the result saved.
    StaleData stale;
    stale.note(building.row, city.buildings[start]);
    stale.note(building.row, city.buildings[base]);
    rebuild(use, stale);
    saveAndRecalculate(use);
}

void MoveTool::store() {
    if (base != *building.start)
        use.camera.centreOn(*building.start);
    use.open<StoreTool>(*building.start);
}

} // namespace plotmere

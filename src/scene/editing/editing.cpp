/*
 * Takes requests and touches and hands them to whatever is open on the `Workbench`. `uiMode` tells
 * whether a real tool is open; the selected building's pop-up is opened on the same workbench but
 * leaves the mode at `none`. Touches on buildings arrive through `buildingOnTouch`, those on the
 * map through `onMapTap`, and both leave the open tool to decide first, apart from a burning
 * building tapped while no tool is open.
 */
#include "scene/editing/editing.hpp"

#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/tools/bulldoze_tool.hpp"
#include "scene/editing/tools/forest_tool.hpp"
#include "scene/editing/tools/ground_tools.hpp"
#include "scene/editing/tools/network_tools.hpp"
#include "scene/editing/tools/placing_tool.hpp"
#include "scene/editing/tools/removal_tools.hpp"
#include "scene/editing/tools/upgrade_tool.hpp"
#include "scene/editing/views/eye_tool.hpp"
#include "scene/editing/views/grid_view.hpp"
#include "scene/editing/views/selected_building.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

/// Every fifth fire of a day pays gold, the others money.
void extinguish(const Workbench& use, TilePos base) {
    constexpr double money = 10'000;
    GameStats& gameStats = use.gameStats;
    use.world.effects.putOutFire(base);
    ++gameStats.otherCityFires;
    // The count goes up before the test: counting from 0, fires 1 to 4 pay money, the fifth gold,
    // and so does the tenth.
    const bool paysGold = std::fmod(++gameStats.otherCityFires_Today, 5) == 0;
    if (paysGold)
        gameStats.addGold(1);
    else
        gameStats.addMoney(money);
    use.world.floatingTexts.animateText(
        base.moved(-1, -1),
        paysGold ? "1 " + use.kit.translate("gold") : "$" + use.kit.commaValue(money, Digits::exact), 1000ms);
    use.sfx.play(SoundEffect::extinguish);
    use.sfx.play(SoundEffect::collect);
    use.camera.resetTouch();
}

} // namespace

struct Editing::Parts {
    explicit Parts(const EditingNeeds& needs) : use(needs) {}

    Workbench use;
    // Built from `use`, so it has to be declared after it. Members are destroyed in reverse order,
    // which lets the eye tool go first.
    EyeTool eyeTool{use};
};

Editing::Editing(const EditingNeeds& needs) : parts(std::make_unique<Parts>(needs)) {
    // Comes after `parts` is built, since a touch uses it at once.
    needs.world.buildingDrawing.setTouches(this);
}

Editing::~Editing() {
    // Touches are cut off first, so none can arrive while the parts are being taken down.
    parts->use.world.buildingDrawing.setTouches(nullptr);
    parts->use.hideOverlays();
}

void Editing::beginPlacing(const PlacementOrder& order) {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    plotmere::beginPlacing(parts->use, order);
}

void Editing::cancelPlacement() {
    // The check keeps other tools open, which `cancelTool` alone would close.
    if (const UiMode mode = parts->use.world.view.uiMode; mode == UiMode::building || mode == UiMode::move)
        cancelTool();
}

void Editing::openTool(UiMode mode) {
    using enum UiMode;
    Workbench& use = parts->use;
    if (mode == subway || mode == heatmap)
        turnEyeToolOff();
    switch (mode) {
    case road:
    case road2:
    case path:
    case monorail:
    case railway:
    case subway: use.open<LineTool>(mode); break;
    case roadTunnel:
    case railwayTunnel:
    case overpass: use.open<SpanningTool>(mode); break;
    case roadUpgrade: use.open<UpgradeTool>(); break;
    case water: use.open<WaterTool>(); break;
    case texture: use.open<TextureTool>(); break;
    case trees: use.open<ForestTool>(); break;
    case bulldoze: use.open<BulldozeTool>(); break;
    case heatmap: use.open<GridView>(); break;
    case none:
    case building:
    case move:
    case remove:
    case warehouse: break;
    }
}

void Editing::cancelTool() {
    parts->use.cancelTool();
}

bool Editing::isToolOpen() const {
    return parts->use.world.view.uiMode != UiMode::none;
}

void Editing::selectBuilding(TilePos base) {
    // The bounds test has to stand before the lookup, as `base` may lie outside the map.
    if (!isToolOpen() && map::contains(base) && parts->use.city.buildings[base].building)
        parts->use.open<SelectedBuilding>(base);
}

void Editing::hideOverlays() {
    // With no tool open, what `cancelTool` closes is the pop-up or a highlight. The test is what
    // protects an open tool.
    if (!isToolOpen())
        cancelTool();
}

void Editing::deleteSelectedBuildings(const std::vector<TilePos>& buildings) {
    // Closes the tool or pop-up first, so that it does not go on showing a building that is about
    // to disappear.
    cancelTool();
    plotmere::deleteSelectedBuildings(parts->use, buildings);
}

bool Editing::onMapTap(const TouchEvent& event) {
    Workbench& use = parts->use;
    const TilePos tile = use.world.layers.screenXYToGrid(event.position);
    // Only the release of a touch counts, and only while no other touch mode is active. The map
    // test also guards the tile lookup below.
    if (event.phase != TouchPhase::ended || use.world.view.touchMode != TouchMode::none ||
        !map::contains(tile))
        return false;
    if (isToolOpen())
        return use.tool()->onMapTap(tile);
    // Old highlights go before the tunnels are marked, otherwise the new marks would be cleared
    // with them. The result stays false, so the tap is not reported as used.
    hideOverlays();
    if (isTunnelExit(use.city.buildings[tile]))
        showTunnelHighlight(use);
    return false;
}

bool Editing::touchHasSelection() const {
    return parts->use.tool() && parts->use.tool()->touchHasSelection();
}

void Editing::stepEyeTool() {
    hideOverlays();
    parts->eyeTool.step();
}

void Editing::turnEyeToolOff() {
    parts->eyeTool.turnOff();
}

void Editing::refreshEyeTool() {
    parts->eyeTool.refresh();
}

bool Editing::buildingOnTouch(TilePos base, const TouchEvent& event) {
    Workbench& use = parts->use;
    if (use.world.view.touchMode != TouchMode::none)
        return false;
    // Worked out before the tool sees the touch, so a tool that closes itself on this touch does
    // not turn it into a tap in play.
    const bool isTapInPlay = event.phase == TouchPhase::ended && !isToolOpen();
    if (isTapInPlay && !use.gameStats.myMap && use.city.buildings[base].isOnFire) {
        extinguish(use, base);
        return true;
    }
    // This may also be the pop-up, which can claim a touch before another building is selected.
    if (Tool* tool = use.tool(); tool && tool->buildingOnTouch(base, event))
        return true;
    if (isTapInPlay)
        selectBuilding(base);
    return isTapInPlay;
}

void Editing::footprintTouched(TilePos base) {
    // Ends the camera's touch before the info screen opens over the map.
    parts->use.camera.resetTouch();
    parts->use.screens.showBuildingInfo(base, false);
}

} // namespace plotmere

/*
 * Tints the whole map by one figure of the city at a time and lets the player change the figure
 * with a strip of tabs. The constructor takes a single survey of the city; a tab only asks that
 * survey for another heat map, which colours the world and the small map alike. Traffic, clouds,
 * weather and water are stopped or hidden on opening and brought back in onClose. Whatever changes
 * the selection goes through deselect first, so at most one building is outlined.
 */
#include "scene/editing/views/grid_view.hpp"

#include "city/simulation/simulation.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/effects.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/views/grid_mini_map.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

// The button starts invisible, grows to 1.5 times its size while it fades in, then settles at 1.
// The second tween starts 200 ms after the delay, when the first has been over for 50 ms, so the
// two never pull at the scale together.
void addCornerButton(const ui::Kit& kit, const Group& parent, std::string_view frame, Point position,
                     Millis delay, Action action) {
    const Group button = parent.addGroup(position).setAlpha(0).onTouchEnded(std::move(action));
    kit.getImage(button, frame);
    button.to(150ms).delay(delay).scale(1.5).alpha(1).easing(ease::outQuad);
    button.to(150ms).delay(delay + 200ms).scale(1).easing(ease::outQuad);
}

} // namespace

GridView::GridView(Workbench& use)
    : Tool(use, UiMode::heatmap), survey(std::in_place, use.city, use.simulation.tables.radiation) {
    // While this is set, setBuildingTransparency fades every tile's graphics alike, roads and
    // trees included.
    use.world.view.gridView = true;
    use.traffic.disableAllAnimations();
    showAmbience(false);
    use.world.heatMap.show(survey->heat(gridViewMode));
    fadeTo(use.world.layers.graphDisplayGroup.setAlpha(0), 1);
}

void GridView::addControls(const Group& group) {
    const Bounds screen = use.kit.screen.bounds();
    miniMapColours =
        addGridMiniMap(use, group, {screen.xMin + 10, screen.yMin + 10}).setPicture(drawGridMiniMap(use));
    addTabs(group);
    addCornerButton(use.kit, group, "close", {screen.xMax - 38, screen.yMin + 38}, 200ms,
                    [this] { close(); });
    addCornerButton(use.kit, group, "eyetool", {screen.xMax - 102, screen.yMin + 38}, 300ms,
                    [this] { toggleGridBuildings(); });
}

void GridView::addTabs(const Group& group) {
    // Places below `columns` form the upper row, the others the lower. This needs an even
    // gridTabCount: with an odd one the last tab would land on the first of the lower row.
    constexpr int columns = gridTabCount / 2;
    constexpr double height = 84;
    const ui::Kit& kit = use.kit;
    const Group strip = group.addGroup({kit.screen.centre().x, kit.screen.bounds().yMax - height / 2});
    engine::blockInput(strip.addRect({}, {kit.screen.W, height}).setFill(Colour::grey(0.1, 0.85)));

    // Offsets run evenly about the strip's centre: four columns stand at -1.5, -0.5, 0.5 and 1.5
    // pitches. Each tab is 8 narrower than the pitch, which leaves the gap.
    const double pitch = std::min((kit.screen.W - 12) / columns, 160.0);
    // Filled in the order of GridTab's values, because showGridTab casts a tab to its index here.
    tabs.clear();
    for (int place = 0; place < gridTabCount; ++place) {
        const auto tab = static_cast<GridTab>(place);
        tabs.push_back(ui::newTabButton(kit, {.group = strip,
                                              .position = {(place % columns - (columns - 1) / 2.0) * pitch,
                                                           place < columns ? -19.0 : 19.0},
                                              .dimensions = {pitch - 8, 32},
                                              .text = kit.translate(captionOf(tab)),
                                              .font = kit.textFont(),
                                              .size = 15,
                                              .onRelease = [this, tab] { showGridTab(tab); }}));
        tabs.back().setSelected(tab == gridViewMode);
    }
}

void GridView::showGridTab(GridTab tab) {
    if (tab == gridViewMode)
        return;
    deselect();
    // Must run before gridViewMode changes, since the old tab is found through it.
    tabs[static_cast<std::size_t>(gridViewMode)].setInactive();
    tabs[static_cast<std::size_t>(tab)].setActive();
    gridViewMode = tab;
    use.world.heatMap.show(survey->heat(tab), tab == GridTab::upgrades);
    // Drawn after heatMap.show, as the small map takes its colours from the heat map on show.
    miniMapColours.setPicture(drawGridMiniMap(use));
}

void GridView::toggleGridBuildings() {
    deselect();
    use.setBuildingTransparency(use.world.view.buildingAlpha == 0 ? 1 : 0);
}

bool GridView::onMapTap(TilePos) {
    deselect();
    return false;
}

bool GridView::buildingOnTouch(TilePos base, const TouchEvent& event) {
    if (event.phase != TouchPhase::ended)
        return false;
    // Clears the layers that the new outline and label go into, so it has to come before they are
    // added and before `selected` is overwritten.
    deselect();
    selected = base;
    const WorldLayers& layers = use.world.layers;
    const Heat heat = use.world.heatMap.at(base);
    const Colour tint = heat.tint();
    const Group uiOverlay = layers.overlayUIDisplayGroup.addGroup(tileCentre(base));
    outlineBuilding(use, uiOverlay, base).setEffect(effects::colourise(tint.r, tint.g, tint.b));

    if (use.gameStats.advancedMode && heat.gridView_AddBar && showsPercentage(gridViewMode)) {
        // A value of 0.456 shows as 45%. The floor takes negative values away from zero, so -0.034
        // shows as -4%, and nothing below -10% or above 100% is shown.
        const double percent = mclamp(std::floor(heat.gridView_Value * 100), -10, 100);
        // Half a tile height up for each step of size above 1: a building of size 3 lifts its
        // label by one tileH.
        const Point raised{0, -(use.city.buildings[base].size() - 1) * map::tileH / 2};
        // Dividing by the zoom cancels the map's scale, so the label comes out equally large on
        // the screen at any zoom.
        const Group label =
            layers.messageDisplayGroup.addGroup(tileCentre(base) + raised).setScale(1 / layers.zoom());
        label.addRoundedRect({}, {58, 28}, 8).setFill(Colour::grey(0.1, 0.85));
        label.addText({.text = engine::numberText(percent) + "%", .font = use.kit.textFont(), .size = 16});
        label.setAlpha(0).to(100ms).alpha(1);
    }
    use.camera.resetTouch();
    return true;
}

void GridView::deselect() {
    use.hideOverlays();
    use.world.layers.messageDisplayGroup.clear();
    // The exchange empties `selected`, so a further call finds nothing to restore.
    if (const auto base = std::exchange(selected, {}))
        showMovingParts(use, *base, true);
}

void GridView::showAmbience(bool isVisible) const {
    const WorldLayers& layers = use.world.layers;
    for (const Group& layer :
         {layers.cloudDisplayGroup, layers.weatherDisplayGroup, layers.waterDisplayGroup})
        layer.setVisible(isVisible);
}

void GridView::onClose() {
    deselect();
    survey.reset();
    use.world.view.gridView = false;
    use.world.heatMap.clear();
    fadeTo(use.world.layers.graphDisplayGroup, 0, 0ms);
    for (TilePos at : wholeMap)
        use.world.tiles.setFill(at, std::nullopt);
    showAmbience(true);
    use.traffic.enableAllAnimations();
}

} // namespace plotmere

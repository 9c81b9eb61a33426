/*
 * Marks the buildings of one category, or of all, and keeps the label and the legend in step.
 * step, turnOff, refresh and the legend's rows all lead to showEyeToolCategory, the one place that
 * changes the view. Whether the view is on, and for which category, is kept in the shared view
 * state, where other tools read it too. `stepped` is separate and serves only the cycle of the
 * enhanced mode.
 */
#include "scene/editing/views/eye_tool.hpp"

#include "city/grid/city.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/editing_host.hpp"
#include "scene/editing/editing_needs.hpp"
#include "state/game_stats.hpp"

#include <bitset>

namespace plotmere {
namespace {

// No category means off, so the cycle runs from off to `all`, on to `special` and back to off.
// This needs the values of EyeCategory to be consecutive, with `all` first and `special` last.
std::optional<EyeCategory> following(std::optional<EyeCategory> category) {
    if (category == EyeCategory::special)
        return std::nullopt;
    return category ? static_cast<EyeCategory>(static_cast<int>(*category) + 1) : EyeCategory::all;
}

/// The categories that are the type of some building on the map, in their order.
std::vector<std::pair<EyeCategory, BuildingType>> legendRows(const City& city) {
    // Sized by arcology, which must stay the highest BuildingType: set throws for a position
    // beyond the end.
    std::bitset<static_cast<std::size_t>(BuildingType::arcology) + 1> isPresent;
    for (TilePos at : wholeMap)
        if (const BuildingSpec* row = city.buildings[at].building)
            isPresent.set(static_cast<std::size_t>(row->type));

    std::vector<std::pair<EyeCategory, BuildingType>> rows;
    // A category is matched to a building type by its name. One whose name is no type, or whose
    // type is not on the map, gets no row.
    for (auto category = following({}); category; category = following(category))
        if (const auto type = parseBuildingType(nameOf(*category));
            type && isPresent[static_cast<std::size_t>(*type)])
            rows.emplace_back(*category, *type);
    return rows;
}

} // namespace

void EyeTool::step() {
    // The cycle moves on before it is shown. After `special` it is empty, which turns the view
    // off, and the next step starts at `all`.
    if (use.gameStats.enhancedEyeTool)
        showEyeToolCategory(stepped = following(stepped), true, true);
    else if (use.world.view.eyeToolView)
        turnOff();
    else
        showEyeToolCategory(EyeCategory::all, false, true);
}

// The cycle is reset even if the view is already off, so that the next step starts at `all`.
void EyeTool::turnOff() {
    stepped.reset();
    if (use.world.view.eyeToolView)
        showEyeToolCategory(std::nullopt);
}

void EyeTool::refresh() {
    // Shows the same category again, with or without its label as before, and the legend without
    // its fade.
    if (use.world.view.eyeToolView)
        showEyeToolCategory(use.world.view.eyeToolView_Show, showsLabel);
}

void EyeTool::showEyeToolCategory(std::optional<EyeCategory> category, bool isLabelled, bool animateLegend) {
    ViewState& view = use.world.view;
    // Set before the loop, which passes these values on. Turning off visits tiles out of sight as
    // well, so that none keeps its look; turning on needs only the visible ones.
    view.eyeToolView = category.has_value();
    view.eyeToolView_Show = category.value_or(EyeCategory::all);
    // The renderer gives the other tiles their look as they come into view.
    for (TilePos at : wholeMap)
        if (use.city.buildings[at].building && (!category || use.world.graphics[at].isVisible))
            use.world.eyeTool.showEyeTool(at, view.eyeToolView, view.eyeToolView_Show);

    showsLabel = category && isLabelled;
    if (showsLabel)
        use.hud.showEyeToolLabel(use.kit.translate(nameOf(*category)));
    else
        use.hud.showEyeToolLabel(std::nullopt);
    // The old legend goes in any case and is built anew only for `all`. Choosing one of its rows
    // therefore closes it.
    eyeToolLegendOverlay.remove();
    if (category == EyeCategory::all && use.gameStats.eyeToolLegend)
        showEyeToolLegend(animateLegend);
}

void EyeTool::showEyeToolLegend(bool animate) {
    constexpr double width = 190;
    constexpr double rowHeight = 28;
    constexpr double padding = 10;
    const ui::Kit& kit = use.kit;
    const auto rows = legendRows(use.city);
    const double height = rowHeight * static_cast<double>(rows.size()) + 2 * padding;

    // Above the bar's label, at the left edge, or clear of the side icons while any stands there.
    constexpr double bottom = -90;
    constexpr double besideIcons = 10;
    // Placed by its height so that the lower edge stays put: five rows make 5 * 28 + 20 = 160, and
    // the top lies at -250.
    const Group legend = eyeToolLegendOverlay = use.hud.uiBottomButtons().addGroup({0, bottom - height});
    keepUpdated(legend, [&kit, &hud = use.hud, legend] {
        const std::optional<double> icons = hud.leftSideIconsEdge();
        legend.setX(icons ? *icons + besideIcons : kit.screen.originX);
    });
    const Group panel = eyeToolLegendOverlay.addGroup();
    panel.addRoundedRect({width / 2, height / 2}, {width, height}, 10)
        .setFill(theme::UIColour3.withAlpha(0.9))
        .swallowTouches();

    for (double y = padding + rowHeight / 2; const auto& [category, type] : rows) {
        // The category is copied into the handler, which outlives both the loop and `rows`.
        const Group row =
            panel.addGroup({0, y}).onTouchEnded([this, chosen = category] { showEyeToolCategory(chosen); });
        row.addRect({width / 2, 0}, {width, rowHeight}).setVisible(false).setHitTestable(true);
        row.addRoundedRect({22, 0}, {20, 20}, 4)
            .setFill(footprintColour(type).withAlpha(1))
            .setStroke(1, theme::UIColour2);
        row.addText({.text = kit.translate(nameOf(category)), .font = kit.textFont(), .size = 16})
            .shrinkToFit({width - 80, rowHeight})
            .setAnchor(0, 0.5)
            .setX(42);
        y += rowHeight;
    }
    kit.getImage(panel, "close", {width - 20, 20}, Size{32, 32}).onTouchEnded([=, &kit] {
        // The panel's x counts from the legend, so the legend's own x is taken off. With the
        // legend 50 right of the screen's edge, the panel slides to -240, just out of sight. The
        // view itself stays on.
        panel.to(100ms).x(kit.screen.originX - legend.x() - width).removeAtEnd();
    });
    if (animate)
        panel.setAlpha(0).to(100ms).alpha(1);
}

} // namespace plotmere

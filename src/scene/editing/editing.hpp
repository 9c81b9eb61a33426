#pragma once

#include "render/tiles/building_touches.hpp"
#include "render/world/view_state.hpp"
#include "scene/editing/editing_host.hpp"
#include "scene/editing/editing_needs.hpp"
#include "scene/editing/placement_order.hpp"

#include <memory>

namespace plotmere {

/// The in-world tools, the selected building's pop-up, the eye tool and the grid view.
///
/// One tool is open at a time. It writes `uiMode`, stops and restarts the traffic that is in its way, hides
/// and brings back the bars, follows the zoom and the window, and holds map saves back until it closes.
class Editing final : private BuildingTouches {
public:
    /// Takes the touches on buildings for as long as it lives.
    explicit Editing(const EditingNeeds& needs);
    ~Editing() override;

    void beginPlacing(const PlacementOrder& order);
    /// Ends a placement or a move, if one is under way.
    void cancelPlacement();

    /// Opens a network, upgrade or terrain tool with its bar, or the grid view for `heatmap`. The modes that
    /// need a building (building, move, remove, warehouse) open nothing.
    void openTool(UiMode mode);
    void showGridView() { openTool(UiMode::heatmap); }
    /// As the open tool's NO. Call it before quitting, and before the map is replaced.
    void cancelTool();
    /// The selected building's pop-up is no tool.
    bool isToolOpen() const;

    /// Opens the pop-up of the building on a base tile, as a tap on it does.
    void selectBuilding(TilePos base);
    /// Closes that pop-up and any highlight. An open tool stays.
    void hideOverlays();
    /// Without asking; the tiles are base tiles.
    void deleteSelectedBuildings(const std::vector<TilePos>& buildings);

    /// The touch listener of `masterDisplayGroup`.
    bool onMapTap(const engine::TouchEvent& event);
    /// A building is being dragged, so the map must not pan.
    bool touchHasSelection() const;

    /// A press of the eye-tool button: on or off, or in the enhanced mode on to the next category.
    void stepEyeTool();
    /// Also starts the button's cycle afresh.
    void turnEyeToolOff();
    /// Shows the same view again, in a new language.
    void refreshEyeTool();

private:
    struct Parts;

    bool buildingOnTouch(TilePos base, const engine::TouchEvent& event) override;
    void footprintTouched(TilePos base) override;

    std::unique_ptr<Parts> parts;
};

} // namespace plotmere

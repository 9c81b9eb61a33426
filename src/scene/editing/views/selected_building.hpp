#pragma once

#include "scene/editing/tool.hpp"

namespace plotmere {

/// The pop-up of a building that was tapped in normal play: its name, its figures and, in the player's own
/// city, the buttons that act on it. The mode stays `none`.
class SelectedBuilding final : public Tool {
public:
    SelectedBuilding(Workbench& use, TilePos base);

    /// A press on the building starts to move it.
    bool buildingOnTouch(TilePos touched, const TouchEvent& event) override;

private:
    void onClose() override;
    void addNamePanel(const Group& group) const;
    void addButtons(const Group& group);
    void addMainButton(const Group& group, Point position);
    void addCoverageBars(const Group& group) const;
    void showInfo(bool onUpgradePage);
    void showExchange(Currency lacking);
    void copy();

    const TilePos base;
    const Tile& tile;
    const BuildingSpec& row;
};

} // namespace plotmere

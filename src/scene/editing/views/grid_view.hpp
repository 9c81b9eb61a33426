#pragma once

#include "frame/ui/buttons.hpp"
#include "scene/editing/rules/city_survey.hpp"
#include "scene/editing/tool.hpp"

namespace plotmere {

/// Colours a still city by one of its figures, in the player's own city or a visited one.
class GridView final : public Tool {
public:
    explicit GridView(Workbench& use);

    bool onMapTap(TilePos tile) override;
    /// Outlines the building and, in advanced mode, shows its coverage.
    bool buildingOnTouch(TilePos base, const TouchEvent& event) override;

private:
    void addControls(const Group& group) override;
    void addTabs(const Group& group);
    void onClose() override;
    void showGridTab(GridTab tab);
    void toggleGridBuildings();
    void showAmbience(bool isVisible) const;
    void deselect();

    std::optional<CitySurvey> survey;
    GridTab gridViewMode = GridTab::ecology;
    std::vector<ui::TabButton> tabs;
    Image miniMapColours;
    std::optional<TilePos> selected;
};

} // namespace plotmere

/*
 * Implements the two interfaces through which the edit tools reach the bars and the screens, so
 * that the tools need not know the HUD or overlay classes. The group and edge queries are answered
 * afresh on each call, from the parts referred to below.
 */
#pragma once

#include "scene/editing/editing_host.hpp"

namespace plotmere {

// Declarations are enough here, as only references are held; the definitions are needed where the
// calls are made.
class Hud;
class HudReadouts;
class MiniGames;
class Overlays;
class Tutorial;

/// The bars and screens as the edit tools see them.
class ToolHost final : public ToolHud, public ToolScreens {
public:
    ToolHost(Hud& hud, HudReadouts& readouts, Tutorial& tutorial, Overlays& overlays, MiniGames& miniGames)
        : hud(hud), readouts(readouts), tutorial(tutorial), overlays(overlays), miniGames(miniGames) {}

    engine::Group uiTopButtons() const override;
    engine::Group uiTopMarks() const override;
    engine::Group uiBottomButtons() const override;
    engine::Group visitBar() const override;
    std::optional<double> leftSideIconsEdge() const override;
    void showEyeToolLabel(std::optional<std::string_view> text) override;
    void updateNewBuildingsBadge() override;
    void removeBonusBuildingButton() override;
    void showTutorialStep() override;

    void showBuildingInfo(TilePos base, bool onUpgradePage) override;
    void showExchange(Currency lacking) override;
    void showWarehouse() override;
    void launchMiniGame(std::string_view buildingId) override;

private:
    // Borrowed, not owned: all five must outlive this object.
    Hud& hud;
    HudReadouts& readouts;
    Tutorial& tutorial;
    Overlays& overlays;
    MiniGames& miniGames;
};

} // namespace plotmere

#pragma once

#include "city/simulation/displays.hpp"
#include "engine/graphics/group.hpp"

#include <optional>
#include <string_view>

// What the edit tools ask of the city scene around them.
namespace plotmere {

class ToolCamera {
public:
    virtual ~ToolCamera() = default;

    virtual void centreOn(TilePos tile, double offsetY = 0) = 0;
    /// Forgets a gesture whose end a tool has consumed.
    virtual void resetTouch() = 0;
};

class ToolHud {
public:
    virtual ~ToolHud() = default;

    /// The tools fade these out and in. The visit bar is an empty handle in the player's own city. The
    /// bottom bar's origin lies at the height of its buttons.
    virtual engine::Group uiTopButtons() const = 0;
    /// The marks that stand with the top bar, which stay in sight while a tool is open.
    virtual engine::Group uiTopMarks() const = 0;
    virtual engine::Group uiBottomButtons() const = 0;
    virtual engine::Group visitBar() const = 0;

    /// The right edge, in content points, of the icons that stand above the left end of the bottom bar,
    /// while any of them shows.
    virtual std::optional<double> leftSideIconsEdge() const = 0;
    /// Fades the label in with a translated text, or out without one.
    virtual void showEyeToolLabel(std::optional<std::string_view> text) = 0;
    virtual void updateNewBuildingsBadge() = 0;
    virtual void removeBonusBuildingButton() = 0;
    /// Shows the step that `tutorialStep` names.
    virtual void showTutorialStep() = 0;
};

class ToolScreens {
public:
    virtual ~ToolScreens() = default;

    virtual void showBuildingInfo(TilePos base, bool onUpgradePage) = 0;
    /// The exchange screen, on the page that sells this currency.
    virtual void showExchange(Currency lacking) = 0;
    virtual void showWarehouse() = 0;
    virtual void launchMiniGame(std::string_view buildingId) = 0;
};

} // namespace plotmere

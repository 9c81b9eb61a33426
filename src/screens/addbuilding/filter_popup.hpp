#pragma once

#include "frame/ui/kit.hpp"
#include "screens/addbuilding/building_menu.hpp"

namespace plotmere {

/// The switches with which the player narrows the build menu's list.
class FilterPopup {
public:
    /// `onChange` is called when a switch has changed `menu`. `hasBeenShown` carries on a visit to the menu
    /// during which it came up.
    FilterPopup(const ui::Kit& kit, const Group& parent, BuildingMenu& menu, std::function<void()> onChange,
                bool hasBeenShown);

    void showFilterPopup();
    void hide(Millis fade = {});
    bool hasBeenShown() const { return wasShown; }
    /// Up, and not fading away.
    bool isShown() const { return isStaying; }

private:
    void draw();
    void addOption(Point left, double width, const std::string& text, bool isOn,
                   const std::function<void()>& toggle);

    const ui::Kit& kit;
    BuildingMenu& menu;
    std::function<void()> onChange;
    const Group popup;
    bool wasShown;
    bool isStaying = false;
};

} // namespace plotmere

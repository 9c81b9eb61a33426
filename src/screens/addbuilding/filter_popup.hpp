#pragma once

#include "frame/ui/kit.hpp"
#include "screens/addbuilding/building_menu.hpp"

namespace plotmere {

/// The switches with which the player narrows the build menu's list.
class FilterPopup {
public:
    /// `onChange` is called when a switch has changed `menu`.
    FilterPopup(const ui::Kit& kit, const Group& parent, BuildingMenu& menu, std::function<void()> onChange);

    void showFilterPopup();
    void hide(Millis fade = {}) const;
    bool hasBeenShown() const { return popup.childCount() > 0; }
    bool isShown() const { return popup.alpha() > 0; }

private:
    void draw();
    void addOption(Point left, double width, const std::string& text, bool isOn,
                   const std::function<void()>& toggle);

    const ui::Kit& kit;
    BuildingMenu& menu;
    std::function<void()> onChange;
    const Group popup;
};

} // namespace plotmere

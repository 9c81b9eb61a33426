/*
 * Draws the panel of filter switches over the build menu and applies each press. The state of the
 * switches lives in `menu` alone: a press changes it there, tells the owner through `onChange`,
 * and then redraws the whole panel from it. Hiding only fades the group, so its contents stay
 * until the next `draw` clears them.
 */
#include "screens/addbuilding/filter_popup.hpp"

#include "screens/common/buildings/strip.hpp"
#include "screens/common/buildings/widgets.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

constexpr Bounds box{0, 0, 470, 228};
constexpr double leftWidth = 280;
constexpr double sizesX = 310;
constexpr double firstY = 29;
constexpr double pitch = cards::switchRowHeight;

} // namespace

FilterPopup::FilterPopup(const ui::Kit& kit, const Group& parent, BuildingMenu& menu,
                         std::function<void()> onChange, bool hasBeenShown)
    : kit(kit),
      menu(menu),
      onChange(std::move(onChange)),
      popup(parent.addGroup({12, Strip::headingHeight + 8}).setAlpha(0)),
      wasShown(hasBeenShown) {}

void FilterPopup::showFilterPopup() {
    draw();
    wasShown = isStaying = true;
    // A fade still under way, say from a quick close and reopen, would otherwise compete with the
    // new one.
    popup.cancelTweens();
    popup.to(150ms).alpha(1);
}

void FilterPopup::hide(Millis fade) {
    isStaying = false;
    popup.cancelTweens();
    popup.to(fade).alpha(0);
}

void FilterPopup::draw() {
    using Mode = BuildingMenu::Mode;
    popup.clear();
    // The lock goes in before the card and so lies under it: a touch outside the card closes the
    // pop-up, while the card swallows those within.
    ui::createScreenLock(kit, popup, 0.2).onTouchEnded([this] { hide(150ms); });
    cards::addCard(popup, box).swallowTouches();
    // The line takes the place of row 2, between the modes in rows 0 and 1 and the currencies in
    // rows 3 to 5.
    popup.addRect({12 + leftWidth / 2, firstY + 2 * pitch}, {leftWidth - 10, 1})
        .setFill(Colour::grey(1, 0.2));
    popup.addRect({sizesX - 10, box.centre().y}, {1, box.height() - 30}).setFill(Colour::grey(1, 0.2));

    // Both modes share the one field `menu.mode`, so at most one of these rows is on.
    const auto addMode = [&](int line, std::string_view key, Mode mode) {
        addOption({12, firstY + line * pitch}, leftWidth, kit.translate(key), menu.mode == mode,
                  [this, mode] { menu.toggleMode(mode); });
    };
    // The handler refers to the flag inside `menu` itself, so `menu` must outlive the rows.
    const auto addSwitch = [&](Point left, double width, const std::string& text, bool& isOn) {
        addOption(left, width, text, isOn, [&isOn] { isOn = !isOn; });
    };
    addMode(0, "show new buildings only", Mode::showNew);
    addMode(1, "show my favourites only", Mode::showFavourites);
    addSwitch({12, firstY + 3 * pitch}, leftWidth, kit.translate("show money"), menu.includeMoney);
    addSwitch({12, firstY + 4 * pitch}, leftWidth, kit.translate("show gold"), menu.includeGold);
    addSwitch({12, firstY + 5 * pitch}, leftWidth, kit.translate("show diamonds"), menu.includeDiamonds);
    // The flags are in order of size from 1, so the third stands for 3 x 3 and sits two rows below
    // the first.
    for (int size = 1; bool& isOn : menu.buildingSizes) {
        addSwitch({sizesX, firstY + (size - 1) * pitch}, 105, fmt::format("{0} x {0}", size), isOn);
        ++size;
    }
    cards::addMark(kit, popup, "close", {box.xMax - 24, 24}).onTouchEnded([this] { hide(150ms); });
}

void FilterPopup::addOption(Point left, double width, const std::string& text, bool isOn,
                            const std::function<void()>& toggle) {
    // `toggle` is copied because the caller's function object is gone by the time of a press.
    // `draw` comes last, as it clears the very row that was pressed.
    cards::onPressed(cards::addSwitchRow(kit, popup, left, width, text, isOn), [this, toggle] {
        toggle();
        onChange();
        draw();
    });
}

} // namespace plotmere

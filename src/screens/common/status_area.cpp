/*
 * Shows a waiting screen's state in one group, `shown`, inside a fixed `slot`. showLoading()
 * replaces its content, and hide() fades it out and may follow it with a short notice that removes
 * itself.
 */
#include "screens/common/status_area.hpp"

#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {

Image addSpinner(const ui::Kit& kit, const Group& parent) {
    const Image ring = kit.getImage(parent, "loading").setScale(0.5);
    ring.to(1500ms).rotateBy(360).repeat();
    return ring;
}

StatusArea::StatusArea(const ui::Kit& kit, const Group& parent)
    : kit(kit), slot(parent.addGroup({kit.screen.centre().x, kit.screen.centreY})) {}

void StatusArea::showLoading() {
    clear();
    shown = slot.addGroup();
    addSpinner(kit, shown);
    ui::addText(kit, shown, {0, 50}, kit.translate("loading, please wait..."), {.colour = theme::UIColour1});
    shown.from(100ms).alpha(0);
}

void StatusArea::hide(bool nothingFound) {
    if (!shown.isLive())
        return;
    // A fade-in from showLoading() may still be running, and would compete with the fade-out for
    // the same alpha.
    shown.cancelTweens();
    // The callback uses `this`, so the StatusArea must still be at the same address when the fade
    // ends, 250 ms later.
    shown.to(250ms).alpha(0).easing(ease::inSine).onComplete([this, nothingFound] {
        clear();
        if (!nothingFound)
            return;
        shown = slot.addGroup({0, 25});
        ui::addFadedBar(shown, {}, {350, 35}, Colour::grey(0.1), 0.7);
        ui::addText(kit, shown, {}, kit.translate("nothing found"));
        shown.from(100ms).alpha(0);
        shown.to(500ms).alpha(0).delay(1000ms).removeAtEnd();
    });
}

} // namespace plotmere

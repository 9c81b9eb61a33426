#include "screens/statistics/page_dialog.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "screens/common/title_text.hpp"

namespace plotmere::stats {
namespace {

struct DialogState {
    Millis fade;
    bool isClosing = false;
    std::function<Reopening()> standing;
};

} // namespace

PageDialog::PageDialog(const ui::Kit& kit, const Group& screen, Size size, Millis fade, Dismissal dismissal)
    : NodeOf(screen.addGroup({kit.screen.centre().x, kit.screen.centreY})) {
    if (!isLive())
        return;
    attach<DialogState>(DialogState{fade});
    ui::createScreenLock(kit, asGroup(), 0.4, [self = *this, dismissal](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && dismissal != Dismissal::closeIcon)
            self.close();
    });
    const Shape panel =
        asGroup().addRoundedRect({}, size, 10).setFill(theme::UIColour3).setStroke(2, theme::UIColour4);
    if (dismissal == Dismissal::outsidePanel)
        panel.swallowTouches();
    kit.getImage(asGroup(), "close", {size.width / 2 - 27, 27 - size.height / 2}, Size{40, 40})
        .onTouchEnded([self = *this] { self.close(); });
    setAlpha(0).to(fade).alpha(1).easing(ease::inQuad);
}

PageDialog PageDialog::notice(const ui::Kit& kit, const Group& screen, Size size, std::string_view title,
                              Millis fade, Dismissal dismissal) {
    const PageDialog dialog(kit, screen, size, fade, dismissal);
    addTitle(kit, dialog.asGroup(), {0, 27 - size.height / 2}, kit.translate(title),
             {28, theme::UIColour2, size.width - 120});
    ui::addButton(kit, dialog.asGroup(), {0, size.height / 2}, "CLOSE", [dialog] { dialog.close(); });
    return dialog;
}

bool PageDialog::close() const {
    auto* state = attached<DialogState>();
    if (!state || std::exchange(state->isClosing, true))
        return false;
    cancelTweens();
    to(state->fade).alpha(0).removeAtEnd();
    return true;
}

void PageDialog::reopensAs(std::function<Reopening()> standing) const {
    if (auto* state = attached<DialogState>())
        state->standing = std::move(standing);
}

std::optional<Reopening> PageDialog::standingOver(const Group& screen) {
    for (const Node& child : screen.children())
        if (const auto* state = child.attached<DialogState>(); state && !state->isClosing && state->standing)
            return state->standing();
    return {};
}

} // namespace plotmere::stats

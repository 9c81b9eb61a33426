/*
 * Makes the pop-ups that stand over a statistics page, and remembers which of them to open again
 * on a screen made afresh. A dialog's state is attached to its node, so copies of a PageDialog
 * held by handlers act on the same one. keepOpen() marks a pop-up, close() takes the mark off
 * through letGo(), and standingWithin() searches the shown nodes for a mark still in force.
 */
#include "screens/statistics/page_dialog.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "screens/common/title_text.hpp"

namespace plotmere::stats {
namespace {

struct DialogState {
    Millis fade;
    bool isClosing = false;
};

struct KeptOpen {
    std::function<Reopening()> standing;
    bool isGoing = false;
};

} // namespace

PageDialog::PageDialog(const ui::Kit& kit, const Group& screen, Size size, Millis fade, Dismissal dismissal)
    : NodeOf(screen.addGroup({kit.screen.centre().x, kit.screen.centreY})) {
    // Without a live node no state is attached, and close() then returns false.
    if (!isLive())
        return;
    attach<DialogState>(DialogState{fade});
    ui::createScreenLock(kit, asGroup(), 0.4, [self = *this, dismissal](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && dismissal != Dismissal::closeIcon)
            self.close();
    });
    const Shape panel =
        asGroup().addRoundedRect({}, size, 10).setFill(theme::UIColour3).setStroke(2, theme::UIColour4);
    // Otherwise a touch on the panel would reach the screen lock behind it and close the dialog.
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
    // Let go before the fade, so that a screen made afresh meanwhile does not bring the closing
    // dialog back.
    letGo(asGroup());
    // Ends a fade-in still under way, which would work against the fade-out.
    cancelTweens();
    to(state->fade).alpha(0).removeAtEnd();
    return true;
}

void keepOpen(const Group& popup, std::function<Reopening()> standing) {
    popup.attach<KeptOpen>(std::move(standing));
}

void letGo(const Group& popup) {
    if (auto* kept = popup.attached<KeptOpen>())
        kept->isGoing = true;
}

std::optional<Reopening> standingWithin(const Group& screen) {
    // Only what is shown: the pages of the other tabs are hidden.
    const auto walk = [](const auto& self, const Node& node) -> std::optional<Reopening> {
        if (!node.isVisible())
            return {};
        // A pop-up on its way out is passed over, but its children are still searched. The first
        // match, depth first, wins.
        if (const auto* kept = node.attached<KeptOpen>(); kept && !kept->isGoing)
            return kept->standing();
        if (const Group group = node.asGroup())
            for (const Node& child : group.children())
                if (std::optional<Reopening> found = self(self, child))
                    return found;
        return {};
    };
    return walk(walk, screen);
}

} // namespace plotmere::stats

/*
 * Runs a drop-down as an object attached to its group, which is how the functions at the end find
 * it again in the tree. A touch on the field opens a list made afresh each time; a touch on a line
 * chooses, and one elsewhere dismisses. Both ways of closing set a timer on the group's scope that
 * ends the busy state. A drop-down's state can be read and given to another one, which then
 * behaves as if it had been chosen from.
 */
#include "screens/common/drop_down.hpp"

#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr Size fieldSize{220, 35};
constexpr double lineHeight = 35;
/// The list stands 10 right of the field and reaches 20 above its middle.
constexpr Point listCorner{-100, -20};
constexpr Millis quietAfterClosing = 500ms;

class DropDown {
public:
    DropDown(const ui::Kit& kit, const Group& group, DropDownOptions chosenOptions)
        : kit(kit), group(group), options(std::move(chosenOptions)) {
        group.addRoundedRect({}, fieldSize, 10)
            .setFill(theme::UIColour4.withAlpha(0.5))
            .onTouch([this](const TouchEvent& event) {
                // Every phase of the touch reports busy, but the list opens at the first one.
                setBusy(true);
                if (event.phase == TouchPhase::began)
                    open();
                return true;
            });
        kit.getImage(group, "dropdownarrow", {-80, 0}, Size{40, 20});
        label = ui::addText(kit, group, {options.labelX, 0}, "",
                            {.size = options.fontSize, .width = options.labelWidth});
        showChoice();
    }

    DropDownState state() const {
        // A list that is fading out still exists, so isDismissed is needed to count it as closed.
        return {options.chosen, list.isLive() && list.alpha() > 0 && !isDismissed};
    }

    void restore(const DropDownState& shown) {
        // A saved choice beyond the present choices is ignored, and so is one that already holds.
        // Otherwise onChosen is called directly, without delayAfterChoice, and it has to be set,
        // as it is not tested the way onBusy is.
        if (shown.chosen != options.chosen && shown.chosen < options.choices.size()) {
            options.chosen = shown.chosen;
            showChoice();
            options.onChosen(options.chosen);
        }
        if (shown.isOpen) {
            setBusy(true);
            open();
        }
    }

private:
    void showChoice() const {
        // The font size is set back before fitting, or a short text would keep the smaller size of
        // a long one before it. `at` throws for an index out of range, so there must be at least
        // one choice and a valid `chosen` from the start.
        label.setText(options.choices.at(options.chosen))
            .setFontSize(options.fontSize)
            .shrinkToFit({options.labelWidth, 30});
    }

    void setBusy(bool isBusy) const {
        if (options.onBusy)
            options.onBusy(isBusy);
    }

    void open() {
        // An earlier list may still be fading out, and removing it first prevents two lists at
        // once.
        list.remove();
        isDismissed = false;
        // The list is a child of this group, so the group has to come to the front for the list to
        // cover its neighbours.
        group.toFront();
        list = group.addGroup(listCorner);
        // The lock goes in before the lines, so they lie above it and it gets the touches that
        // miss them. Being part of the list, it disappears with it.
        ui::createScreenLock(kit, list, 0, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                dismiss();
        });

        // Lines stand closer than the field is high where the screen would cut the last ones off.
        const auto count = static_cast<double>(options.choices.size());
        const double room = kit.screen.bounds().yMax - list.localToContent().y - 20;
        // With 500 of room, 10 choices keep the pitch of 35 and 20 choices get 25. The room ends
        // 20 above the screen's lower edge.
        const double pitch = std::min(lineHeight, room / count);
        list.addRoundedRect({fieldSize.width / 2, count * pitch / 2 + 5},
                            {fieldSize.width, count * pitch + 10}, 10)
            .setFill(theme::UIFill);
        const engine::Sheet marks = kit.display.textures().gridSheet("images/settings.png", 80, 70);
        for (std::size_t choice = 0; choice < options.choices.size(); ++choice) {
            // The background is 10 higher than the lines together, which gives the 5 at the top.
            // At a pitch of 35 the first two lines are centred at 22.5 and 57.5.
            const Group line = list.addGroup({0, 5 + (static_cast<double>(choice) + 0.5) * pitch});
            line.addImage(marks->frame(choice == options.chosen ? 1 : 2)).setX(20).setScale(0.45);
            ui::addText(kit, line, {50, 0}, options.choices[choice],
                        {options.fontSize, Colour::grey(0.2), 150, Align::left})
                .shrinkToFit({150, pitch - 5});
            // An invisible rectangle makes the whole width of the line touchable, not just its
            // mark and text.
            line.addRect({fieldSize.width / 2, 0}, {fieldSize.width, pitch})
                .setVisible(false)
                .setHitTestable(true)
                .onTouch([this, choice](const TouchEvent& event) {
                    if (event.phase == TouchPhase::began)
                        choose(choice);
                    return true;
                });
        }
        list.setAlpha(0).to(100ms).alpha(1);
    }

    void dismiss() {
        isDismissed = true;
        // At alpha 0 the list takes no more touches, even while it is still there.
        list.cancelTweens();
        list.to(options.dismissFade).alpha(0).removeAtEnd();
        group.scope().after(quietAfterClosing, [this] { setBusy(false); });
    }

    void choose(std::size_t choice) {
        // Unlike dismiss, this takes the list away without a fade. The choice is passed by value,
        // so it does not depend on the line's listener, which belongs to the list.
        list.remove();
        options.chosen = choice;
        showChoice();
        // What is chosen when the timer runs, so that quick choices all draw the last.
        group.scope().after(options.delayAfterChoice, [this] { options.onChosen(options.chosen); });
        group.scope().after(quietAfterClosing, [this] { setBusy(false); });
    }

    const ui::Kit& kit;
    Group group;
    DropDownOptions options;
    Text label;
    Group list;
    /// Once its list has begun to fade away.
    bool isDismissed = false;
};

/// Bottom to top, as `ScrollView::shownWithin` finds its lists.
std::vector<DropDown*> shownWithin(const Group& root) {
    std::vector<DropDown*> found;
    // The lambda is handed to itself as `self` because it cannot call itself by name. A hidden or
    // fully transparent node leaves out everything inside it, and the search does not go on inside
    // a drop-down.
    const auto walk = [&found](const auto& self, const Node& node) -> void {
        if (!node.isVisible() || node.alpha() <= 0)
            return;
        if (auto* dropDown = node.attached<DropDown>())
            return found.push_back(dropDown);
        if (const Group group = node.asGroup())
            for (const Node& child : group.children())
                self(self, child);
    };
    walk(walk, root);
    return found;
}

} // namespace

std::vector<DropDownState> dropDownsWithin(const Group& root) {
    std::vector<DropDownState> states;
    for (const DropDown* dropDown : shownWithin(root))
        states.push_back(dropDown->state());
    return states;
}

void restoreDropDowns(const Group& root, std::span<const DropDownState> states) {
    // The drop-downs are gathered before the first is restored, since opening one brings its group
    // to the front and would change the order during the walk. They are matched by position: with
    // two drop-downs and three states, the third state is ignored.
    const std::vector<DropDown*> dropDowns = shownWithin(root);
    for (std::size_t index = 0; index < dropDowns.size() && index < states.size(); ++index)
        dropDowns[index]->restore(states[index]);
}

Group addDropDown(const ui::Kit& kit, const Group& parent, DropDownOptions options) {
    const Group group = parent.addGroup(options.centre);
    // The object is attached only to a group that exists; otherwise the empty handle goes back to
    // the caller.
    if (group)
        group.attach<DropDown>(kit, group, std::move(options));
    return group;
}

} // namespace plotmere

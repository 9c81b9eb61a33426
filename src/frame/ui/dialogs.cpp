/*
 * Shows modal boxes that fade in, take one answer and fade out. DialogBox lays out the shared
 * parts, and msgbox and yesNoBox add a message and buttons. In each box the close icon and the
 * buttons lead to one handler, which calls close. The Closing tag that close attaches makes later
 * presses count for nothing.
 */
#include "frame/ui/dialogs.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {
namespace {

// Half the panel's height of 250, so the buttons straddle its lower edge.
constexpr double buttonsY = 125;

struct Closing {};
struct Frame {
    Shape panel;
    Image closeIcon;
};

void addMessage(const Kit& kit, const DialogBox& box, double y, std::string_view message) {
    addText(kit, box.asGroup(), {0, y}, kit.language.translateIfKnown(message),
            {.size = 16, .colour = theme::UIColour4, .width = 540})
        .shrinkToFit({540, 165});
}

} // namespace

DialogBox::DialogBox(const Kit& kit, std::string_view title, Colour titleColour,
                     std::function<void(const DialogBox&)> onDismiss, double width, double titleSize)
    : NodeOf(addModalGroup(kit)) {
    const Group group = asGroup();
    // Holds a handle to the box and leaves the closing to onDismiss, which must not be empty,
    // because calling an empty std::function throws.
    const auto dismiss = [box = *this, onDismiss = std::move(onDismiss)] { onDismiss(box); };
    createScreenLock(kit, group, 0.3);
    const Shape panel = group.addRoundedRect({}, {width, 250}, 10).setFill(theme::UIFill);
    addText(kit, group, {0, -100}, kit.language.translateIfKnown(title),
            {.size = titleSize, .colour = titleColour, .width = 500, .font = theme::headingFont});
    const Image closeIcon = kit.getImage(group, "close", {width / 2 - 30, -100}, Size{40, 40})
                                .setFill(Colour::grey(0.3))
                                .onTouchEnded(dismiss);
    attach<Frame>(Frame{panel, closeIcon});
    group.setAlpha(0).to(200ms).alpha(1).easing(ease::inQuad);
}

bool DialogBox::close(std::function<void()> onGone, Millis fadeTime) const {
    if (isClosing())
        return false;
    // Attached before the fade begins, so isClosing holds throughout it and a second call returns
    // false without replacing onGone.
    attach<Closing>();
    // A fade-in that is still running would pull the alpha up against the fade-out.
    cancelTweens();
    to(fadeTime).alpha(0).removeAtEnd().onComplete(std::move(onGone));
    return true;
}

bool DialogBox::isClosing() const {
    return !isLive() || attached<Closing>();
}

void DialogBox::setAlarming() const {
    if (const auto* frame = attached<Frame>()) {
        frame->panel.setStroke(5, {0.6, 0, 0});
        frame->closeIcon.setFill(Colour{0.8, 0.2, 0.2});
    }
}

DialogBox msgbox(const Kit& kit, Scope& owner, std::string_view title, std::string_view message,
                 std::function<void()> onClose, Colour titleColour) {
    // onClose is handed on as onGone, so it runs when the fade-out completes, and not again if the
    // box is pressed twice.
    const auto close = [onClose = std::move(onClose)](const DialogBox& box) { box.close(onClose); };
    const DialogBox box(kit, title, titleColour, close);
    addMessage(kit, box, 10, message);
    addButton(kit, box.asGroup(), {0, buttonsY}, "CLOSE", [close, box] { close(box); });
    box.endWith(owner);
    return box;
}

DialogBox yesNoBox(const Kit& kit, Scope& owner, std::string_view title, std::string_view message,
                   std::function<void(Answer)> callback, Warning warning) {
    // The owner is held by reference, so it has to outlive the handlers of the box. YES followed
    // by NO during the fade gives one callback, with YES, since close returns false the second
    // time. The callback waits on a timer of the owner and not on the end of the fade.
    const auto answer = [&owner, callback = std::move(callback)](const DialogBox& box, Answer given) {
        if (box.close() && callback)
            owner.after(250ms, [callback, given] { callback(given); });
    };
    // Dismissing the box with the close icon counts as a NO.
    const DialogBox box(kit, title, theme::UIColour3,
                        [answer](const DialogBox& dismissed) { answer(dismissed, Answer::no); });
    const Group group = box.asGroup();
    addMessage(kit, box, 20, message);
    if (warning == Warning::shown)
        kit.getImage(group, "warning", {-250, -85}).setScale(0.5);
    addButton(kit, group, {120, buttonsY}, "YES", [answer, box] { answer(box, Answer::yes); });
    addButton(kit, group, {-120, buttonsY}, "NO", [answer, box] { answer(box, Answer::no); });
    box.endWith(owner);
    return box;
}

} // namespace plotmere::ui

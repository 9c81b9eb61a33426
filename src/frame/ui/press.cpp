/*
 * Follows one touch on a control from its start to its end and reports it as a press, then a
 * release or a cancellation. A touch that begins takes the focus, and `touch` acts on its end only
 * while `isFocus` is set. Losing the focus from outside counts as a cancellation.
 */
#include "frame/ui/press.hpp"

#include <utility>

namespace plotmere::ui {

Pressable::Pressable(const Node& control, PressHandlers handlers, double pressedScale)
    : control(control), handlers(std::move(handlers)), pressedScale(pressedScale) {
    control.onTouch([this](const TouchEvent& event) { return touch(event); });
    control.onFocusLost([this] {
        letGo();
        tell(PressPhase::cancelled, lastPosition);
    });
}

bool Pressable::touch(const TouchEvent& event) {
    lastPosition = event.position;
    if (!isActive) {
        // A control that was made inactive during a press still has to shrink back and give up the
        // focus; no handler is told.
        if (isFocus && event.isOver())
            letGo();
        return true;
    }
    if (event.phase == TouchPhase::began) {
        tell(PressPhase::press, event.position);
        scaleTo(pressedScale);
        control.takeFocus(event.id);
        isFocus = true;
        return true;
    }
    if (!isFocus)
        return true;
    // Passed on, so that a scroll view around the control can take the drag.
    if (!event.isOver())
        return false;

    // A touch that ends within 100 ms of an earlier one is reported as cancelled. It starts no
    // timer of its own, so the pause is not prolonged by quick tapping.
    const bool wasBlocked = std::exchange(cantPress, true);
    if (!wasBlocked)
        control.scope().after(100ms, [this] { cantPress = false; });
    const bool isInside = control.contentBounds().contains(event.position);
    letGo();
    tell(isInside && !wasBlocked ? PressPhase::release : PressPhase::cancelled, event.position);
    return true;
}

void Pressable::tell(PressPhase phase, Point onScreen) const {
    const Bounds bounds = control.contentBounds();
    if (handlers.onEvent)
        handlers.onEvent({phase, onScreen - Point{bounds.xMin, bounds.yMin}, control});
    else if (phase == PressPhase::press && handlers.onPress)
        handlers.onPress();
    else if (phase == PressPhase::release && handlers.onRelease)
        handlers.onRelease();
}

void Pressable::letGo() {
    scaleTo(1);
    control.releaseFocus();
    isFocus = false;
}

void Pressable::scaleTo(double scale) const {
    // A control that does not grow keeps whatever scale its owner gave it, rather than being set
    // to 1.
    if (pressedScale != 1)
        control.to(100ms).scale(scale);
}

} // namespace plotmere::ui

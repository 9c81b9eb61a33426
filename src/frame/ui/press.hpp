#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere::ui {

enum class PressPhase : std::uint8_t { press, release, cancelled };

struct PressEvent {
    PressPhase phase;
    /// From the top left of the control's bounds on the screen.
    Point position;
    Node target;
};

struct PressHandlers {
    /// When it is given, the other two are not called.
    std::function<void(const PressEvent&)> onEvent;
    std::function<void()> onPress;
    /// The touch ended inside the control.
    std::function<void()> onRelease;
};

/// Turns the touches on a control into presses and releases. It is attached to the control.
class Pressable {
public:
    /// A pressed control grows to `pressedScale`.
    Pressable(const Node& control, PressHandlers handlers, double pressedScale = 1);

    /// An inactive control swallows touches.
    bool isActive = true;

private:
    bool touch(const TouchEvent& event);
    void tell(PressPhase phase, Point onScreen) const;
    void letGo();
    void scaleTo(double scale) const;

    Node control;
    PressHandlers handlers;
    double pressedScale;
    bool isFocus = false;
    /// Set for a moment after each release, so that one tap cannot act twice.
    bool cantPress = false;
    Point lastPosition;
};

} // namespace plotmere::ui

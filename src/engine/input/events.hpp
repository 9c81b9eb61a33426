#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

enum class TouchPhase : std::uint8_t { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    /// Tells fingers apart; the mouse is finger 0.
    int id = 0;
    /// On the screen: where the finger is, and where it came down.
    Point position;
    Point start;
    Millis time{};
    /// The object whose listener is being called; empty for the screen's listeners.
    Node target;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    Point moved() const { return position - start; }
};

/// Follows the end of a touch that stayed near its start.
struct TapEvent {
    Point position;
    Node target;
};

/// The keys of letters and digits are their lower-case characters: `keyOf('p')`.
enum class Key : char32_t {
    space = ' ',
    /// Escape on a desktop.
    back = 0x110000,
    enter,
    backspace,
    forwardDelete,
    up,
    down,
    left,
    right,
    home,
    end,
};

constexpr Key keyOf(char32_t character) {
    return static_cast<Key>(character);
}

/// "back", "enter", "up", "space", "a", "7" and so on.
std::optional<Key> parseKey(std::string_view name);

struct KeyEvent {
    Key key{};
    bool isDown = false;
    /// The key is being held, and this is not its first event.
    bool isRepeat = false;
    bool shift = false;
    bool control = false;

    /// For the digit keys of both the main block and the number pad.
    std::optional<int> digit() const {
        return key >= keyOf('0') && key <= keyOf('9') ? std::optional(static_cast<int>(key) - '0')
                                                      : std::nullopt;
    }
};

/// The mouse wheel, or a trackpad's scroll or pinch.
struct WheelEvent {
    /// Where the pointer is.
    Point position;
    /// In notches, fractions from a trackpad. Positive y is away from the user, or fingers spreading.
    Point turn;
};

/// Has an object take the wheel while the pointer is over it; the listener answers whether it did.
void onWheel(const Node& node, std::function<bool(const WheelEvent&)> listener);

/// Lets neither touches, taps nor the wheel through to what lies beneath.
void blockInput(const Node& node);

} // namespace engine

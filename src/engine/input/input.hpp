#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/events.hpp"

#include <cstdint>
#include <map>

namespace engine {

/// Who asks the game to end as closing its window does.
enum class CloseCause : std::uint8_t {
    window, ///< the user, who is there to be asked
    signal, ///< the system or the terminal (`catchEndingSignals`), with nobody there to answer
};

/// Where everything from outside enters the game, be it from a window or from a script.
///
/// A touch goes to the objects under it from the top down, each group after what it holds, and then to
/// the screen's listeners, until one consumes it. A finger that an object has taken goes to that object,
/// then its parents, then the screen.
class Input {
public:
    explicit Input(Display& display) : display(display) {}

    Signal<bool(const TouchEvent&)> screenTouch;
    Signal<bool(const TapEvent&)> screenTap;
    /// Only where no object takes the wheel.
    Signal<bool(const WheelEvent&)> screenWheel;
    Signal<bool(const KeyEvent&)> key;

    Signal<void()> suspended;
    Signal<void()> resumed;
    Signal<void()> lowMemory;
    /// The user closed the window, or a signal asked the same. A listener that answers true sees to the exit
    /// itself.
    Signal<bool(CloseCause)> closeRequested;

    /// Something that holds the keyboard, as a text field or an alert does.
    struct Typist {
        /// Keys for which it answers false go on to earlier typists, then to the `key` listeners.
        std::function<bool(const KeyEvent&)> onKey;
        std::function<void(std::string_view)> onText;
    };
    /// The latest typist holds the keyboard until its scope ends or its task is cancelled.
    Task takeKeyboard(Scope& scope, Typist typist);
    bool holdsKeyboard(const Task& claim) const { return claim.refersTo(keyboardHolder().get()); }
    /// Whether the platform should offer its on-screen keyboard and input method.
    bool wantsText() const;

    void sendTouch(TouchPhase phase, int finger, Point position);
    void sendWheel(const WheelEvent& event);
    void sendKey(const KeyEvent& event);
    void sendText(std::string_view text);
    /// Cancels the touches under way first. Suspending twice, or resuming twice, tells listeners once.
    void suspend();
    void resume();
    bool isSuspended() const { return asleep; }

private:
    struct Finger {
        Point start;
        Point position;
        bool couldBeTap = true;
    };
    struct KeyboardClaim : TaskState {
        Typist typist;
    };

    void dispatch(TouchEvent event);
    std::shared_ptr<KeyboardClaim> keyboardHolder() const;

    Display& display;
    std::map<int, Finger> fingers;
    std::vector<std::shared_ptr<KeyboardClaim>> keyboardClaims;
    bool asleep = false;
};

} // namespace engine

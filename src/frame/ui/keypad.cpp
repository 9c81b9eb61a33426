/*
 * Shows a number pad in a pop-up and hands the amount to a callback. `showKeypad` makes the group
 * and attaches a `Keypad` to it, which draws the keys and listens to touches and the keyboard.
 * Both kinds of input end in `type`, which updates the value and the readout. The pad is left
 * through `finish`, which reports the value, or `close`, which does not; `isClosing` lets only the
 * first of them act, since the group stays on the screen while it fades.
 */
#include "frame/ui/keypad.hpp"

#include "engine/input/input.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {
namespace {

constexpr Colour keyColour = Colour::grey(0.35);
constexpr double keyPitch = 80;

class Keypad {
public:
    Keypad(const Kit& kit, const Group& group, double largestValue, std::string_view prefix,
           std::function<void(double)> callback)
        : kit(kit), group(group), largestValue(largestValue), prefix(prefix), callback(std::move(callback)) {
        // A touch on the dimmed screen closes the pad. The panel above it swallows its own
        // touches, so that a tap between two keys does not count as one outside.
        createScreenLock(kit, group, 0.3).onTouchEnded([this] { close(); });
        group.addRoundedRect({0, -20}, {260, 450}, 10).setFill(theme::UIFill).swallowTouches();
        addPanel(group, {220, 60}, {0, -160}).setFill(Colour::grey(0.2));
        readout =
            addText(kit, group, {0, -160}, prefix, {.size = 32, .colour = theme::UIColour2, .width = 200});
        kit.getImage(group, "close", {95, -220}, Size{50, 50})
            .setFill(Colour::grey(0.3))
            .onTouchEnded([this] { close(); });

        // Digits fill three rows of three from the top left: 6 gives column 5 % 3 - 1 = 1 and row
        // 5 / 3 - 1 = 0, the right end of the middle row. Zero and the done key stand in the row
        // below.
        for (int digit = 1; digit <= 9; ++digit)
            addDigitKey(digit, (digit - 1) % 3 - 1, (digit - 1) / 3 - 1);
        addDigitKey(0, -1, 2);
        const Shape done = addKey(1, 2).onTouchEnded([this] { finish(); });
        kit.getImage(group, "yes1", done.position()).setScale(0.2);

        // Answers true for every key event, including keys that the pad has no use for.
        kit.input.takeKeyboard(
            group.scope(), {.onKey = [this](const engine::KeyEvent& event) { return press(event), true; }});
    }

private:
    Shape addKey(int column, int row) const {
        return addPanel(group, {60, 60}, {column * keyPitch, row * keyPitch}).setFill(keyColour);
    }

    void addDigitKey(int digit, int column, int row) {
        const Shape key = addKey(column, row);
        addText(kit, group, key.position(), std::to_string(digit),
                {.size = 24, .colour = theme::UIColour1, .width = 40});
        // The fill is put back to `keyColour` first, so that a tap during the flash starts from
        // the resting shade.
        key.onTouchEnded([this, key, digit] {
            type(digit);
            key.setFill(keyColour).to(150ms).fill(Colour::grey(0.4)).easing(ease::continuousLoop);
        });
    }

    void press(const engine::KeyEvent& event) {
        // Only the key coming up counts, so a key that is held down types one digit.
        if (event.isDown)
            return;
        if (const auto digit = event.digit())
            type(*digit);
        else if (event.key == engine::Key::back)
            close();
    }

    // Appends a digit and stops at the largest value: with a limit of 500, typing 7, 5, 0 shows 7,
    // 75 and then 500. Leading zeros leave the value at 0.
    void type(int digit) {
        if (isClosing)
            return;
        value = std::min(value * 10 + digit, largestValue);
        // Zero dollars get no unit. An amount that `commaValue` shortens to 2.5k would read
        // "$2.5km" with the suffix, and becomes "$2.5b".
        const char* suffix = prefix == "$" && value != 0 ? "m" : "";
        // Thousands of millions.
        readout.setText(engine::replaceAll(prefix + kit.commaValue(value) + suffix, "km", "b"));
    }

    // The callback runs at once, while the pad is still fading, and finds `isUserInput` already
    // false. It gets 0 if nothing was typed.
    void finish() {
        if (std::exchange(isClosing, true))
            return;
        kit.vistrel.isUserInput = false;
        group.to(250ms).alpha(0).removeAtEnd();
        if (callback)
            callback(value);
    }

    // Here `isUserInput` stays set until the fade is over. The last step holds the scene manager
    // and not `this`, because the keypad belongs to the group that is being removed.
    void close() {
        if (!std::exchange(isClosing, true))
            group.to(150ms).alpha(0).removeAtEnd().onComplete(
                [&vistrel = kit.vistrel] { vistrel.isUserInput = false; });
    }

    Kit kit;
    Group group;
    double largestValue;
    std::string prefix;
    std::function<void(double)> callback;
    Text readout;
    double value = 0;
    bool isClosing = false;
};

} // namespace

Group showKeypad(const Kit& kit, Scope& owner, double largestValue, std::string_view prefix,
                 std::function<void(double)> callback) {
    const Group group = addTypingGroup(kit, owner, {0, 20});
    group.attach<Keypad>(kit, group, largestValue, prefix, std::move(callback));
    return group;
}

} // namespace plotmere::ui

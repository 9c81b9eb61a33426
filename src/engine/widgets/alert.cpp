/*
 * Builds a modal card from display objects: a shade that blocks input, a title, a message and a
 * row of buttons. The card is laid out from the top down, and its height is known once the texts
 * are measured. Touches and keys end in the same answer function, which removes the alert before
 * telling its listener. Everything hangs on one group, whose scope bounds the keyboard claim and
 * the resize listener.
 */
#include "engine/widgets/alert.hpp"

#include "engine/graphics/display.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

constexpr double width = 420;
constexpr double padding = 24;
constexpr double buttonHeight = 44;
constexpr double gap = 12;
constexpr Colour ink{0.16, 0.2, 0.24};
constexpr Colour accent{0.25, 0.45, 0.75};

void addButtons(const Group& card, double y, const std::vector<std::string>& captions,
                const std::function<void(int)>& answer) {
    const auto count = static_cast<double>(captions.size());
    // Two buttons share 420 - 48 - 12 = 360, so each is 180 wide, with centres at -96 and 96.
    const double each = (width - 2 * padding - gap * (count - 1)) / count;
    for (int i = 0; i < std::ssize(captions); ++i) {
        const Group button = card.addGroup({-width / 2 + padding + each / 2 + i * (each + gap), y});
        button.addRoundedRect({}, {each, buttonHeight}, 8)
            .setFill(i == 0 ? accent : Colour{0.85, 0.88, 0.91});
        button.addText({.text = captions[i], .size = 17, .colour = i == 0 ? white : ink})
            .shrinkToFit({each - gap, buttonHeight});
        // Answers count from 1, in the order of the captions.
        button.onTouchEnded([answer, i] { answer(i + 1); });
    }
}

} // namespace

Group showAlert(Display& display, Input& input, Scope& owner, Alert alert) {
    const Group group = display.systemLayer().addGroup(display.visibleArea().centre());
    blockInput(group.addRect({}, {20000, 20000}).setFill(Colour::grey(0, 0.55)));

    const Group card = group.addGroup();
    // Added first so that it lies behind the texts, and sized once they are measured.
    const Shape background =
        card.addRoundedRect({}, {}, 14).setAnchor(0.5, 0).setFill(Colour{0.97, 0.975, 0.99});
    double y = padding;
    // Each text hangs from y by its top edge, then y moves past it. Texts 26 and 40 high take y
    // from 24 to 62 to 114, and the card becomes 114 + 12 + 44 + 24 = 194 high.
    for (const auto& [text, size] : {std::pair{alert.title, 22.0}, {alert.message, 17.0}})
        y += gap + card.addText({.text = text,
                                 .position = {0, y},
                                 .size = size,
                                 .width = width - 2 * padding,
                                 .colour = ink})
                       .setAnchor(0.5, 0)
                       .height();
    const double height = y + gap + buttonHeight + padding;
    background.setSize({width, height});
    // The card's origin is its top edge, so half the height upwards centres it.
    card.setY(-height / 2);

    group.endWith(owner);
    display.resized.connect(group.scope(),
                            [&display, group] { group.setPosition(display.visibleArea().centre()); });
    // The alert is removed first, so the listener may show another one straight away.
    const auto answer = [group, onAnswer = std::move(alert.onAnswer)](int button) {
        group.remove();
        if (onAnswer)
            onAnswer(button);
    };
    addButtons(card, y + gap + buttonHeight / 2, alert.buttons, answer);
    // Unless told otherwise, back picks the last button: 3 of three, or 1 when there is one.
    const int back = alert.backChooses.value_or(static_cast<int>(alert.buttons.size()));
    input.takeKeyboard(group.scope(), {.onKey = [answer, back](const KeyEvent& event) {
                           // Acts on the release, since answering on the press would end the claim
                           // and let the release through to the game. Returning true for every key
                           // keeps the rest from earlier typists and the key listeners.
                           if (!event.isDown && (event.key == Key::enter || event.key == Key::back))
                               answer(event.key == Key::enter ? 1 : back);
                           return true;
                       }});
    return group;
}

} // namespace engine

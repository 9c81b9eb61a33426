/*
 * Edits one line of text held as code points, with a caret and an anchor that bound the selection.
 * Keys, typed text and touches all change these through moveCaret or type, and show then redraws
 * everything from them. Having the keyboard means that the `keyboard` task is active: setFocus
 * takes or cancels it, and a check on each frame gives it up when another field has taken over.
 */
#include "engine/widgets/text_field.hpp"

#include "engine/core/text.hpp"
#include "engine/graphics/display.hpp"
#include "engine/graphics/fonts.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

constexpr double margin = 8;
// Counted in code points, and applied to typed text only.
constexpr std::size_t maxCharacters = 256;
constexpr Colour accent{0.25, 0.5, 0.85};

} // namespace

class TextField::Editor {
public:
    Editor(const Group& field, Input& input, TextFieldOptions given)
        : field(field), input(input), options(std::move(given)) {
        const Size size = options.size;
        frame = field.addRoundedRect({}, size, 5);
        // The clip is half a margin wider than the text's room on either side, so a caret at the
        // very edge still shows: a field of 200 has 184 for text and a clip of 192.
        const Group window = field.addGroup().setClip(Bounds::around({}, {size.width - margin, size.height}));
        line = window.addGroup();
        // Added before the label, so that it lies behind the text.
        highlight = line.addRect({}, {}).setAnchor(0, 0.5).setFill(accent.withAlpha(0.3));
        label = line.addText({.size = options.fontSize}).setAnchor(0, 0.5);
        caretMark = line.addRect({}, {1.5, options.fontSize * 1.15}).setFill(options.colour);

        field.onTouch([this](const TouchEvent& event) { return touch(event), true; });
        field.scope().everyFrame([this] {
            // Another field has taken the keyboard.
            if (keyboard.isActive() && !this->input.holdsKeyboard(keyboard))
                setFocus(false);
        });
        replaceAll(options.text);
        // replaceAll leaves both places at the end; moving the anchor to 0 selects the whole text.
        anchor = 0;
        setFocus(true);
    }

    std::string text() const { return utf8::encode(characters); }

    // Puts the caret at the end with nothing selected. `onChange` is not called, and the text is
    // neither filtered nor cut to the limit as typed text is.
    void replaceAll(std::string_view text) {
        characters = utf8::decode(text);
        anchor = caret = characters.size();
        show();
    }

    void setFocus(bool hasFocus) {
        // Cancelled even when the field already has the keyboard, so that it is taken anew and no
        // earlier hold is left.
        keyboard.cancel();
        if (hasFocus)
            keyboard =
                input.takeKeyboard(field.scope(), {[this](const KeyEvent& event) { return press(event); },
                                                   [this](std::string_view typed) { type(typed); }});
        show();
    }

private:
    bool press(const KeyEvent& event) {
        // Not consumed, which leaves the key to the game. All others are consumed, their releases
        // too.
        if (event.key == Key::back)
            return false;
        if (!event.isDown)
            return true;
        // At either end the step is 0, so the unsigned place neither wraps below 0 nor passes the
        // last character.
        const std::size_t before = caret - (caret > 0);
        const std::size_t after = caret + (caret < characters.size());
        switch (event.key) {
        case Key::left: moveCaret(before, event.shift); break;
        case Key::right: moveCaret(after, event.shift); break;
        case Key::home: moveCaret(0, event.shift); break;
        case Key::end: moveCaret(characters.size(), event.shift); break;
        case Key::backspace: erase(before); break;
        case Key::forwardDelete: erase(after); break;
        case Key::enter:
            // Holding the key down submits once.
            if (options.onSubmit && !event.isRepeat)
                options.onSubmit();
            break;
        default:
            if (event.control && event.key == keyOf('a')) {
                anchor = 0;
                moveCaret(characters.size(), true);
            }
        }
        return true;
    }

    void touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            field.takeFocus(event.id);
            setFocus(true);
        }
        const double x = line.contentToLocal(event.position).x;
        std::size_t nearest = 0;
        // Goes on while the touch lies beyond the middle of a character. With offsets 0, 10 and
        // 18, a touch at 12 passes the middle at 5 but not the one at 14, so the caret goes to
        // place 1.
        while (nearest < characters.size() && (offsetOf(nearest) + offsetOf(nearest + 1)) / 2 < x)
            ++nearest;
        // The first touch sets caret and anchor together and later moves shift only the caret,
        // which selects the text between. The end of the touch leaves the selection as it is.
        if (!event.isOver())
            moveCaret(nearest, event.phase == TouchPhase::moved);
    }

    void moveCaret(std::size_t to, bool isSelecting) {
        caret = to;
        if (!isSelecting)
            anchor = to;
        show();
    }

    /// The selection, or without one from the caret to `other`.
    void erase(std::size_t other) {
        // Selects the one character to be deleted, so that type handles both cases. At an end of
        // the text `other` equals the caret and nothing is removed.
        if (anchor == caret)
            anchor = other;
        type("");
    }

    void type(std::string_view typed) {
        const std::size_t start = std::min(anchor, caret);
        characters.erase(start, std::max(anchor, caret) - start);
        std::u32string added = utf8::decode(typed);
        // Drops control characters such as line breaks and tabs.
        std::erase_if(added, [](char32_t character) { return character < U' '; });
        // Cuts what does not fit: with 250 characters kept, 6 of 10 typed ones go in. The inner
        // minimum stops the subtraction from wrapping when setText has put in more than the limit.
        added.resize(std::min(added.size(), maxCharacters - std::min(characters.size(), maxCharacters)));
        characters.insert(start, added);
        moveCaret(start + added.size(), false);
        if (options.onChange)
            options.onChange(text());
    }

    // The distance from the start of the text to a place between characters, before any scrolling.
    double offsetOf(std::size_t place) const {
        return field.display().fonts().measure(utf8::encode(characters.substr(0, place)), {},
                                               options.fontSize);
    }

    void show() {
        const bool hasFocus = keyboard.isActive();

        const double caretX = offsetOf(caret);
        const double anchorX = offsetOf(anchor);
        frame.setStroke(1.5, hasFocus ? accent : Colour::grey(0.6));
        label.setText(characters.empty() ? options.placeholder : text())
            .setFill(options.colour.withAlpha(characters.empty() ? 0.45 : 1));
        highlight.setX(std::min(caretX, anchorX))
            .setSize({std::abs(caretX - anchorX), options.fontSize * 1.25})
            .setVisible(hasFocus);
        caretMark.setX(caretX).setVisible(hasFocus);

        const double room = options.size.width - 2 * margin;
        // Scrolls only as far as it must to keep the caret in view. With room for 184, a caret at
        // 250 moves the scroll from 0 to 66; back at 100 it stays 66, and at 40 it becomes 40.
        scroll = std::clamp(scroll, std::max(caretX - room, 0.0), caretX);
        line.setX(-room / 2 - scroll);

        // Starting the blink again keeps the caret lit for a full interval after each change.
        blink.cancel();
        if (hasFocus)
            blink = field.scope().every(530ms, [this] { caretMark.setVisible(!caretMark.isVisible()); });
    }

    Group field;
    Input& input;
    TextFieldOptions options;
    Shape frame;
    Group line;
    Shape highlight;
    Text label;
    Shape caretMark;
    Task keyboard;
    Task blink;

    // One element for each code point, so that places never fall inside a UTF-8 sequence.
    std::u32string characters;
    /// The selection runs between these two places.
    std::size_t caret = 0;
    // The end that stays put while a selection grows; equal to `caret` when nothing is selected.
    std::size_t anchor = 0;
    double scroll = 0;
};

TextField::TextField(const Group& parent, Input& input, TextFieldOptions options)
    : NodeOf(parent.addGroup(options.centre)) {
    if (isLive())
        attach<Editor>(asGroup(), input, std::move(options));
}

std::string TextField::text() const {
    const auto* editor = attached<Editor>();
    return editor ? editor->text() : "";
}

void TextField::setText(std::string_view text) const {
    if (auto* editor = attached<Editor>())
        editor->replaceAll(text);
}

void TextField::setKeyboardFocus(bool hasFocus) const {
    if (auto* editor = attached<Editor>())
        editor->setFocus(hasFocus);
}

} // namespace engine

#pragma once

#include "engine/graphics/group.hpp"

namespace engine {

class Input;

struct TextFieldOptions {
    Point centre;
    Size size;
    /// Selected whole, so that typing replaces it.
    std::string text;
    /// Shown while the field is empty.
    std::string placeholder;
    double fontSize = 18;
    Colour colour = Colour::grey(0.2);
    std::function<void(const std::string&)> onChange;
    /// The enter key.
    std::function<void()> onSubmit;
};

/// One line of editable text. It takes the keyboard when it is made and when it is touched, and leaves
/// only the back key to the game.
class TextField : public NodeOf<TextField> {
public:
    using NodeOf::NodeOf;
    TextField(const Group& parent, Input& input, TextFieldOptions options);

    std::string text() const;
    void setText(std::string_view text) const;
    void setKeyboardFocus(bool hasFocus) const;

private:
    class Editor;
};

} // namespace engine

#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// The frame of a modal box: a dimmed screen, a 600 by 250 panel, a title and a close icon. It fades in.
class DialogBox : public engine::NodeOf<DialogBox> {
public:
    using NodeOf::NodeOf;
    /// `title` is translated here. The close icon calls `onDismiss`; it stands at the panel's upper right.
    DialogBox(const Kit& kit, std::string_view title, Colour titleColour,
              std::function<void(const DialogBox&)> onDismiss, double width = 600, double titleSize = 28);

    /// Fades the box out over `fadeTime` and removes it. True only the first time, so that a double tap acts
    /// once.
    bool close(std::function<void()> onGone = {}, Millis fadeTime = 150ms) const;
    bool isClosing() const;
    /// A dark red border and a red close icon, for bad news.
    void setAlarming() const;
};

// Titles and messages are translation keys; a text that has no translation is shown as it is. A box goes,
// unanswered, when its `owner` ends.

/// A message with a CLOSE button. `onClose` is called once the box has gone.
DialogBox msgbox(const Kit& kit, Scope& owner, std::string_view title, std::string_view message,
                 std::function<void()> onClose = {}, Colour titleColour = theme::UIColour3);

enum class Answer : std::uint8_t { no, yes };
enum class Warning : std::uint8_t { none, shown };

/// The answer comes 250 ms after the touch; closing the box is a no.
DialogBox yesNoBox(const Kit& kit, Scope& owner, std::string_view title, std::string_view message,
                   std::function<void(Answer)> callback, Warning warning = Warning::none);

} // namespace plotmere::ui

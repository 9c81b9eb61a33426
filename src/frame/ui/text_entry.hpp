#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

struct TextEntryOptions {
    /// Translation keys.
    std::string_view title;
    std::string_view button;
    std::string firstText;
    /// Called once, when the entry closes: with the cleaned text, or with nothing when it was cancelled.
    std::function<void(const std::optional<std::string>&)> callback;
    /// Only submitting closes it.
    bool notDismissable = false;
};

/// Asks for one line of text. The callback is dropped if `owner` ends first.
void showTextEntry(const Kit& kit, Scope& owner, TextEntryOptions options);

/// At most 30 characters, in lower case, without emoji, line feeds, "&" or blanks at the ends.
std::string cleanEnteredText(std::string_view typed);

} // namespace plotmere::ui

#pragma once

#include "engine/graphics/group.hpp"

#include <optional>

namespace engine {

class Input;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Told the place of the chosen button, from 1.
    std::function<void(int button)> onAnswer;
    /// The place of the button that the back key chooses, from 1; none for the last. The enter key chooses
    /// the first.
    std::optional<int> backChooses;
};

/// Shows a question above everything, in the middle of the screen whatever its shape, and takes all input
/// until it is answered or `owner` ends.
Group showAlert(Display& display, Input& input, Scope& owner, Alert alert);

} // namespace engine

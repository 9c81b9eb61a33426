#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::minigame {

constexpr Colour hintColour{0.8, 0.4, 0.2, 0.8};

/// A translated line on a strip across the screen, which fades in over `fadeTime`. It stays across the
/// middle of the screen when the window changes.
Group addBanner(const ui::Kit& kit, const Group& parent, std::string_view key, Colour colour,
                Millis fadeTime = 500ms);
/// Lets a banner fade away a moment after it was made.
void letPass(const Group& banner);

/// A question in the middle of the screen, where it stays when the window changes, and which fades away and
/// is removed once it is answered.
class Panel {
public:
    Panel() = default;
    /// `onClose` is the answer of the close icon.
    Panel(const ui::Kit& kit, const Group& parent, double width, std::string_view titleKey,
          std::function<void()> onClose);

    /// `onChosen` is called when the panel has gone.
    void addButton(const ui::Kit& kit, double x, std::string_view key, std::function<void()> onChosen) const;

    Group group;
};

} // namespace plotmere::minigame

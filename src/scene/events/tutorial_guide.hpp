#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

/// The guide who speaks the tutorial's lines. She stands at the screen's left edge, over the left end of the
/// message bar.
struct TutorialGuide {
    static constexpr Size picture{420, 860};
    static constexpr double scale = 0.65;
    /// Her middle, from the screen's left edge.
    static constexpr double x = 135;
    /// How far across the screen she reaches, from its left edge.
    static constexpr double reach = x + picture.width * scale / 2;
};

} // namespace plotmere

#pragma once

#include "render/world/view_state.hpp"

namespace plotmere {

/// Translation keys.
struct ModeTexts {
    std::string_view hint;
    std::string_view help;
};

/// Empty for the modes without a bar.
ModeTexts textsOf(UiMode mode);

} // namespace plotmere

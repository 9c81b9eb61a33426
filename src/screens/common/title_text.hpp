#pragma once

#include "frame/ui/texts.hpp"

namespace plotmere {

/// One line of translated text in the heading font, made smaller rather than wider than the style's width.
Text addTitle(const ui::Kit& kit, const Group& group, Point position, std::string_view text,
              const ui::TextStyle& style);

} // namespace plotmere

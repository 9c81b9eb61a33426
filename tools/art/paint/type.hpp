#pragma once

#include "art/core/maths.hpp"

#include <cairo.h>

#include <string_view>

namespace art {

/// Adds a symbol of the Material Icons font to the current path, by its name ("close", "local_police"),
/// filling a square of `size` about `centre`. Throws for a name that the font lacks.
void iconPath(cairo_t* cr, std::string_view name, Vec2 centre, double size);

/// Adds a line of heavy letters to the current path, with the middle of its capitals at `centre`.
void wordPath(cairo_t* cr, std::string_view text, Vec2 centre, double size);

} // namespace art

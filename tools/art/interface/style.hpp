#pragma once

#include "art/paint/atlas.hpp"
#include "art/paint/type.hpp"

// The look that all of the interface's pictures share: rounded shapes, a soft top-to-bottom sheen, a
// short shadow, and white symbols that the game can tint.
namespace art::style {

constexpr Hex white = 0xffffff;
constexpr Hex slate = 0x3d4d59;
constexpr Hex blue = 0x3f86c9;
constexpr Hex teal = 0x24a5a0;
constexpr Hex green = 0x4aa84f;
constexpr Hex gold = 0xf2b632;
constexpr Hex orange = 0xee8434;
constexpr Hex red = 0xdb4c44;
constexpr Hex purple = 0x8d67c9;

/// Fills the current path with the sheen, over its shadow and with a light rim; the path is used up.
void fillRaised(cairo_t* cr, Hex colour, double shadow = 1.5);
/// A symbol in one flat colour.
void symbol(cairo_t* cr, std::string_view icon, Vec2 centre, double size, Hex colour = white);
/// Adds a five-pointed star with softened tips to the current path.
void starPath(cairo_t* cr, Vec2 centre, double radius);

// Square frames of `size` points.

/// A flat white symbol, for the game to tint.
void addSymbol(Atlas& atlas, std::string frame, std::string icon, double size);
/// A raised, coloured symbol with nothing behind it.
void addEmblem(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size);
/// A white symbol on a raised disc, or on a rounded square.
void addDisc(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size);
void addTile(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size);

} // namespace art::style

#pragma once

#include "engine/core/colour.hpp"

#include <string_view>

namespace plotmere::theme {

using engine::Colour;

/// The panels of dialogs and screens, and the free-gold card.
constexpr engine::Gradient UIFill{Colour::fromBytes(205, 205, 215), Colour::fromBytes(130, 150, 160)};
constexpr engine::Gradient UIFillPurchases{Colour::fromBytes(196, 174, 188),
                                           Colour::fromBytes(126, 101, 159)};

constexpr Colour UIColour1 = Colour::fromBytes(247, 248, 252); // near white
constexpr Colour UIColour2 = Colour::fromBytes(150, 170, 180); // pale slate
constexpr Colour UIColour3 = Colour::fromBytes(50, 63, 70);    // dark slate
constexpr Colour UIColour3Transparent = UIColour3.withAlpha(0);
constexpr Colour UIColour4 = Colour::fromBytes(80, 95, 110); // slate
constexpr Colour UIColour5{0.4, 0.5, 0.7};                   // blue
constexpr Colour UIColour6{0.8, 0.8, 0.6};                   // straw

/// The body font follows the language: see `Language::textFont`.
constexpr std::string_view latinTextFont = "fonts/pm.ttf";
constexpr std::string_view systemBoldFont = "fonts/system-bold.ttf";
constexpr std::string_view headingFont = "fonts/heading.ttf";
constexpr std::string_view lightFont = "fonts/light.ttf";
constexpr std::string_view blackFont = "fonts/black.ttf";

/// The side of the city scene's bar icons.
constexpr double iconSize = 60;

} // namespace plotmere::theme

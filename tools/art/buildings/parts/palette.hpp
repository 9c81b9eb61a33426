#pragma once

#include "art/core/colour.hpp"

// The paints that the whole city shares, so that any two buildings look well side by side.
namespace art::paint {

constexpr Hex white = 0xf6f4ee;
constexpr Hex cream = 0xf3e3c0;
constexpr Hex sandstone = 0xdfc594;
constexpr Hex limestone = 0xe6dfcd;
constexpr Hex silver = 0xc8ced4;
constexpr Hex steel = 0x737d87;
constexpr Hex charcoal = 0x383d44;
constexpr Hex red = 0xd63e33;
constexpr Hex maroon = 0x94322f;
constexpr Hex terracotta = 0xcf6f45;
constexpr Hex orange = 0xf08a2e;
constexpr Hex yellow = 0xf6c635;
constexpr Hex lime = 0x9bcb3c;
constexpr Hex green = 0x369a58;
constexpr Hex forest = 0x2c6148;
constexpr Hex olive = 0x6f7a45;
constexpr Hex verdigris = 0x5fae98;
constexpr Hex teal = 0x25a3a8;
constexpr Hex sky = 0x8cc4e8;
constexpr Hex blue = 0x2f76c8;
constexpr Hex navy = 0x28426e;
constexpr Hex purple = 0x8554c0;
constexpr Hex pink = 0xf290b6;
constexpr Hex timber = 0xb5834f;
constexpr Hex brown = 0x6b4630;
constexpr Hex snow = 0xf4f8fc;

} // namespace art::paint

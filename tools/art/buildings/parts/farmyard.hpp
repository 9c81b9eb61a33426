#pragma once

#include "art/kit/street.hpp"
#include "art/pipeline/lot.hpp"

// What fields and farms have in common.
namespace art {

constexpr Hex straw = 0xe2bd55;

/// A fenced lot with a gate in the south.
void paddock(Lot& m, const Material& ground = grass(0x84b44c), Fence kind = Fence::Rail);
/// Standing corn, in drills along x.
void grain(Model& m, Rect area);
void bales(Model& m, const Outline& spots);
/// Its doors face south, so it should be deeper than it is wide.
void barn(Model& m, Box box, Hex colour = 0xb9402f);
void scarecrow(Model& m, Vec2 spot);

} // namespace art

#pragma once

#include "art/pipeline/lot.hpp"

// What takes off from a building. The game draws these as sprites; "full" pictures show them at rest.
namespace art {

/// 22 metres high and 16 across; `pattern` is 1 to 3.
void hotAirBalloon(Model& m, Vec3 foot, int pattern);
/// The height of the point of a balloon that is the middle of its sprite.
constexpr double balloonMiddle = 12;

/// The craft of the launch site "m28", "m29" or "m152", around the middle of its sprite.
void spacecraft(Model& m, std::string_view site);

/// Puts the craft of a launch site where the game draws it, with its middle `height` above the lot.
void spacecraftAtRest(Lot& m, double height);

} // namespace art

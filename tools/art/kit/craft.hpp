#pragma once

#include "art/model/model.hpp"

// Boats and aircraft. Like road vehicles, they stand on the Place and face east before its turn.
namespace art {

/// A hull on the waterline, with a pointed bow and a deck at `height`.
void hull(Model& m, double length, double beam, double height, const Material& sides, const Material& deck);
/// 7 metres long.
void motorBoat(Model& m, Place place, Hex colour = 0xf6f6f2);
/// 8 metres long and 10 high.
void sailingBoat(Model& m, Place place, Hex colour = 0xf6f6f2, Hex sail = 0xffffff);

/// A body of round section along x, through stations of (x, radius, height of the centre).
void fuselage(Model& m, const Path& stations, const Material& material);
/// A pair of wings. `root` and `tip` are points of the southern one's leading edge.
void wings(Model& m, Vec3 root, double rootChord, Vec3 tip, double tipChord, const Material& material);
/// 20 metres long and 19 across, on its wheels.
void airliner(Model& m, Place place, Hex livery, int engines = 2);
/// 8 metres long and 10 across.
void lightPlane(Model& m, Place place, Hex colour);
/// 12 metres long and 9 across.
void fighterJet(Model& m, Place place, Hex colour = 0x8d98a3);
/// 10 metres long; `blades` is 0 when the game draws the rotor.
void helicopter(Model& m, Place place, Hex colour, int blades = 4, Hex trim = 0xf6f7f8);

} // namespace art

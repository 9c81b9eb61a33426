#pragma once

#include "art/model/model.hpp"

// Pitches, courts and playground things.
namespace art {

/// Mown in stripes, marked out, with goals and players; it runs along x.
void soccerPitch(Model& m, Rect area);
void basketballCourt(Model& m, Rect area);
void tennisCourt(Model& m, Rect area, Hex surface);
/// Red lanes around `area`'s edge, with grass inside.
void runningTrack(Model& m, Rect area, double width);
/// The home plate is at `home`, and the foul lines run north and west from it.
void baseballDiamond(Model& m, Vec2 home, double reach);
void players(Model& m, Rect area, int count, Hex shirt, double z = 0);
void swingSet(Model& m, Place place);
void slide(Model& m, Place place);

/// Tiers of seats, with a crowd, that rise outwards from a closed line about `centre`. Gives their outer rim.
Path seating(Model& m, const Outline& inner, Vec2 centre, int rows, Hex seats, double rise = 0.9);

} // namespace art

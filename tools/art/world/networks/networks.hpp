#pragma once

#include "art/paint/atlas.hpp"
#include "art/world/networks/pieces.hpp"

namespace art {

/// Lanes run 3 metres to each side of the middle, and people walk at 8.
constexpr double kerbLine = 6;
/// The two tracks of a railway lie this far to each side of the middle.
constexpr double trackOffset = 3.75;
constexpr double monorailHeight = 3.8;

// Roads
void road(Model& m, Sides sides);
void dirtRoad(Model& m, Sides sides);
/// A road on its own structure, along a line.
void roadDeck(Model& m, const Path& line);
/// Runs along y, from one height to the other.
void overpassRamp(Model& m, double northHeight, double southHeight);
void overpassSpan(Model& m, Sides sides);
/// Beside the carriageway, on each of the sides.
void roadsideLights(Model& m, Sides sides, double z = 0, double distance = kerbLine + 0.9);
/// The middle line of a bridge along y: part 3 is its north end, 2 its middle and 1 its south end.
Path bridgeLine(int part, double base = 0);
Jobs roadJobs();

// Footpaths, railways, monorail and subway
void footpath(Model& m, Sides sides);
void footbridgeDeck(Model& m);
/// `curves` narrows a junction down to the one curve between those two sides.
void railway(Model& m, Sides sides, Sides curves = allSides);
void railwayDeck(Model& m);
void monorail(Model& m, Sides sides, Sides curves = allSides);
void subway(Model& m, Sides sides);
Jobs transportJobs();

// Bridges and tunnels
/// The towers and cables of a road bridge of 4 to 8 tiles along y, whose north tile is at the origin.
void roadBridge(Model& m, int tiles);
Job bridgeJob();
/// The mouth of a tunnel that is entered from `side`.
void tunnelPortal(Model& m, Sides side);
void addTunnelFrames(Atlas& atlas);

/// The pictures of the transport menu and of the advice on networks, and the city map's pieces.
Jobs networkPictureJobs();

} // namespace art

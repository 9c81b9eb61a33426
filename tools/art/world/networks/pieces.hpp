#pragma once

#include "art/model/model.hpp"
#include "art/pipeline/sprites.hpp"

#include <array>

// A piece of a network is modelled around the middle of its tile, and runs on a little way into the
// tiles that it joins.
namespace art {

/// The sides that a piece joins, a bit each, clockwise.
using Sides = int;
constexpr Sides north = 1, east = 2, south = 4, west = 8;
constexpr Sides alongY = north | south, alongX = west | east, allSides = alongX | alongY;

constexpr double halfTile = tileSize / 2;
/// How far from the tile's middle a piece is modelled.
constexpr double pieceReach = halfTile + 6;
/// The heights at which traffic is drawn on a road bridge and on an overpass.
constexpr double bridgeHeight = 1.36;
constexpr double overpassHeight = 3.18;

/// The sides of road and railway pieces 1 to 16.
constexpr std::array<Sides, 16> roadPieces{north,         east,           south,         west,
                                           north | west,  north | east,   south | east,  south | west,
                                           alongY | east, alongX | south, alongY | west, alongX | north,
                                           alongY,        alongX,         allSides,      0};

/// Pieces 1 to 12 as footpaths, the monorail and the subway number them; each has a few of its own.
constexpr std::array<Sides, 12> sharedPieces{
    alongY, south | east, alongY | east,  allSides,      south,          north | east,
    0,      south | west, alongX | south, alongY | west, alongX | north, north | west};

/// The turn that brings what is modelled for the north side round to `side`.
double turnTo(Sides side);
/// Each of the sides by itself.
std::vector<Sides> eachOf(Sides sides);

/// The edges of a way `halfWidth` to each side of its middle, from each joined side round to the next.
/// The way lies on the side of an edge that `beside` counts as positive.
std::vector<Outline> edgesOf(Sides sides, double halfWidth);
/// The ground between those edges.
Outline surfaceOf(Sides sides, double halfWidth);

/// The middle line of a straight way along y that climbs from one height to another across the tile.
Path slopeAlongY(double northHeight, double southHeight);

/// Catches shadows and lamplight on the tile, and no further.
void catchShadows(Model& m, double z = -0.05);

/// A frame 120 pixels wide that is cut to the tile; the tile's middle is `middleY` pixels from its top.
Sprite tileSprite(const std::function<void(Model&)>& build, int height, double middleY,
                  std::string name = {});

} // namespace art

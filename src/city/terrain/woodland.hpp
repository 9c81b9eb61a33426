#pragma once

#include "city/grid/city.hpp"

namespace engine {
class Random;
}

// The trees that a new map grows by itself. An id that the catalogue lacks leaves its tile bare.
namespace plotmere {

/// A chance from 0 to 1, drawn in whole per cent.
bool chanceComesUp(engine::Random& random, double chance);

/// Forests grow in a band just above the water.
bool isForestHeight(double noise, double waterLevel);

/// A tree of the kind that grows at the tile's height.
void plantForestTree(City& city, TilePos tile, double waterLevel, engine::Random& random);

/// The tree that leans over a water tile from the bend of its shore; empty for any other shore frame.
std::string_view shoreTreeFor(std::uint8_t shoreFrame);

} // namespace plotmere

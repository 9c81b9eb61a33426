#pragma once

#include "city/grid/city.hpp"

namespace engine {
class Log;
class Random;
} // namespace engine

namespace plotmere {

/// Fills the empty map around a smaller one, from an older save, with land, lakes and woods.
void growCountrysideAround(City& city, TileArea oldMap, engine::Random& random, const engine::Log& log);

} // namespace plotmere

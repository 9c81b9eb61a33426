#pragma once

#include "city/grid/direction.hpp"

#include <optional>
#include <vector>

namespace engine {
class Random;
}

// Ragged lines for rivers and coasts.
namespace plotmere {

/// The corners of a line. They may lie off the map.
using Course = std::vector<TilePos>;

/// Puts a corner halfway between every two, up to `reach` tiles out of line along `shift`. Without an axis
/// each corner moves across the longer extent of its own stretch.
Course roughen(const Course& course, int reach, std::optional<Axis> shift, engine::Random& random);

/// The map tiles outside a freshly drawn island.
std::vector<TilePos> seaAroundIsland(engine::Random& random);

} // namespace plotmere

#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/grid.hpp"
#include "city/grid/tile.hpp"
#include "engine/graphics/group.hpp"

#include <functional>
#include <optional>

namespace engine {
class Random;
}

namespace plotmere {

class WorldLayers;
struct GameStats;

/// The way on for a ghost: it follows the road, picks at random at a junction, and turns back only at a dead
/// end. None where no road leads away.
std::optional<Direction> getNewDirection(const Grid<Tile>& buildings, TilePos at,
                                         std::optional<Direction> heading, engine::Random& random);

/// Lets a ghost loose on a road, and returns the group with which it lives and ends: at once, with nothing
/// drawn, where it finds no way. It takes a heading first and then moves on from it, and stands still while
/// another city is shown. The first tap calls back with its tile, and makes it fade away.
engine::Group addGhost(const WorldLayers& layers, const Grid<Tile>& buildings, const GameStats& gameStats,
                       TilePos start, engine::Random& random, std::function<void(TilePos)> onTap);

} // namespace plotmere

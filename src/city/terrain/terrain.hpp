#pragma once

#include "city/grid/grid.hpp"
#include "city/grid/tile.hpp"

namespace engine {
class Random;
}

// Landscapes, as heights and water only: what the reset wizard previews and a new map is made from.
namespace plotmere {

struct TerrainCell {
    double noise = seaFloorHeight; ///< on the map a multiple of 0.01, up to 0.75
    bool isWater = false;
    std::uint8_t index = 0; ///< on the map, the shore frame of water, or landFrame

    bool operator==(const TerrainCell&) const = default;
};

using Terrain = Grid<TerrainCell>;

enum class Landscape {
    normal = 1,
    normalWithRivers,
    largeRiver,
    coast,
    island,
    islandWithRivers,
    islands,
    islandsWithRivers
};

inline constexpr int landscapeCount = 8;

/// What the wizard calls it, as a translation key.
std::string_view nameOf(Landscape kind);

/// A fresh landscape. `water` is the wizard's setting, from 0 to 100.
Terrain generateNewMap(engine::Random& random, std::optional<double> water = {},
                       Landscape kind = Landscape::normal);

/// The water level of a new player's island, and where its start city stands.
inline constexpr double firstWaterLevel = 0.4;
inline constexpr TileArea startCityArea{{91, 91}, {110, 110}};

/// A new player's island, with eight rivers.
Terrain generateFirstIsland(engine::Random& random);

} // namespace plotmere

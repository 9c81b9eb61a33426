#pragma once

#include "city/grid/city.hpp"
#include "city/terrain/terrain.hpp"

namespace engine {
class Files;
class Log;
} // namespace engine

// Both functions replace the city's map and derive its data at once. It is for the caller to run the full
// statistics afterwards, and only then to set `myMap` and start play.
namespace plotmere {

struct GameStats;

/// A new player's map: an island with rivers and forests around the start city.
void spawnNewMap(City& city, GameStats& gameStats, const engine::Files& files, engine::Random& random,
                 const engine::Log& log);

struct Vegetation {
    double waterLevel = 0.42; ///< forests grow just above it
    double treeDensity = 0.5; ///< the chance of a tree where one may grow
    int groundType = 0;
};

/// An empty map on the terrain that the reset wizard showed.
void makeMapFromTerrain(City& city, GameStats& gameStats, const Terrain& terrain,
                        const Vegetation& vegetation, engine::Random& random);

} // namespace plotmere

#pragma once

#include "engine/core/scope.hpp"
#include "engine/graphics/texture.hpp"
#include "frame/core/map_constants.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class WorldLayers;
struct GameStats;

/// Forty clouds that drift north over the map, each followed by a new one from the south.
class CloudSystem {
public:
    CloudSystem(const WorldLayers& layers, const GameStats& gameStats, engine::Random& random);

    /// Fills the sky anew, if the weather setting is on. The clouds go with the map, so call it whenever a
    /// map has been loaded, also for a visit.
    void start();
    void stop();

private:
    void spawnCloud(TilePos from);

    const WorldLayers& layers;
    const GameStats& gameStats;
    engine::Random& random;
    engine::Sheet sheet;
    engine::Scope scope;
};

} // namespace plotmere

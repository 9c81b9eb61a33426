#pragma once

#include "frame/core/map_constants.hpp"
#include "vehicles/road/vehicle_kinds.hpp"
#include "vehicles/traffic_counts.hpp"

#include <vector>

namespace engine {
class Random;
}

// Who sets out on the roads and footpaths, and from where.
namespace plotmere {

class City;

struct RoadSpawn {
    TilePos tile;
    CarType carType = 0;
};

struct RoadSpawns {
    std::vector<RoadSpawn> vehicles;
    RoadCounts counts;
};

RoadSpawns planRoadTraffic(const City& city, const GameStats& gameStats, engine::Random& random);

/// A tile for each pedestrian.
std::vector<TilePos> planPedestrians(const City& city, const GameStats& gameStats, engine::Random& random);

} // namespace plotmere

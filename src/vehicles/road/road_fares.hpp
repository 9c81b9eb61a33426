#pragma once

#include "vehicles/traffic_stage.hpp"

#include <deque>

namespace plotmere {

/// The money of toll gates and bus stops, which comes a moment after the vehicle has entered their tile.
class RoadFares {
public:
    explicit RoadFares(const TrafficStage& stage) : stage(stage) {}

    /// A vehicle enters the tile.
    void collect(TilePos tile, bool isBusWithPassengers);
    void stepFrame();

private:
    struct Pending {
        TilePos tile;
        TransportKind kind;
        engine::Millis due;
    };

    void queue(TilePos tile, TransportKind kind);

    const TrafficStage& stage;
    std::vector<TilePos> restingGates;
    /// The earliest first.
    std::deque<Pending> pending;
};

} // namespace plotmere

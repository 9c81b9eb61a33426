#pragma once

#include "city/networks/network_kind.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

class Traffic;

/// All in which the tools of two networks differ. What a network lacks is null.
struct NetworkTraits {
    using Switch = void (Traffic::*)();

    NetworkKind kind;
    /// A translation key.
    std::string_view refusal;
    double Counters::*placed;
    Switch stop = nullptr;
    Switch start = nullptr;
    /// A train cannot go on from a tile that has lost its rails, so all of them are made anew.
    bool (Traffic::*isTrainHere)(TilePos) const = nullptr;
    Switch restart = nullptr;
    bool (*isStation)(const BuildingSpec&) = nullptr;
};

/// For every kind but water.
const NetworkTraits& traitsOf(NetworkKind kind);

} // namespace plotmere

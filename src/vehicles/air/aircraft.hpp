#pragma once

#include "vehicles/air/local_flier.hpp"
#include "vehicles/air/runway_claim.hpp"

namespace plotmere {

/// The light aircraft of an airfield, which flies circuits around it. It holds its runway for life.
class Aircraft final : public LocalFlier {
public:
    Aircraft(const TrafficStage& stage, const Runway& airfield, engine::Millis timeToSpawn);

    RunwayClaim claim;

private:
    TilePos stand() const { return claim.runway().tile.moved(-1, -1); }
    void waitOnStand();
    void beginCircuit();
    void flyLeg(std::size_t leg);

    const engine::Millis timeToSpawn;
};

} // namespace plotmere

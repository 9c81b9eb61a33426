#pragma once

#include "vehicles/air/aeroplane.hpp"
#include "vehicles/air/aircraft.hpp"
#include "vehicles/air/helicopter.hpp"

namespace plotmere {

/// The fly-overs, and a flier for each runway, airfield and heliport. While a kind is disabled, checking it
/// does nothing.
class AirTraffic {
public:
    explicit AirTraffic(const TrafficStage& stage) : stage(stage) {}

    void enableAeroplanes();
    void disableAeroplanes();
    void checkAeroplanes();

    void enableHelicopters();
    void disableHelicopters();
    void checkHelicopters();

    int aeroplaneCount() const { return liveCount(flyOvers) + liveCount(aeroplanes) + liveCount(aircraft); }
    int helicopterCount() const { return liveCount(helicopters); }

private:
    const TrafficStage& stage;
    Fleet<FlyOver> flyOvers;
    Fleet<Aeroplane> aeroplanes;
    Fleet<Aircraft> aircraft;
    Fleet<Helicopter> helicopters;
    bool hasAeroplanes = false;
    bool hasHelicopters = false;
};

} // namespace plotmere

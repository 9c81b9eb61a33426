#pragma once

#include "city/grid/transport_sites.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/easing.hpp"
#include "vehicles/heading.hpp"

#include <vector>

namespace engine {
class Random;
}

// The paths of everything that flies, as points of the ground beneath it.
namespace plotmere {

struct FlightLeg {
    engine::Point end;
    Heading heading = 1;
    engine::Millis time{};
    engine::Easing easing = engine::ease::linear;
    /// Above the ground at the leg's end; only an airfield's circuit has heights of its own.
    double height = 0;
};

struct FlightPlan {
    engine::Point start;
    std::vector<FlightLeg> legs;
};

/// From beyond one edge of the map to beyond the opposite one, perhaps veering towards its middle.
FlightPlan planFlyOver(engine::Millis timeToFlyOneTile, engine::Random& random);

/// One straight line over the whole map, with a landing on the way.
struct AirportCycle {
    Direction heading{};
    engine::Point start, descent, touchDown, stand, liftOff, climbed, end;
    engine::Millis flightInTime{}, timeToLand{}, timeToTaxi{}, flightOutTime{};
};

AirportCycle planAirportCycle(const Runway& runway, engine::Millis timeToFlyOneTile);

/// Off the runway, round the airfield and back. `sense` is 1 for clockwise and -1 for the other way.
FlightPlan planCircuit(TilePos stand, Axis runway, int turningTiles, engine::Millis timePerTile, int sense);

/// Some legs out, and the same legs the other way, which end where the first began.
FlightPlan planHelicopterFlight(engine::Point pad, Heading startDirection, engine::Random& random);

} // namespace plotmere

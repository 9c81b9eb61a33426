#pragma once

#include "vehicles/air/airframe.hpp"
#include "vehicles/air/runway_claim.hpp"

namespace plotmere {

/// The depth of a low plane. Its wings reach far beyond its tile, so by its own depth alone it would slip
/// behind the buildings that it is flying over.
class LowFlightDepth {
public:
    double at(const City& city, engine::Point ground, double altitude, Direction heading);

private:
    void meet(const TileStats& site, TilePos tile, double depth, double altitude, Direction heading);

    std::optional<double> minZ;
    std::optional<double> lastMinZ;
    std::optional<TilePos> lastBuildingTile;
};

/// Comes in from beyond the map, lands, waits, flies out at the other side, and looks for its next runway.
class Aeroplane final : public Airframe {
public:
    Aeroplane(const TrafficStage& stage, const Runway& runway, engine::Millis timeToSpawn);

    RunwayClaim claim;

private:
    void beginCycle();
    void approach();
    void descend();
    void rollOut();
    void stand();
    void takeOff();
    void climb();
    void depart();
    void chooseNextRunway();

    void flyLow();
    void pitchTo(double share, engine::Millis time) const;
    void scaleTo(double scale, engine::Millis time, engine::Easing easing) const;

    const engine::Millis timeToSpawn;
    AirportCycle cycle;
    LowFlightDepth depth;
};

} // namespace plotmere

#pragma once

#include "city/grid/city.hpp"
#include "render/tiles/tile_graphics.hpp"

namespace plotmere {

/// All crossroads of the city change together. The road traffic drives them, and pedestrians obey them too.
class TrafficLights {
public:
    TrafficLights(const City& city, const Grid<TileGraphics>& graphics) : city(city), graphics(graphics) {}

    /// Finds the crossroads anew, and gives the traffic along x green.
    void reset();
    void stepFrame();

    bool standAt(TilePos tile) const;
    /// False until the lights first run.
    bool haveRun() const { return hasRun; }
    bool isGreen(Direction travel) const { return (axisOf(travel) == Axis::alongY) == trafficLightsUpDown; }
    /// In frames, until the lights change.
    int trafficLightsTimeRemaining() const { return cycle - counter; }

private:
    static constexpr int cycle = 750;

    void showPhase() const;

    const City& city;
    const Grid<TileGraphics>& graphics;
    std::vector<TilePos> crossroads;
    int counter = 0;
    bool trafficLightsUpDown = false;
    bool hasRun = false;
};

} // namespace plotmere

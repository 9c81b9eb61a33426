/*
 * Keeps a single phase for all crossroads, flips it after a fixed number of frames, and repaints
 * the listed crossroads at each flip and reset.
 */
#include "vehicles/road/traffic_lights.hpp"

#include "city/networks/pieces.hpp"

namespace plotmere {

void TrafficLights::reset() {
    trafficLightsUpDown = false;
    crossroads.clear();
    for (TilePos at : wholeMap)
        if (standAt(at))
            crossroads.push_back(at);
    showPhase();
}

void TrafficLights::stepFrame() {
    hasRun = true;
    // With a cycle of 750, that many calls only count, and the next one changes the phase.
    if (++counter <= cycle)
        return;
    counter = 0;
    trafficLightsUpDown = !trafficLightsUpDown;
    showPhase();
}

bool TrafficLights::standAt(TilePos tile) const {
    const TileStats& stats = city.tileStats[tile];
    return stats.roadTile == road::crossing && stats.overpassTile == 0;
}

void TrafficLights::showPhase() const {
    for (TilePos at : crossroads)
        graphics[at].trafficLight().setFrame(trafficLightsUpDown ? 2 : 1);
}

} // namespace plotmere

/*
 * Turns the entry of a vehicle into a tile into a reward that is paid from the frame step a second
 * later, while a toll gate that has just taken a fare rests.
 */
#include "vehicles/road/road_fares.hpp"

namespace plotmere {

namespace {

constexpr int tollRestFrames = 60;
constexpr engine::Millis rewardDelay = 1000ms;

} // namespace

void RoadFares::collect(TilePos tile, bool isBusWithPassengers) {
    TileStats& stats = stage.city.tileStats[tile];
    if (stats.isToll && stats.tollActive && stage.rewards.paysAt(tile)) {
        stats.tollActive = false;
        stats.tollCooldown = tollRestFrames;
        // A gate listed twice would count down twice in a frame.
        if (std::ranges::find(restingGates, tile) == restingGates.end())
            restingGates.push_back(tile);
        queue(tile, TransportKind::car);
    } else if (stats.isBusStop && isBusWithPassengers && stage.gameStats.myMap) {
        queue(tile, TransportKind::bus);
    }
}

void RoadFares::queue(TilePos tile, TransportKind kind) {
    pending.push_back({tile, kind, stage.scheduler().now() + rewardDelay});
}

void RoadFares::stepFrame() {
    std::erase_if(restingGates, [this](TilePos tile) {
        TileStats& gate = stage.city.tileStats[tile];
        // A cooldown of 60 reaches 0 on the 60th step; a tile that is no longer a toll drops out
        // at once, inactive.
        if (gate.isToll && --gate.tollCooldown > 0)
            return false;
        gate.tollActive = gate.isToll;
        return true;
    });
    // All fares wait equally long, so the front is due first.
    while (!pending.empty() && pending.front().due <= stage.scheduler().now()) {
        const Pending fare = pending.front();
        pending.pop_front();
        stage.rewards.animateTransportationReward(fare.tile, fare.kind);
    }
}

} // namespace plotmere

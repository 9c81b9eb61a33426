/*
 * Keeps the fleets of fliers in step with the city's runways and heliports. Enabling a kind sets
 * its flag and then runs its check, and the same check can be run again later. A check drops the
 * fliers that have lost their site, then fills the sites left without one. The fly-overs belong to
 * no runway, so the checks leave them alone.
 */
#include "vehicles/air/air_traffic.hpp"

#include "frame/core/build.hpp"
#include "frame/core/limits.hpp"
#include "vehicles/traffic_counts.hpp"

namespace plotmere {

void AirTraffic::enableAeroplanes() {
    // Emptying the fleets first keeps a second call from doubling the fly-overs, and leaves
    // everything off when the detail is off.
    disableAeroplanes();
    if (stage.isDetailOff())
        return;
    hasAeroplanes = true;
    for (int i = 0; i < limits::maxRandomPlanes; ++i)
        flyOvers.push_back(std::make_unique<FlyOver>(stage));
    checkAeroplanes();
    showLayer(stage.layers.planeDisplayGroup, true);
    stage.log.print("planes = {}", aeroplaneCount());
}

void AirTraffic::disableAeroplanes() {
    hasAeroplanes = false;
    flyOvers.clear();
    aeroplanes.clear();
    aircraft.clear();
    showLayer(stage.layers.planeDisplayGroup, false);
}

void AirTraffic::checkAeroplanes() {
    if (!hasAeroplanes || stage.isDetailOff())
        return;
    // A rebuild hands a runway's mark to whatever lies on its tile now; only a holder's word counts.
    for (Runway& runway : stage.city.validRunways)
        runway.inUse = false;
    const auto hasEnded = [this](const auto& flier) {
        // A flier that is gone does not renew, so its runway stays unmarked and gets a new flier
        // in the loop below.
        if (flier->isGone())
            return true;
        const bool hasRunway = flier->claim.renew();
        if (!hasRunway)
            stage.log.print("WARNING: plane has no runway");
        return !hasRunway;
    };
    std::erase_if(aeroplanes, hasEnded);
    std::erase_if(aircraft, hasEnded);

    for (const Runway& runway : stage.city.validRunways) {
        if (runway.inUse)
            continue;
        const engine::Millis delay = stage.randomTime(0s, build::debug ? 0s : 60s);
        if (runway.whichOne == RunwayKind::aircraft)
            aircraft.push_back(std::make_unique<Aircraft>(stage, runway, delay));
        else
            aeroplanes.push_back(std::make_unique<Aeroplane>(stage, runway, delay));
    }
}

void AirTraffic::enableHelicopters() {
    hasHelicopters = !stage.isDetailOff();
    checkHelicopters();
}

void AirTraffic::disableHelicopters() {
    hasHelicopters = false;
    helicopters.clear();
}

void AirTraffic::checkHelicopters() {
    if (!hasHelicopters || stage.isDetailOff())
        return;
    // A helicopter takes the kind of its port's building for granted, so a port whose building has
    // none must not get one.
    for (const Port& port :
         reconcile(helicopters, stage.city.validHeliports, stage.log, "WARNING: helicopter has no port"))
        if (helicopterKindOf(port.building->name))
            helicopters.push_back(std::make_unique<Helicopter>(stage, port));
}

} // namespace plotmere

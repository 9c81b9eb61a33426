/*
 * Flies an aeroplane through repeated airport visits: approach, descent, roll-out, stand,
 * take-off, climb and departure, then the choice of another runway. A step starts its tweens or
 * timer and names the next step as the completion, so the chain runs without a central state.
 * `graphic` moves along the ground path while `aeroplane` is offset upwards inside it, which gives
 * the height. Near the ground `LowFlightDepth` works out, frame by frame, where the aeroplane is
 * drawn among the buildings.
 */
#include "vehicles/air/aeroplane.hpp"

#include "city/grid/building_kinds.hpp"

namespace plotmere {

using engine::Millis;
namespace ease = engine::ease;

namespace {

constexpr double touchDownHeight = map::tileH / 3;
constexpr double pitchDegrees = 8;

} // namespace

// Gives the drawing depth for one frame. A building on the next tile in the heading takes
// precedence over the tile below, so the depth is right before the aeroplane reaches it. Outside
// the map the plain depth is used.
double LowFlightDepth::at(const City& city, engine::Point ground, double altitude, Direction heading) {
    const WorldPoint point{ground.x, ground.y};
    const double depth = depthKey(point);
    const TilePos tile = worldXYToGrid(point);
    if (!map::contains(tile))
        return depth;

    const TileStats& ahead = city.tileStats[step(tile, heading)];
    const bool meetsBuilding = ahead.isBuilding() && !ahead.isRunway();
    const TileStats& site = meetsBuilding ? ahead : city.tileStats[tile];
    // Over open ground the remembered building is forgotten. Over a building `meet` runs once per
    // tile, and its `minZ` then holds for the following frames on that tile.
    if (!site.isBuilding()) {
        *this = {};
    } else if (tile != lastBuildingTile) {
        if (meetsBuilding)
            lastMinZ.reset();
        meet(site, tile, depth, altitude, heading);
    }
    // `minZ` can only raise the depth, never lower it. It is remembered in `lastMinZ` only when it
    // took effect.
    if (!minZ || *minZ <= depth)
        return depth;
    lastMinZ = minZ;
    return *minZ;
}

// Chooses a depth one above the building to pass over or in front of it, or one below to pass
// behind: a `buildingZ` of 41.3 rounds up to 42 and gives 43 or 41. When the earlier building's
// depth was higher it is used instead, and cleared so that it serves once. An empty `lastMinZ`
// never compares greater.
void LowFlightDepth::meet(const TileStats& site, TilePos tile, double depth, double altitude,
                          Direction heading) {
    lastBuildingTile = tile;
    const double buildingZ = std::ceil(site.buildingZ());
    const bool isAbove = buildingZ <= depth || isBuildingATree(site.buildingId()) ||
                         site.buildingHeight() - altitude < map::tileH;
    const bool passesItsFront = isRising(heading) && (site.base.x == tile.x || site.base.y == tile.y);
    minZ = isAbove || passesItsFront ? buildingZ + 1 : buildingZ - 1;
    // Flying away from the viewer, its tail is still over the building before.
    if (!isRising(heading) && isAbove && !site.isRunway() && lastMinZ > minZ)
        minZ = std::exchange(lastMinZ, std::nullopt);
}

Aeroplane::Aeroplane(const TrafficStage& stage, const Runway& runway, Millis timeToSpawn)
    : Airframe(stage, runway.whichOne), claim(stage.city, runway), timeToSpawn(timeToSpawn) {
    beginCycle();
}

void Aeroplane::beginCycle() {
    cycle = planAirportCycle(claim.runway(), prepare());
    depth = {};
    // The wait applies to each cycle, so it also separates later visits, not just the first.
    scope.after(timeToSpawn, [this] { approach(); });
}

void Aeroplane::approach() {
    appearAt(cycle.start, headingOf(cycle.heading));
    // The trails fade over the last 2 seconds of the approach. A flight of 6 s waits 4 s first;
    // one of 1.5 s fades throughout, and the delay never turns negative.
    const Millis fade = std::min<Millis>(cycle.flightInTime, 2000ms);
    contrails.to(scope, fade).delay(cycle.flightInTime - fade).alpha(0).onComplete([this] {
        stopContrails();
    });
    movementTween(graphic, cycle.descent, cycle.flightInTime).onComplete([this] { descend(); });
}

void Aeroplane::descend() {
    flyLow();
    scaleTo(model.landingScale, cycle.timeToLand, ease::linear);
    pitchTo(1, cycle.timeToLand);
    // Touchdown still leaves the aeroplane a third of a tile height up; `rollOut` brings the
    // offset down to zero while it rolls.
    movementTween(aeroplane, {0, -touchDownHeight}, cycle.timeToLand);
    movementTween(graphic, cycle.touchDown, cycle.timeToLand).onComplete([this] { rollOut(); });
}

void Aeroplane::rollOut() {
    // The nose is level after two thirds of the taxi time: 2 s of 3 s.
    pitchTo(0, cycle.timeToTaxi / 1.5);
    movementTween(aeroplane, {}, cycle.timeToTaxi, ease::outQuint);
    movementTween(graphic, cycle.stand, cycle.timeToTaxi, ease::outSine).onComplete([this] { stand(); });
}

void Aeroplane::stand() {
    everyFrame();
    if (whichOne == RunwayKind::civil)
        stage.rewards.animateTransportationReward(claim.runway().tile, TransportKind::aeroplane);
    scope.after(stage.randomTime(3s, 10s), [this] { takeOff(); });
}

void Aeroplane::takeOff() {
    // Given up as the take-off run begins. The rest of the flight uses points already in `cycle`,
    // and by the time a new runway is sought this one can be a candidate again.
    claim.release();
    flyLow();
    pitchTo(1, cycle.timeToTaxi);
    movementTween(aeroplane, {0, -touchDownHeight}, cycle.timeToTaxi, ease::inQuart);
    movementTween(graphic, cycle.liftOff, cycle.timeToTaxi, ease::inSine).onComplete([this] { climb(); });
}

void Aeroplane::climb() {
    scaleTo(model.normalScale, cycle.timeToLand, ease::inSine);
    pitchTo(0, cycle.timeToLand);
    movementTween(aeroplane, {0, -cruiseHeight}, cycle.timeToLand);
    movementTween(graphic, cycle.climbed, cycle.timeToLand).onComplete([this] { depart(); });
}

void Aeroplane::depart() {
    everyFrame([this] { followZoom(); });
    stage.layers.planeDisplayGroup.insert(graphic);
    startContrails();
    contrails.to(3000ms).alpha(1);
    // Fading starts 5 seconds before the end of the flight: at 3 s of 8 s. The maximum with 0
    // covers flights shorter than that.
    graphic.to(scope, 1000ms)
        .delay(std::max<Millis>(cycle.flightOutTime - 5000ms, 0ms))
        .alpha(0)
        .onComplete([this] {
            stopContrails();
            everyFrame();
        });
    movementTween(graphic, cycle.end, cycle.flightOutTime).onComplete([this] { chooseNextRunway(); });
}

void Aeroplane::chooseNextRunway() {
    std::vector<Runway> vacant;
    // Only free runways of the aeroplane's own kind qualify, so it never changes between kinds.
    std::ranges::copy_if(stage.city.validRunways, std::back_inserter(vacant), [this](const Runway& runway) {
        return runway.whichOne == whichOne && !runway.inUse;
    });
    if (vacant.empty()) {
        if (whichOne != RunwayKind::aircraftCarrier)
            stage.log.print("no valid runway found");
        return removeFromWorld();
    }
    // The claim must come before the new cycle, which is planned from the claimed runway.
    claim.take(stage.random.pick(vacant));
    beginCycle();
}

void Aeroplane::flyLow() {
    everyFrame([this] {
        // The offset is negative when up, hence the minus sign for the altitude.
        placeAmongBuildings(graphic, depth.at(stage.city, graphic.position(), -aeroplane.y(), cycle.heading));
    });
}

// `share` is the part of the full 8 degrees: 1 lifts the nose, 0 levels it. The sign follows the
// direction on screen, because the same turn that raises a nose pointing left would lower one
// pointing right.
void Aeroplane::pitchTo(double share, Millis time) const {
    const double noseUp = worldStep(headingOf(cycle.heading)).x < 0 ? pitchDegrees : -pitchDegrees;
    for (const engine::Image& image : {plane, shadow})
        image.to(time).rotation(noseUp * share);
}

void Aeroplane::scaleTo(double scale, Millis time, engine::Easing easing) const {
    aeroplane.to(time).scale(scale).easing(easing);
    shadow.to(time).scale(scale).easing(easing);
}

} // namespace plotmere

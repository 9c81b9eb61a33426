/*
 * Works out flight paths as plain data; nothing moves here. In a plan of legs, each leg starts
 * where the one before it ended, so a route is closed when its offsets add up to nothing. An
 * airport's cycle is different: its points are all measured along one line through the stand.
 * Times are worked out from tiles, so the pace is the caller's choice except for helicopters,
 * which have a fixed one.
 */
#include "vehicles/air/flight_plans.hpp"

#include "engine/core/random.hpp"
#include "frame/core/limits.hpp"
#include "render/world/world_layers.hpp"

namespace plotmere {

using engine::Millis;
using engine::Point;

namespace {

// In tiles.
constexpr int mapSize = map::maxTilesX;
constexpr int approachDistance = 15;
constexpr int cycleMargin = 20;

// An airfield's aircraft climbs to this height over so many tiles.
constexpr double circuitHeight = 75;
constexpr int climbTiles = 6;

void addLeg(FlightPlan& plan, Heading heading, Point offset, Millis time) {
    plan.legs.push_back({(plan.legs.empty() ? plan.start : plan.legs.back().end) + offset, heading, time});
}

} // namespace

FlightPlan planFlyOver(Millis timeToFlyOneTile, engine::Random& random) {
    const Direction course = random.pick(directions);
    const int along = isRising(course) ? -approachDistance : mapSize + approachDistance;
    const int aside = random.between(10, mapSize - 10);
    FlightPlan plan{
        tileCentre(axisOf(course) == Axis::alongX ? TilePos{along, aside} : TilePos{aside, along})};

    const Axis sideways = across(axisOf(course));
    const Heading inwards = headingOf(aside < mapSize / 2 ? rising(sideways) : falling(sideways));
    const Heading straight = headingOf(course);
    // Two turns make a right angle, and one turn half of it. If two turns one way would point
    // towards the middle, a single turn that way leans towards it; otherwise the other way does.
    const Heading veering = turned(straight, turned(straight, 2) == inwards ? 1 : -1);

    const int legs = random.between(1, 3);
    const int tiles = (mapSize + 2 * approachDistance) / legs;
    for (int leg = 1; leg <= legs; ++leg) {
        const Heading heading = leg == 2 ? veering : straight;
        addLeg(plan, heading, worldStep(heading, tiles), timeToFlyOneTile * tiles * (leg == 2 ? 1.5 : 1));
    }
    return plan;
}

AirportCycle planAirportCycle(const Runway& runway, Millis timeToFlyOneTile) {
    const Direction heading = runway.orientation.value_or(falling(runway.axis));
    const TilePos stand = runway.tile.moved(runway.offsetX, runway.offsetY);
    const auto ahead = [&](double tiles) { return tileCentre(stand) + worldStep(headingOf(heading), tiles); };

    const int length = std::clamp(runway.length, 1, limits::maxRunwayLength);
    const int glide = approachDistance + length;
    const int fromLowEdge = coordinateOn(runway.axis, stand);
    // The way from the edge where the plane comes in to the stand, plus the margin. On a rising
    // heading with the stand at 30, behind is 30 + 20 = 50, and before is mapSize + 40 - 50, the
    // way to the other edge plus the same margin. With a runway length of 1, glide is 16, and
    // flying in takes 50 - 16 = 34 tiles.
    const int behind = (isRising(heading) ? fromLowEdge : mapSize - fromLowEdge) + cycleMargin;
    const int before = mapSize + 2 * cycleMargin - behind;
    // On a carrier, touchdown, stand and lift-off lie half a tile back along the heading; the
    // other points do not shift.
    const double deck = runway.whichOne == RunwayKind::aircraftCarrier ? -0.5 : 0;
    return {.heading = heading,
            .start = ahead(-behind),
            .descent = ahead(-glide),
            .touchDown = ahead(deck - length),
            .stand = ahead(deck),
            .liftOff = ahead(deck + length),
            .climbed = ahead(glide),
            .end = ahead(before),
            .flightInTime = timeToFlyOneTile * std::abs(behind - glide),
            .timeToLand = timeToFlyOneTile * approachDistance,
            .timeToTaxi = timeToFlyOneTile * length * (runway.whichOne == RunwayKind::civil ? 1.5 : 2),
            .flightOutTime = timeToFlyOneTile * std::abs(before - glide)};
}

// Closes for any turningTiles and either sense: 1 + 6 tiles lead out, the long leg half-way round
// flies 14 back, and the last 6 + 1 return to the stand, while the three turning legs before the
// long one cancel the three after it. Aircraft counts the first two legs as its take-off, so a leg
// added in front would have to be counted there too.
FlightPlan planCircuit(TilePos stand, Axis runway, int turningTiles, Millis timePerTile, int sense) {
    FlightPlan plan{tileCentre(stand)};
    Heading heading = headingOf(falling(runway));
    const auto fly = [&](int tiles, double height) {
        addLeg(plan, heading, worldStep(heading, tiles), timePerTile * tiles * (isDiagonal(heading) ? 2 : 1));
        plan.legs.back().height = height;
    };
    const auto roll = [&](double height, engine::Easing easing) {
        fly(1, height);
        plan.legs.back().time *= 2;
        plan.legs.back().easing = easing;
    };

    roll(circuitHeight / 10, engine::ease::inSine);
    fly(climbTiles, circuitHeight);
    for (int turn = 1; turn < headingCount; ++turn) {
        heading = turned(heading, sense);
        fly(turn == headingCount / 2 ? 2 * (climbTiles + 1) : turningTiles, circuitHeight);
    }
    heading = turned(heading, sense);
    fly(climbTiles, 0);
    roll(0, engine::ease::outSine);
    return plan;
}

// The second round flies every outbound leg turned by half a circle, in the same order and not in
// reverse; opposite legs cancel whatever their order. A diagonal leg steps half its tiles in the
// full time: 7 tiles become a step of 3.5 that takes 14 s.
FlightPlan planHelicopterFlight(Point pad, Heading startDirection, engine::Random& random) {
    constexpr Millis timeToFlyOneTile = 2000ms;
    std::vector<std::pair<Heading, int>> outbound(random.between(4, 8));
    Heading heading = startDirection;
    for (auto& leg : outbound) {
        leg = {heading, random.between(6, 8)};
        heading = turned(heading, random.between(0, 1) == 0 ? -1 : 1);
    }

    FlightPlan plan{pad};
    for (int turn : {0, headingCount / 2})
        for (const auto& [course, tiles] : outbound) {
            const Heading way = turned(course, turn);
            addLeg(plan, way, worldStep(way, isDiagonal(way) ? tiles / 2.0 : tiles),
                   timeToFlyOneTile * tiles);
        }
    return plan;
}

} // namespace plotmere

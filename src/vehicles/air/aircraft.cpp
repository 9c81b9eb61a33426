/*
 * Flies a light aircraft round its airfield again and again: it waits on its stand, flies a newly
 * planned circuit leg by leg, and waits again. Each leg's tween starts the next when it completes,
 * and the last leg ends on the stand, so the cycle closes without a jump.
 */
#include "vehicles/air/aircraft.hpp"

namespace plotmere {

namespace {

// From the ground to the middle of the picture.
constexpr engine::Point undercarriage{0, -4};
// Rolling out and climbing.
constexpr std::size_t takeOffLegs = 2;

} // namespace

Aircraft::Aircraft(const TrafficStage& stage, const Runway& airfield, engine::Millis timeToSpawn)
    : LocalFlier(stage, airfield.tile,
                 vehicleLook(stage.sheets, "aircraft" + std::to_string(stage.random.between(1, 2)), 0.3),
                 {.homeReach = 55, .depthStep = map::tileH / 8, .hasSoftShadow = true}),
      claim(stage.city, airfield),
      timeToSpawn(timeToSpawn) {
    face(headingOf(falling(airfield.axis)));
    graphic.setPosition(tileCentre(stand()) + undercarriage).setAlpha(0).to(500ms).alpha(1);
    shadow.setPosition(tileCentre(stand())).setAlpha(0).to(500ms).alpha(shadowAlpha);
    waitOnStand();
}

void Aircraft::waitOnStand() {
    everyFrame();
    park();
    // The same delay comes before every circuit, not just the first.
    scope.after(timeToSpawn, [this] { beginCircuit(); });
}

void Aircraft::beginCircuit() {
    const int turningTiles = stage.random.between(4, 6);
    const engine::Millis timePerTile = stage.randomTime(1200ms, 1600ms);
    plan = planCircuit(stand(), claim.runway().axis, turningTiles, timePerTile, stage.oneIn(2) ? -1 : 1);
    startOrdering();
    flyLeg(0);
}

void Aircraft::flyLeg(std::size_t leg) {
    if (leg == plan.legs.size())
        return waitOnStand();
    const FlightLeg& next = plan.legs[leg];
    takingOff = leg < takeOffLegs;
    face(next.heading);
    movementTween(shadow, next.end, next.time, next.easing);
    // Up is negative: at the end of the climb, with a height of 75, the picture is 4 + 75 = 79
    // above its shadow. Both tweens share their time and easing, so the shadow stays directly
    // beneath.
    movementTween(graphic, next.end + undercarriage - engine::Point{0, next.height}, next.time, next.easing)
        .onComplete([this, leg] { flyLeg(leg + 1); });
}

} // namespace plotmere

/*
 * Takes a helicopter from its pad through a round trip and back, then waits and starts over.
 * Control passes from rise() to one flyLeg() for each leg of the plan and on to land(), each begun
 * when the tween before it completes. The picture first climbs straight up, and then keeps one
 * height above its shadow all the way. Two tables fit it to its port: one is indexed by the kind
 * of helicopter, the other searched by the building's name.
 */
#include "vehicles/air/helicopter.hpp"

#include "vehicles/traffic_counts.hpp"

namespace plotmere {

using engine::Millis;
using engine::Point;

namespace {

struct Model {
    std::string_view picture;
    double scale;
    Point rotorOffset;
    double rotorScale;
    Millis shortestWait, longestWait;
};

// The kind is the index, so the rows must keep the order of its values.
const Model& modelAt(const Port& port) {
    static constexpr auto models = std::to_array<Model>({
        {"helicopter", 0.3, {0, -8.5}, 0.75, 10s, 60s},
        {"helicopter1", 0.4, {-1, -5}, 0.95, 50s, 300s},
        {"attackhelicopter", 0.4, {0, -8.5}, 0.75, 10s, 60s},
    });
    return models[static_cast<std::size_t>(helicopterKindOf(port.building->name).value())];
}

// From the centre of the building's base tile. Mirrored, the helicopter faces the other of south and east.
struct Pad {
    std::string_view building;
    Point offset;
    double mirroredX;
    bool facesEast;
};

// A building that has a helicopter kind needs a row here, which the constructor asserts. On s188
// the helicopter stands at x = 20 and faces east; mirrored, it stands at -18 and faces south, at
// the same y.
constexpr auto pads = std::to_array<Pad>({
    {"s188", {20, -179}, -18, true},
    {"s504", {0, -185}, 0, true},
    {"s205", {23, -588}, -21, true},
    {"pr19", {23, -588}, -21, true},
    {"s217", {3, -230}, -1, false},
    {"i115", {-95, -75}, 95, false},
    {"c42", {0, -18}, 0, false},
    {"m32", {0, -2}, 0, false},
});

constexpr Point flightHeight{0, -75};
constexpr Millis liftTime = 5000ms;

} // namespace

Helicopter::Helicopter(const TrafficStage& stage, const Port& home)
    : LocalFlier(stage, home.tile, vehicleLook(stage.sheets, modelAt(home).picture, modelAt(home).scale),
                 {.homeReach = 31, .depthStep = map::tileH / 4, .hasSoftShadow = false}),
      home(home) {
    const auto row = std::ranges::find(pads, home.building->name, &Pad::building);
    assert(row != pads.end());
    pad = tileCentre(home.tile) + Point{home.mirrored ? row->mirroredX : row->offset.x, row->offset.y};
    startDirection = headingOf(row->facesEast != home.mirrored ? Direction::east : Direction::south);

    if (stage.hasFrameRate(15))
        addRotor();
    graphic.setPosition(pad);
    // Hidden while the helicopter stands; rise() fades it in and land() hides it again.
    shadow.setPosition(pad).setAlpha(0);
    face(startDirection);
    park();
    // Only this first wait is the same for every model. Later ones come from the model's own
    // range, such as 50 to 300 s for helicopter1.
    scope.after(stage.randomTime(10s, 30s), [this] { rise(); });
}

void Helicopter::addRotor() const {
    const engine::Sheet sheet =
        graphic.display().textures().gridSheet("images/assets/animations/helicopter.png", 100, 50, 8);
    // A child of graphic, so it moves with the helicopter and needs no tweens of its own.
    graphic.addSprite(sheet, {{.name = "blades", .frames = engine::frameRange(1, 7), .time = 150ms}})
        .setPosition(modelAt(home).rotorOffset)
        .setScale(modelAt(home).rotorScale)
        .play();
}

void Helicopter::rise() {
    plan = planHelicopterFlight(pad, startDirection, stage.random);
    // A pad on a roof lies far up the screen, which must not count as being far behind its own building.
    takingOff = true;
    startOrdering();
    shadow.to(250ms).alpha(shadowAlpha);
    movementTween(graphic, pad + flightHeight, liftTime, engine::ease::inSine).onComplete([this] {
        flyLeg(0);
    });
}

void Helicopter::flyLeg(std::size_t leg) {
    if (leg == plan.legs.size())
        return land();
    const FlightLeg& next = plan.legs[leg];
    takingOff = false;
    face(next.heading);
    movementTween(shadow, next.end, next.time);
    movementTween(graphic, next.end + flightHeight, next.time).onComplete([this, leg] { flyLeg(leg + 1); });
}

void Helicopter::land() {
    everyFrame();
    park();
    shadow.setAlpha(0);
    // The last leg may have left it on another heading, so it turns back before it sinks. The next
    // wait counts from touchdown, not from here.
    face(startDirection);
    movementTween(graphic, pad, liftTime, engine::ease::inOutSine).onComplete([this] {
        const Model& model = modelAt(home);
        scope.after(stage.randomTime(model.shortestWait, model.longestWait), [this] { rise(); });
    });
}

} // namespace plotmere

/*
 * Draws the big planes, and flies the airliners that only pass over. A flight begins with
 * prepare(), which chooses the look, and appearAt(), which resets what the last flight left behind
 * and fades the plane in; face() then turns it for its legs. The ground position is in the outer
 * group and the altitude in the inner one, so moving the outer one carries plane, contrails and
 * shadow together.
 */
#include "vehicles/air/airframe.hpp"

namespace plotmere {

using engine::Point;

namespace {

constexpr int liveries = 6;

// An airliner's two engines, by heading.
constexpr std::array<std::array<Point, 2>, headingCount> engines{{
    {{{8, -7}, {-21, 9}}},
    {{{15, 4}, {-15, 4}}},
    {{{-8, -7}, {21, 9}}},
    {{{-4, -6}, {-4, 14}}},
    {{{20, -3}, {-6, 15}}},
    {{{15, 10}, {-15, 10}}},
    {{{-20, -3}, {6, 15}}},
    {{{8, -10}, {0, 16}}},
}};

} // namespace

const Airframe::Model& Airframe::modelOf(RunwayKind kind) {
    static constexpr Model airliner{"plane", "contrail", 2, 0.6, 0.45, 600ms, 800ms};
    static constexpr Model fighter{"f22", "contrailmilitary", 1, 0.75, 0.6, 350ms, 450ms};
    static constexpr Model carrierJet{"f35", "contrail", 2, 0.55, 0.4, 350ms, 450ms};
    return kind == RunwayKind::civil ? airliner : kind == RunwayKind::military ? fighter : carrierJet;
}

Airframe::Airframe(const TrafficStage& stage, RunwayKind kind)
    : FreeMover(stage),
      whichOne(kind),
      model(modelOf(kind)),
      graphic(own(stage.layers.planeDisplayGroup.addGroup().setAlpha(0))),
      shadow(addShadow(graphic, {}, true)),
      aeroplane(graphic.addGroup()),
      contrails(aeroplane.addGroup()),
      plane(aeroplane.addImage(engine::Picture{})) {
    for (int i = 0; i < model.contrailCount; ++i) {
        // Made stopped, because the airframe is still invisible; appearAt() starts the trails.
        const engine::Emitter emitter =
            trails.emplace_back(contrails, model.contrail, stage.layers.masterDisplayGroup).emitter.stop();
        if (stage.gameStats.isNight)
            emitter.adjust([](engine::ParticleSettings& particles) {
                particles.startColor = engine::Colour::grey(0.25, particles.startColor.a);
            });
    }
}

// Has to come before appearAt() and face(), which read the look chosen here. An airliner's picture
// becomes, say, plane4, and its time for a tile 600 to 800 ms.
engine::Millis Airframe::prepare() {
    const std::string livery =
        whichOne == RunwayKind::civil ? std::to_string(stage.random.between(1, liveries)) : "";
    look = vehicleLook(stage.sheets, std::string(model.picture) + livery, model.normalScale);
    return stage.randomTime(model.fastest, model.slowest);
}

void Airframe::appearAt(Point start, Heading heading) {
    // Comes before the new fade, which it would otherwise cancel along with the old tweens.
    graphic.cancelTweens();
    graphic.setPosition(start).setAlpha(0).to(5000ms).alpha(1);
    shadow.setScale(look.scale).setRotation(0);
    aeroplane.setScale(look.scale).setY(-cruiseHeight);
    plane.setRotation(0);
    face(heading);
    contrails.cancelTweens();
    contrails.setAlpha(1);
    startContrails();
    everyFrame([this] { followZoom(); });
}

// Headings count from 1, so for a jet 1, 3, 5 and 7 give the frames 1, 2, 3 and 4. An airliner's
// two contrails move to the engines in the table's row for the heading; a jet's are not moved
// here.
void Airframe::face(Heading heading) const {
    const bool isAirliner = whichOne == RunwayKind::civil;
    // Jets fly only along the grid, and have a frame for each of those four headings.
    const engine::Picture& picture = look.frame(isAirliner ? heading : (heading + 1) / 2);
    plane.show(picture);
    shadow.show(picture);
    for (std::size_t i = 0; isAirliner && i < trails.size(); ++i)
        trails[i].emitter.setPosition(engines[heading - 1][i]);
}

void Airframe::startContrails() {
    followZoom();
    for (const Trail& trail : trails)
        trail.emitter.start();
}

void Airframe::stopContrails() const {
    for (const Trail& trail : trails)
        trail.emitter.stop();
}

void Airframe::followZoom() {
    for (Trail& trail : trails)
        trail.followZoom(stage.layers.zoom());
}

FlyOver::FlyOver(const TrafficStage& stage) : Airframe(stage, RunwayKind::civil) {
    beginPass();
}

void FlyOver::beginPass() {
    // prepare() runs as an argument, so the look is there before appearAt() needs it. The plan has
    // at least one leg, so there is a front to read.
    plan = planFlyOver(prepare(), stage.random);
    appearAt(plan.start, plan.legs.front().heading);
    flyLeg(0);
}

void FlyOver::flyLeg(std::size_t leg) {
    if (leg == plan.legs.size()) {
        stopContrails();
        // The next pass begins only when the plane has faded out, so its jump to a new start is
        // not seen.
        graphic.to(scope, 2000ms).alpha(0).onComplete([this] { beginPass(); });
        return;
    }
    face(plan.legs[leg].heading);
    movementTween(graphic, plan.legs[leg].end, plan.legs[leg].time).onComplete([this, leg] {
        flyLeg(leg + 1);
    });
}

} // namespace plotmere

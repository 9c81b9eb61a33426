/*
 * Sends a balloon once across the map and pays for a tap on it. The constructor starts two
 * independent strands: the crossing, which ends by removing the balloon, and a flare of stronger
 * colour that keeps rescheduling itself. A tap stops neither, so a collected balloon flies on but
 * pays nothing more.
 */
#include "vehicles/air/hot_air_balloon.hpp"

#include "engine/input/events.hpp"
#include "frame/core/language.hpp"
#include "frame/ui/sfx.hpp"
#include "render/pictures/emitters.hpp"

namespace plotmere {

using engine::Millis;
using engine::Point;

namespace {

constexpr int gold = 1;
constexpr double scale = 0.5;
// In the group's own units: at a scale of 0.5 the picture floats 87.5 above its ground point, as
// the layer measures it. collect() multiplies by the scale because its effect goes straight into
// the layer.
constexpr Point aboveGround{0, -175};
// Tiles beyond the map's edge at which it comes and goes.
constexpr int margin = 5;
constexpr Millis fadeTime = 1000ms;

} // namespace

HotAirBalloon::HotAirBalloon(const TrafficStage& stage, BalloonRewards* const& rewards,
                             const Language& language, Sfx& sfx)
    : FreeMover(stage),
      rewards(rewards),
      language(language),
      sfx(sfx),
      graphic(own(stage.layers.balloonDisplayGroup.addGroup().setScale(scale))) {
    if (!stage.gameStats.isNight)
        graphic.addCircle({}, 35).setFill(engine::black.withAlpha(shadowAlpha)).setYScale(0.5);
    image = graphic.addImage(stage.sheets.frame(WorldSheet::vehicles, "balloon3")).setPosition(aboveGround);
    image.onTouch(scope, [this](const engine::TouchEvent& touch) {
        // Only the end of a touch collects; its earlier phases do not use up the payment.
        return touch.phase == engine::TouchPhase::ended && collect();
    });
    cross();
    flareAfter(stage.random.between(20, 30));
}

void HotAirBalloon::cross() {
    const Direction course = stage.random.pick(directions);
    const auto beyond = [&](Direction side) {
        const int along = isRising(side) ? map::maxTilesX + margin : -margin;
        const int aside = stage.random.between(1, map::maxTilesY);
        return axisOf(side) == Axis::alongX ? TilePos{along, aside} : TilePos{aside, along};
    };
    // The start lies beyond the side opposite the course: on a rising course the balloon goes from
    // -5 to the map's size + 5. Each side draws its own place along the edge, so the path is
    // usually slanted.
    const TilePos start = beyond(opposite(course));
    const Point end = tileCentre(beyond(course)) - Point{0, 200};
    const Millis time = std::chrono::seconds(stage.random.between(300, 400));
    stage.log.print("new balloon at {},{}", start.x, start.y);

    graphic.setPosition(tileCentre(start)).setAlpha(0).to(fadeTime).alpha(1).tag("balloon");
    // Waits until the last second of the crossing, so that the balloon has just faded out when it
    // is removed.
    graphic.to(fadeTime).delay(time - fadeTime).alpha(0).tag("balloon");
    movementTween(graphic, end, time).onComplete([this] { removeFromWorld(); });
}

void HotAirBalloon::flareAfter(int frames) {
    scope.after(engine::stepTime * frames, [this] {
        image.setEffect(engine::effects::saturate(2.5));
        scope.after(stage.randomTime(50ms, 250ms), [this] {
            image.clearEffect();
            flareAfter(stage.random.between(5, 30));
        });
    });
}

bool HotAirBalloon::collect() {
    // The flag is cleared as it is read, so a second tap leaves here before anything is counted or
    // paid.
    if (!std::exchange(isActive, false))
        return false;
    ++stage.gameStats.collectFromBalloon;
    stage.gameStats.addGold(gold);
    rewards->flyGold(gold);
    rewards->addMessage(language.translate("you have been credited <> gold", gold), 1000ms);
    own(addEffect(stage.layers.balloonDisplayGroup, "balloonhit", graphic.position() + aboveGround * scale))
        .setScale(3, 1);
    sfx.play(SoundEffect::collect);
    rewards->resetTouch();
    return true;
}

} // namespace plotmere

/*
 * Runs one episode of rain, snow or storm at a time on its own layer. `start` drops what an
 * earlier episode left pending, fades the layer in and sets the timer that calls `stop`; a storm
 * also starts a chain of lightning strikes. The timers and the slow fades belong to `episode`, so
 * cancelling it breaks the chain as well. `gameStats.raining` is true meanwhile, even for snow.
 */
#include "render/ambient/weather.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "frame/ui/sfx.hpp"
#include "render/pictures/emitters.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {

namespace {

using engine::Blend;
using engine::Bounds;
using engine::Millis;
namespace ease = engine::ease;

constexpr Millis fade = 1000ms;

/// Large enough for any shape that the window is given meanwhile.
engine::Node addCover(const engine::Group& layer, engine::Colour colour) {
    constexpr double side = 10'000;
    return layer.addRect(layer.display().visibleArea().centre(), {side, side}).setFill(colour).setAlpha(0);
}

} // namespace

Weather::Weather(engine::Group weatherDisplayGroup, Sfx& sfx, GameStats& gameStats, engine::Random& random)
    : layer(weatherDisplayGroup),
      sfx(sfx),
      gameStats(gameStats),
      random(random),
      darkness(addCover(layer, engine::black)),
      flash(addCover(layer, engine::white).setBlend(Blend::add)),
      lightning(
          layer.addImage("images/lightningstrike.png").setAnchor(0.5, 0).setBlend(Blend::add).setAlpha(0)),
      episode(layer.display().scheduler()) {}

void Weather::start(WeatherKind kind) {
    // The old stop timer would cut the new episode short: started at 0 s and again at 40 s, it
    // would end at 60 s, after only 20.
    episode.cancelAll();
    emitter.remove();
    gameStats.raining = true;
    layer.setAlpha(0).to(episode, fade).alpha(1);
    episode.after(60s, [this] { stop(); });

    if (kind == WeatherKind::snow)
        return addPrecipitation(fmt::format("snow{}", random.between(1, 5)));

    sfx.startRain();
    const bool isStorm = kind == WeatherKind::thunderstorm || random.between(1, 5) == 1;
    darkness.to(episode, fade).alpha(isStorm ? 0.25 : 0.1);
    addPrecipitation(fmt::format("rain{}", isStorm ? random.between(7, 10) : random.between(1, 6)));
    if (isStorm)
        episode.after(2000ms, [this] { lightningCycle(); });
}

void Weather::stop() {
    // Comes first, because the fades below run on the same scope and would be cancelled with it.
    episode.cancelAll();
    gameStats.raining = false;
    darkness.to(episode, fade).alpha(0);
    layer.to(episode, fade).alpha(0);
    killEmitter(emitter.stop(), 10s);
}

void Weather::addPrecipitation(const std::string& effect) {
    constexpr double beyondEdge = 50;
    const Bounds screen = layer.display().visibleArea();
    emitter = addEffect(layer, effect, {screen.centre().x, screen.yMin - beyondEdge});
    emitter.adjust([&](engine::ParticleSettings& particles) {
        // On a screen 1000 wide this is 550, so particles start from 50 beyond one edge to 50
        // beyond the other.
        particles.sourcePositionVariance.x = screen.width() / 2 + beyondEdge;
        if (gameStats.isNight)
            particles.startColor = particles.startColor.scaled(0.5).withAlpha(particles.startColor.a / 2);
    });
}

// Schedules itself until `episode` is cancelled. First called 2 s into the minute and then every 4
// to 8 s, it runs 8 to 15 times in a full storm.
void Weather::lightningCycle() {
    strike(between(100, 200));
    if (random.between(1, 2) == 1) {
        const Millis pause = 2 * between(100, 200);
        episode.after(pause + between(0, 300), [this] { strike(between(50, 100)); });
    }
    episode.after(between(4000, 8000), [this] { lightningCycle(); });
}

void Weather::strike(Millis flashTime) {
    const Bounds screen = layer.display().visibleArea();
    const engine::Point top{random.uniform(screen.xMin + 100, screen.xMax - 100),
                            screen.yMin - random.between(10, 200)};
    const double side = random.between(1, 2) == 1 ? -1 : 1;
    lightning.setPosition(top).setSize({lightning.width(), screen.height()});
    lightning.setXScale(side * random.between(6, 10) / 10);
    // The divisor is 10.0 because whole numbers would leave only 0 or 1.
    lightning.setYScale(random.between(8, 12) / 10.0);
    lightning.setRotation(random.between(-10, 10));

    const Millis boltTime = between(100, 200);
    // These tweens are not on `episode`, so `stop` does not break off a strike. A bolt time of 150
    // ms has the bolt gone after 300.
    lightning.to(boltTime).alpha(1).easing(ease::inQuad);
    lightning.to(boltTime).delay(boltTime).alpha(0);
    flash.to(flashTime).alpha(0.3).easing(ease::inQuad);
    flash.to(2 * flashTime).delay(flashTime).alpha(0).easing(ease::outQuad);
    sfx.play(SoundEffect::thunder);
}

Millis Weather::between(int low, int high) {
    return Millis(random.between(low, high));
}

} // namespace plotmere

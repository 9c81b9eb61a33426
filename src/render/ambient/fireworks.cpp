#include "render/ambient/fireworks.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "frame/ui/sfx.hpp"
#include "render/pictures/emitters.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

Fireworks::Fireworks(engine::Group layer, Sfx& sfx, const GameStats& gameStats, engine::Random& random)
    : layer(layer), sfx(sfx), gameStats(gameStats), random(random), scope(layer.display().scheduler()) {}

void Fireworks::addFireworks(int count) {
    if (gameStats.firstLoad)
        return;
    for (int i = 1; i <= count; ++i)
        scope.after((i - 1) * 300ms, [this, i] {
            burst();
            if (i % 2 == 0)
                sfx.play(SoundEffect::firework);
        });
}

// The far bounds are the screen's width and height rather than its far edges, so on a screen wider than the
// content a rocket may burst a little beyond the right margin.
void Fireworks::burst() {
    constexpr int margin = 150;
    const engine::Bounds screen = layer.display().visibleArea();
    const auto within = [this](double origin, double extent) {
        return random.between(static_cast<int>(origin) + margin, static_cast<int>(extent) - margin);
    };
    const engine::Point place{static_cast<double>(within(screen.xMin, screen.width())),
                              static_cast<double>(within(screen.yMin, screen.height()))};
    layer.toFront();
    const engine::Emitter sparks =
        addEffect(layer, "firework", place).adjust([this](engine::ParticleSettings& particles) {
            particles.startColor = engine::white.withAlpha(particles.startColor.a);
            particles.speed = random.between(100, 200);
            particles.duration = random.between(2, 5) / 10.0;
        });
    killEmitter(sparks, 4000ms);
}

} // namespace plotmere

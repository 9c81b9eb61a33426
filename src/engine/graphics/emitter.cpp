/*
 * Simulates particles lazily: painting first brings the simulation up to the present in steps,
 * then draws what is still alive. An Emitter is a handle whose methods look up the ParticleSystem
 * behind the node, and change nothing or return defaults when there is none. Time is the display's
 * clock less the pauses, so starting and stopping only set time marks that emitsAt compares.
 * Particles live in the emitter's own coordinates or, with a trail group, in that group's, and
 * paint works out the change between the two.
 */
#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/particle_files.hpp"

namespace engine {
namespace {

// Figures drawn at birth are kept here, so a later change of settings leaves them alone. Gravity,
// the radial mode, the picture and the blend are not copied: they are read from the settings at
// each step or draw.
struct Particle {
    /// Where the emitter stood at its birth.
    Point home;
    Point position;
    Point velocity;
    double age = 0;
    double lifespan;
    double radialAcceleration, tangentialAcceleration;
    double angle, turnRate, startRadius, endRadius;
    double startSize, endSize, startRotation, endRotation;
    Colour startColour, endColour;
};

Point heading(double degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

/// Simulated only when it is drawn, by catching up with the clock.
class ParticleSystem final : public Content {
public:
    ParticleSystem(Display& display, ParticleSettings settings)
        : settings(std::move(settings)), display(display), random(display.particleFiles().nextSeed()) {
        start();
    }

    std::optional<Bounds> bounds(const NodeRecord&) override { return std::nullopt; }

    void paint(Painter& painter, NodeRecord& node, const Placement& placement) override {
        // The reach is measured around the emitter, which says nothing about particles left behind
        // in a trail group, so those are tested one by one in draw. Returning here also skips the
        // simulation; the lost time is made up at a later paint.
        if (!settings.texture ||
            (!trailGroup && !painter.sees(reach(placement, painter.pixelsPerPoint()), placement)))
            return;
        const Affine toSpace = spaceOf(node);
        const auto fromSpace = toSpace.inverse();
        if (!fromSpace)
            return;
        catchUp(toSpace);
        // Read from the right: from the particles' space back to the emitter's, then on to the
        // target. Without a trail group the first part is the identity.
        const Affine toTarget = placement.toTarget * *fromSpace;
        for (const Particle& particle : particles)
            draw(painter, particle, toTarget(particle.position), placement);
    }

    // A paused emitter that was not stopped just resumes with its old `emitFrom`. One that is
    // already emitting is left alone, so a second call does not restart its duration. `goesOn`
    // must be read before endPause clears `pausedAt`.
    void start() {
        const bool goesOn = pausedAt && !stoppedAt;
        endPause();
        if (!goesOn && !isEmitting()) {
            emitFrom = now();
            stoppedAt.reset();
        }
    }

    void pause() {
        if (!pausedAt)
            pausedAt = display.scheduler().now();
    }

    // Ending the pause first lets the clock run again, so that living particles can age and die. A
    // repeated stop keeps the first time.
    void stop() {
        endPause();
        stoppedAt = stoppedAt.value_or(now());
    }

    bool isEmitting() const { return !pausedAt && emitsAt(now()); }

    ParticleSettings settings;
    Node trailGroup;

private:
    // Paused at 5000 ms and resumed at 8000 ms, the emitter loses 3000 ms, so its own time goes on
    // from 5 s without a jump. When not paused, this adds zero.
    void endPause() {
        timeLost += display.scheduler().now() - pausedAt.value_or(display.scheduler().now());
        pausedAt.reset();
    }

    /// The emitter's own time in seconds, which stands still during a pause.
    double now() const { return (pausedAt.value_or(display.scheduler().now()) - timeLost) / 1s; }

    bool emitsAt(double time) const {
        return emitFrom && time >= *emitFrom && (!stoppedAt || time < *stoppedAt) &&
               (settings.duration < 0 || time < *emitFrom + settings.duration);
    }

    double longestLife() const {
        return settings.particleLifespan + std::abs(settings.particleLifespanVariance);
    }

    /// From the emitter's coordinates to those in which its particles live.
    Affine spaceOf(const NodeRecord& node) const {
        if (!trailGroup)
            return {};
        const SceneGraph& graph = display.sceneGraph();
        // The way leads up from the emitter to the root and down into the group. A group whose
        // transform cannot be inverted counts as the identity.
        return graph.toRoot(*trailGroup.record()).inverse().value_or(Affine{}) * graph.toRoot(node);
    }

    /// The pixels that a particle could get to.
    Bounds reach(const Placement& placement, double pixelsPerPoint) const {
        const ParticleSettings& s = settings;
        const double life = longestLife();
        const double acceleration =
            s.gravity.length() + std::abs(s.radialAcceleration) + std::abs(s.tangentialAcceleration);
        // Distance is speed times life plus half the acceleration times life squared. With speed
        // 100, acceleration 50 and life 2 that is (100 + 50) * 2 = 300, which makes a box 600 wide
        // around the emitter.
        const double way = s.sourcePositionVariance.length() +
                           (std::abs(s.speed) + s.speedVariance + acceleration * life / 2) * life +
                           std::max(s.maxRadius + s.maxRadiusVariance, s.minRadius + s.minRadiusVariance);
        const Bounds flight = placement.toTarget(Bounds::around({}, {2 * way, 2 * way}));
        const double size = 2 * std::max(s.startParticleSize, s.finishParticleSize) * pixelsPerPoint;
        return Bounds::around(flight.centre(), {flight.width() + size, flight.height() + size});
    }

    void catchUp(const Affine& toSpace) {
        const double end = now();
        // Whatever was alive at `simulatedTo` has died by now, so only the last lifetime needs
        // simulating. With a longest life of 2 s and 10 s unseen, the first 8 s are skipped.
        if (end - simulatedTo > longestLife()) {
            particles.clear();
            simulatedTo = end - longestLife();
        }
        // A long way is made up in larger steps.
        const double gap = end - simulatedTo;
        // A gap too short for one step gives 0 steps and leaves `simulatedTo` where it is, so the
        // time is carried over to the next paint. A gap of 5 s takes at most 60 steps, each of
        // 1/12 s or more.
        const int steps = static_cast<int>(std::clamp(std::round(gap * stepsPerSecond), 0.0, 60.0));
        const Point from = lastOrigin.value_or(toSpace.origin);
        for (int step = 1; step <= steps; ++step) {
            Affine onTheWay = toSpace;
            // Spreads births along the emitter's path instead of bunching them at its end: over 4
            // steps from x 0 to 40 they start at 10, 20, 30 and 40. Turn and scale are those of
            // the end.
            onTheWay.origin = from + (toSpace.origin - from) * (static_cast<double>(step) / steps);
            advance(gap / steps, onTheWay);
        }
        lastOrigin = toSpace.origin;
    }

    void advance(double seconds, const Affine& toSpace) {
        // The tiny addition lets a step count as emitting when rounding puts its start just before
        // `emitFrom`. The rate fills `maxParticles` within one lifespan: 100 particles of 2 s make
        // 50 births a second. Fractions stay in `birthsDue` for the next step.
        if (emitsAt(simulatedTo + 1e-9) && settings.particleLifespan > 0)
            birthsDue += seconds * settings.maxParticles / settings.particleLifespan;
        // A birth is used up even when there is no room for it, so a full system does not save up
        // births and burst later.
        for (; birthsDue >= 1; --birthsDue)
            if (std::ssize(particles) < settings.maxParticles)
                particles.push_back(born(toSpace));
        for (Particle& particle : particles)
            move(particle, seconds, toSpace);
        // Removing the dead after each step keeps age below lifespan for the rest, so the lifespan
        // is above zero when draw divides by it.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
        simulatedTo += seconds;
    }

    Particle born(const Affine& toSpace) {
        const auto vary = [this](double value, double variance) {
            return value + variance * random.uniform(-1, 1);
        };
        const auto varyColour = [&](Colour colour, Colour variance) {
            return Colour{vary(colour.r, variance.r), vary(colour.g, variance.g), vary(colour.b, variance.b),
                          vary(colour.a, variance.a)}
                .clamped();
        };
        const ParticleSettings& s = settings;
        // Drawn ahead of the rest because the velocity and the radial mode share it. The
        // initialisers below run in order and take random numbers as they go, so reordering the
        // fields changes what a given seed produces.
        const double angle = vary(s.angle, s.angleVariance);
        return {.home = toSpace.origin,
                .position =
                    toSpace(Point{vary(0, s.sourcePositionVariance.x), vary(0, s.sourcePositionVariance.y)}),
                .velocity = toSpace.turn(heading(angle) * vary(s.speed, s.speedVariance)),
                .lifespan = vary(s.particleLifespan, s.particleLifespanVariance),
                .radialAcceleration = vary(s.radialAcceleration, s.radialAccelVariance),
                .tangentialAcceleration = vary(s.tangentialAcceleration, s.tangentialAccelVariance),
                .angle = angle,
                .turnRate = vary(s.rotatePerSecond, s.rotatePerSecondVariance),
                .startRadius = vary(s.maxRadius, s.maxRadiusVariance),
                .endRadius = vary(s.minRadius, s.minRadiusVariance),
                .startSize = std::max(vary(s.startParticleSize, s.startParticleSizeVariance), 0.0),
                .endSize = std::max(vary(s.finishParticleSize, s.finishParticleSizeVariance), 0.0),
                .startRotation = vary(s.rotationStart, s.rotationStartVariance),
                .endRotation = vary(s.rotationEnd, s.rotationEndVariance),
                .startColour = varyColour(s.startColor, s.startColorVariance),
                .endColour = varyColour(s.finishColor, s.finishColorVariance)};
    }

    void move(Particle& particle, double seconds, const Affine& toSpace) const {
        particle.age += seconds;
        // Comes before the division by the lifespan, which a large variance can make zero or
        // negative.
        if (particle.age >= particle.lifespan)
            return;
        if (settings.isRadial) {
            const double radius =
                std::lerp(particle.startRadius, particle.endRadius, particle.age / particle.lifespan);
            // The position follows from the age alone, not from the last position, so the size of
            // the steps does not affect the circle.
            particle.position =
                particle.home +
                toSpace.turn(heading(particle.angle + particle.turnRate * particle.age) * radius);
            return;
        }
        Point acceleration = toSpace.turn(settings.gravity);
        if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
            const Point away = particle.position - particle.home;
            // A particle still at its home has no outward direction; the lower limit avoids
            // dividing by zero and yields a zero vector.
            const Point outwards = away * (1 / std::max(away.length(), 1e-6));
            acceleration = acceleration + outwards * particle.radialAcceleration +
                           Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        }
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, acceleration 100 over 0.1 s gives speed 10 and a move of 1.
        particle.velocity = particle.velocity + acceleration * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }

    void draw(Painter& painter, const Particle& particle, Point centre, const Placement& placement) const {
        const double share = particle.age / particle.lifespan;
        const auto reached = [share](double start, double end) { return start + (end - start) * share; };
        const double size = reached(particle.startSize, particle.endSize) * painter.pixelsPerPoint();
        // A square turned by 45 degrees spans about 1.414 times its side, which 1.5 covers.
        if (!painter.sees(Bounds::around(centre, {1.5 * size, 1.5 * size}), placement))
            return;
        const Affine toTarget =
            Affine::of(centre, size / 2, size / 2, reached(particle.startRotation, particle.endRotation));
        const Colour colour = particle.startColour.mixed(particle.endColour, share);
        // The placement's alpha must go in before premultiplying, so that the colour channels fade
        // along with it.
        const Rgba tint = premultiplied(colour.withAlpha(colour.a * placement.alpha));
        const PackedMix mix = packMix(settings.blend, nullptr);
        const TextureRegion& region = settings.texture->region();

        Vertex* vertex = painter.addQuad(*settings.texture, settings.blend, nullptr, placement);
        for (const Point corner : {Point{-1, -1}, Point{-1, 1}, Point{1, 1}, Point{1, -1}}) {
            const Point pixel = toTarget(corner);
            *vertex++ = {static_cast<float>(pixel.x),
                         static_cast<float>(pixel.y),
                         corner.x < 0 ? region.u0 : region.u1,
                         corner.y < 0 ? region.v0 : region.v1,
                         region.page,
                         tint,
                         mix};
        }
    }

    Display& display;
    Random random;
    std::vector<Particle> particles;
    std::optional<Millis> pausedAt;
    Millis timeLost{};
    std::optional<double> emitFrom;
    std::optional<double> stoppedAt;
    // Calls now() as it is initialised, so `display`, `pausedAt` and `timeLost` must be declared
    // above it.
    double simulatedTo = now();
    double birthsDue = 0;
    std::optional<Point> lastOrigin;
};

// Returns the same handle whether or not a system was found, which lets calls be chained.
template <class Change>
Emitter edit(const Emitter& emitter, Change change) {
    if (auto* system = contentOf<ParticleSystem>(emitter))
        change(*system);
    return emitter;
}

} // namespace

Emitter Group::addEmitter(std::string_view file) const {
    // Returns before the display or the particle file is touched; the node gets no content.
    if (!isLive())
        return Emitter(add({}));
    return Emitter(add(std::make_unique<ParticleSystem>(display(), display().particleFiles().load(file))));
}

ParticleSettings Emitter::settings() const {
    const auto* system = contentOf<ParticleSystem>(*this);
    return system ? system->settings : ParticleSettings{};
}

Emitter Emitter::adjust(const std::function<void(ParticleSettings&)>& change) const {
    return edit(*this, [&](ParticleSystem& system) { change(system.settings); });
}

Emitter Emitter::leaveParticlesIn(const Node& group) const {
    return edit(*this, [&](ParticleSystem& system) { system.trailGroup = group; });
}

Emitter Emitter::start() const {
    return edit(*this, [](ParticleSystem& system) { system.start(); });
}

Emitter Emitter::pause() const {
    return edit(*this, [](ParticleSystem& system) { system.pause(); });
}

Emitter Emitter::stop() const {
    return edit(*this, [](ParticleSystem& system) { system.stop(); });
}

bool Emitter::isEmitting() const {
    const auto* system = contentOf<ParticleSystem>(*this);
    return system && system->isEmitting();
}

} // namespace engine

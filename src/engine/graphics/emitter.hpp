#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

/// How particles are born and move. The names are the keys of a particle file; a variance spreads its
/// figure evenly to both sides. Times are seconds, angles degrees clockwise from the right.
struct ParticleSettings {
    Picture texture;
    Blend blend = Blend::normal;
    int maxParticles = 0;
    /// How long it emits; negative for ever.
    double duration = -1;
    double particleLifespan = 1, particleLifespanVariance = 0;

    /// In points of the screen, whatever the scale of the emitter's groups.
    double startParticleSize = 0, startParticleSizeVariance = 0;
    double finishParticleSize = 0, finishParticleSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    Colour startColor, startColorVariance = transparent;
    Colour finishColor, finishColorVariance = transparent;

    double angle = 0, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    Point sourcePositionVariance;
    Point gravity;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;

    /// Radial particles circle the emitter, from `maxRadius` to `minRadius`, instead of flying.
    bool isRadial = false;
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

/// A source of particles. It emits from its creation, and costs nothing while it is not drawn.
class Emitter : public NodeOf<Emitter> {
public:
    using NodeOf::NodeOf;

    ParticleSettings settings() const;
    /// Holds for particles born from now on.
    Emitter adjust(const std::function<void(ParticleSettings&)>& change) const;

    /// Leaves particles where they were born in that group when the emitter moves on: a trail.
    Emitter leaveParticlesIn(const Node& group) const;

    /// Goes on after a pause; otherwise begins to emit anew.
    Emitter start() const;
    /// Freezes the particles.
    Emitter pause() const;
    /// Emits no more; the particles live out their time.
    Emitter stop() const;
    bool isEmitting() const;
};

} // namespace engine

#pragma once

#include "render/pictures/emitters.hpp"

#include <utility>

namespace plotmere {

/// A wake or a contrail: particles that stay behind in the world, and whose size follows its zoom.
class Trail {
public:
    Trail() = default;
    Trail(const engine::Group& parent, std::string_view effect, const engine::Group& world)
        : emitter(addEffect(parent, effect).leaveParticlesIn(world)) {}

    void followZoom(double newZoom) {
        if (std::exchange(zoom, newZoom) != newZoom)
            scaleEmitterToZoom(emitter, zoom);
    }

    engine::Emitter emitter;

private:
    double zoom = 0;
};

} // namespace plotmere

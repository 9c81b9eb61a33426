#pragma once

#include "vehicles/mover_picture.hpp"
#include "vehicles/traffic_stage.hpp"

#include <memory>

namespace plotmere {

/// A mover that needs no routes: it goes from point to point on a chain of tweens and timers, also behind an
/// overlay. Its display objects and all its pending work end with it.
class FreeMover {
public:
    FreeMover(const FreeMover&) = delete;
    FreeMover& operator=(const FreeMover&) = delete;
    virtual ~FreeMover() { removeFromWorld(); }

    /// It has ended by itself, and only waits for its owner to drop it.
    bool isGone() const { return scope.isClosed(); }

protected:
    explicit FreeMover(const TrafficStage& stage) : stage(stage), scope(stage.scheduler()) {}

    template <class Node>
    Node own(Node node) {
        owned.push_back(node);
        return node;
    }

    void removeFromWorld();

    /// One leg of a journey. It ends exactly on its target.
    engine::Tween movementTween(const engine::Node& node, engine::Point target, engine::Millis time,
                                engine::Easing easing = engine::ease::linear) {
        return node.to(scope, time).position(target).easing(easing);
    }

    /// Replaces the work of every frame; without an argument there is none.
    void everyFrame(std::function<void()> work = {});

    void placeAmongBuildings(const engine::Node& node, double depth) const;
    /// A black copy of a flier's picture; there is none to see at night.
    engine::Image addShadow(const engine::Group& parent, const engine::Picture& picture, bool isSoft) const;

    const TrafficStage& stage;
    engine::Scope scope;

private:
    std::vector<engine::Node> owned;
    engine::Task frameWork;
};

constexpr double shadowAlpha = 0.1;

inline double depthOf(const engine::Node& node) {
    return depthKey(WorldPoint{node.x(), node.y()});
}

/// Movers capture their own address, so they never move in memory.
template <class Mover>
using Fleet = std::vector<std::unique_ptr<Mover>>;

template <class Mover>
int liveCount(const Fleet<Mover>& fleet) {
    return static_cast<int>(std::ranges::count_if(fleet, [](const auto& mover) { return !mover->isGone(); }));
}

/// Drops the movers that have ended or whose `home` is no longer among the ports, with a warning for the
/// latter, and answers the ports that have none.
template <class Mover>
std::vector<Port> reconcile(Fleet<Mover>& fleet, std::vector<Port> ports, const engine::Log& log,
                            std::string_view warning) {
    std::erase_if(fleet, [&](const auto& mover) {
        if (mover->isGone())
            return true;
        const bool hasPort = std::erase(ports, mover->home) > 0;
        if (!hasPort)
            log.print("{}", warning);
        return !hasPort;
    });
    return ports;
}

} // namespace plotmere

#pragma once

#include "engine/core/scope.hpp"
#include "engine/graphics/group.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class Sfx;
struct GameStats;

/// Bursts over the city and its pop-ups that celebrate a reward. An overlay screen covers them.
class Fireworks {
public:
    Fireworks(engine::Group layer, Sfx& sfx, const GameStats& gameStats, engine::Random& random);

    /// One every 300 ms; none during the first-run tutorial.
    void addFireworks(int count);

private:
    void burst();

    engine::Group layer;
    Sfx& sfx;
    const GameStats& gameStats;
    engine::Random& random;
    engine::Scope scope;
};

} // namespace plotmere

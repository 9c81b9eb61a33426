#pragma once

#include "engine/core/scope.hpp"

namespace engine {
class Display;
class Random;
} // namespace engine

namespace plotmere {

class Sfx;
struct GameStats;

/// Bursts over the whole screen that celebrate a reward.
class Fireworks {
public:
    Fireworks(engine::Display& display, Sfx& sfx, const GameStats& gameStats, engine::Random& random);

    /// One every 300 ms; none during the first-run tutorial.
    void addFireworks(int count);

private:
    void burst();

    engine::Display& display;
    Sfx& sfx;
    const GameStats& gameStats;
    engine::Random& random;
    engine::Scope scope;
};

} // namespace plotmere

#pragma once

#include "engine/core/scope.hpp"
#include "engine/graphics/group.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class Sfx;
struct GameStats;

enum class WeatherKind { rain, snow, thunderstorm };

/// A minute of rain, snow or storm over the screen.
class Weather {
public:
    Weather(engine::Group weatherDisplayGroup, Sfx& sfx, GameStats& gameStats, engine::Random& random);

    /// One rain in five comes as a thunderstorm. The episode stops by itself.
    void start(WeatherKind kind);
    void stop();

private:
    void addPrecipitation(const std::string& effect);
    void lightningCycle();
    void strike(engine::Millis flashTime);
    engine::Millis between(int low, int high);

    engine::Group layer;
    Sfx& sfx;
    GameStats& gameStats;
    engine::Random& random;
    engine::Node darkness;
    engine::Node flash;
    engine::Image lightning;
    engine::Emitter emitter;
    /// Owns the timers of the running episode.
    engine::Scope episode;
};

} // namespace plotmere

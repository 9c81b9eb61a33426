#pragma once

#include "frame/ui/kit.hpp"
#include "render/ambient/weather.hpp"

namespace engine {
class Clock;
}

namespace plotmere {

class Hud;
class MessageBar;
class Traffic;
class WorldRendering;

/// One roll for the weather in a month from 1 to 12: nine times in ten, none.
std::optional<WeatherKind> rollWeather(int month, engine::Random& random);

/// What comes round by itself: the weather, the balloon, the daily bonus and the seasonal visitors.
class TimedEvents {
public:
    struct Needs {
        const ui::Kit& kit;
        GameStats& gameStats;
        WorldRendering& world;
        Traffic& traffic;
        Hud& hud;
        MessageBar& messages;
        const engine::Clock& clock;
        engine::Random& random;
    };

    explicit TimedEvents(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

    /// When the scene is entered.
    void start();
    /// Rolls now and every three minutes from now, in place of any earlier schedule.
    void scheduleWeather();

private:
    void changeWeather();
    void checkDailyAndSeasonal();

    Needs use;
    Task weatherSchedule;
    Scope scope;
};

} // namespace plotmere

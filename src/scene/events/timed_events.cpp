/*
 * Runs on timers what happens in the city without the player. Weather has a task of its own, so it
 * can be scheduled anew without disturbing the balloon or the minute check. That check offers the
 * daily bonus, retires the bonus buildings and tries for visitors, but does nothing until the city
 * is loaded and the tutorial is over.
 */
#include "scene/events/timed_events.hpp"

#include "engine/core/clock.hpp"
#include "frame/ui/scene_manager.hpp"
#include "render/world_rendering.hpp"
#include "scene/events/bonus_buildings.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

std::optional<WeatherKind> rollWeather(int month, engine::Random& random) {
    if (random.between(1, 10) != 5)
        return {};
    // With the one-in-ten roll above, 100 winter rolls bring about 8 of snow and 2 of rain.
    const bool isWinter = month == 12 || month <= 2;
    return isWinter && random.between(1, 5) != 1 ? WeatherKind::snow : WeatherKind::rain;
}

void TimedEvents::start() {
    scope.after(1min * use.random.between(5, 8), [this] { use.traffic.newBalloon(); });
    scope.after(10s, [this] {
        scope.every(60s, [this] { checkDailyAndSeasonal(); });
        checkDailyAndSeasonal();
    });
}

void TimedEvents::scheduleWeather() {
    if (weatherSchedule.isActive())
        use.world.weather.stop();
    weatherSchedule.cancel();
    weatherSchedule = scope.every(180s, [this] { changeWeather(); });
    changeWeather();
}

void TimedEvents::changeWeather() {
    const GameStats& gameStats = use.gameStats;
    // `tm_mon` counts from 0, but the roll wants 1 to 12.
    const auto kind = rollWeather(use.clock.calendar(use.clock.unixTime()).tm_mon + 1, use.world.random);
    if (kind && gameStats.weather && !gameStats.firstLoad && !gameStats.minigameRunning &&
        use.kit.vistrel.activeScene != ActiveScene::cityMap)
        use.world.weather.start(*kind);
    else
        use.world.layers.weatherDisplayGroup.setAlpha(0);
}

void TimedEvents::checkDailyAndSeasonal() {
    GameStats& gameStats = use.gameStats;
    if (gameStats.firstLoad || !gameStats.loaded)
        return;
    const bool isBonusDue = gameStats.timeLastDailyBonus + GameStats::dailyBonusInterval < gameStats.gameTime;
    const bool isFree =
        use.kit.vistrel.canOverlay && gameStats.myMap && use.world.view.uiMode == UiMode::none;
    // The offer stands last in the condition, so it is made only when the bonus is due and the
    // screen is free. The message follows only if the offer returns true; otherwise the next check
    // tries again.
    if (isBonusDue && isFree && use.hud.sideIcons.offerDailyBonus())
        use.messages.addMessage(use.kit.translate("your daily bonus is ready — spin the wheel!"), 5000ms);

    // Clearing the flag keeps the icon from being removed again every minute.
    if (gameStats.showBonusBuildings && !nextBonusGroup(gameStats)) {
        gameStats.showBonusBuildings = false;
        use.hud.sideIcons.removeBonusBuildingIcon();
    }
    use.world.visitors.trySpawnPresent();
    use.world.visitors.trySpawnGhost();
}

} // namespace plotmere

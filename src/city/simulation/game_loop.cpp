/*
 * Drives the running game from a per-frame callback. Once a second it advances the clock, and in
 * the player's own loaded city also trades and refreshes the counters; experience, rewards and
 * advice move on only while no overlay or tool is open. Income is swept on every frame that allows
 * it, and finished passes lead to the periodic saves. A trade that falls short ends the frame's
 * work early.
 */
#include "city/simulation/game_loop.hpp"

#include "city/simulation/advice.hpp"
#include "city/simulation/rewards.hpp"
#include "city/simulation/statistics.hpp"
#include "city/simulation/trade.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/limits.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

#include <cmath>

namespace plotmere {
namespace {

constexpr int secondsBetweenRewards = 5;
constexpr int secondsBetweenAdvice = 120;
constexpr int passesBetweenSaves = 10;
constexpr engine::Millis tradeMessageTime = 2s;

} // namespace

void GameLoop::start() {
    // Cancels the earlier callback first; otherwise a second start would run the loop twice per
    // frame.
    stop();
    lastTickTime = use.clock.unixTime();
    scope.everyFrame([this] { onGameFrame(); });
}

void GameLoop::onGameFrame() {
    // If the device's clock is set back, no second is counted until it passes the last tick again.
    const bool isNewSecond = use.clock.unixTime() > lastTickTime;
    const bool isReady = isOwnCityReady();
    const bool isFreePlay = isReady && !use.attention->isOverlay() && !use.attention->isToolOpen();

    measureFrameRate();
    if (isNewSecond) {
        tickClock();
        // After a purchase that fell short, the return also skips this frame's income sweep and
        // the gold icon.
        if (isReady && !countSecond())
            return;
        if (isFreePlay)
            playFreeSecond();
    }
    if (isReady && !use.gameStats.saving && use.gameStats.canCollectIncome && use.attention->canOverlay())
        sweepIncome();
    if (isNewSecond)
        use.display->refreshFreeGoldIcon();
}

bool GameLoop::isOwnCityReady() const {
    return use.gameStats.loaded && use.gameStats.myMap && use.gameStats.canOnFrame;
}

void GameLoop::measureFrameRate() {
    if (const engine::Millis time = use.clock.frameTime(); time > 0ms)
        use.gameStats.avgFPS = std::floor((1s + engine::timeSlack) / time);
}

// One second however far the device's clock has moved, so that setting it forward earns nothing.
void GameLoop::tickClock() {
    lastTickTime = use.clock.unixTime();
    ++use.gameStats.gameTime;
    ++use.gameStats.timePlayed;
    if (use.gameStats.showBonusBuildings)
        use.display->refreshBonusCountdown();
}

bool GameLoop::countSecond() {
    use.display->refreshWarehouseBadge();
    // Trade falls on the first second counted and then on every tradeInterval-th, since the
    // counter wraps to 0.
    const bool isTradeDue = economySeconds == 0;
    economySeconds = (economySeconds + 1) % tradeInterval;
    if (isTradeDue && !trade())
        return false;
    use.display->refreshCounters();
    return true;
}

bool GameLoop::trade() {
    if (const double proceeds = sellResources(use.gameStats); proceeds > 0) {
        announceTrade("resources sold:", proceeds);
        use.achievements.recalculateAchievements();
    }
    const Purchase purchase = buyResources(use.gameStats);
    // The delay equals the display time of the sale's message, so the two do not overlap. The
    // purchase is captured by value because this call has ended by then, and stop() cancels the
    // message if it is still waiting.
    if (purchase.cost > 0)
        scope.after(tradeMessageTime,
                    [this, purchase] { announceTrade("resources purchased:", purchase.cost); });
    if (purchase.fellShort)
        use.statistics.reCalculateStats();
    return !purchase.fellShort;
}

void GameLoop::announceTrade(std::string_view key, double amount) {
    use.announcer->addMessage({.text = use.language.translate(key) + " $" + commaValue(use.language, amount),
                               .duration = tradeMessageTime,
                               .isLogged = false});
}

void GameLoop::playFreeSecond() {
    followExperience();
    use.display->refreshDemandBars();
    // Tied to the clock's own seconds, so a long frame that jumps over a multiple of five skips
    // that reward.
    if (use.gameStats.canCollectIncome && lastTickTime % secondsBetweenRewards == 0)
        use.rewards.payNextReward();
    use.display->setLeaderboardIcon(use.connection.test());
    advise();
}

void GameLoop::followExperience() {
    GameStats& gameStats = use.gameStats;
    const bool isLevelDue =
        gameStats.level < limits::maxLevel && gameStats.xp >= use.xpLevels.endOf(gameStats.level);
    // A due level waits while something covers the city or income cannot be collected, and is
    // tried again next second. Each call raises one level at most, even if the experience covers
    // several.
    if (!isLevelDue || !use.attention->canOverlay()) {
        use.display->refreshExperienceRing();
    } else if (gameStats.canCollectIncome) {
        ++gameStats.level;
        use.display->showLevelUpReward();
        if (!gameStats.firstLoad)
            use.display->updateNewBuildingsBadge();
    }
}

void GameLoop::advise() {
    // At 0 the countdown rests there while the advisor is switched off, so advice may come in the
    // first free second after it is switched on.
    if (adviceCountdown > 0) {
        --adviceCountdown;
    } else if (!use.gameStats.firstLoad && use.gameStats.cityAdvisor) {
        adviceCountdown = secondsBetweenAdvice;
        // The turn number rises and the wait restarts even when there is nothing to say.
        if (const auto advice = giveAdvice(use.gameStats, adviceCount++, use.language, use.random))
            use.announcer->addMessage(*advice);
    }
}

void GameLoop::sweepIncome() {
    // An empty result means there are no takings to log, add or save in this frame.
    const std::optional<Collection> takings = use.sweep.advance(!use.attention->isToolOpen());
    if (!takings)
        return;
    for (const std::string& line : describeTakings(*takings, use.gameStats.level, use.language))
        use.gameStats.logMessage(line, static_cast<double>(use.clock.unixTime()));
    use.gameStats.lastThirtyDays.today(Series::income) += takings->money;
    saveAfterPass();
}

void GameLoop::saveAfterPass() {
    // The first full pass is saved at once and not counted; after it, every tenth pass saves.
    if (!use.gameStats.hasDoneFullCollection) {
        use.gameStats.hasDoneFullCollection = true;
        use.achievements.recalculateAchievements();
        use.mapSaver.saveMap();
    } else if (++passesSinceSave == passesBetweenSaves) {
        passesSinceSave = 0;
        use.recordKeeper.saveData();
    }
}

} // namespace plotmere

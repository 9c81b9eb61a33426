/*
 * Brings a ghost and a present into the city in their seasons, and pays for a tap on them. Each
 * try first checks that the visitor has not yet come and is due, then draws random tiles until one
 * suits. Collecting stores the time of the reward, which isDue() reads to hold back the next
 * visitor. The flags for having come are never reset here, so one object brings at most one ghost
 * and one present.
 */
#include "render/ambient/seasonal_visitors.hpp"

#include "city/grid/city.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "frame/core/language.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/ambient/ghost.hpp"
#include "render/pictures/emitters.hpp"
#include "render/world/floating_texts.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

#include <chrono>

namespace plotmere {

namespace {

// The first day counts, so a season from 31 October runs through 11 November, and one from 25
// December through 5 January.
constexpr std::chrono::days seasonLength{12};
constexpr double secondsBetweenRewards = 86'400;

// Gives up after the given number of attempts, so a map without a suitable tile costs a bounded
// amount of time and yields nothing.
std::optional<TilePos> drawTile(engine::Random& random, int attempts, auto suits) {
    for (; attempts > 0; --attempts)
        if (const TilePos at{random.between(1, map::maxTilesX), random.between(1, map::maxTilesY)}; suits(at))
            return at;
    return std::nullopt;
}

} // namespace

SeasonalVisitors::SeasonalVisitors(const WorldLayers& layers, const City& city, FloatingTexts& floatingTexts,
                                   const AssetsManager& assetsManager, GameStats& gameStats,
                                   const Language& language, const engine::Clock& clock,
                                   engine::Random& random)
    : layers(layers),
      city(city),
      floatingTexts(floatingTexts),
      assetsManager(assetsManager),
      gameStats(gameStats),
      language(language),
      clock(clock),
      random(random) {}

bool SeasonalVisitors::isDue(std::chrono::month_day seasonStart, double timeLastBonus) const {
    using namespace std::chrono;
    if (!gameStats.loaded || !gameStats.myMap || gameStats.firstLoad ||
        gameStats.gameTime <= timeLastBonus + secondsBetweenRewards)
        return false;
    const std::tm now = clock.calendar(static_cast<std::int64_t>(gameStats.gameTime));
    // std::tm counts years from 1900 and months from 0.
    const year thisYear(now.tm_year + 1900);
    const sys_days today = thisYear / (now.tm_mon + 1) / now.tm_mday;
    sys_days start = thisYear / seasonStart;
    // A season can run over the new year. On 3 January the 25 December of this year is still
    // ahead, so last year's is taken; that was 9 days ago, and the present is due. On 6 January it
    // is 12 days, and the season is over.
    if (start > today)
        start = (thisYear - years(1)) / seasonStart;
    return today - start < seasonLength;
}

void SeasonalVisitors::trySpawnGhost() {
    if (hasGhostCome || !isDue(std::chrono::October / 31, gameStats.timeLastGhostBonus))
        return;
    const auto start = drawTile(random, 10'000, [this](TilePos at) {
        const Tile& tile = city.buildings[at];
        // The ghost starts on plain road, not on a bridge or in a tunnel.
        return tile.isRoad && tile.indexBridge == 0 && !tile.isTunnel;
    });
    // The flag is still unset here, so a later call may try again, for instance when the city has
    // its first road.
    if (!start)
        return;
    // It has come even when it finds no way at once and ends.
    hasGhostCome = true;
    addGhost(layers, city.buildings, gameStats, *start, random, [this](TilePos at) { collectGhost(at); });
}

void SeasonalVisitors::trySpawnPresent() {
    if (hasPresentCome || !isDue(std::chrono::December / 25, gameStats.timeLastPresentBonus))
        return;
    const auto place = drawTile(random, 1000, [this](TilePos at) {
        const Tile& tile = city.buildings[at];
        return !tile.hasGroundNetwork() && !tile.isWater && !tile.isTunnel && !tile.isOverpass &&
               !city.tileStats[at].isBuilding();
    });
    if (!place)
        return;

    hasPresentCome = true;
    const engine::Group present = layers.display_buildingDisplayGroup.addGroup(tileCentre(*place))
                                      .setDepth(depthKey(*place))
                                      .setAlpha(0);
    present.to(500ms).alpha(1);
    const engine::Emitter sparkle = addEffect(present, "present");
    // Runs in the scope of the present itself, so it ends when the present is removed.
    present.scope().everyFrame([this, sparkle] { scaleEmitterToZoom(sparkle, layers.zoom()); });
    assetsManager.getImage(present, "present")
        .setScale(0.25)
        .onTap([this, present, sparkle, at = *place, hasPaid = false](const engine::TapEvent&) mutable {
            // The present can still be tapped during its half second of fading. The flag lives in
            // the handler, which is why the lambda is mutable, and makes sure that only the first
            // tap pays.
            if (!hasPaid) {
                hasPaid = true;
                sparkle.stop();
                present.to(500ms).alpha(0).removeAtEnd();
                collectPresent(at);
            }
            return true;
        });
}

void SeasonalVisitors::collectGhost(TilePos at) {
    const int diamonds = random.between(2, 7);
    gameStats.addDiamonds(diamonds);
    // From this moment isDue() refuses another ghost until more than 86,400 seconds have gone by.
    gameStats.timeLastGhostBonus = static_cast<double>(clock.unixTime());
    rewards->addMessage(announce(at, diamonds, language.translate("diamonds")), 1000ms);
    rewards->flyDiamonds(diamonds);
}

void SeasonalVisitors::collectPresent(TilePos at) {
    const int gold = random.between(5, 20);
    gameStats.addGold(gold);
    gameStats.timeLastPresentBonus = static_cast<double>(clock.unixTime());
    // Logged under the same time that is stored for the next check, whereas the ghost's message
    // goes to rewards with a delay.
    gameStats.logMessage(announce(at, gold, language.translate("gold")), gameStats.timeLastPresentBonus);
    rewards->flyGold(gold);
}

/// Floats the reward up from the tile, and returns it as a message.
std::string SeasonalVisitors::announce(TilePos at, int amount, std::string_view currency) {
    // An amount of 5 with the currency "gold" floats up as "5 gold"; the message returned puts the
    // translated word for a reward and a colon before it.
    const std::string reward = fmt::format("{} {}", amount, currency);
    floatingTexts.animateText(at, reward);
    return fmt::format("{}: {}", language.translate("reward"), reward);
}

} // namespace plotmere

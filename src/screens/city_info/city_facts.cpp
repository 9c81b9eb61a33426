/*
 * Turns the saved game statistics, the tiles of the map and the game tables into labelled,
 * finished text for the city information screen, and decides which game listings a device is
 * offered. Labels stay translation keys for the drawing code, while values are formatted and
 * translated here, mostly through Wording. progressFacts gives one flat list. cityStatistics gives
 * three sections, and has yearlyProduct add up the whole map first because the general section
 * needs that sum. Nothing is remembered between calls, so a page can be worked out again whenever
 * it is rebuilt.
 */
#include "screens/city_info/city_facts.hpp"

#include "city/grid/income.hpp"
#include "city/simulation/game_tables.hpp"
#include "city/simulation/trade.hpp"
#include "city/simulation/utilities.hpp"
#include "engine/core/device.hpp"
#include "engine/core/text.hpp"
#include "frame/core/build.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "state/game_stats.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

// Used for a middling game rating; red marks a low one and also the offline status.
constexpr engine::Colour orange{1, 0.5, 0.2};
constexpr engine::Colour red{1, 0.2, 0.2};

constexpr double secondsPerHour = 3600;
// 8,760 hours, with no allowance for leap years.
constexpr double hoursPerYear = 24 * 365;
/// Half of what a diamond counts for in the city's worth.
constexpr double diamondProduct = 500'000;

// Money an hour from one tile, with diamonds and gold turned into their money worth so that all
// tiles can be added up. A money building with yield 1,000, upgrade 2, multiplier 1.5 and 600
// seconds to yield gives 1,000 * 1.4 * 1.5 = 2,100 a time, and so 12,600 an hour.
double hourlyYield(const Tile& tile, double incomeMultiplier) {
    const BuildingSpec* row = tile.building;
    // An empty tile has no building row. The check on timeToYield also keeps the division below
    // from dividing by zero.
    if (!row || !tile.canYield || row->timeToYield <= 0)
        return 0;
    // The first kind that is above 0 wins: diamonds, then gold, then money. A building that yields
    // diamonds has its other yields left out, and neither upgrades nor the income multiplier raise
    // a diamond or gold yield.
    const double perContract = row->yieldDiamonds > 0 ? row->yieldDiamonds * diamondProduct
                               : row->yieldGold > 0
                                   ? row->yieldGold * goldValue
                                   : row->yield * (1 + 0.2 * tile.upgrade) * incomeMultiplier;
    return perContract / row->timeToYield * secondsPerHour;
}

/// Writes figures as the list shows them.
struct Wording {
    // Groups the digits the way the player's language does.
    std::string count(double value) const { return commaValue(language, value); }
    std::string money(double value) const { return "$" + count(value); }
    /// These two give nothing for 0.
    std::string anyMoney(double value) const { return value > 0 ? money(value) : ""; }
    // The unit is a translation key and is translated here, so callers pass it untranslated.
    std::string any(double value, std::string_view unit) const {
        return value > 0 ? count(value) + " " + language.translate(unit) : "";
    }
    // With nothing done the total is left out as well: 0 of 40 reads as the word for none, 3 of 40
    // as both figures.
    std::string completed(double done, double all) const {
        return done > 0 ? language.translate("<> of <> completed", count(done), count(all))
                        : language.translate("none");
    }

    // Held by reference, so copying a Wording is cheap, but the language must outlive every copy.
    const Language& language;
};

// Expects product to be the yearly figure in money, since GDP and per capita are both taken from
// it.
std::vector<CityFact> generalFacts(Wording say, const GameStats& stats, double product,
                                   const GameTables& tables) {
    // Residents and both kinds of jobs together are the divisor for per capita. In a city with
    // none of them the division is skipped and the row shows $0.
    const double people = stats.residential + stats.commercial + stats.industrial;
    // Achievements are counted in stars, not as whole achievements: two stars on one and one on
    // another make 3, set against the number of achievements times starsPerAchievement.
    double stars = 0;
    for (const AchievementProgress& achievement : stats.achievements)
        stars += achievement.star;
    // Counts the entries whose complete member is true; the total beside it comes from the game
    // tables, not from the player's own entries.
    const auto challenges = std::ranges::count_if(stats.challenges, &ChallengeProgress::complete);
    return {
        {"city net worth", say.money(stats.netWorth)},
        {"GDP", say.money(product)},
        {"per capita", say.money(people > 0 ? std::floor(product / people) : 0)},
        {"buildings built", say.count(stats.totalBuildingsBuilt)},
        {"buildings moved", say.count(stats.totalBuildingsMoved)},
        {"total upgrades", say.count(stats.totalBuildingsUpgraded)},
        {"buildings destroyed", say.count(stats.totalBuildingsDestroyed)},
        {"cities visited", say.count(stats.citiesVisited)},
        {"cities liked", say.count(stats.citiesLiked)},
        {"achievements completed",
         say.completed(stars, static_cast<double>(tables.achievements.size()) * starsPerAchievement)},
        {"challenges completed",
         say.completed(static_cast<double>(challenges), static_cast<double>(tables.challenges.size()))},
        {"land unlocked", say.completed(stats.citySize, GameStats::fullCitySize)},
        {"buildings unlocked", say.count(stats.unlockedBuildingsCount)},
        {"total fires", say.count(stats.otherCityFires)},
        {"total fires today", say.count(stats.otherCityFires_Today)},
        {"ads viewed", say.count(stats.adsShown)},
        {"ads viewed today", say.count(stats.adsShown_Today)},
        {"roads placed", say.count(stats.totalRoadsPlaced)},
        {"railway placed", say.count(stats.totalRailwayPlaced)},
        {"subway placed", say.count(stats.totalSubwayPlaced)},
        {"water placed", say.count(stats.totalWaterPlaced)},
        {"reset count", say.count(stats.resetCount)},
        {"low memory warnings", say.count(stats.lowMemoryCount.value_or(0))},
    };
}

// Rows with nothing to report stay in the list with an empty value, because anyMoney and any give
// no text for 0.
std::vector<CityFact> financeFacts(Wording say, const GameStats& stats) {
    // The statistics hold collected money by kind of building, so a new kind has to be added to
    // this sum to be counted.
    const double collected = stats.totalValueCollectFromArcology + stats.totalValueCollectFromResidential +
                             stats.totalValueCollectFromCommercial + stats.totalValueCollectFromIndustrial +
                             stats.totalValueCollectFromTransport + stats.totalValueCollectFromMilitary +
                             stats.totalValueCollectFromSports;
    return {
        {"money spent", say.anyMoney(stats.totalMoneySpent)},
        {"gold spent", say.any(stats.totalGoldSpent, "gold")},
        {"diamonds spent", say.any(stats.totalDiamondsSpent, "diamonds")},
        {"money collected", say.anyMoney(collected)},
        {"gold collected", say.any(stats.totalGoldCollected, "gold")},
        {"diamonds collected", say.any(stats.totalDiamondsCollected, "diamonds")},
        {"money exchanged for gold", say.anyMoney(stats.moneyExchangedForGold)},
        {"gold exchanged for money", say.any(stats.goldExchangedForMoney, "gold")},
        {"food exchanged for diamonds", say.any(stats.foodExchangedForDiamonds, "food")},
    };
}

// Plain quantities, not money. Unlike the finance rows, a 0 is written out here.
std::vector<CityFact> tradingFacts(Wording say, const GameStats& stats) {
    return {
        {"power sold", say.count(stats.totalPowerSold)},
        {"water sold", say.count(stats.totalWaterSold)},
        {"trash sold", say.count(stats.totalTrashSold)},
        {"food sold", say.count(stats.totalFoodSold)},
        {"power purchased", say.count(stats.totalPowerPurchased)},
        {"water purchased", say.count(stats.totalWaterPurchased)},
        {"trash purchased", say.count(stats.totalTrashPurchased)},
    };
}

} // namespace

// The word and the colour have separate thresholds, so one word can come in two colours: 0.85 and
// 0.78 are both "below average", the first in orange and the second in red.
CityFact gameRating(const Language& language, double happinessRatio) {
    // Must stay in falling order, as the first step reached is taken: 1.2 misses 1.35 and 1.25 and
    // stops at 1.15, "very good". The tiny amount above 1 makes a ratio of exactly 1 "average" and
    // anything noticeably higher "above average".
    static constexpr std::pair<double, std::string_view> wordsFrom[] = {
        {1.35, "masterful"},          {1.25, "brilliant"}, {1.15, "very good"},     {1.05, "good"},
        {1 + 1e-12, "above average"}, {0.9, "average"},    {0.75, "below average"},
    };
    // Points past the end for a ratio below 0.75, which then gets "needs improvement".
    const auto* reached =
        std::ranges::find_if(wordsFrom, [=](auto step) { return happinessRatio >= step.first; });
    return {"your game rating",
            language.translate(reached != std::end(wordsFrom) ? reached->second : "needs improvement"),
            happinessRatio >= 1     ? engine::white
            : happinessRatio >= 0.8 ? orange
                                    : red};
}

// The order here is the order on the page. drawProgress finds the rows for its two buttons by the
// labels "city name" and "network status", so those must change in both places.
std::vector<CityFact> progressFacts(const Language& language, const GameStats& gameStats, const RunState& run,
                                    const GameTables& tables) {
    const Wording say{language};
    std::vector<CityFact> facts{{"level", std::to_string(gameStats.level)},
                                {"city name", gameStats.cityName}};
    // At the top level there is no next one to reach, so both XP rows are left out.
    if (gameStats.level < limits::maxLevel) {
        facts.push_back({"current XP", say.count(gameStats.xp)});
        facts.push_back(
            {"XP to next level", say.count(tables.xpLevels.endOf(gameStats.level) - gameStats.xp)});
    }
    // Day counts of 0 and 1 both read as one day, so a new player is already on the first day.
    facts.insert(facts.end(),
                 {gameRating(language, gameStats.rt_Happiness),
                  {"network status", language.translate(run.gameOnline ? "online" : "offline"),
                   run.gameOnline ? engine::white : red},
                  {"version", fmt::format("{}  ({})", build::buildNumber, build::buildCode)},
                  {"game id", run.deviceID},
                  {"time in game", getTimePlayed(language, gameStats.timePlayed)},
                  {"days played", gameStats.daysPlayed <= 1
                                      ? "1 " + language.translate("day")
                                      : language.translate("<> days", say.count(gameStats.daysPlayed))}});
    return facts;
}

// Adds two rates, each brought to money an hour, and multiplies by the hours in a year. With 1,000
// an hour from buildings, 10 a trade and a trade every 60 seconds, that is (1,000 + 600) * 8,760 =
// 14,016,000.
double yearlyProduct(const City& city, const GameStats& gameStats) {
    double hourly = 0;
    for (const TilePos tile : wholeMap)
        hourly += hourlyYield(city.buildings[tile], gameStats.incomeMultiplier);

    double perTrade = gameStats.foodSelling * limits::sellPrice.food;
    // selling is a pointer to a member of GameStats, so each utility names the statistic that
    // holds its amount sold.
    for (const Utility& utility : utilities)
        perTrade += gameStats.*utility.selling * utility.price;
    // secondsPerHour / tradeInterval is the number of trades in an hour, which takes the interval
    // to be in seconds.
    return (hourly + perTrade * secondsPerHour / tradeInterval) * hoursPerYear;
}

// The yearly product is worked out afresh over the whole map on each call, so this belongs where a
// page is built and not in code run for each frame.
std::vector<FactSection> cityStatistics(const Language& language, const GameStats& gameStats,
                                        const City& city, const GameTables& tables) {
    const Wording say{language};
    return {{"general", generalFacts(say, gameStats, yearlyProduct(city, gameStats), tables)},
            {"finance", financeFacts(say, gameStats)},
            {"trading", tradingFacts(say, gameStats)}};
}

bool isOffered(const GameListing& game, const engine::DeviceInfo& device, double lowMemoryCount) {
    // A version such as 16.4.1 gives 16. Text that is not a number gives 0, which counts as not
    // recent on iOS.
    const double majorVersion =
        engine::parseNumber(engine::split(device.platformVersion, ".").front()).value_or(0);
    // The simulator counts as recent whatever it reports. Android is judged by API level, not by
    // its version text.
    const bool isRecent = build::isSim || (device.platform == engine::Platform::ios && majorVersion >= 16) ||
                          (device.platform == engine::Platform::android && device.apiLevel >= 33);
    // A listing without block is offered everywhere. With it, a low memory count of 50 still
    // passes and 51 does not.
    return !game.block || (lowMemoryCount <= 50 && isRecent);
}

// Returns a reference into the listing, so the listing must outlive its use. An empty string means
// no link, and addGameCard then leaves the card without a tap action.
const std::string& storeLinkOf(const GameListing& game, const engine::DeviceInfo& device) {
    if (device.platform == engine::Platform::ios)
        return game.ios;
    // Every platform other than iOS ends here, with the Google link unless the store is Amazon's.
    return device.store == engine::Store::amazon ? game.amazon : game.google;
}

} // namespace plotmere

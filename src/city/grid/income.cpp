/*
 * Works out what a building has earned since its last payment and credits it to the player's
 * statistics, one tile at a time. `TileIncome::onFrame` decides which kind of yield is due and
 * hands over to one collector, which pays, restarts the tile's clock and updates the counters.
 * Money flows in small amounts as it accrues, while gold, diamonds and food wait for a full
 * period. Experience has a clock of its own on the tile.
 */
#include "city/grid/income.hpp"

#include "city/grid/building_kinds.hpp"
#include "engine/core/random.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// Money piles up for this many periods; gold and diamonds for one.
constexpr double periodsStored = 4;

// Ties a building type to its two totals through member pointers, so `count` needs no branch for
// each type. A type without an entry has no totals of its own.
struct TypeCounters {
    BuildingType type;
    double GameStats::*collections;
    double GameStats::*value;
};

constexpr auto typeCounters = std::to_array<TypeCounters>({
    {BuildingType::arcology, &GameStats::totalCollectFromArcology, &GameStats::totalValueCollectFromArcology},
    {BuildingType::residential, &GameStats::totalCollectFromResidential,
     &GameStats::totalValueCollectFromResidential},
    {BuildingType::commercial, &GameStats::totalCollectFromCommercial,
     &GameStats::totalValueCollectFromCommercial},
    {BuildingType::industrial, &GameStats::totalCollectFromIndustrial,
     &GameStats::totalValueCollectFromIndustrial},
    {BuildingType::transport, &GameStats::totalCollectFromTransport,
     &GameStats::totalValueCollectFromTransport},
    {BuildingType::military, &GameStats::totalCollectFromMilitary, &GameStats::totalValueCollectFromMilitary},
    {BuildingType::sports, &GameStats::totalCollectFromSports, &GameStats::totalValueCollectFromSports},
});

// A tenth of the row's experience, rounded down: 25 gives 2, and anything below 10 gives none.
double experiencePerPeriod(const BuildingSpec& row) {
    return std::floor(row.xp / 10);
}

} // namespace

CurrentYield getCurrentYield(const Tile& tile, const GameStats& gameStats) {
    if (!tile.building)
        return {};
    const BuildingSpec& row = *tile.building;
    const double period = row.timeToYield;
    const double precious = row.yieldGold > 0 ? row.yieldGold : row.yieldDiamonds;
    // Each upgrade adds a fifth of the base yield, but gold and diamonds ignore upgrades and the
    // multiplier. With yield 100, upgrade 2 and multiplier 1.5 a period brings (100 + 40) * 1.5 =
    // 210. If the period is 60 seconds and 90 have passed, 315 has accrued and `secondsLeft` is
    // -30; after 300 seconds the cap of 240 holds it at 840.
    const double perPeriod =
        precious > 0 ? precious
                     : std::floor((row.yield + tile.upgrade * 0.2 * row.yield) * gameStats.incomeMultiplier);
    const double elapsed =
        std::min(gameStats.gameTime - tile.timeLastYield, precious > 0 ? period : periodsStored * period);
    return {.accrued = std::max(0.0, std::floor(perPeriod * divideOr(elapsed, period))),
            .secondsLeft = period - elapsed,
            .perPeriod = perPeriod,
            .period = period};
}

std::optional<Collection> TileIncome::onFrame(TilePos at) {
    Tile& tile = city.buildings[at];
    if (!tile.building || !gameStats.myMap || !tile.canYield || tile.warningDisplayed)
        return std::nullopt;
    const BuildingSpec& row = *tile.building;
    // Reads the clock afresh at each call. When `collectMoney` has just paid and also won a bonus
    // diamond, the restarted clock makes that diamond wait for a period of its own.
    const auto isPeriodOver = [&] { return tile.timeLastYield + row.timeToYield < gameStats.gameTime; };

    std::optional<Collection> paid;
    // A pending bonus diamond takes the place of money until it has been collected.
    if (row.yield > 0 && !tile.isDiamondYield)
        paid = collectMoney(at);
    if ((row.yieldGold > 0 || row.yieldDiamonds > 0 || tile.isDiamondYield) && isPeriodOver())
        paid = collectGoldOrDiamonds(at);
    if (row.type == BuildingType::farming && row.food > 0 && isPeriodOver())
        paid = collectFood(tile);
    return paid;
}

std::optional<Collection> TileIncome::collectMoney(TilePos at) {
    Tile& tile = city.buildings[at];
    const BuildingSpec& row = *tile.building;
    const double accrued = getCurrentYield(tile, gameStats).accrued;
    // The clock restarts only when at least one whole unit is paid. Restarting it on every frame
    // would discard the fraction, and a slow building would never pay.
    if (accrued > 0) {
        gameStats.addMoney(accrued);
        tile.timeLastYield = gameStats.gameTime;
    }
    // Money may be paid many times within a period and restarts `timeLastYield` each time, so
    // experience is measured by `timeLastXP` instead.
    const bool earnsExperience = tile.timeLastXP + row.timeToYield < gameStats.gameTime;
    if (earnsExperience) {
        payExperience(tile);
        rollBonusDiamond(tile);
    }
    // The value is added with every payment, but a collection is counted just once a period.
    count(row, earnsExperience ? 1 : 0, accrued);

    // Only the first pass shows money: it pays what has piled up while the player was away.
    const bool showsMoney = accrued > 0 && !gameStats.hasDoneFullCollection;
    if ((showsMoney || earnsExperience) && city.observer().isVisible(at)) {
        std::string text = showsMoney ? "$" + commaValue(language, accrued) : "";
        if (earnsExperience)
            text += "  +" + commaValue(language, experiencePerPeriod(row)) + language.translate("xp");
        announce(text, at);
    }
    return accrued > 0 ? std::optional(Collection{.money = accrued}) : std::nullopt;
}

Collection TileIncome::collectGoldOrDiamonds(TilePos at) {
    Tile& tile = city.buildings[at];
    const BuildingSpec& row = *tile.building;
    Collection paid;
    // Only one branch pays, so a row with both yields gives its gold alone, and the sum of gold
    // and diamonds announced below is a single amount.
    if (row.yieldGold > 0) {
        paid.gold = row.yieldGold;
        gameStats.totalGoldCollected += paid.gold;
    } else if (tile.isDiamondYield) {
        paid.diamonds = 1;
        // Rolling again also clears the flag unless the new roll wins, in which case another
        // diamond follows after the next period.
        rollBonusDiamond(tile);
    } else {
        paid.diamonds = row.yieldDiamonds;
        gameStats.totalDiamondsCollected += paid.diamonds;
    }
    gameStats.addGold(paid.gold);
    gameStats.addDiamonds(paid.diamonds);

    const double value = paid.gold * goldValue + paid.diamonds * diamondValue;
    gameStats.lastThirtyDays.today(Series::income) += value;
    count(row, 1, value);
    tile.timeLastYield = gameStats.gameTime;
    payExperience(tile);

    if (city.observer().isVisible(at)) {
        const char* unit = paid.gold > 0 ? "gold" : paid.diamonds == 1 ? "diamond" : "diamonds";
        announce(engine::numberText(paid.gold + paid.diamonds) + " " + language.translate(unit), at);
    }
    return paid;
}

Collection TileIncome::collectFood(Tile& tile) {
    // The part of the food being sold is held back from the harvest: selling 50 of 200 keeps 0.75,
    // so a tile with `rt_food` 40 delivers 30. Selling more than there is keeps nothing, yet the
    // clock still restarts.
    const double shareKept = std::max(0.0, 1 - divideOr(gameStats.foodSelling, gameStats.food, 1));
    const double amount = tile.rt_food * shareKept;
    gameStats.totalFoodCollected += amount;
    tile.timeLastYield = gameStats.gameTime;
    return {.food = amount};
}

void TileIncome::payExperience(Tile& tile) {
    gameStats.xp += experiencePerPeriod(*tile.building);
    tile.timeLastXP = gameStats.gameTime;
}

void TileIncome::rollBonusDiamond(Tile& tile) {
    // The chance is a percentage: at 5 the rolls 1 to 5 win, and at 0 none does.
    tile.isDiamondYield = random.between(1, 100) <= tile.building->diamondChance;
}

void TileIncome::count(const BuildingSpec& row, double collections, double value) {
    // Adds to the totals for the type below, not instead of them: a premium shop counts as both
    // special and commercial.
    if (row.isSpecial || row.isPremium) {
        gameStats.totalCollectFromSpecial += collections;
        gameStats.totalValueCollectFromSpecial += value;
    }
    if (const auto counters = std::ranges::find(typeCounters, row.type, &TypeCounters::type);
        counters != typeCounters.end()) {
        gameStats.*counters->collections += collections;
        gameStats.*counters->value += value;
    }
}

void TileIncome::announce(std::string_view text, TilePos at) {
    notices.playCollectSound();
    // One tile north and one west together lead straight up on screen, so the text starts above
    // the building.
    notices.animateText(text, at.moved(-1, -1));
}

void restartTrafficFor(const City& city, const GameStats& gameStats, const BuildingSpec& placed) {
    if (gameStats.detail == Detail::off)
        return;
    // Any other building, ship ports and heliports included, leaves the traffic as it is.
    if (isMarina(placed.name))
        city.traffic().restartBoats();
    else if (isMonorailStation(placed.name))
        city.traffic().restartMonorail();
    else if (isPassengerStation(placed.name) || isFreightStation(placed.name))
        city.traffic().restartTrains();
}

} // namespace plotmere

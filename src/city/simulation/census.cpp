/*
 * Builds the city's figures from its tiles in steps that must run in order. assessBuildings writes
 * fresh raw figures into each tile, sumUpCity scales them in place by the happiness factor and
 * totals them, deriveIncomeMultiplier scales the happiness total in turn, and sumUpFood uses the
 * resulting multiplier. Since two of these steps overwrite their own input, repeating one without
 * the steps before it would apply its factor twice. The tiles' pollution factors must be set
 * before sumUpCity.
 */
#include "city/simulation/census.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/pollution.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// Upgrades carry the weight too: a hub at level 2 adds 2 stations and 4 upgrades.
void countStation(const Tile& tile, GameStats& gameStats) {
    const std::string_view id = tile.buildingId();
    const int weight = isOneOf(id, {"m3", "m4", "m164"}) ? 2 : 1; // a hub counts double
    if (isOneOf(id, {"m1", "m57", "p5", "p6", "m3"})) {
        gameStats.busStations += weight;
        gameStats.busStationUpgrades += weight * tile.upgrade;
    } else if (isOneOf(id, {"m2", "m30", "m63", "m4", "m164"})) {
        gameStats.trainStations += weight;
        gameStats.trainStationUpgrades += weight * tile.upgrade;
    }
}

void putToWork(Tile& tile, GameStats& gameStats) {
    const BuildingSpec& row = *tile.building;
    tile.canYield = true;
    // Raw figures, neither rounded nor scaled yet; applyHappinessFactor does both later, and
    // rounding here as well would lose fractions twice.
    tile.rt_residential = residentsAt(row, tile.upgrade);
    tile.rt_jobs = jobsAt(row, tile.upgrade);
    tile.rt_happiness = happinessAt(row, tile.upgrade);
    tile.rt_price = worthAt(row, tile.upgrade);
    if (row.type == BuildingType::transport)
        countStation(tile, gameStats);
}

void shutDown(Tile& tile, GameStats& gameStats) {
    const BuildingSpec& row = *tile.building;
    tile.canYield = false;
    // The other figures were already zeroed by assessBuildings before it came here.
    tile.rt_pollution = tile.rt_power = tile.rt_water = tile.rt_trash = 0;
    // Each comparison adds 0 or 1, so a building missing two connections enters both counts,
    // although lackOf reports just the first.
    gameStats.buildingsWithoutRoads += row.needsRoad && !tile.hasRoad;
    gameStats.buildingsWithoutMonorail += row.needsRailway && !tile.hasRailway;
    gameStats.buildingsWithoutRailway += row.needsTrack && !tile.hasTrack;
}

struct Totals {
    double residents = 0, happiness = 0, worth = 0, pollution = 0, ecology = 0;
    // One slot per type up to arcology, so a type declared after it would index past the end.
    // Callers pass the employerType, which leaves the arcology slot at 0.
    std::array<double, static_cast<std::size_t>(BuildingType::arcology) + 1> jobsByType{};

    double& jobs(BuildingType type) { return jobsByType[static_cast<std::size_t>(type)]; }
};

void applyHappinessFactor(Tile& tile, const TileCoverage& coverage) {
    const double factor = tile.happinessFactor = happinessFactorOf(coverage, tile.pollutionFactor);
    tile.rt_happiness = withHappinessFactor(tile.rt_happiness, factor);
    tile.rt_residential = std::floor(withHappinessFactor(tile.rt_residential, factor));
    tile.rt_jobs = std::floor(withHappinessFactor(tile.rt_jobs, factor));
}

// Each building's residents and jobs are whole, and so are their sums.
void recordTotals(Totals& totals, GameStats& stats) {
    using enum BuildingType;
    stats.commercialJobs = totals.jobs(commercial);
    stats.communityJobs = totals.jobs(community);
    stats.sportsJobs = totals.jobs(sports);
    stats.industrialJobs = totals.jobs(industrial);
    stats.transportJobs = totals.jobs(transport);
    stats.utilityJobs = totals.jobs(utilities);
    stats.farmingJobs = totals.jobs(farming);
    stats.militaryJobs = totals.jobs(military);

    stats.residential = totals.residents;
    stats.commercial = stats.commercialJobs + stats.communityJobs + stats.sportsJobs;
    stats.industrial = stats.industrialJobs + stats.transportJobs + stats.utilityJobs + stats.farmingJobs +
                       stats.militaryJobs;
    stats.pollution = std::floor(totals.pollution);
    stats.ecology = std::floor(totals.ecology);
    stats.netWorth = std::floor(totals.worth);
    stats.happiness = std::floor(totals.happiness);
    // The first recorded total becomes the lasting baseline, even if it is 0. It must be set
    // before recordToday, which dereferences it.
    if (!stats.startHappiness)
        stats.startHappiness = stats.happiness;
}

// The commercial and industrial entries hold those types' own jobs, while the balance uses the
// wider sums that include the other types. The food entry still holds the result of the previous
// sumUpFood.
void recordToday(GameStats& stats) {
    const std::pair<Series, double> entries[] = {
        {Series::residential, stats.residential},
        {Series::commercial, stats.commercialJobs},
        {Series::industrial, stats.industrialJobs},
        {Series::community, stats.communityJobs},
        {Series::sports, stats.sportsJobs},
        {Series::utilities, stats.utilityJobs},
        {Series::transport, stats.transportJobs + stats.militaryJobs},
        {Series::netWorth, stats.netWorth},
        {Series::ecology, stats.ecology},
        {Series::pollution, stats.pollution},
        {Series::happiness, stats.happiness - *stats.startHappiness},
        {Series::food, stats.food},
        {Series::balance, stats.residential - stats.commercial - stats.industrial},
        {Series::income, stats.lastThirtyDays.at(Series::income, 1)}, // only begun here
    };
    for (const auto& [series, value] : entries)
        stats.lastThirtyDays.today(series) = std::floor(value);
}

/// The gap between residents and jobs as a share of the larger, from 0 to 1.
double imbalance(const GameStats& gameStats) {
    // With 80 jobs and 100 residents the gap is 20 of 100, so 0.2; too many jobs count the same as
    // too few.
    const double jobs = gameStats.commercial + gameStats.industrial;
    return divideOr(std::abs(jobs - gameStats.residential), std::max(jobs, gameStats.residential));
}

/// A new player feels only part of a penalty: `steps` fiftieths of it, up to level 50.
double eased(double factor, int level, int steps) {
    constexpr int lastEasedLevel = 50;
    // A factor of 0.6 at level 10 with 10 steps gives 1 - 0.4 * 10 / 50 = 0.92. Factors of 1 or
    // more pass unchanged, so a bonus is never eased.
    return factor < 1 && level <= lastEasedLevel ? 1 - (1 - factor) * steps / lastEasedLevel : factor;
}

} // namespace

void assessBuildings(City& city, GameStats& gameStats) {
    gameStats.busStations = gameStats.busStationUpgrades = 0;
    gameStats.trainStations = gameStats.trainStationUpgrades = 0;
    gameStats.buildingsWithoutRoads = gameStats.buildingsWithoutMonorail = gameStats.buildingsWithoutRailway =
        0;
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        tile.rt_residential = tile.rt_jobs = tile.rt_happiness = tile.rt_price = 0;
        if (!tile.building)
            continue;
        if (lackOf(tile))
            shutDown(tile, gameStats);
        else
            putToWork(tile, gameStats);
    }
}

void sumUpCity(City& city, GameStats& gameStats) {
    Totals totals;
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        if (tile.building) {
            applyHappinessFactor(tile, city.tileStats[at]);
            // A factor below -1 turns a figure negative: 10 with -1.2 becomes -2. Such a building
            // counts as 0 instead of taking residents from the others.
            totals.residents += std::max(tile.rt_residential, 0.0);
            totals.jobs(employerType(*tile.building)) += std::max(tile.rt_jobs, 0.0);
        }
        // Empty tiles count here too, so this stays outside the check for a building.
        const Environment environment = environmentOf(tile);
        totals.pollution += environment.pollution;
        totals.ecology += environment.ecology;
        totals.happiness += tile.rt_happiness;
        totals.worth += tile.rt_price;
    }
    // In another player's city the tiles still get their scaled figures; only the totals are
    // dropped.
    if (gameStats.myMap) {
        recordTotals(totals, gameStats);
        recordToday(gameStats);
    }
}

void deriveIncomeMultiplier(GameStats& gameStats) {
    if (!gameStats.myMap)
        return;
    const int level = gameStats.level;
    // Stays 0 in a city without residents, which makes the income multiplier 0 as well.
    double balance = 0;
    if (gameStats.residential > 0) {
        // Whole percents: a gap of 0.256 is cut to 25, giving a share of 0.75.
        const double share = (100 - std::floor(imbalance(gameStats) * 100)) / 100;
        // The share lowers happiness here and returns as the balance below, so a gap between
        // residents and jobs can weigh on income twice.
        gameStats.happiness *= share;
        // One step fewer than the level, so at level 1 the balance carries no penalty at all.
        balance = eased(share, level, level - 1);
    }
    // A city that began without any happiness has nothing to be measured against.
    const double ratio = divideOr(gameStats.happiness, gameStats.startHappiness.value_or(0), 1);
    // Clamped before easing: a ratio of 0.2 becomes 0.5, which at level 25 is softened to 0.75.
    gameStats.rt_Happiness = eased(mclamp(ratio, 0.5, 1.5), level, level);
    gameStats.incomeMultiplier = mclamp(balance * gameStats.rt_Happiness, 0, 1.5);
    gameStats.lastThirtyDays.today(Series::happinessRatio) = gameStats.rt_Happiness;
}

bool isOutOfBalance(const GameStats& gameStats) {
    // Without ecology there is nothing to divide by, so any pollution at all counts as too much.
    const bool isPolluted =
        gameStats.ecology == 0 ? gameStats.pollution > 0 : gameStats.pollution / gameStats.ecology > 1.3;
    // The imbalance is taken uneased, so it can raise the badge at a low level while the eased
    // happiness and income still look fine.
    return isPolluted || imbalance(gameStats) > 0.1 || gameStats.rt_Happiness < 0.8 ||
           gameStats.incomeMultiplier < 0.8;
}

void sumUpFood(City& city, GameStats& gameStats) {
    if (!gameStats.myMap)
        return;
    constexpr double secondsPerHour = 3600;
    double food = 0;
    double perHour = 0;
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        const BuildingSpec* row = tile.building;
        if (!row || row->type != BuildingType::farming || row->food <= 0)
            continue;
        tile.rt_food = tile.canYield ? foodAt(*row, tile.upgrade, gameStats.incomeMultiplier) : 0;
        food += tile.rt_food;
        // Spreads one harvest over its growing time: 20 food every 600 seconds makes 120 an hour.
        perHour += divideOr(tile.rt_food * secondsPerHour, row->timeToYield);
    }
    // Rounded only after the sum, so that fractions from several farms add up: two halves give 1.
    gameStats.food = std::floor(food);
    gameStats.foodPerHour = std::floor(perHour);
    // A shrunken harvest pulls the amount on sale down with it; a larger one does not raise it.
    gameStats.foodSelling = std::min(gameStats.foodSelling, gameStats.food);
}

} // namespace plotmere

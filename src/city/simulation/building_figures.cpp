/*
 * Turns a catalogue row and an upgrade level into one building's figures, then bends them by the
 * surroundings. The functions ending in At read no tile; the happiness and pollution factors are
 * applied to their results afterwards, and reCalculateStatisticsForBuilding runs both stages and
 * stores the outcome in the tile. lackOf works the other way, reading the connection flags already
 * held by the tile.
 */
#include "city/simulation/building_figures.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/income.hpp"
#include "city/simulation/utilities.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

using enum BuildingType;

// Linear in the level, not compounding: 100 at level 3 with a share of 0.2 gives 160.
double grown(double amount, int upgrade, double sharePerLevel) {
    return amount + upgrade * sharePerLevel * amount;
}

} // namespace

double boosted(double amount, int upgrade) {
    return grown(amount, upgrade, 0.1);
}

// A need grows by one flat unit a level, away from zero: -10 at level 2 becomes -12, while 50
// produced becomes 60.
double utilityAt(double amount, int upgrade) {
    return amount < 0 ? amount - upgrade : boosted(amount, upgrade);
}

double residentsAt(const BuildingSpec& row, int upgrade) {
    return grown(row.residential, upgrade, 0.2);
}

double jobsAt(const BuildingSpec& row, int upgrade) {
    const bool isFixed = isOneOf(row.type, {community, BuildingType::utilities, farming});
    return isFixed ? row.jobs : grown(row.jobs, upgrade, 0.2);
}

double happinessAt(const BuildingSpec& row, int upgrade) {
    const bool isAmenity = isOneOf(row.type, {community, sports, decorations});
    // Outside the amenities each level costs one point, so a small positive happiness can turn
    // negative.
    return isAmenity ? boosted(row.happiness, upgrade) : row.happiness - upgrade;
}

// Dirt rises by a flat point a level. A value below 0 changes only for decorations, by a tenth,
// and transport, by a quarter: -8 on a transport row at level 1 becomes -10.
double pollutionAt(const BuildingSpec& row, int upgrade) {
    if (row.pollution > 0)
        return row.pollution + upgrade;
    if (row.type == decorations)
        return boosted(row.pollution, upgrade);
    return row.type == transport ? grown(row.pollution, upgrade, 0.25) : row.pollution;
}

double worthAt(const BuildingSpec& row, int upgrade) {
    if (row.price > 0)
        return row.price * (1 + upgrade);
    return (row.gold > 0 ? row.gold * goldValue : row.diamonds * diamondValue) * (1 + upgrade);
}

double foodAt(const BuildingSpec& row, int upgrade, double incomeMultiplier) {
    // The multiplier can halve a harvest but never lift it above the boosted amount.
    return boosted(row.food, upgrade) * mclamp(incomeMultiplier, 0.5, 1);
}

double happinessFactorOf(const TileCoverage& coverage, double pollutionFactor) {
    const double services = coverage.police + coverage.fire + coverage.health + coverage.education;
    return limits::bonusFactorForCityServices * services + pollutionFactor;
}

double withHappinessFactor(double value, double factor) {
    // The absolute value keeps the direction right below zero: -10 with a factor of 0.2 becomes
    // -8, not -12.
    return value + std::abs(value) * factor;
}

double withPollutionFactor(double pollution, double factor) {
    return pollution - std::abs(pollution) * factor;
}

bool isScenery(const BuildingSpec& row) {
    return isBuildingATree(row.name) || isBuildingALandscape(row.name);
}

BuildingType employerType(const BuildingSpec& row) {
    if (row.type != arcology)
        return row.type;
    return row.employment == nameOf(commercial) ? commercial : industrial;
}

std::optional<Lack> lackOf(const Tile& tile) {
    const BuildingSpec& row = *tile.building;
    if (row.needsRoad && !tile.hasRoad)
        return Lack::road;
    if (row.onRoad && !tile.isOnRoad)
        return Lack::roadUnderneath;
    if (row.needsRailway && !tile.hasRailway)
        return Lack::monorail;
    if (row.needsTrack && !tile.hasTrack)
        return Lack::track;
    if (row.needsPower && !tile.hasPower)
        return Lack::power;
    if (((row.nextToWater || row.needsWater) && !tile.hasWater) || (row.onWater && !tile.isOnWater))
        return Lack::water;
    if (row.needsTrash && !tile.hasTrash)
        return Lack::trash;
    return std::nullopt;
}

void reCalculateStatisticsForBuilding(Tile& tile, double incomeMultiplier) {
    if (!tile.building)
        return;
    const BuildingSpec& row = *tile.building;
    const int upgrade = tile.upgrade;

    for (const Utility& utility : plotmere::utilities)
        tile.*utility.flow = utilityAt(row.*utility.amount, upgrade);
    tile.rt_residential = std::floor(withHappinessFactor(residentsAt(row, upgrade), tile.happinessFactor));
    tile.rt_jobs = std::floor(withHappinessFactor(jobsAt(row, upgrade), tile.happinessFactor));
    tile.rt_happiness =
        withHappinessFactor(happinessAt(row, upgrade), isScenery(row) ? 0 : tile.happinessFactor);
    tile.rt_price = worthAt(row, upgrade);

    const double pollution = pollutionAt(row, upgrade);
    // Scenery is exempt only where it lowers pollution; a piece that pollutes still feels the
    // factor.
    const bool isUnaffected = pollution < 0 && isScenery(row);
    tile.rt_pollution = std::floor(withPollutionFactor(pollution, isUnaffected ? 0 : tile.pollutionFactor));

    if (row.type == farming)
        tile.rt_food = tile.canYield ? foodAt(row, upgrade, incomeMultiplier) : 0;
}

} // namespace plotmere

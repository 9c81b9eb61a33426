/*
 * Works out what the next copy of a building costs and in which currency, and what its upgrades
 * cost in money. Both upgrade functions share one test and one linear price per level.
 */
#include "city/grid/prices.hpp"

#include "city/grid/building_kinds.hpp"

#include <cmath>

namespace plotmere {
namespace {

bool isUpgradable(const Tile& tile) {
    return tile.building && !tile.building->isPremium && tile.building->gold <= 0 && tile.building->price > 0;
}

double priceOfLevel(const BuildingSpec& row, int level) {
    return row.price * (1 + 0.3 * level);
}

} // namespace

BuildPrice getBuildPrice(const BuildingSpec& row, int copiesOwned) {
    using PaidIn = BuildPrice::PaidIn;
    // Each copy owned adds a quarter of the base: with two owned, 100 becomes 150. Fractions are
    // dropped.
    const auto price = [copiesOwned](double base, bool risesWithCopies) {
        return std::abs(std::floor(risesWithCopies ? base + copiesOwned * base / 4 : base));
    };
    const std::string_view id = row.name;
    // The order decides the currency: a premium row with a gold price is still paid for in gold.
    if (row.gold > 0)
        return {price(row.gold, row.yieldGold > 0), PaidIn::gold};
    if (row.diamonds > 0)
        return {price(row.diamonds, isOneOf(id, {"s1", "s110"})), PaidIn::diamonds};
    if (row.isPremium)
        return {0, PaidIn::nothing};
    return {price(row.price, !isBuildingATree(id)), PaidIn::money};
}

double getUpgradeCost(const Tile& tile) {
    if (!isUpgradable(tile))
        return 0;
    // At maxUpgrade the clamp quotes the last level again.
    return std::floor(priceOfLevel(*tile.building, std::clamp(tile.upgrade + 1, 1, maxUpgrade)));
}

double getUpgradeMaxCost(const Tile& tile) {
    if (!isUpgradable(tile))
        return 0;
    // Rounded down once, after adding. At price 100 and upgrade 8, levels 9 and 10 make 370 + 400
    // = 770.
    double sum = 0;
    for (int level = tile.upgrade + 1; level <= maxUpgrade; ++level)
        sum += priceOfLevel(*tile.building, level);
    return std::floor(sum);
}

} // namespace plotmere

/*
 * Prices a building, books what is paid for it in GameStats and words the messages about it. A
 * price from priceOfNextCopy can be tested with canAfford and then handed to bookPurchase, which
 * makes no check of its own and subtracts whatever it is given. Purchases and upgrades find the
 * totals of a building's type through one table of member pointers; a second table turns site
 * flags into messages, its order deciding which one wins. The functions keep no state of their
 * own: what changes is the GameStats passed in.
 */
#include "scene/editing/rules/purchase.hpp"

#include "city/grid/income.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/limits.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using PaidIn = BuildPrice::PaidIn;

// Joins a building type to the two totals that it feeds. Pointers to members let one statement
// update whichever pair the lookup finds.
struct TypeCounters {
    BuildingType type;
    double Counters::*spent;
    double Counters::*built;
};

// The lambda runs at compile time and keeps the short names to itself. A type without a row is no
// error: the lookup misses, and the spending counts in the overall totals but under no type.
constexpr auto countersByType = [] {
    using enum BuildingType;
    using C = Counters;
    return std::to_array<TypeCounters>({
        {arcology, &C::totalSpentOnArcology, &C::totalBuildingsArcology},
        {residential, &C::totalSpentOnResidential, &C::totalBuildingsResidential},
        {commercial, &C::totalSpentOnCommercial, &C::totalBuildingsCommercial},
        {industrial, &C::totalSpentOnIndustrial, &C::totalBuildingsIndustrial},
        {community, &C::totalSpentOnCommunity, &C::totalBuildingsCommunity},
        {sports, &C::totalSpentOnSports, &C::totalBuildingsSports},
        {utilities, &C::totalSpentOnUtilities, &C::totalBuildingsUtilities},
        {decorations, &C::totalSpentOnDecorations, &C::totalBuildingsDecorations},
        {transport, &C::totalSpentOnTransport, &C::totalBuildingsTransport},
        {military, &C::totalSpentOnMilitary, &C::totalBuildingsMilitary},
        {farming, &C::totalSpentOnFarming, &C::totalBuildingsFarming},
    });
}();

struct Requirement {
    bool BuildingSpec::*flag;
    std::string_view text;
    // Cleared where the demand must not replace the plain "no space" title; siteRequirement
    // reports it all the same.
    bool explainsNoSpace = true;
};

// The order is a priority, as both readers stop at the first match. A building flagged nextToWater
// and onRoad yields "must be placed near water".
constexpr auto requirements = std::to_array<Requirement>({
    {&BuildingSpec::nextToWater, "must be placed near water"},
    {&BuildingSpec::onWater, "must be placed on water"},
    {&BuildingSpec::onShore, "must be placed on a shoreline", false},
    {&BuildingSpec::onRoad, "must be placed on road"},
    {&BuildingSpec::needsRailway, "must be placed on monorail"},
    {&BuildingSpec::needsTrack, "must be placed next to railway"},
});

// Takes the worth in money. Special comes before the type, except for an arcology: a premium
// residential building counts as special and not as residential, a premium arcology as arcology.
void countByType(GameStats& gameStats, const BuildingSpec& row, double worth) {
    if (row.type != BuildingType::arcology && (row.isSpecial || row.isPremium)) {
        gameStats.totalSpentOnSpecial += worth;
        ++gameStats.totalBuildingsSpecial;
    } else if (const auto counters = std::ranges::find(countersByType, row.type, &TypeCounters::type);
               counters != countersByType.end()) {
        gameStats.*counters->spent += worth;
        // The brackets are needed: prefix ++ binds tighter than .*, so without them it would apply
        // to gameStats itself.
        ++(gameStats.*counters->built);
    }
}

// An amount below 0 is consumption, and need is that figure at the upgrade level, turned positive.
// With need 30 and remaining 10, a sale of 50 falls to 20 and a sale of 20 stops at 0. A building
// that consumes nothing, or whose need is covered, leaves the sale alone.
void trimSale(double amount, int upgrade, double remaining, double& selling) {
    const double need = -utilityAt(amount, upgrade);
    if (amount < 0 && remaining < need && selling >= 0)
        selling = std::max(0.0, selling - need);
}

} // namespace

BuildPrice priceOfNextCopy(const City& city, const GameStats& gameStats, const BuildingSpec& row) {
    // Stored copies raise the count too: with 3 placed and 2 in the warehouse, the price is asked
    // for a count of 5.
    return getBuildPrice(row,
                         city.buildingsPlaced.of(row) + gameStats.warehouse.getCountOfBuilding(row.name));
}

bool canAfford(const GameStats& gameStats, BuildPrice price) {
    // A premium price passes without a look at any balance. For the others a balance equal to the
    // price is enough.
    return price.isPremium() || price.amount <= (price.isGold()       ? gameStats.getGold()
                                                 : price.isDiamonds() ? gameStats.getDiamonds()
                                                                      : gameStats.getMoney());
}

void bookPurchase(GameStats& gameStats, const BuildingSpec& row, BuildPrice price) {
    const double money = price.in(PaidIn::money);
    const double gold = price.in(PaidIn::gold);
    const double diamonds = price.in(PaidIn::diamonds);
    gameStats.addMoney(-money);
    gameStats.addGold(-gold);
    gameStats.addDiamonds(-diamonds);
    gameStats.totalMoneySpent += money;
    gameStats.totalGoldSpent += gold;
    gameStats.totalDiamondsSpent += diamonds;
    gameStats.xp += row.xp;

    // The type totals hold one figure in money, so gold and diamonds are converted here, while the
    // three totals above stay in their own currencies.
    countByType(gameStats, row, money + gold * goldValue + diamonds * diamondValue);
    ++gameStats.totalBuildingsBuilt;
    ++gameStats.totalBuildingSpedUp;
}

// Moves only spending and experience. The building counters stay as they are, since a higher level
// adds no building.
void bookUpgrade(GameStats& gameStats, const BuildingSpec& row, double cost, double xp) {
    gameStats.addMoney(-cost);
    gameStats.totalMoneySpent += cost;
    gameStats.xp += xp;
    if (row.isSpecial || row.isPremium)
        gameStats.totalSpentOnSpecial += cost;
    else if (const auto counters = std::ranges::find(countersByType, row.type, &TypeCounters::type);
             counters != countersByType.end())
        gameStats.*counters->spent += cost;
}

void trimUtilitySales(GameStats& gameStats, const BuildingSpec& row, int upgrade) {
    trimSale(row.power, upgrade, gameStats.powerRemainging, gameStats.powerSelling);
    trimSale(row.water, upgrade, gameStats.waterRemainging, gameStats.waterSelling);
    trimSale(row.trash, upgrade, gameStats.trashRemainging, gameStats.trashSelling);
}

bool markBonusBuildingBuilt(GameStats& gameStats, const BuildingSpec& row) {
    auto& awards = gameStats.bonusBuildingsCollected;
    // Awards already built are passed over, so a second copy of the same building marks the next
    // award of that name. With none left, nothing changes.
    const auto award = std::ranges::find_if(
        awards, [&](const BonusBuildingEntry& entry) { return !entry.built && entry.building == row.name; });
    if (award == awards.end())
        return false;
    award->built = true;
    gameStats.timeLastBonusBuilding = gameStats.gameTime;
    if (award - awards.begin() + 1 >= std::ssize(limits::bonusBuildings))
        gameStats.showBonusBuildings = false;
    return true;
}

std::string priceText(const Language& language, BuildPrice price) {
    if (price.isPremium() || price.amount == 0)
        return language.translate("free");
    const std::string amount = commaValue(language, price.amount);
    return price.isGold()       ? amount + " " + language.translate("gold")
           : price.isDiamonds() ? amount + " " + language.translate("diamonds")
                                : "$" + amount;
}

std::string receiptText(const Language& language, BuildPrice price, double xp) {
    // The test keeps a price of 0 out of the receipt, where priceText would turn it into "-free".
    std::string text = price.amount > 0 ? "-" + priceText(language, price) : "";
    // The sign is part of the text, so the number goes in without one: an xp of -5 ends in "-5xp".
    if (xp != 0)
        text += (xp > 0 ? "  +" : "  -") + engine::numberText(std::abs(xp)) + language.translate("xp");
    return text;
}

std::optional<std::string_view> siteRequirement(const BuildingSpec& row) {
    for (const Requirement& requirement : requirements)
        if (row.*requirement.flag)
            return requirement.text;
    return std::nullopt;
}

std::string_view noSpaceTitle(const BuildingSpec& row) {
    // With onShore as its only flag a building gets "no space"; with onShore and onRoad it gets
    // "must be placed on road".
    for (const Requirement& requirement : requirements)
        if (row.*requirement.flag && requirement.explainsNoSpace)
            return requirement.text;
    return "no space";
}

UpgradeOffer upgradeOffer(const Tile& tile, const GameStats& gameStats) {
    // Tested before the money, so a tile that cannot be upgraded is blocked and not tooDear,
    // however little the player has.
    if (tile.upgrade >= maxUpgrade || lackOf(tile) || tile.timeLastYield > gameStats.gameTime)
        return UpgradeOffer::blocked;
    return gameStats.getMoney() >= getUpgradeCost(tile) ? UpgradeOffer::available : UpgradeOffer::tooDear;
}

} // namespace plotmere

/*
 * Maps the name of an achievement to the figure in GameStats that measures its progress. The table
 * pairs each name with a plain function that returns the figure as a double, and sourceOf finds
 * the row and calls it. Achievements::recalculateAchievements asks for each name in the game's
 * table and evaluates the achievement if a figure comes back. Targets and stars play no part here,
 * so several achievements can share one figure. Nothing is stored between calls.
 */
#include "city/simulation/achievements.hpp"
#include "state/game_stats.hpp"

#include <functional>

namespace plotmere {
namespace {

// One row of the table. `read` is an ordinary function pointer, so a row can be a compile-time
// constant and needs no captured state.
struct Source {
    // Must equal the name in the game's achievement table letter for letter, as the lookup
    // compares whole strings.
    std::string_view achievement;
    double (*read)(const GameStats&);
};

// The member is a template argument, so each one used gives a separate function with exactly the
// signature that `read` needs.
template <auto member>
double figure(const GameStats& gameStats) {
    // std::invoke reads a data member and calls a member function in the same way, so a row may
    // name either. The function has to be const and take no arguments. Integers become doubles
    // here, exact up to 2 to the power of 53.
    return std::invoke(member, gameStats);
}

// A sum of two members can't be named by one member pointer, so it has its own function. 300
// commercial and 200 industrial give 500.
double jobs(const GameStats& gameStats) {
    return gameStats.commercial + gameStats.industrial;
}

// Written out for the same reason as jobs: the figure is calculated, not read directly.
double hoursPlayed(const GameStats& gameStats) {
    // A timePlayed of 7200 gives 2. The division happens in the type of timePlayed before the
    // result becomes a double, so an integer type there would count whole hours only.
    return gameStats.timePlayed / 3600;
}

// The order of the rows has no meaning, but a name should occur once, since the first match wins.
// Figures may repeat: "city builder" and "master city builder" both read residential, and
// "jeweller" and "deep pockets" both read totalDiamondsSpent. A new achievement needs a row here,
// or else its own evaluation as the challenge master and the masterful host have; with neither,
// its record isn't updated.
constexpr auto sources = std::to_array<Source>({
    {"house builder", figure<&GameStats::totalBuildingsResidential>},
    {"entrepreneur", figure<&GameStats::totalBuildingsCommercial>},
    {"industrial magnate", figure<&GameStats::totalBuildingsIndustrial>},
    {"nature lover", figure<&GameStats::totalBuildingsDecorations>},
    {"community spirit", figure<&GameStats::totalBuildingsCommunity>},
    {"community provider", figure<&GameStats::totalBuildingsUtilities>},
    {"roadworker", figure<&GameStats::totalRoadsPlaced>},
    {"river master", figure<&GameStats::totalWaterPlaced>},
    {"landscaper", figure<&GameStats::totalBuildingsMoved>},
    {"demolisher", figure<&GameStats::totalBuildingsDestroyed>},
    {"improver", figure<&GameStats::totalBuildingsUpgraded>},
    {"time saver", figure<&GameStats::totalBuildingSpedUp>},
    {"city builder", figure<&GameStats::residential>},
    {"city employer", jobs},
    {"master upgrader", figure<&GameStats::totalUpgradesToLevelTen>},
    {"city investor", figure<&GameStats::totalMoneySpent>},
    {"city banker", figure<&GameStats::getMoney>},
    {"developer", figure<&GameStats::totalSpentOnResidential>},
    {"commercial baron", figure<&GameStats::totalSpentOnCommercial>},
    {"captain of industry", figure<&GameStats::totalSpentOnIndustrial>},
    {"community focused", figure<&GameStats::totalSpentOnCommunity>},
    {"ecologist", figure<&GameStats::totalSpentOnDecorations>},
    {"power mad", figure<&GameStats::power>},
    {"water provider", figure<&GameStats::water>},
    {"big spender", figure<&GameStats::totalGoldSpent>},
    {"prospector", figure<&GameStats::getGold>},
    {"tax inspector", figure<&GameStats::totalCollectFromCommercial>},
    {"tax collector", figure<&GameStats::totalCollectFromIndustrial>},
    {"attentive host", hoursPlayed},
    {"social butterfly", figure<&GameStats::citiesVisited>},
    {"logistician", figure<&GameStats::totalBuildingsTransport>},
    {"track layer", figure<&GameStats::totalRailwayPlaced>},
    {"transit manager", figure<&GameStats::totalSpentOnTransport>},
    {"diamond miner", figure<&GameStats::getDiamonds>},
    {"jeweller", figure<&GameStats::totalDiamondsSpent>},
    {"tax minister", figure<&GameStats::totalCollectFromTransport>},
    {"extravagant builder", figure<&GameStats::totalBuildingsSpecial>},
    {"deep pockets", figure<&GameStats::totalDiamondsSpent>},
    {"storage depot", figure<&GameStats::warehouseCapacity>},
    {"rock collector", figure<&GameStats::totalDiamondsCollected>},
    {"gold miner", figure<&GameStats::totalGoldCollected>},
    {"puzzle gamer", figure<&GameStats::score>},
    {"land owner", figure<&GameStats::citySize>},
    {"money bags", figure<&GameStats::totalCollectFromSpecial>},
    {"cut the ribbon", figure<&GameStats::unlockedBuildingsCount>},
    {"city tycoon", figure<&GameStats::totalGoldSpent>},
    {"firefighter", figure<&GameStats::otherCityFires>},
    {"gardener", figure<&GameStats::totalTexturesChanged>},
    {"subway operator", figure<&GameStats::totalSubwayPlaced>},
    {"networker", figure<&GameStats::citiesLiked>},
    {"conservationist", figure<&GameStats::totalBuildingsDecorations>},
    {"master city builder", figure<&GameStats::residential>},
    {"master employer", jobs},
    {"master improver", figure<&GameStats::totalUpgradesToLevelTen>},
    {"land proprietor", figure<&GameStats::citySize>},
    {"be the boss", figure<&GameStats::totalBuildingsCommercial>},
    {"master developer", figure<&GameStats::totalBuildingsResidential>},
    {"industrial mogul", figure<&GameStats::totalBuildingsIndustrial>},
    {"commander", figure<&GameStats::totalBuildingsMilitary>},
    {"strategist", figure<&GameStats::totalSpentOnMilitary>},
    {"tax man", figure<&GameStats::totalCollectFromMilitary>},
    {"power seller", figure<&GameStats::totalPowerSold>},
    {"water seller", figure<&GameStats::totalWaterSold>},
    {"farmer", figure<&GameStats::totalBuildingsFarming>},
    {"agriculturalist", figure<&GameStats::totalSpentOnFarming>},
    {"horticulturist", figure<&GameStats::food>},
    {"food seller", figure<&GameStats::totalFoodSold>},
    {"trash collector", figure<&GameStats::trash>},
    {"trash seller", figure<&GameStats::totalTrashSold>},
    {"power buyer", figure<&GameStats::totalPowerPurchased>},
    {"water buyer", figure<&GameStats::totalWaterPurchased>},
    {"trash buyer", figure<&GameStats::totalTrashPurchased>},
    {"team builder", figure<&GameStats::totalBuildingsSports>},
    {"team manager", figure<&GameStats::totalSpentOnSports>},
    {"team treasurer", figure<&GameStats::totalCollectFromSports>},
});

} // namespace

// An empty result means that the name has no row. That differs from a figure of 0, which is
// evaluated like any other value.
std::optional<double> sourceOf(std::string_view achievement, const GameStats& gameStats) {
    // Compares the name of each row through the projection, from the top of the table down.
    const auto found = std::ranges::find(sources, achievement, &Source::achievement);
    // The figure is wrapped in std::optional because a bare double and std::nullopt have no common
    // type for the two branches. The end test must come first, as there is no row to call
    // otherwise.
    return found == sources.end() ? std::nullopt : std::optional(found->read(gameStats));
}

} // namespace plotmere

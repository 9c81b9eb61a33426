#pragma once

#include "city/grid/city.hpp"
#include "city/grid/prices.hpp"

#include <string>

// What a new building costs, and what it leaves in the books.
namespace plotmere {

class Language;
struct GameStats;

/// The price of the next copy, by those placed at the last count and those stored.
BuildPrice priceOfNextCopy(const City& city, const GameStats& gameStats, const BuildingSpec& row);
bool canAfford(const GameStats& gameStats, BuildPrice price);

/// Takes the price, grants the experience and counts the building under its type.
void bookPurchase(GameStats& gameStats, const BuildingSpec& row, BuildPrice price);
/// The same for levels bought with money.
void bookUpgrade(GameStats& gameStats, const BuildingSpec& row, double cost, double xp);

/// Where the city cannot spare what a new building consumes, less is offered for sale.
void trimUtilitySales(GameStats& gameStats, const BuildingSpec& row, int upgrade);

/// Marks the first unbuilt award of this building, if there is one. The tenth award ends the offers.
bool markBonusBuildingBuilt(GameStats& gameStats, const BuildingSpec& row);

/// "$1,200", "5 gold", "2 diamonds" or "free".
std::string priceText(const Language& language, BuildPrice price);
/// "-$1,200  +5xp"; empty when nothing changed hands.
std::string receiptText(const Language& language, BuildPrice price, double xp);

/// The first special demand that a building makes of its site, as a translation key.
std::optional<std::string_view> siteRequirement(const BuildingSpec& row);
/// The title of the message that no site was found.
std::string_view noSpaceTitle(const BuildingSpec& row);

enum class UpgradeOffer { available, tooDear, blocked };

UpgradeOffer upgradeOffer(const Tile& tile, const GameStats& gameStats);

} // namespace plotmere

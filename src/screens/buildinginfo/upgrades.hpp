#pragma once

#include "city/grid/city.hpp"

#include <string>
#include <vector>

// What upgrading buildings costs and brings.
namespace plotmere {

class Language;
struct GameStats;

enum class UpgradeStep { oneLevel, maximum };
enum class UpgradeScope { thisCopy, allCopies };

struct UpgradeQuote {
    UpgradeStep step = UpgradeStep::oneLevel;
    const BuildingSpec* building = nullptr;
    /// The base tiles of the copies that it raises.
    std::vector<TilePos> tiles;
    double cost = 0;
    double xp = 0;
    /// What it provides, translated, a line each.
    std::vector<std::string> gains;
};

UpgradeQuote quoteUpgrade(const City& city, const GameStats& gameStats, const Language& language,
                          TilePos shown, UpgradeScope scope, UpgradeStep step);

/// Raises the buildings, takes the money and grants the experience. Whether it can be paid is not asked.
void carryOutUpgrade(City& city, GameStats& gameStats, const UpgradeQuote& quote);

} // namespace plotmere

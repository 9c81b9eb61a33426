#pragma once

#include "city/grid/tile.hpp"

namespace plotmere {

struct BuildPrice {
    enum class PaidIn { money, gold, diamonds, nothing }; ///< premium buildings are free

    double amount = 0; ///< whole
    PaidIn paidIn = PaidIn::money;

    bool isGold() const { return paidIn == PaidIn::gold; }
    bool isDiamonds() const { return paidIn == PaidIn::diamonds; }
    bool isPremium() const { return paidIn == PaidIn::nothing; }
    /// 0 for any currency but its own.
    double in(PaidIn currency) const { return paidIn == currency ? amount : 0; }

    bool operator==(const BuildPrice&) const = default;
};

/// The price of the next copy. `copiesOwned` counts those placed and those in the warehouse.
BuildPrice getBuildPrice(const BuildingSpec& row, int copiesOwned);

/// In money: the next upgrade level, and all that remain. 0 for a building that cannot be upgraded.
double getUpgradeCost(const Tile& tile);
double getUpgradeMaxCost(const Tile& tile);

} // namespace plotmere

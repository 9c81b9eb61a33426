#pragma once

#include "city/grid/tile.hpp"
#include "frame/core/building_spec.hpp"
#include "frame/core/limits.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

/// Where the catalogue, a tile and the record keep one of the three utilities.
struct Utility {
    std::string_view name; ///< also a translation key
    double price;          ///< money per unit, sold or bought
    double BuildingSpec::*amount;
    bool Tile::*isSupplied;
    double Tile::*flow;
    double GameStats::*produced, GameStats::*required, GameStats::*remaining;
    double GameStats::*selling, GameStats::*buying;
    double GameStats::*totalSold, GameStats::*totalPurchased;
};

inline constexpr auto utilities = std::to_array<Utility>({
    {"power", limits::sellPrice.power, &BuildingSpec::power, &Tile::hasPower, &Tile::rt_power,
     &GameStats::power, &GameStats::powerRequired, &GameStats::powerRemainging, &GameStats::powerSelling,
     &GameStats::powerBuying, &GameStats::totalPowerSold, &GameStats::totalPowerPurchased},
    {"water", limits::sellPrice.water, &BuildingSpec::water, &Tile::hasWater, &Tile::rt_water,
     &GameStats::water, &GameStats::waterRequired, &GameStats::waterRemainging, &GameStats::waterSelling,
     &GameStats::waterBuying, &GameStats::totalWaterSold, &GameStats::totalWaterPurchased},
    {"trash", limits::sellPrice.trash, &BuildingSpec::trash, &Tile::hasTrash, &Tile::rt_trash,
     &GameStats::trash, &GameStats::trashRequired, &GameStats::trashRemainging, &GameStats::trashSelling,
     &GameStats::trashBuying, &GameStats::totalTrashSold, &GameStats::totalTrashPurchased},
});

/// A city may order this many times what it needs.
inline constexpr double mostBoughtPerRequired = 1.5;

} // namespace plotmere

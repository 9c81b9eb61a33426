/*
 * Prices an arrival by kind and level, and credits it with a floating text if its tile pays.
 */
#include "vehicles/transport_rewards.hpp"

#include "city/grid/city.hpp"
#include "frame/core/formatting.hpp"
#include "render/world/floating_texts.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

// Whole division makes the amounts rise in steps: an aeroplane earns 1000 up to level 24, 2000
// from 25 and 3000 from 50.
double transportReward(TransportKind kind, int level) {
    constexpr std::array amounts{10, 10, 20, 250, 1000};
    constexpr int levelsPerRise = 25;
    const int rises = level / levelsPerRise;
    return amounts[static_cast<std::size_t>(kind)] * (rises + 1);
}

bool TransportRewards::paysAt(TilePos tile) const {
    return gameStats.myMap && map::contains(tile) && city.observer().isVisible(tile);
}

void TransportRewards::animateTransportationReward(TilePos tile, TransportKind kind) {
    // An arrival that does not pay leaves `level` unset, so it cannot fix the run's amounts.
    if (!paysAt(tile))
        return;
    level = level.value_or(gameStats.level);
    const double amount = transportReward(kind, *level);
    gameStats.addMoney(amount);
    floatingTexts.animateTextAt(tileCentre(tile) - engine::Point{0, map::tileH},
                                "$" + commaValue(language, amount));
}

} // namespace plotmere

/*
 * Tells how long it is until the next bonus building, which group it belongs to and what the draw
 * shows. The player's list of collected buildings fixes the group, and the draw either picks a
 * winner or repeats one not yet built.
 */
#include "scene/events/bonus_buildings.hpp"

#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "frame/core/shuffle.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plotmere {

double secondsToBonusBuilding(const GameStats& gameStats) {
    return std::max(0.0,
                    gameStats.timeLastBonusBuilding + GameStats::bonusBuildingInterval - gameStats.gameTime);
}

std::string countdownText(double seconds) {
    // Fractions are cut: 3725.9 gives "01 : 02 : 05".
    const int whole = floorToInt(seconds);
    return fmt::format("{:02} : {:02} : {:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::optional<int> nextBonusGroup(const GameStats& gameStats) {
    const auto& won = gameStats.bonusBuildingsCollected;
    // With two entries, both built, the place is 2 and the group 3; if the second is not built,
    // the group is 2.
    const auto place =
        std::find_if(won.begin(), won.end(), [](const auto& entry) { return !entry.built; }) - won.begin();
    return place < std::ssize(limits::bonusBuildings) ? std::optional(static_cast<int>(place) + 1)
                                                      : std::nullopt;
}

std::optional<BonusOffer> drawBonusOffer(const GameStats& gameStats, engine::Random& random) {
    const auto group = nextBonusGroup(gameStats);
    if (!group)
        return {};
    const auto& won = gameStats.bonusBuildingsCollected;
    BonusOffer offer{*group, limits::bonusBuildings[*group - 1]};
    auto& buildings = shuffleArray(offer.buildings, random);
    const int count = static_cast<int>(buildings.size());
    offer.isPending = *group <= std::ssize(won);
    offer.winner = offer.isPending ? count : random.between(1, count);
    if (offer.isPending) {
        const std::string_view pending = won[*group - 1].building;
        // Taking the pending building out of the shuffled order first keeps it from appearing
        // twice when it is written to the last place.
        std::stable_partition(buildings.begin(), buildings.end(), [&](auto id) { return id != pending; });
        buildings.back() = pending;
    }
    return offer;
}

} // namespace plotmere

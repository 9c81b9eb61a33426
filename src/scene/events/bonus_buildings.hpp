#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace plotmere {

struct GameStats;

/// Never below 0.
double secondsToBonusBuilding(const GameStats& gameStats);
/// "11 : 59 : 07".
std::string countdownText(double seconds);

/// From 1: the group of a bonus building that was won but not built, or else the next. None after the last.
std::optional<int> nextBonusGroup(const GameStats& gameStats);

struct BonusOffer {
    int group = 1;
    std::array<std::string_view, 8> buildings;
    /// The winner's place among them, from 1.
    int winner = 1;
    /// It was won earlier, and waits to be placed. It then has the last place.
    bool isPending = false;

    std::string_view winningBuilding() const { return buildings[winner - 1]; }
};

/// The offer may point into the record's list of bonus buildings.
std::optional<BonusOffer> drawBonusOffer(const GameStats& gameStats, engine::Random& random);

} // namespace plotmere

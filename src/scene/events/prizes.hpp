#pragma once

#include "city/simulation/displays.hpp"

#include <array>

namespace engine {
class Random;
}

namespace plotmere {

class Language;

struct LevelReward {
    double money, gold, diamonds;
};

/// For the level that has just been reached.
LevelReward rewardOfLevel(int level);
std::string describe(const LevelReward& reward, const Language& language);

struct WheelPrize {
    Currency kind = Currency::money;
    double amount = 0;
};

struct WheelPrizes {
    /// Clockwise.
    std::array<WheelPrize, 12> prizes;
    /// From 1.
    int winner = 1;

    const WheelPrize& won() const { return prizes[winner - 1]; }
};

/// `percent` of the base, rounded up; above 1,000, to the nearest 500.
double prizeAmount(double base, int percent);
WheelPrizes drawWheelPrizes(double daysPlayed, engine::Random& random);
/// How often a swipe of this length turns the wheel.
int turnsOfSwipe(double distance);

} // namespace plotmere

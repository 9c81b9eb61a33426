#pragma once

#include "city/grid/city.hpp"
#include "city/grid/player_notices.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class Language;
struct GameStats;

/// What one gold and one diamond count for wherever values are summed in money.
inline constexpr double goldValue = 100'000;
inline constexpr double diamondValue = 1'000'000;

/// In gold or diamonds for a building that yields them, else in money.
struct CurrentYield {
    double accrued = 0;
    double secondsLeft = 0; ///< below 0 once more than one period has piled up
    double perPeriod = 0;
    double period = 0;

    bool operator==(const CurrentYield&) const = default;
};

CurrentYield getCurrentYield(const Tile& tile, const GameStats& gameStats);

/// What one building paid in one visit.
struct Collection {
    double money = 0;
    double gold = 0;
    double diamonds = 0;
    double food = 0;

    bool operator==(const Collection&) const = default;
};

/// Collects what buildings have earned by the game clock.
class TileIncome {
public:
    TileIncome(City& city, GameStats& gameStats, const Language& language, engine::Random& random,
               PlayerNotices& notices)
        : city(city), gameStats(gameStats), language(language), random(random), notices(notices) {}

    /// Credits what is due on one tile of the player's own city. Not to be called while a tool is open.
    std::optional<Collection> onFrame(TilePos tile);

private:
    std::optional<Collection> collectMoney(TilePos at);
    Collection collectGoldOrDiamonds(TilePos at);
    Collection collectFood(Tile& tile);

    void payExperience(Tile& tile);
    void rollBonusDiamond(Tile& tile);
    void count(const BuildingSpec& row, double collections, double value);
    void announce(std::string_view text, TilePos at);

    City& city;
    GameStats& gameStats;
    const Language& language;
    engine::Random& random;
    PlayerNotices& notices;
};

/// Starts afresh the vehicles that serve a newly placed marina or station, unless animation is off.
void restartTrafficFor(const City& city, const GameStats& gameStats, const BuildingSpec& placed);

} // namespace plotmere

#pragma once

namespace plotmere {

struct GameStats;

/// Counted seconds from one trade to the next.
inline constexpr int tradeInterval = 300;

/// Sells the utilities and the food that are up for sale, and gives the whole proceeds.
double sellResources(GameStats& gameStats);

struct Purchase {
    double cost = 0;        ///< whole
    bool fellShort = false; ///< an order could not be afforded, and has been cancelled
};

/// Buys the utilities that are on order.
Purchase buyResources(GameStats& gameStats);

} // namespace plotmere

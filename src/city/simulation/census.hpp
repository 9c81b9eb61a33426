#pragma once

#include "city/grid/city.hpp"

// The statistics' last steps: from each building's figures to those of the city. Only the player's own city
// has its totals recorded.
namespace plotmere {

struct GameStats;

/// Decides which buildings work and gives those their figures. Counts stations and missing connections.
void assessBuildings(City& city, GameStats& gameStats);

/// Applies each building's happiness factor and sums up the city, also into today's entry of the series.
void sumUpCity(City& city, GameStats& gameStats);

/// Scales the fresh happiness total by the balance of residents and jobs, and derives `rt_Happiness` and the
/// `incomeMultiplier` from both.
void deriveIncomeMultiplier(GameStats& gameStats);

/// Whether pollution, employment, happiness or income is bad enough for the advisor's badge.
bool isOutOfBalance(const GameStats& gameStats);

/// The harvest of every farm, and of all together.
void sumUpFood(City& city, GameStats& gameStats);

} // namespace plotmere

#pragma once

#include "city/grid/city.hpp"

namespace engine {
class Log;
}

namespace plotmere {

struct GameStats;

/// Sets the own city's `ranking`, by which the data server tells a real city from a heap of copies: the
/// shares of networks, trees and water in per cent, then the buildings placed over 200, 500 and 1,000 times.
void rankCity(const City& city, GameStats& gameStats, const engine::Log& log);

} // namespace plotmere

#pragma once

#include "city/simulation/displays.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class Language;
struct GameStats;

/// What the advisor says, if anything, on its turn number `adviceCount`, counted from 0: the city's most
/// pressing problem, or now and then a word on happiness or income.
std::optional<Announcement> giveAdvice(const GameStats& gameStats, int adviceCount, const Language& language,
                                       engine::Random& random);

} // namespace plotmere

#pragma once

#include "state/saved_map.hpp"

namespace plotmere {

struct GameStats;

/// The body of an upload. Small and empty cities send their summary only.
std::string uploadForm(const GameStats& gameStats, std::string_view deviceID, std::string_view storeName,
                       std::string_view savedGameStats, const SavedMap& map);

} // namespace plotmere

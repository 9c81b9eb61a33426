#pragma once

#include "screens/statistics/figures/building_bands.hpp"
#include "screens/statistics/figures/city_survey.hpp"

#include <map>

namespace plotmere {
struct GameStats;
struct RoadCounts;
} // namespace plotmere

namespace plotmere::stats {

// The rows of the four tables, by their translation keys.
inline constexpr auto buildingSources = std::to_array<std::string_view>(
    {"residential", "commercial", "industrial", "community", "sports", "utilities", "transport", "farming"});
inline constexpr auto natureSources =
    std::to_array<std::string_view>({"water", "trees", "landscape", "decorations"});
inline constexpr auto transportSources =
    std::to_array<std::string_view>({"transport", "roads", "buses", "monorail", "railway", "subway"});
inline constexpr auto powerSources =
    std::to_array<std::string_view>({"wind power", "solar power", "geothermal", "hydroelectric", "fossil",
                                     "nuclear", "futuristic", "buying"});

struct EcologyRow {
    double number = 0, pollution = 0, ecology = 0, power = 0;
    /// Per cent of the journeys made.
    double usage = 0;
    bool isListOffered = false;
    /// Those that pollute or clean, each as a share of the strongest that does the same.
    std::vector<ListedBuilding> buildings;

    bool hasBreakdown() const { return isListOffered && number > 0 && (pollution != 0 || ecology != 0); }
};

struct Ecology {
    /// Every source has one.
    std::map<std::string_view, EcologyRow> rows;

    /// The share of the power that comes without pollution; nothing in a city without power.
    std::optional<double> greenShare() const;
};

Ecology ecologyOf(const CitySurvey& survey, const GameStats& gameStats, const RoadCounts& traffic);

} // namespace plotmere::stats

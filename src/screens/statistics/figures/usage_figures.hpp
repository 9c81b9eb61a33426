#pragma once

#include "screens/statistics/figures/city_survey.hpp"
#include "vehicles/traffic_counts.hpp"

// The figures of USAGE and TRANSPORT. Names are translation keys.
namespace plotmere::stats {

inline constexpr double cityArea = map::maxTilesX * map::maxTilesY;

struct LandUse {
    std::string_view name;
    double number = 0;
    /// In tiles.
    double area = 0;
};

struct Usage {
    std::vector<LandUse> rows;
    /// A tile that holds both a road and a building counts twice.
    LandUse total;
};

Usage usageOf(const CitySurvey& survey);

struct MoverCount {
    std::string_view name;
    int number = 0;
    /// One kind of the last row that is not a part itself.
    bool isPart = false;
};

struct MoverColumn {
    std::string_view heading;
    std::vector<MoverCount> rows;
};

/// On land, at sea and in the air.
std::array<MoverColumn, 3> moversOf(const CitySurvey& survey, const City& city, const GameStats& gameStats,
                                    const TrafficCounts& traffic);

} // namespace plotmere::stats

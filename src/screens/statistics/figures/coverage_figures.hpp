#pragma once

#include "screens/statistics/figures/building_bands.hpp"
#include "screens/statistics/figures/city_survey.hpp"

namespace plotmere::stats {

struct CoverageRow {
    /// A translation key.
    std::string_view service;
    double number = 0;
    double bonusResidents = 0, bonusJobs = 0;
    /// In the order of `coverageBands`.
    std::array<double, coverageBands.size()> bandCounts{};
    /// Those that are not fully covered.
    std::vector<ListedBuilding> buildings;
};

struct Coverage {
    /// Police, fire, health and education, and last ecology, whose bonus is what the four leave unexplained.
    std::array<CoverageRow, 5> rows;
    CoverageRow total;
};

Coverage coverageOf(const CitySurvey& survey);

} // namespace plotmere::stats

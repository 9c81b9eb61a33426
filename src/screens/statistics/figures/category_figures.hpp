#pragma once

#include "screens/statistics/figures/building_bands.hpp"
#include "screens/statistics/figures/city_survey.hpp"

namespace plotmere {
struct GameStats;
}

// The figures of ANALYTICS and FINANCE: a row for each of `categories`, and their total.
namespace plotmere::stats {

struct AnalyticsRow {
    Occupancy occupancy;
    double happiness = 0, pollution = 0;
    /// Power, water and trash, with what is bought.
    std::array<double, 3> flows{};
    std::vector<RatedBuilding> buildings;
};

struct Analytics {
    std::array<AnalyticsRow, categories.size()> rows;
    AnalyticsRow total;
};

Analytics analyticsOf(const CitySurvey& survey, const GameStats& gameStats);

struct FinanceRow {
    double number = 0, jobs = 0, value = 0, incomePerHour = 0, spent = 0, collected = 0, upgrades = 0;
    /// Those that can still be upgraded.
    std::vector<ListedBuilding> buildings;
};

struct Finance {
    std::array<FinanceRow, categories.size()> rows;
    FinanceRow total;
    /// The most that the buildings hold for a player who is away.
    double offlineMaximum = 0;
};

Finance financeOf(const CitySurvey& survey, const GameStats& gameStats);

} // namespace plotmere::stats

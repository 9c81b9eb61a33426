#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace plotmere {

enum class Series {
    residential,
    commercial,
    industrial,
    community,
    sports,
    utilities,
    transport,
    netWorth,
    ecology,
    pollution,
    happiness, ///< The happiness total less `startHappiness`.
    food,
    balance,
    happinessRatio,
    income,
};
inline constexpr std::size_t seriesCount = static_cast<std::size_t>(Series::income) + 1;

/// The history of the city's main figures over the days played. Day 1 is today.
class DailySeries {
public:
    static constexpr int maxDays = 60;

    /// 0 for a day without an entry.
    double at(Series series, int day) const;
    /// Today's entry; a series that has none yet starts at 0.
    double& today(Series series);
    /// Opens a new day at 0 in every series that has begun.
    void shift();

    /// Today first; empty for a series that has not begun.
    const std::vector<double>& entries(Series series) const { return all[static_cast<std::size_t>(series)]; }
    void assign(Series series, std::vector<double> days);

    bool operator==(const DailySeries&) const = default;

private:
    std::array<std::vector<double>, seriesCount> all;
};

} // namespace plotmere

/*
 * Keeps one list for each series with the newest day in front, so day 1 sits at index 0 and a new
 * day pushes the others back by one.
 */
#include "state/daily_series.hpp"

#include <utility>

namespace plotmere {

double DailySeries::at(Series series, int day) const {
    const std::vector<double>& days = entries(series);
    return day >= 1 && std::cmp_less_equal(day, days.size()) ? days[day - 1] : 0;
}

double& DailySeries::today(Series series) {
    std::vector<double>& days = all[static_cast<std::size_t>(series)];
    if (days.empty())
        days.push_back(0);
    return days.front();
}

void DailySeries::shift() {
    for (std::vector<double>& days : all) {
        // The oldest day goes before the new one comes in, so 60 entries stay 60.
        if (days.size() == maxDays)
            days.pop_back();
        if (!days.empty())
            days.insert(days.begin(), 0);
    }
}

void DailySeries::assign(Series series, std::vector<double> days) {
    if (days.size() > maxDays)
        days.resize(maxDays);
    all[static_cast<std::size_t>(series)] = std::move(days);
}

} // namespace plotmere

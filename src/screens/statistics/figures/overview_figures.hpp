#pragma once

#include "state/daily_series.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace plotmere {
class Language;
struct CityFigures;
struct GameStats;
} // namespace plotmere

namespace plotmere::stats {

/// Whether the player should build more of something, or has too much of it.
enum class Arrow { none, up, down };

struct Zone {
    /// A translation key.
    std::string_view name;
    double count = 0;
    /// Of its demand bar.
    double fill = 0;
    Arrow demand = Arrow::none;
    /// The count that would suit the city's residents.
    double target = 0;
};

/// Residential, commercial and industrial, which are in balance at 3 : 2 : 1.
std::array<Zone, 3> zonesOf(const CityFigures& city);

struct Supply {
    /// A translation key.
    std::string_view name;
    double used = 0;
    double total = 0;
    /// The share that is spare.
    double fill = 0;
    bool isShort = false;
};

/// Power, water and trash, and last ecology against pollution.
std::array<Supply, 4> suppliesOf(const GameStats& gameStats);

struct JobShare {
    double percent = 0;
    Arrow advice = Arrow::none;
};

/// The commercial and the industrial side; nothing in a city without jobs.
std::optional<std::array<JobShare, 2>> jobSharesOf(const CityFigures& city);

/// The last 60 days, oldest first.
std::vector<double> historyOf(const DailySeries& days, Series series);

// Translated.
/// Empty while residents and jobs are in balance.
std::string balanceAdvice(const CityFigures& city, const Language& language);
std::string populationAdvice(const CityFigures& city, const Language& language);
std::string happinessAdvice(const CityFigures& city, const Language& language);
std::string incomeShareSentence(const CityFigures& city, const Language& language);
std::string utilitiesAdvice(const CityFigures& city, const Language& language);

} // namespace plotmere::stats

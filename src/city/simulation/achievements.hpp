#pragma once

#include "city/simulation/game_tables.hpp"

namespace plotmere {

class City;
class Language;
struct GameStats;

/// The figure that an achievement watches. Nothing for the two that measure other progress.
std::optional<double> sourceOf(std::string_view achievement, const GameStats& gameStats);

/// Keeps the records of achievements and challenges, in the player's own city only. A star or a challenge
/// that is newly reached becomes `active` until its reward is paid.
class Achievements {
public:
    Achievements(const GameTables& tables, City& city, GameStats& gameStats, const Language& language)
        : tables(tables), city(city), gameStats(gameStats), language(language) {}

    /// Raises each achievement by at most one star, and waits while stars from the last time are unpaid.
    void recalculateAchievements();
    /// Also recounts `buildingsPlaced`.
    void recalculateChallenges();

    /// The star of the achievement at this place in the table has been paid for.
    void markPaid(std::size_t achievement);

private:
    void fitRecordsToTables();
    void evaluate(std::size_t achievement, double value, std::optional<double> outOf = {});
    void evaluateShare(std::string_view name, double value, double outOf);
    void evaluateMasterfulHost();
    void evaluateChallengeMaster();
    void countUnpaid();

    const GameTables& tables;
    City& city;
    GameStats& gameStats;
    const Language& language;
};

} // namespace plotmere

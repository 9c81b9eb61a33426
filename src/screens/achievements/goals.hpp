#pragma once

#include <string>
#include <vector>

namespace plotmere {

class City;
class Language;
struct BuildingSpec;
struct GameTables;
struct Progress;

/// An achievement or a challenge, as the player reads it.
struct Goal {
    /// A translation key; the other texts are translated.
    std::string name;
    std::string description;
    /// For the next star, or for the challenge.
    std::string reward;
    std::string progress;
    /// 0 to 1.
    double fraction = 0;
    bool isFinished = false;
    /// Achievements only.
    int stars = 0;
    /// Challenges only: an id for each copy that is asked for.
    std::vector<std::string> buildings;
};

struct GoalList {
    std::vector<Goal> goals;
    /// Achievements are counted by the star.
    int completed = 0;
    int total = 0;

    /// By untranslated name, with the finished ones last either way.
    void sort(bool isAscending);
};

GoalList listAchievements(const GameTables& tables, const Progress& progress, const Language& language);
GoalList listChallenges(const GameTables& tables, const Progress& progress, const Language& language);

struct RequiredCopy {
    const BuildingSpec* building;
    bool isOwned;

    bool operator==(const RequiredCopy&) const = default;
};

/// The copies that a challenge asks for by id, and of each building those that the city has first.
std::vector<RequiredCopy> requiredCopies(std::vector<std::string> ids, const City& city);

} // namespace plotmere

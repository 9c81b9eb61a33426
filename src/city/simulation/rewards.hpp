#pragma once

#include "city/simulation/achievements.hpp"
#include "engine/core/scope.hpp"

namespace plotmere {

/// Pays for completed challenges and new stars.
class Rewards {
public:
    struct Needs {
        const GameTables& tables;
        GameStats& gameStats;
        Achievements& achievements;
        const Language& language;
        Attachment<Announcer>& announcer;
        Attachment<RewardDisplay>& display;
    };

    Rewards(engine::Scheduler& scheduler, const Needs& needs) : use(needs), scope(scheduler) {}

    /// Pays at most one, a challenge before any achievement.
    void payNextReward();

private:
    bool payChallenge();
    bool payAchievement();
    void award(const std::string& occasion, const Reward& reward);
    std::string credit(const Reward& reward);

    Needs use;
    engine::Task ratingPrompt;
    engine::Scope scope;
};

} // namespace plotmere

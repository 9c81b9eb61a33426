#pragma once

#include "engine/core/scope.hpp"
#include "engine/core/signal.hpp"

namespace plotmere {

class DataServer;
struct GameStats;
struct ViewsAndLikes;

/// Keeps the own city's views, likes and rating up to date.
class VisitPoll {
public:
    VisitPoll(engine::Scheduler& scheduler, GameStats& gameStats, DataServer& dataServer)
        : gameStats(gameStats), dataServer(dataServer), scope(scheduler) {}

    /// Asks now and then every minute, until a turn finds the device offline.
    void getMyStats();

    /// Told by how much views and likes have grown together.
    engine::Signal<void(double)> newVisits;

private:
    void count(const ViewsAndLikes& latest);

    GameStats& gameStats;
    DataServer& dataServer;
    engine::Task nextTurn;
    engine::Scope scope;
};

} // namespace plotmere

#pragma once

#include "engine/core/scope.hpp"

namespace plotmere {

class City;
class DataServer;
class Hud;
struct GameStats;

/// The badges that take more than the record to work out.
class HudReadouts {
public:
    HudReadouts(engine::Scheduler& scheduler, Hud& hud, const City& city, const GameStats& gameStats,
                DataServer& dataServer)
        : hud(hud), city(city), gameStats(gameStats), dataServer(dataServer), scope(scheduler) {}

    /// Counts the buildings of this level, and those of an update, that the player has no copy of.
    void updateNewBuildingsBadge() const;
    /// Asks the data server for unread notices, a little later.
    void countNotifications();

private:
    Hud& hud;
    const City& city;
    const GameStats& gameStats;
    DataServer& dataServer;
    engine::Scope scope;
};

} // namespace plotmere

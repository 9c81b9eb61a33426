#pragma once

#include "frame/ui/kit.hpp"
#include "scene/events/prizes.hpp"

#include <vector>

namespace engine {
class Clock;
}

namespace plotmere {

class Catalogue;
class Hud;
class MapSaver;
class RewardPopups;
class Statistics;
class WorldRendering;
struct BuildingSpec;
struct GameStats;

/// Pays for a new level, and shows the buildings that come with it.
class LevelUpReward {
public:
    struct Needs {
        const ui::Kit& kit;
        GameStats& gameStats;
        const Catalogue& catalogue;
        MapSaver& mapSaver;
        Statistics& statistics;
        WorldRendering& world;
        RewardPopups& popups;
        Hud& hud;
        const engine::Clock& clock;
    };

    explicit LevelUpReward(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

    /// The record's level has just risen. During the tutorial the reward is paid without a pop-up.
    void showLevelUpReward();

private:
    void addStrip(const Group& popup, const std::vector<const BuildingSpec*>& buildings) const;
    void addBuilding(const Group& item, const BuildingSpec& row) const;
    void close(const LevelReward& reward);

    Needs use;
    Scope scope;
};

} // namespace plotmere

#pragma once

#include "city/grid/city.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "render/caches/world_sheets.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"
#include "vehicles/transport_rewards.hpp"

namespace plotmere {

class SceneManager;

/// What every kind of traffic moves on, is drawn into and pays through.
struct TrafficStage {
    City& city;
    GameStats& gameStats;
    const WorldLayers& layers;
    WorldSheets& sheets;
    const SceneManager& vistrel;
    TransportRewards& rewards;
    engine::Random& random;
    const engine::Log& log;

    engine::Scheduler& scheduler() const { return layers.root.display().scheduler(); }
    bool isDetailOff() const { return gameStats.detail == Detail::off; }
    /// A rate that has not been measured yet is taken to be good.
    bool hasFrameRate(double atLeast) const { return gameStats.avgFPS.value_or(atLeast) >= atLeast; }

    bool oneIn(int chances) const { return random.between(1, chances) == 1; }
    engine::Millis randomTime(engine::Millis least, engine::Millis most) const {
        return engine::Millis(
            random.between(static_cast<int>(least.count()), static_cast<int>(most.count())));
    }
};

/// Shows or hides a layer of traffic at once, whatever fade it was in.
inline void showLayer(const engine::Group& layer, bool isShown) {
    layer.cancelTweens();
    layer.setAlpha(isShown ? 1 : 0);
}

} // namespace plotmere

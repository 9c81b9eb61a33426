#pragma once

#include "bench/cities/builder.hpp"
#include "city/grid/rebuild.hpp"
#include "render/drawn_city.hpp"
#include "vehicles/traffic_stage.hpp"

namespace plotmere {

/// Bare land in play, with a player's tools to build on it and all that one kind of traffic needs.
struct BusyCity : DrawnCity {
    bench::Builder builder{city, 0};
    engine::Random random{7};
    TransportRewards rewards{city, gameStats, world.floatingTexts, base.language};
    TrafficStage stage{city, gameStats, layers, world.sheets, screen.vistrel, rewards, random, base.log};

    const double startMoney = gameStats.getMoney();

    BusyCity() {
        gameStats.detail = Detail::maximum;
        gameStats.canAnimate = true;
    }

    double earned() const { return gameStats.getMoney() - startMoney; }

    void finishBuilding() {
        rebuildDerivedData(city);
        screen.look(middle, 1);
    }

    /// Steps until the condition holds, and answers after how many frames; nothing if it never does.
    std::optional<int> framesUntil(const std::function<bool()>& holds, int most = 20'000) {
        for (int frame = 0; frame < most; ++frame, screen.machine.scheduler.step())
            if (holds())
                return frame;
        return std::nullopt;
    }
};

} // namespace plotmere

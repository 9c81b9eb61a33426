#pragma once

#include "engine/core/signal.hpp"

namespace plotmere {

/// Everything that can be tapped on the bars.
enum class HudControl {
    // The top bar.
    levelRing,
    demand,
    happiness,
    // The bottom bar.
    build,
    transport,
    terrain,
    eyeTool,
    eyeToolLabel,
    grid,
    help,
    advisor,
    stats,
    warehouse,
    menu,
    leaderboard,
    // The terrain column.
    water,
    textures,
    trees,
    bulldoze,
    // The menu column.
    notifications,
    cityMap,
    achievements,
    hideInterface,
    settings,
    // The side icons.
    freeGold,
    bonusBuilding,
    secureCity,
    dailyBonus,
};

using HudTaps = engine::Signal<void(HudControl)>;

} // namespace plotmere

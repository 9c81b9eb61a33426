#pragma once

#include "engine/audio/silent_mixer.hpp"
#include "engine/platform/engine.hpp"
#include "frame/ui/kit.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"

namespace bench {

/// A city drawn on a screen that nobody sees, with none of the game around it: for tests and benchmarks.
struct CityOnScreen {
    CityOnScreen(plotmere::City& city, plotmere::GameStats& gameStats, const plotmere::Language& language,
                 const engine::Files& files, const engine::Log& log);

    /// Draws the map as play begins with it. The renderer follows the view from then on.
    void beginPlay();
    /// Puts a tile in the middle of the screen, with all around it shown.
    void look(plotmere::TilePos tile, double zoom);

    plotmere::GameStats& gameStats;
    engine::Engine machine;
    engine::VirtualClock clock{machine.scheduler, 1'750'000'000};
    engine::Random random{1};
    engine::SilentMixer mixer;
    plotmere::Sfx sfx;
    plotmere::AssetsManager assetsManager;
    plotmere::ScreenMetrics metrics;
    plotmere::SceneManager vistrel{machine.display, machine.input};
    plotmere::ui::Kit kit;
    plotmere::WorldRendering world;
    engine::Scope scope{machine.scheduler};
};

} // namespace bench

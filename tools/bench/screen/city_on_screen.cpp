/*
 * Puts an offscreen display, a silent mixer, the interface kit and the world renderer around a
 * given city. The constructor loads what drawing needs and hooks the renderer to the end of each
 * frame. After that, beginPlay draws the whole map and look moves the view over it.
 */
#include "bench/screen/city_on_screen.hpp"

#include "frame/ui/texts.hpp"
#include "state/game_stats.hpp"

namespace bench {

using namespace plotmere;

CityOnScreen::CityOnScreen(City& city, GameStats& gameStats, const Language& language,
                           const engine::Files& files, const engine::Log& log)
    : gameStats(gameStats),
      machine({.width = 960, .height = 540, .isOffScreen = true}, contentSize, files, log),
      sfx(mixer, machine.scheduler, random, {gameStats.sound, gameStats.music, gameStats.raining}),
      assetsManager(machine.display, log),
      kit{machine.display, machine.input, assetsManager, language, metrics, vistrel},
      world({machine.display, city, gameStats, language, assetsManager, kit, sfx, clock, log}) {
    assetsManager.init();
    ui::prepareFonts(machine.display);
    // The scope is the struct's last member and so is destroyed first, before the world that this
    // callback uses.
    scope.everyLateFrame([this] {
        world.effects.refreshEmitters();
        world.renderer.preRender();
    });
}

void CityOnScreen::beginPlay() {
    world.tiles.drawNewTiles(wholeMap);
    gameStats.loaded = true;
    world.renderer.preRender(true);
    world.renderer.buildWarmupQueue();
}

void CityOnScreen::look(TilePos tile, double zoom) {
    // Scaling comes first, because the tile's position is then measured at the new zoom. A tile
    // centre at (700, 300) and a screen centre at (480, 270) move the group by (-220, -30).
    const Group master = world.layers.masterDisplayGroup.setScale(zoom, zoom * gameStats.yScaleOffset);
    master.translate(machine.display.visibleArea().centre() - master.localToContent(tileCentre(tile)));
    world.renderer.preRender(true);
}

} // namespace bench

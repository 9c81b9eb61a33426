/*
 * Gives rendering tests a whole city on a headless display, with the view resting on the middle
 * tile. Members are built in the order they are declared, each from those above it, and world,
 * layers and display are references into the screen, so the order must stay. Tests change the
 * city, ask for a redraw or let time pass, and then read the resulting nodes.
 */
#pragma once

#include "bench/screen/city_on_screen.hpp"
#include "city/grid/construction.hpp"
#include "city/networks/redraw.hpp"
#include "engine/input/events.hpp"
#include "frame/core/catalogue.hpp"
#include "state/game_stats.hpp"
#include "support/headless.hpp"

#include <gtest/gtest.h>

namespace plotmere {

/// Bare land in play, seen at zoom 1 from above its middle. Tiles are drawn as they come into view.
struct DrawnCity : testing::Test {
    static constexpr TilePos middle{100, 100};

    support::Headless base;
    Catalogue catalogue = Catalogue::load(base.files);
    GameStats gameStats;
    City city{catalogue};
    bench::CityOnScreen screen{city, gameStats, base.language, base.files, base.log};
    WorldRendering& world = screen.world;
    WorldLayers& layers = world.layers;
    engine::Display& display = screen.machine.display;

    DrawnCity() {
        // Set before the look, because the view that is drawn stands still while loaded is false.
        gameStats.loaded = true;
        gameStats.firstLoad = false;
        screen.look(middle, 1);
    }

    void wait(Millis time) { screen.machine.scheduler.run(time); }

    /// With all that it needs.
    TileGraphics& build(std::string_view id, TilePos at = middle, bool mirrored = false) {
        placeBuilding(city, at, *catalogue.getBuilding(id), mirrored, 0);
        Tile& tile = city.buildings[at];
        tile.hasRoad = tile.hasRailway = tile.hasTrack = tile.hasPower = tile.hasWater = tile.hasTrash =
            tile.isOnWater = true;
        world.tiles.drawGraphic(at);
        world.renderer.preRender(true);
        return world.graphics[at];
    }

    // At least one row has to suit, as the result is dereferenced unchecked.
    const std::string& firstId(auto suits) const {
        return std::ranges::find_if(catalogue.getBuildings(), suits)->name;
    }

    void tap(Point inWorld) {
        const Point where = layers.masterDisplayGroup.localToContent(inWorld);
        screen.machine.input.sendTouch(TouchPhase::began, 0, where);
        screen.machine.input.sendTouch(TouchPhase::ended, 0, where);
    }
};

} // namespace plotmere

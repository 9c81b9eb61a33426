#pragma once

#include "engine/core/scope.hpp"
#include "render/tiles/tile_graphics.hpp"

namespace plotmere {

class BuildingPictures;
class City;
class WorldLayers;
class WorldSheets;
struct GameStats;
struct ViewState;

enum class TileAnimation { build, destroy };

struct AnimateOptions {
    /// Particles on the tile alone, not on the whole footprint.
    bool singleCell = false;
    /// The tile's place in a row of them: each place waits 1.5 ms longer.
    int order = 0;
    bool noParticles = false;
};

/// Fires, the bursts of building and demolition, and the particles of the whole city.
class TileEffects {
public:
    TileEffects(const WorldLayers& layers, City& city, Grid<TileGraphics>& graphics,
                const BuildingPictures& pictures, WorldSheets& sheets, const ViewState& view,
                const GameStats& gameStats);

    void startFire(TilePos at);
    /// Lets the flames die down and the building's colour come back.
    void putOutFire(TilePos at);

    /// To destroy, call it while the tile still holds what is to break away; the tile may change right after.
    void animate(TilePos at, TileAnimation kind, AnimateOptions options = {});

    /// Starts and shows, or stops and hides, the particles of all buildings and fires.
    void startStopEmitters(bool isOn);
    /// Sizes them to the zoom if that has changed; cheap enough for every frame.
    void refreshEmitters();

    /// Drops the bursts that have not begun.
    void mapRemoved() { scope.cancelAll(); }

private:
    void shatterPictures(TilePos at);
    void shatter(const engine::Image& picture, TilePos at, int size) const;

    const WorldLayers& layers;
    City& city;
    Grid<TileGraphics>& graphics;
    const BuildingPictures& pictures;
    WorldSheets& sheets;
    const ViewState& view;
    const GameStats& gameStats;
    double oldScale = 0;
    engine::Scope scope;
};

} // namespace plotmere

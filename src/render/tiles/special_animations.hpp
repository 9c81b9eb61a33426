#pragma once

#include "render/tiles/tile_graphics.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class City;
class WorldLayers;
class WorldSheets;
struct BuildingSpec;
struct GameStats;
struct LaunchSite;
struct ViewState;

/// The building launches, lets balloons fly or erupts now and then.
bool hasSpecialAnimation(const BuildingSpec* row);

/// Launches, balloon flights and eruptions. One that is under way ends with its building's graphics.
class SpecialAnimations {
public:
    SpecialAnimations(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                      WorldSheets& sheets, const ViewState& view, const GameStats& gameStats,
                      engine::Random& random);

    /// Puts the rocket or the balloons, at rest, into a newly drawn building that has them.
    void addCraft(TilePos at);

    /// Plays the building's animation once, unless it is playing, animation is off or a tool or view is open.
    void runEmitter(TilePos at);
    /// The same half a second from now.
    void runEmitterSoon(TilePos at);

private:
    void addRocket(TileGraphics& tile, const LaunchSite& site);
    void addBalloons(TileGraphics& tile);
    void launch(TileGraphics& tile, const LaunchSite& site);
    void makeLaunchSmoke(TileGraphics& tile, const LaunchSite& site);
    engine::Millis fly(const engine::Group& balloon, bool isMirrored);
    void erupt(TileGraphics& tile, const BuildingSpec& row);
    void fadeBackIn(const engine::Group& craft, bool staysHiddenAmongFootprints) const;

    const WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    WorldSheets& sheets;
    const ViewState& view;
    const GameStats& gameStats;
    engine::Random& random;
};

} // namespace plotmere

#pragma once

#include "frame/core/building_spec.hpp"
#include "render/tiles/tile_graphics.hpp"
#include "render/world/view_state.hpp"

namespace plotmere {

class AssetsManager;
class City;
class SpecialAnimations;
class WorldLayers;
struct GameStats;

/// The colour of the footprints of one type of building.
engine::Colour footprintColour(BuildingType type);

/// How the eye tool shows a building: as a coloured footprint, faded, or as it is.
class EyeToolLooks {
public:
    EyeToolLooks(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                 SpecialAnimations& specialAnimations, const AssetsManager& assetsManager,
                 const GameStats& gameStats);

    /// A building that has not been drawn gets its look when it comes into view. The badge of the upgrade
    /// level is always made afresh.
    void showEyeTool(TilePos at, bool isOn, EyeCategory category = EyeCategory::all);

private:
    void showNormal(TilePos at);
    void showFootprint(TilePos at);
    void showFaded(TilePos at);
    void addBadge(TilePos at, engine::Point position, double scale);

    const WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    SpecialAnimations& specialAnimations;
    const AssetsManager& assetsManager;
    const GameStats& gameStats;
};

} // namespace plotmere

#pragma once

#include "render/tiles/building_touches.hpp"
#include "render/tiles/tile_graphics.hpp"

namespace engine {
class Log;
}

namespace plotmere {

class AssetsManager;
class BuildingAnimations;
class BuildingPictures;
class City;
class SpecialAnimations;
class TextureBuffer;
class WorldLayers;
struct GameStats;
struct ViewState;

/// The footprint of a building that is see-through or faded.
inline constexpr engine::Colour plainFootprint = engine::Colour::grey(0.4, 0.75);

/// Draws a building on its base tile, into the holding layer, and keeps its warning up to date.
class BuildingDrawing {
public:
    BuildingDrawing(const WorldLayers& layers, City& city, Grid<TileGraphics>& graphics,
                    TextureBuffer& textureBuffer, const BuildingPictures& pictures,
                    BuildingAnimations& animations, SpecialAnimations& specialAnimations,
                    const AssetsManager& assetsManager, const ViewState& view, const GameStats& gameStats,
                    const engine::Log& log);

    /// Null lets all touches pass, as at the start.
    void setTouches(BuildingTouches* handler) { touches = handler ? handler : &noTouches; }

    /// Readies the picture of a building that will be drawn later.
    void predrawGraphic(TilePos at);
    /// Replaces whatever was drawn, and returns the picture; an empty handle without a building.
    engine::Image drawGraphic(TilePos at);
    /// Shows the first need that the building lacks, and greys it for as long as it lacks one.
    void updateGraphic(TilePos at);
    void removeGraphic(TilePos at);

private:
    void addWarning(TilePos at, std::string_view icon);
    void addPicture(TilePos at);
    void updateWarning(TilePos at);
    void addFootprint(TilePos at);
    void addMovingParts(TilePos at);
    void addNightGlow(TilePos at);
    void applyTransparency(TilePos at);
    void updateGreying(TilePos at);
    bool onFootprintTouch(TilePos at, const engine::TouchEvent& event);

    const WorldLayers& layers;
    City& city;
    Grid<TileGraphics>& graphics;
    TextureBuffer& textureBuffer;
    const BuildingPictures& pictures;
    BuildingAnimations& animations;
    SpecialAnimations& specialAnimations;
    const AssetsManager& assetsManager;
    const ViewState& view;
    const GameStats& gameStats;
    const engine::Log& log;
    BuildingTouches noTouches;
    BuildingTouches* touches = &noTouches;
};

} // namespace plotmere

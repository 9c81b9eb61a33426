#pragma once

#include "render/tiles/tile_graphics.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace plotmere {

class BuildingDrawing;
class City;
class EyeToolLooks;
class GroundDrawing;
class HeatMap;
class SpecialAnimations;
class TileEffects;
class WorldLayers;
struct GameStats;
struct ViewState;

/// The parts that each draw one aspect of a tile.
struct TilePainters {
    GroundDrawing& ground;
    BuildingDrawing& building;
    SpecialAnimations& specialAnimations;
    TileEffects& effects;
    EyeToolLooks& eyeTool;
    HeatMap& heatMap;
};

/// A tile as a whole: redrawing it, and showing or hiding it in the look that the open view asks for.
class TileDrawing {
public:
    TileDrawing(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                TilePainters painters, const ViewState& view, const GameStats& gameStats);

    /// Draws the ground of those tiles that have none yet, and readies the pictures of their buildings.
    void drawNewTiles(TileArea area);

    // What these draw is seen after the next `Renderer::preRender`.
    void drawBackground(TilePos at);
    void drawSubway(TilePos at);
    /// Returns the building's picture; an empty handle without a building.
    engine::Image drawGraphic(TilePos at);
    void removeGraphic(TilePos at);

    /// Draws what the tile lacks, switches its particles and moves its graphics to the layers they belong in.
    void showHide(TilePos at, bool isVisible, bool noEmitterRestart = false);

    /// Gives everything above the ground of a fully drawn tile one effect. None clears the effects and lets
    /// a shown building's particles and special animation run again.
    void setFill(TilePos at, const std::optional<engine::Effect>& effect);

    /// The shown tiles that have been redrawn since the last call.
    std::vector<TilePos> takeRedrawn() { return std::exchange(redrawn, {}); }

private:
    void noteRedraw(TilePos at);
    void prepareToShow(TilePos at, bool noEmitterRestart);
    void switchEmitters(TilePos at, bool isVisible);
    void moveGraphics(TilePos at, bool isVisible) const;

    const WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    TilePainters painters;
    const ViewState& view;
    const GameStats& gameStats;
    std::vector<TilePos> redrawn;
};

} // namespace plotmere

#pragma once

#include "engine/core/random.hpp"
#include "render/ambient/clouds.hpp"
#include "render/ambient/fireworks.hpp"
#include "render/ambient/seasonal_visitors.hpp"
#include "render/ambient/weather.hpp"
#include "render/caches/ground_buffer.hpp"
#include "render/caches/props_buffer.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/pictures/building_animations.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/tiles/building_drawing.hpp"
#include "render/tiles/eye_tool_looks.hpp"
#include "render/tiles/ground_drawing.hpp"
#include "render/tiles/heat_map.hpp"
#include "render/tiles/special_animations.hpp"
#include "render/tiles/tile_drawing.hpp"
#include "render/tiles/tile_effects.hpp"
#include "render/world/backdrop.hpp"
#include "render/world/floating_texts.hpp"
#include "render/world/renderer.hpp"
#include "render/world/world_layers.hpp"

#include <memory>

namespace plotmere {

/// Builds and owns everything that draws the city, and follows the city's changes for as long as it lives.
/// It is for the code that wires a game together; everything else is handed the members that it uses.
class WorldRendering {
public:
    struct Needs {
        engine::Display& display;
        City& city;
        GameStats& gameStats;
        const Language& language;
        const AssetsManager& assetsManager;
        const ui::Kit& kit;
        Sfx& sfx;
        const engine::Clock& clock;
        const engine::Log& log;
        std::uint64_t seed = 0;
        /// The device has high-precision shaders.
        bool isHD = true;
    };

    /// The layers start on the stage.
    explicit WorldRendering(const Needs& needs);
    ~WorldRendering();

    /// Drops what was kept for a city that has been left or reset.
    void forgetCity();
    /// Prints what the caches hold.
    void debug() const;

    /// Drawing has chance of its own, so that what the player looks at never changes the game.
    engine::Random random;
    ViewState view;
    WorldLayers layers;
    Grid<TileGraphics> graphics;
    Backdrop backdrop;
    FloatingTexts floatingTexts;

    WorldSheets sheets;
    TextureBuffer textureBuffer;
    GroundBuffer groundBuffer;
    PropsBuffer propsBuffer;
    BuildingAnimations animations;
    BuildingPictures pictures;

    GroundDrawing groundDrawing;
    SpecialAnimations specialAnimations;
    BuildingDrawing buildingDrawing;
    TileEffects effects;
    EyeToolLooks eyeTool;
    HeatMap heatMap;
    TileDrawing tiles;
    Renderer renderer;

    Fireworks fireworks;
    Weather weather;
    CloudSystem cloudSystem;
    SeasonalVisitors visitors;

private:
    class Observer;

    /// Have what drawing a new map will load decoded ahead: the sheets that any map needs, as soon as the old
    /// one is gone, and once the new one stands, what it needs.
    void expectSheets();
    void expectMap();

    const City& city;
    const GameStats& gameStats;
    engine::Textures& textures;
    std::unique_ptr<Observer> observer;
};

} // namespace plotmere

#pragma once

#include "engine/core/geometry.hpp"
#include "engine/core/scope.hpp"
#include "frame/core/stopwatch.hpp"
#include "render/tiles/tile_graphics.hpp"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace plotmere {

class City;
class Language;
class TextureBuffer;
class TileDrawing;
class WorldLayers;
struct GameStats;
struct ViewState;

/// Keeps the tiles near the view in the shown layers and all others in the holding layer.
class Renderer {
public:
    Renderer(WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics, TileDrawing& tiles,
             TextureBuffer& textureBuffer, const GameStats& gameStats, const Language& language,
             const engine::Clock& clock, const engine::Log& log);

    /// Does nothing until play begins. Without `all` it is cheap enough for every frame: it shows redrawn
    /// tiles again and, once the view has moved enough, starts a sweep that takes a few frames. With `all`
    /// the whole view is right at once.
    void preRender(bool all = false);

    /// Shows the whole map, less lights, props and particles, over 21 frames: for a picture of the city.
    /// The view stands still from then until `fullRenderEnd`.
    void fullRender(std::function<void()> onDone = {});
    void fullRenderEnd();

    /// Draws the buildings that have not been seen yet in the background, from the middle outwards.
    void buildWarmupQueue();
    void stopWarmupQueue();
    bool isWarm() const { return warm; }

    /// Drops all work that was meant for the map.
    void mapRemoved();

private:
    /// Tiles are examined in square blocks of this edge.
    static constexpr int blockSize = 5;
    static constexpr int blocksPerColumn = map::maxTilesY / blockSize;

    struct Camera {
        engine::Point position;
        double zoom = 0;
    };

    /// Works outwards from the centre column, a band on each side a frame.
    struct Sweep {
        int centre;
        int width;
        int distance = 0;
    };

    /// Loads queued pictures, in what the warm-up has left of the frame's time for loading.
    void bindQueuedPictures();
    void onEnterFrame();
    Camera camera() const;
    bool hasViewMoved() const;
    void updateViewRect();
    int batchWidth() const;
    void sweepColumns(int first, int last);
    bool isBlockNear(TilePos centre, double zoom) const;
    bool visitTile(TilePos at);
    void showForPicture(TilePos at);
    bool& holdsShownTiles(TilePos at);

    WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    TileDrawing& tiles;
    TextureBuffer& textureBuffer;
    const GameStats& gameStats;
    const Language& language;
    const engine::Clock& clock;
    const engine::Log& log;

    Camera swept;
    std::optional<Sweep> sweep;
    /// Such blocks are examined however far away, so that a jump of the view leaves nothing behind.
    std::array<bool, map::maxTilesX / blockSize * blocksPerColumn> shownBlocks{};
    bool showsWholeMap = false;
    bool warm = false;
    /// The step in which the warm-up last ran, and the processor time that it took then.
    std::uint64_t warmedStep = 0;
    engine::Millis warmedFor{};
    engine::Task fullRenderStep;
    engine::Task warmupStep;
    engine::Scope scope;
};

} // namespace plotmere

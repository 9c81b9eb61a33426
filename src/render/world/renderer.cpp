/*
 * Decides which tiles are shown and which are held back. preRender refreshes the view rectangle
 * and, once the camera has moved enough, starts a sweep that onEnterFrame carries outwards in
 * bands. Both use sweepColumns, which passes over blocks by their shownBlocks flags, and
 * visitTile, which settles one tile. Two more frame tasks run beside this: the warm-up, which
 * draws waiting buildings ahead, and fullRender, whose flag keeps preRender idle until
 * fullRenderEnd or mapRemoved clears it.
 */
#include "render/world/renderer.hpp"

#include "city/grid/city.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/formatting.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/tiles/tile_drawing.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

namespace {

using engine::Bounds;
using engine::Point;

constexpr int fullRenderColumnsPerFrame = 10;
constexpr engine::Millis warmupBudget = 3ms;
constexpr int picturesBoundPerFrame = 12;
/// For the warm-up and the binding together. Large pictures take long to load, and a frame binds fewer.
constexpr engine::Millis loadingBudget = 5ms;

Bounds cellBounds(Point centre) {
    return Bounds::around(centre, {map::tileW, map::tileH});
}

/// The part of the world that a tile's pictures can cover.
Bounds contentBounds(const Tile& tile, Point centre) {
    constexpr double tallestBridge = 150;
    Bounds bounds = cellBounds(centre);
    if (tile.indexBridge > 0)
        bounds.yMin = centre.y - tallestBridge;
    // The picture stands with its foot on the tile's centre: 100 wide and 200 high at (500, 400),
    // it covers x 450 to 550 and y 200 to 400.
    if (const BuildingSpec* row = tile.building)
        bounds = bounds.united(
            {centre.x - row->width / 2, centre.y - row->height, centre.x + row->width / 2, centre.y});
    return bounds;
}

int squaredDistanceFromMiddle(TilePos tile) {
    const int dx = tile.x - map::maxTilesX / 2;
    const int dy = tile.y - map::maxTilesY / 2;
    return dx * dx + dy * dy;
}

} // namespace

Renderer::Renderer(WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics, TileDrawing& tiles,
                   TextureBuffer& textureBuffer, const GameStats& gameStats, const Language& language,
                   const engine::Clock& clock, const engine::Log& log)
    : layers(layers),
      city(city),
      graphics(graphics),
      tiles(tiles),
      textureBuffer(textureBuffer),
      gameStats(gameStats),
      language(language),
      clock(clock),
      log(log),
      scope(layers.root.display().scheduler()) {
    scope.everyFrame([this] { onEnterFrame(); });
}

void Renderer::preRender(bool all) {
    if (!gameStats.loaded || showsWholeMap)
        return;
    bindQueuedPictures();
    updateViewRect();
    // Without the mark, a later sweep could pass over the block once it is far away and leave the
    // tile shown. The mark is not taken back here, as other tiles of the block may be shown.
    for (TilePos at : tiles.takeRedrawn())
        if (map::contains(at) && visitTile(at))
            holdsShownTiles(at) = true;

    if (all) {
        sweepColumns(1, map::maxTilesX);
        sweep.reset();
        swept = camera();
    } else if (hasViewMoved()) {
        // The middle of the screen can lie off the map, hence the clamp. A sweep under way may be
        // replaced, as the new one also runs to both edges.
        const TilePos middle = layers.screenXYToGrid(layers.root.display().visibleArea().centre());
        sweep = Sweep{.centre = std::clamp(middle.x, 1, map::maxTilesX), .width = batchWidth()};
        swept = camera();
    }
}

// If the warm-up ran in this step, its time counts as spent: after 3 ms of it, 2 ms are left here,
// and after 5 ms nothing is bound. The clock is read before each picture, so a slow one can
// overrun the budget.
void Renderer::bindQueuedPictures() {
    const bool hasWarmedUp = warmedStep == layers.root.display().scheduler().stepCount();
    const engine::Millis start = clock.workTime() - (hasWarmedUp ? warmedFor : 0ms);
    for (int bound = 0; bound < picturesBoundPerFrame && clock.workTime() - start < loadingBudget; ++bound)
        textureBuffer.tickBindQueue(1);
}

void Renderer::onEnterFrame() {
    if (!sweep)
        return;
    updateViewRect();
    auto& [centre, width, distance] = *sweep;
    // With centre 100 and width 40, the first frame takes columns 60 to 140, the next 20 to 60 and
    // 140 to 180. A block that ends on a shared column is examined in both.
    if (distance == 0) {
        sweepColumns(centre - width, centre + width);
    } else {
        sweepColumns(centre - distance - width, centre - distance);
        sweepColumns(centre + distance, centre + distance + width);
    }

    distance += width;
    if (centre - distance <= 1 && centre + distance >= map::maxTilesX)
        sweep.reset();
}

Renderer::Camera Renderer::camera() const {
    return {layers.masterDisplayGroup.position(), layers.zoom()};
}

// Compares with the camera of the last sweep, not of the last frame, so that slow movements add up
// until they pass a threshold.
bool Renderer::hasViewMoved() const {
    const Camera now = camera();
    const Point way = now.position - swept.position;
    return std::abs(way.x) > map::tileW / 2 || std::abs(way.y) > map::tileH / 2 ||
           std::abs(now.zoom - swept.zoom) > 0.1;
}

void Renderer::updateViewRect() {
    const Bounds screen = layers.root.display().visibleArea();
    const Point low = tileCentre(layers.screenXYToGrid({screen.xMin, screen.yMin}));
    const Point high = tileCentre(layers.screenXYToGrid({screen.xMax, screen.yMax}));
    constexpr double margin = ViewRect::margin;
    layers.viewRect = {.exact = {low.x, low.y, high.x, high.y},
                       .widened = {low.x - margin, low.y - margin, high.x + margin, high.y + margin}};
}

// A closer view holds fewer tiles a column, and a warm city has none left to draw.
int Renderer::batchWidth() const {
    const double zoom = layers.zoom();
    // At zoom 0.75 a band has 50 columns, or 75 once warm. At zoom 1 the 80 would become 120 and
    // are capped at 100.
    const int width = zoom >= 1.2 ? 100 : zoom >= 1 ? 80 : zoom >= 0.85 ? 60 : zoom >= 0.7 ? 50 : 40;
    return warm ? std::min(width * 3 / 2, 100) : width;
}

// A column of blocks belongs to the range that holds its last column.
void Renderer::sweepColumns(int first, int last) {
    const double zoom = layers.zoom();
    // Rounds up to the end of a block: from column 12 it gives (12 + 4) / 5 * 5 = 15, the block of
    // columns 11 to 15.
    const int firstEnd = (std::max(first, 1) + blockSize - 1) / blockSize * blockSize;
    for (int x = firstEnd; x <= std::min(last, map::maxTilesX); x += blockSize) {
        for (int y = blockSize; y <= map::maxTilesY; y += blockSize) {
            bool& holdsShown = holdsShownTiles({x, y});
            if (!holdsShown && !isBlockNear({x - blockSize / 2, y - blockSize / 2}, zoom))
                continue;
            // The flag is built anew from the visits. `|=` calls visitTile for every tile, where
            // `||` would stop at the first shown one and leave the rest unsettled.
            holdsShown = false;
            for (TilePos at : footprint({x, y}, blockSize))
                holdsShown |= visitTile(at);
        }
    }
}

// Furthest below the view, from where tall buildings reach up into it.
bool Renderer::isBlockNear(TilePos centre, double zoom) const {
    const auto [x, y] = tileCentre(centre);
    return Bounds{x - 480 / zoom, y - 540 / zoom, x + 480 / zoom, y + 270 / zoom}.overlaps(
        layers.viewRect.widened);
}

// An animating tile is wanted wherever it lies, so its block stays flagged and later sweeps
// examine it again.
bool Renderer::visitTile(TilePos at) {
    const Bounds& area = layers.viewRect.widened;
    const Point centre = tileCentre(at);
    const TileGraphics& tile = graphics[at];
    const bool isWanted = cellBounds(centre).overlaps(area) ||
                          contentBounds(city.buildings[at], centre).overlaps(area) || tile.isAnimating;
    if (isWanted != tile.isVisible)
        tiles.showHide(at, isWanted);
    return isWanted;
}

// Coordinates count from 1: tile (7, 3) falls in block column 6 / 5 = 1 and block row 2 / 5 = 0.
// The tile must lie on the map.
bool& Renderer::holdsShownTiles(TilePos at) {
    return shownBlocks[(at.x - 1) / blockSize * blocksPerColumn + (at.y - 1) / blockSize];
}

void Renderer::fullRender(std::function<void()> onDone) {
    log.print("fullRender begin");
    Stopwatch stopwatch(clock, log);
    stopwatch.startTimer();
    // The flag stops preRender and the reset stops a sweep under way; either could hide tiles that
    // the picture needs.
    showsWholeMap = true;
    sweep.reset();
    fullRenderStep.cancel();
    fullRenderStep = scope.everyFrameWhile([this, stopwatch, onDone = std::move(onDone),
                                            column = 1]() mutable {
        if (column <= map::maxTilesX) {
            for (TilePos at : TileArea{{column, 1}, {column + fullRenderColumnsPerFrame - 1, map::maxTilesY}})
                showForPicture(at);
            column += fullRenderColumnsPerFrame;
            return true;
        }
        stopwatch.stopTimer("fullRender completed.  buildings: " +
                            commaValue(language, layers.display_buildingDisplayGroup.childCount()));
        if (onDone)
            onDone();
        return false;
    });
}

void Renderer::showForPicture(TilePos at) {
    tiles.showHide(at, true, true);
    const TileGraphics& tile = graphics[at];
    layers.hiddenDisplayGroup.insert(tile.streetLightGraphic);
    layers.hiddenDisplayGroup.insert(tile.roadPropsGraphic);
    for (const engine::Emitter& emitter : tile.emitters)
        emitter.setVisible(false);
    for (const engine::Emitter& emitter : tile.emitterGroup)
        emitter.setVisible(false);
    tile.rocketGraphic.setVisible(false);
}

void Renderer::fullRenderEnd() {
    fullRenderStep.cancel();
    // The picture's tiles were shown without marking their blocks, so a sweep would pass over the
    // far ones; hence all are hidden first. The flag must fall before preRender, which would
    // otherwise return at once.
    for (TilePos at : wholeMap) {
        tiles.showHide(at, false);
        graphics[at].rocketGraphic.setVisible(true);
    }
    showsWholeMap = false;
    preRender(true);
}

void Renderer::buildWarmupQueue() {
    stopWarmupQueue();
    const auto isWaiting = [this](TilePos at) {
        return city.buildings[at].building && graphics[at].drawn != Drawn::everything;
    };
    std::vector<TilePos> queue;
    for (TilePos at : wholeMap)
        if (isWaiting(at))
            queue.push_back(at);
    // The nearest last, where it is taken from.
    std::ranges::stable_sort(queue, std::greater(), squaredDistanceFromMiddle);

    warmupStep = scope.everyFrameWhile([this, isWaiting, queue = std::move(queue)]() mutable {
        const engine::Millis start = clock.workTime();
        warmedStep = layers.root.display().scheduler().stepCount();
        while (!queue.empty()) {
            // The tile may have been drawn or cleared since the queue was built, so it is tested
            // again.
            if (isWaiting(queue.back()))
                tiles.drawGraphic(queue.back());
            queue.pop_back();
            warmedFor = clock.workTime() - start;
            // The time is tested after a tile is taken, so each frame gets through at least one,
            // however slow.
            if (!queue.empty() && warmedFor > warmupBudget)
                return true;
        }
        log.print("warmup finished");
        warm = true;
        // What was expected for the new map and has not been asked for by now is not needed.
        layers.root.display().textures().forgetExpected();
        return false;
    });
}

void Renderer::stopWarmupQueue() {
    warmupStep.cancel();
    warm = false;
}

// Hides no tile itself: the city's observer empties the layers and the graphics grid afterwards.
// The redrawn tiles are taken only to discard them, as they belong to the old map.
void Renderer::mapRemoved() {
    stopWarmupQueue();
    fullRenderStep.cancel();
    showsWholeMap = false;
    sweep.reset();
    swept = {};
    shownBlocks = {};
    tiles.takeRedrawn();
}

} // namespace plotmere

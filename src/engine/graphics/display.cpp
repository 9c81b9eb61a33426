/*
 * Fits the content area to the window and turns groups of the scene graph into draw lists, which
 * the graphics processor draws into the window or into pixels. Frames and captures share one
 * painter, and both go through paint. Only paintFrame renews the statistics, so captures leave
 * those of the last frame alone.
 */
#include "engine/graphics/display.hpp"

#include "engine/graphics/fonts.hpp"
#include "engine/graphics/gpu.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/particle_files.hpp"

#include <utility>

namespace engine {

// The off-stage group has no parent, so painting rootGroup does not reach it. Until the first
// resize, the visible area is the content area at scale 1.
Display::Display(Gpu& gpu, Scheduler& scheduler, Workers& workers, const Files& files, const Log& log,
                 Size contentSize)
    : gpu(gpu),
      clock(scheduler),
      textureStore(std::make_unique<Textures>(gpu, files, log, workers)),
      fontStore(std::make_unique<Fonts>(files, *textureStore)),
      particleStore(std::make_unique<ParticleFiles>(files, *textureStore)),
      graph(std::make_unique<SceneGraph>(*this, scheduler)),
      rootGroup(graph->createGroup(noNode)),
      stageGroup(rootGroup.addGroup()),
      systemGroup(rootGroup.addGroup()),
      offStageGroup(graph->createGroup(noNode)),
      content(contentSize),
      visible{0, 0, contentSize.width, contentSize.height} {}

// resized is declared before textureStore, so without this its listeners would be destroyed after
// the textures.
Display::~Display() {
    // Its listeners may hold pictures.
    resized = {};
}

void Display::resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth < 1 || pixelHeight < 1)
        return;
    const double across = pixelWidth / content.width;
    const double down = pixelHeight / content.height;
    // Spelt out so that the side that fits is exactly the content's, with no rounding.
    const Size size = across < down ? Size{content.width, pixelHeight * content.width / pixelWidth}
                                    : Size{pixelWidth * content.height / pixelHeight, content.height};
    const Bounds area = Bounds::around({content.width / 2, content.height / 2}, size);
    // Set before the signal, so that listeners read the new scale. Doubling both sides of the
    // window changes the scale alone and emits nothing.
    scale = std::min(across, down);
    if (std::exchange(visible, area) != area)
        resized.emit();
}

Pixels Display::capture(const Node& node, Bounds area, double pixelsPerPoint) {
    // Written as a negation so that a NaN size also ends here, with a single pixel as the result.
    if (!node || !(area.width() > 0 && area.height() > 0))
        return {1, 1};
    // The limit is twice the last frame's triangles at three indices each: after a frame of 1000
    // triangles, more than 6000 indices.
    const DrawList& list = paint(node, area, pixelsPerPoint);
    // A picture of the whole map holds many times what a frame does, and the frames need none of its room.
    const bool outgrowsFrames = list.indices.size() > 2 * 3 * static_cast<std::size_t>(stats.triangles);
    // The list comes from the painter by reference, so it is drawn before forget is called.
    Pixels pixels = gpu.drawToPixels(list, transparent);
    if (outgrowsFrames)
        painter->forget();
    return pixels;
}

Picture Display::snapshot(const Node& node, Bounds area, double pixelsPerPoint) {
    const Pixels pixels = capture(node, area, pixelsPerPoint);
    return textureStore->fromPixels(pixels, area.width() > 0 ? pixels.width / area.width() : 1);
}

Pixels Display::captureScreen(double resolution) {
    return gpu.drawToPixels(paint(rootGroup, visible, scale * resolution), background);
}

std::pair<int, int> Display::pixelSizeOf(Size size, double pixelsPerPoint) const {
    const auto pixels = [&](double points) {
        // Limits the value while it is still a double, since a huge one would overflow the int. A
        // size of 0.3 pixels, zero or NaN gives 1.
        const double wanted = std::round(points * pixelsPerPoint);
        return wanted > 1 ? static_cast<int>(std::min<double>(wanted, gpu.maxTextureSize())) : 1;
    };
    return {pixels(size.width), pixels(size.height)};
}

FrameStats Display::prepareFrame() {
    paintFrame();
    return stats;
}

void Display::drawFrame() {
    // Replaces the whole of stats, so the drawing time can only be filled in afterwards; after
    // prepareFrame alone it stays zero.
    const DrawList& list = paintFrame();
    const auto start = std::chrono::steady_clock::now();
    gpu.drawToWindow(list, background);
    stats.drawingTime = std::chrono::steady_clock::now() - start;
}

void Display::freeRemoved() {
    graph->freeRemoved();
}

std::size_t Display::nodeCount() const {
    return graph->liveCount();
}

std::size_t Display::textureBytes() const {
    return gpu.textureBytes();
}

std::size_t Display::mostTextureBytes() const {
    return gpu.mostTextureBytes();
}

// The node must not be empty, as its record is dereferenced; capture checks this first.
const DrawList& Display::paint(const Node& node, Bounds area, double pixelsPerPoint) {
    const auto [width, height] = pixelSizeOf(area.size(), pixelsPerPoint);
    // Made at the first drawing rather than with the display, so that until then the pages hold nothing and
    // can be reserved without a copy.
    if (!painter)
        painter = std::make_unique<Painter>(textureStore->fromPixels(Pixels(16, 16, premultiplied(white))));
    return painter->paint(*node.record(), area, width, height, clock.now());
}

const DrawList& Display::paintFrame() {
    const auto start = std::chrono::steady_clock::now();
    const DrawList& list = paint(rootGroup, visible, scale);
    stats = {.drawCalls = static_cast<int>(list.batches.size()),
             .sprites = list.spriteCount,
             .triangles = static_cast<int>(list.indices.size() / 3),
             .batchingTime = std::chrono::steady_clock::now() - start};
    // Counts changes of texture between neighbouring batches: the order A, A, B, A makes three
    // binds.
    const GpuTexture* bound = nullptr;
    for (const Batch& batch : list.batches)
        stats.textureBinds += std::exchange(bound, batch.texture) != batch.texture;
    return list;
}

} // namespace engine

#pragma once

#include "engine/core/signal.hpp"
#include "engine/graphics/group.hpp"
#include "engine/graphics/textures.hpp"

namespace engine {

class Fonts;
struct DrawList;
class Painter;
class ParticleFiles;

struct FrameStats {
    int drawCalls = 0;
    /// Pictures, texts, shapes and particles.
    int sprites = 0;
    int triangles = 0;
    int textureBinds = 0;
    /// Real time spent on building the batches, and on handing them to the graphics driver.
    Millis batchingTime{};
    Millis drawingTime{};
};

struct VisibleText {
    std::string text;
    /// Around the letters themselves, on the screen.
    Bounds bounds;
};

/// The screen and all that is on it. Positions are content points: the content area is scaled to fit the
/// window and centred in it, and what is left of the window extends the visible area.
class Display {
public:
    /// The workers decode pictures ahead of their use.
    Display(Gpu& gpu, Scheduler& scheduler, Workers& workers, const Files& files, const Log& log,
            Size contentSize);
    ~Display();

    Group stage() const { return stageGroup; }
    /// Above the stage: for what the system itself would show, such as alerts.
    Group systemLayer() const { return systemGroup; }
    /// Never drawn or touched: a place to build things before they are inserted somewhere.
    Group offStage() const { return offStageGroup; }

    Size contentSize() const { return content; }
    Bounds visibleArea() const { return visible; }
    /// Pixels of the window per content point.
    double pixelScale() const { return scale; }
    void resize(int pixelWidth, int pixelHeight);
    Signal<void()> resized;

    void setBackground(Colour colour) { background = colour; }

    /// Draws an object and what it holds, even if it is hidden or off the stage. The area is in the
    /// coordinates of the object's group.
    Pixels capture(const Node& node, Bounds area, double pixelsPerPoint);
    /// The same as a picture whose natural size is the area's.
    Picture snapshot(const Node& node, Bounds area, double pixelsPerPoint);
    /// The visible area, over the background, at this share of the window's resolution.
    Pixels captureScreen(double resolution = 1);

    /// The width and height that a capture of that size has.
    std::pair<int, int> pixelSizeOf(Size size, double pixelsPerPoint) const;

    /// Builds the frame's draw batches without drawing them.
    FrameStats prepareFrame();
    /// Draws the frame into the window.
    void drawFrame();
    FrameStats lastFrame() const { return stats; }

    /// Bottom to top: the texts that are drawn within the visible area and their groups' clips.
    std::vector<VisibleText> visibleTexts() const;
    /// Frees removed objects now instead of at the end of the step. Not from within a handler.
    void freeRemoved();
    std::size_t nodeCount() const;
    std::size_t textureBytes() const;
    std::size_t mostTextureBytes() const;

    Textures& textures() const { return *textureStore; }
    Fonts& fonts() const { return *fontStore; }
    ParticleFiles& particleFiles() const { return *particleStore; }
    Scheduler& scheduler() const { return clock; }
    SceneGraph& sceneGraph() const { return *graph; }
    /// Holds the stage and the system layer.
    Group root() const { return rootGroup; }

private:
    const DrawList& paint(const Node& node, Bounds area, double pixelsPerPoint);
    const DrawList& paintFrame();

    Gpu& gpu;
    Scheduler& clock;
    // Whatever holds pictures comes after the textures, so that it lets go of them first.
    std::unique_ptr<Textures> textureStore;
    std::unique_ptr<Fonts> fontStore;
    std::unique_ptr<ParticleFiles> particleStore;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<SceneGraph> graph;
    Group rootGroup;
    Group stageGroup;
    Group systemGroup;
    Group offStageGroup;

    Size content;
    Bounds visible;
    double scale = 1;
    Colour background = black;
    FrameStats stats;
};

} // namespace engine

#pragma once

#include "engine/core/workers.hpp"
#include "engine/graphics/display.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/window.hpp"

namespace engine {

class Device;
class SystemClock;
struct MemoryUse;

/// A window, its display and its input, put together. Only the code that starts a game holds this;
/// everything else is handed the parts that it uses.
class Engine {
public:
    Engine(const WindowOptions& options, Size contentSize, const Files& files, const Log& log);
    ~Engine();

    /// Runs at a fixed 60 steps a second, drawing as often as the screen allows, until the device is
    /// asked to exit. An ending signal that arrives meanwhile closes the window (`catchEndingSignals`).
    void run(Device& device, SystemClock& clock);
    /// As closing the window does, or as an ending signal asks.
    void requestClose(Device& device, CloseCause cause = CloseCause::window);
    /// From a resource file.
    void setIcon(std::string_view file);

    int maxTextureSize() const;
    MemoryUse memoryUse() const;
    /// The processor time that the graphics driver has taken so far to draw into pictures.
    double captureSeconds() const;

private:
    Window window;
    std::unique_ptr<Gpu> gpu;

public:
    Scheduler scheduler;
    /// Outlive the display, whose pictures they decode.
    Workers workers;
    Display display;
    Input input;
};

} // namespace engine

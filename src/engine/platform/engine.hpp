#pragma once

#include "engine/core/workers.hpp"
#include "engine/graphics/display.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/window.hpp"

#include <cstdint>

namespace engine {

class Device;
class SystemClock;
struct MemoryUse;

/// How a run spends the time between its steps.
enum class Pace : std::uint8_t {
    /// A step each sixtieth of a second, and a frame drawn after each batch of them, as a game needs.
    steady,
    /// Steps, and draws, only when there is something to step or show: an event, or tweens, frame listeners
    /// and timers under way; otherwise it waits for the window's events and ending signals, and engine time
    /// stands still. What moves by the clock alone, such as an animated sprite, stands still with it. For a
    /// window that waits for its user, such as an alert.
    idle,
};

/// A window, its display and its input, put together. Only the code that starts a game holds this;
/// everything else is handed the parts that it uses.
class Engine {
public:
    Engine(const WindowOptions& options, Size contentSize, const Files& files, const Log& log);
    ~Engine();

    /// Runs at a fixed 60 steps a second, drawing as often as the screen allows, until the device is
    /// asked to exit. An ending signal that arrives meanwhile closes the window (`catchEndingSignals`).
    void run(Device& device, SystemClock& clock, Pace pace = Pace::steady);
    /// As closing the window does, or as an ending signal asks.
    void requestClose(Device& device, CloseCause cause = CloseCause::window);
    /// From a resource file.
    void setIcon(std::string_view file);

    int maxTextureSize() const;
    MemoryUse memoryUse() const;
    /// The processor time that the graphics driver has taken so far to draw into pictures.
    double captureSeconds() const;

private:
    /// How long an idle run may wait for events before its next step is due; without end when nothing is
    /// under way. `owed` is the engine time that has passed since the last step.
    std::optional<Millis> restBefore(Millis owed) const;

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

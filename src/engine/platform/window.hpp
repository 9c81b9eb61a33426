#pragma once

#include "engine/core/time.hpp"

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class Display;
class Input;
struct Pixels;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Needs no display and shows nothing: frames can only be captured.
    bool isOffScreen = false;
};

/// What a turn of the window's events brought.
struct WindowEvents {
    /// The user asked to close the window.
    bool isClosing = false;
    /// Something came that may change what is shown, or the window must be drawn again.
    bool isRedrawNeeded = false;
};

/// A window with an OpenGL ES 3 context.
class Window {
public:
    /// Throws with one clear line when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Several games may share a process, each with a context of its own.
    void makeCurrent() const;
    void present() const;
    void setIcon(const Pixels& icon) const;

    /// Tells the display the window's size in pixels.
    void fit(Display& display) const;
    /// Hands what has happened since the last call to the game.
    WindowEvents pumpEvents(Display& display, Input& input) const;
    /// The same, once something has happened or `timeout` has passed, and never later than a tenth of a
    /// second, so that the caller sees an ending signal (`catchEndingSignals`) soon after it came; without a
    /// timeout, for nothing in particular.
    WindowEvents waitEvents(Display& display, Input& input, std::optional<Millis> timeout) const;

private:
    WindowEvents handOver(Display& display, Input& input, Millis timeout) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine

#pragma once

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
    /// Hands what has happened since the last call to the game. True when the user asked to close the window.
    bool pumpEvents(Display& display, Input& input) const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine

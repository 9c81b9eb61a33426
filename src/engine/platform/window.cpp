/*
 * Owns the SDL window with its OpenGL context and carries events from SDL's queue to the game.
 * Each turn goes through one function, which switches text input to suit the keyboard's holder,
 * waits if asked to, then empties the queue. Every event passes a translator that turns window
 * coordinates into the display's and calls the input at once, so listeners run inside the turn.
 * What the caller must act on itself, a close or a redraw, comes back as flags.
 */
#include "engine/platform/window.hpp"

#include "engine/graphics/display.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Keys of the keypad and the main block come out the same, so listeners need not tell them apart.
// A key with no counterpart gives nothing and is dropped by the caller.
std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::forwardDelete;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    // SDL numbers the keypad's zero after its nine, so it cannot join the range below.
    case SDLK_KP_0: return keyOf('0');
    default: break;
    }
    // SDLK_KP_5 lies four after SDLK_KP_1, which gives '5'.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return keyOf('1' + code - SDLK_KP_1);
    // SDL's codes for printable ASCII keys are the characters themselves, with letters in lower
    // case.
    return code >= ' ' && code <= '~' ? std::optional(keyOf(code)) : std::nullopt;
}

/// Turns SDL's events into the game's.
class EventTranslator {
public:
    EventTranslator(SDL_Window* window, const Display& display, Input& input)
        : window(window), display(display), input(input) {}

    void translate(const SDL_Event& event) const {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return mouseButton(TouchPhase::began, event.button);
        case SDL_MOUSEBUTTONUP: return mouseButton(TouchPhase::ended, event.button);
        case SDL_MOUSEMOTION:
            return input.sendTouch(TouchPhase::moved, 0, atPointer(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return wheel(event.wheel);
        case SDL_FINGERDOWN: return finger(TouchPhase::began, event.tfinger);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved, event.tfinger);
        case SDL_FINGERUP: return finger(TouchPhase::ended, event.tfinger);
        case SDL_MULTIGESTURE: return pinch(event.mgesture);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event.key);
        case SDL_TEXTINPUT: return input.sendText(event.text.text);
        case SDL_APP_LOWMEMORY: return static_cast<void>(input.lowMemory.emit());
        case SDL_APP_WILLENTERBACKGROUND: return input.suspend();
        case SDL_APP_DIDENTERFOREGROUND: return input.resume();
        case SDL_WINDOWEVENT: return windowChange(event.window);
        default: return;
        }
    }

private:
    // Maps a share of the window, 0 to 1 from its left and top, onto the visible area. With xMin
    // at -100 and a width of 400, a share of 0.25 lands at 0.
    Point atShare(double x, double y) const {
        const Bounds area = display.visibleArea();
        return {area.xMin + x * area.width(), area.yMin + y * area.height()};
    }

    // The pointer and the window size are both in window units, not pixels, so their ratio holds
    // on high-density screens too. The lower limit of 1 keeps a window without size from dividing
    // by zero.
    Point atPointer(int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return atShare(static_cast<double>(x) / std::max(width, 1),
                       static_cast<double>(y) / std::max(height, 1));
    }

    Point pointer() const {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        return atPointer(x, y);
    }

    // The left button plays finger 0, the same number that pointer motion uses, so press, move and
    // release belong to one touch.
    void mouseButton(TouchPhase phase, const SDL_MouseButtonEvent& event) const {
        if (event.button == SDL_BUTTON_LEFT)
            input.sendTouch(phase, 0, atPointer(event.x, event.y));
    }

    void wheel(const SDL_MouseWheelEvent& event) const {
        input.sendWheel({pointer(), {event.preciseX, event.preciseY}});
    }

    // Fingers on a trackpad are left out, as they do not point at a place in the window. Numbers
    // start at 1 because 0 is the mouse, and the mask keeps the low 24 bits of SDL's 64-bit
    // identifier, so the sum fits an int. The coordinates already come as shares of the window.
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event) const {
        if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            input.sendTouch(phase, 1 + static_cast<int>(event.fingerId & 0xFFFFFF),
                            atShare(event.x, event.y));
    }

    /// Two fingers on a touch screen arrive as touches; on a trackpad they turn the wheel.
    void pinch(const SDL_MultiGestureEvent& event) const {
        // SDL gives the change in distance as a share of the pad, so spreading the fingers by 0.05
        // counts as 2 notches.
        constexpr double notchesAcrossPad = 40;
        if (event.numFingers == 2 && SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            input.sendWheel({pointer(), {0, event.dDist * notchesAcrossPad}});
    }

    void key(const SDL_KeyboardEvent& event) const {
        const auto key = keyFor(event.keysym.sym);
        if (!key)
            return;
        const bool isDown = event.type == SDL_KEYDOWN;
        const bool control = event.keysym.mod & (KMOD_CTRL | KMOD_GUI);
        // While text is wanted, the press of the paste shortcut becomes text and is not sent as a
        // key, though its release still is. Without a text field it stays an ordinary key. SDL
        // hands over the clipboard's copy to be freed, and the temporary owner keeps it until
        // sendText has returned.
        if (isDown && control && key == keyOf('v') && input.wantsText())
            return input.sendText(
                std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
        input.sendKey({*key, isDown, event.repeat != 0, (event.keysym.mod & KMOD_SHIFT) != 0, control});
    }

    // Maximizing can bring a minimized window back, so it resumes as well; for a game that is
    // awake this changes nothing.
    void windowChange(const SDL_WindowEvent& event) const {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            input.suspend();
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            input.resume();
    }

    SDL_Window* window;
    const Display& display;
    Input& input;
};

/// Whether the game may show something else for the event. The pointer moving with no button held is no
/// finger on the screen; the window's moves and its focus change nothing drawn.
bool mayChangeWhatIsShown(const SDL_Event& event) {
    // The left button alone counts, since the others send no touch.
    if (event.type == SDL_MOUSEMOTION)
        return (event.motion.state & SDL_BUTTON_LMASK) != 0;
    if (event.type != SDL_WINDOWEVENT)
        return true;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_MOVED: return false;
    default: return true;
    }
}

/// The longest that a wait for events lasts, even with nothing under way: an ending signal, which the wait
/// may sleep through, is seen within it.
constexpr Millis longestWait = 100ms;

/// Rounded up, since a wait cut short would only be waited again.
int wholeMilliseconds(Millis time) {
    // A wait of 16.2 ms becomes 17. Cutting off the fraction would turn 0.4 ms into 0, and the
    // caller would spin instead of sleeping.
    return static_cast<int>(std::ceil(time.count()));
}

/// Outside a desktop session, merely trying Wayland makes its library print an error of its own.
void skipWaylandWithoutSession() {
    // Either variable is enough to leave SDL's own choice of driver alone.
    if (SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY"))
        return;
    std::string drivers;
    // Keeps SDL's order of preference: "x11", "wayland", "offscreen" become "x11,offscreen".
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index)
        if (const std::string name = SDL_GetVideoDriver(index); name != "wayland")
            drivers += (drivers.empty() ? "" : ",") + name;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

} // namespace

// The hints come before the video subsystem starts, which reads the driver's name then, and the GL
// attributes before the window is created, which takes its pixel format from them.
Window::Window(const WindowOptions& options) {
    // The override priority wins even over a driver named in the environment, which a plain hint
    // would yield to.
    if (options.isOffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        skipWaylandWithoutSession();
    // The program decides what the signals do (`catchEndingSignals`), for every signal that ends it alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a finger as a mouse, and a mouse as a finger, and one press
    // would reach the input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());

    // A constructor that throws gets no destructor call, so what was opened is given back here.
    // The callers build the reason first, so SDL's error text is read before the cleanup can
    // change it.
    const auto fail = [this](const std::string& reason) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(reason);
    };
    // Without a display SDL quietly falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.isOffScreen && (driver == "offscreen" || driver == "dummy"))
        fail("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window leaves the context null too, so one check covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    // A window asked for at 300 by 200 gets that as its minimum, as the limit must not exceed the
    // starting size.
    SDL_SetWindowMinimumSize(window, std::min(options.width, 480), std::min(options.height, 270));
    // Swaps wait for the screen's refresh. The number of game steps does not hang on this, since
    // the engine counts them by the clock.
    SDL_GL_SetSwapInterval(1);
}

// The context goes before its window. SDL counts the starts of a subsystem, so other windows in
// the process keep theirs.
Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::makeCurrent() const {
    if (SDL_GL_GetCurrentContext() != context)
        SDL_GL_MakeCurrent(window, context);
}

void Window::present() const {
    SDL_GL_SwapWindow(window);
}

// The surface borrows the pixels through a pointer that is not const, hence the copy, which must
// outlive the surface. SDL keeps an image of its own for the icon, so both can go at the end.
void Window::setIcon(const Pixels& icon) const {
    Pixels copy = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data.data(), copy.width, copy.height, 32,
                                                              copy.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Asks for the drawable size, not the window size: a window 1280 units wide may be 2560 pixels
// wide on a high-density screen.
void Window::fit(Display& display) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    display.resize(width, height);
}

WindowEvents Window::pumpEvents(Display& display, Input& input) const {
    return handOver(display, input, Millis{});
}

// A timeout of 16 ms is kept, while 250 ms or none at all becomes 100 ms. The caller must
// therefore expect to return with no event and ask again.
WindowEvents Window::waitEvents(Display& display, Input& input, std::optional<Millis> timeout) const {
    return handOver(display, input, std::min(timeout.value_or(longestWait), longestWait));
}

WindowEvents Window::handOver(Display& display, Input& input, Millis timeout) const {
    // Compared on each turn, because the keyboard's holder may change between turns; SDL is called
    // just when the two disagree.
    if (input.wantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();

    WindowEvents events;
    const EventTranslator translator(window, display, input);
    SDL_Event event;
    // Waits for the first event at most; the loop then takes the rest of the queue without
    // waiting.
    const bool isAny = timeout <= Millis{} ? SDL_PollEvent(&event) == 1
                                           : SDL_WaitEventTimeout(&event, wholeMilliseconds(timeout)) == 1;
    for (bool isNext = isAny; isNext; isNext = SDL_PollEvent(&event) == 1) {
        events.isRedrawNeeded = events.isRedrawNeeded || mayChangeWhatIsShown(event);
        events.isClosing = events.isClosing || event.type == SDL_QUIT;
        // Fitted before the next event is translated, so that touches later in the queue are
        // placed by the new visible area.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            fit(display);
        translator.translate(event);
    }
    return events;
}

} // namespace engine

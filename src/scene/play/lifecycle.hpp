#pragma once

#include "frame/ui/kit.hpp"

namespace engine {
class Device;
}

namespace plotmere {

class Connection;
class DataServer;
class Editing;
class GameLoop;
class Hud;
class MapSaver;
class MessageBar;
class Notices;
class Overlays;
class RecordLoader;
class Renderer;
class SaveFiles;
class ScreenCapture;
class Sfx;
struct GameStats;
struct RunState;

/// What happens to the application around the city: resizing, suspending, resuming and closing.
class Lifecycle {
public:
    struct Needs {
        const ui::Kit& kit;
        ScreenMetrics& screen;
        engine::Device& device;
        GameStats& gameStats;
        const RunState& run;
        Connection& connection;
        DataServer& dataServer;
        RecordLoader& recordLoader;
        SaveFiles& saveFiles;
        MapSaver& mapSaver;
        GameLoop& loop;
        Sfx& sfx;
        Renderer& renderer;
        Hud& hud;
        MessageBar& messages;
        Notices& notices;
        ScreenCapture& capture;
        Overlays& overlays;
        Editing& editing;
    };

    explicit Lifecycle(const Needs& needs);

    void start();
    /// Works the screen metrics out afresh, and moves the bars and the view with them.
    void layoutScreen();
    /// Saves the own city, and then ends the application.
    void saveAndClose();
    bool isClosing() const { return closing; }

private:
    void onSuspend();
    void onResume();
    void finishResume();

    Needs use;
    /// Held from the first suspension until a resume has run its course.
    std::optional<bool> canAnimate_Suspend;
    Task resumeTimer;
    bool closing = false;
    Scope scope;
};

} // namespace plotmere

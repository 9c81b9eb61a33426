#pragma once

#include "engine/input/input.hpp"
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
    /// Saves the own city, and then ends the application. Should that save not reach the disk, the player is
    /// asked whether to try again or to quit without it; when the system asked for the end, nobody may be
    /// there to answer, and the game says why on its standard error stream and ends with a failure.
    void saveAndClose(engine::CloseCause cause = engine::CloseCause::window);
    bool isClosing() const { return closing; }
    /// Whether it waits for the player to say what to do about a final save that failed.
    bool isAskingToQuit() const { return question.isLive(); }

private:
    void onSuspend();
    void onResume();
    void finishResume();
    /// The save that the game ends with, once more.
    void saveBeforeExit();
    void judgeFinalSave();
    void endUnsaved(const std::string& failure);
    void exitSoon(int status);

    Needs use;
    /// Held from the first suspension until a resume has run its course.
    std::optional<bool> canAnimate_Suspend;
    Task resumeTimer;
    bool closing = false;
    bool isEndedBySystem = false;
    /// Of the final saves, the latest begun and the latest whose outcome is judged: each calls back at its
    /// write and again at its upload's answer.
    int finalSaves = 0;
    int finalSavesJudged = 0;
    Group question;
    Scope scope;
};

} // namespace plotmere

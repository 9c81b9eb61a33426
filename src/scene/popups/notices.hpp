#pragma once

#include "frame/ui/kit.hpp"

#include <functional>

namespace engine {
class Device;
}

namespace plotmere {

struct GameStats;
struct LastDevice;
struct RunState;
struct Settings;

/// The boxes about the game's version and the saved city. Each waits until play has begun.
class Notices {
public:
    Notices(const ui::Kit& kit, const GameStats& gameStats, RunState& run, const Settings& settings,
            engine::Device& device)
        : kit(kit),
          gameStats(gameStats),
          run(run),
          settings(settings),
          device(device),
          scope(kit.scheduler()) {}

    /// Compares the build that wrote the record with this one. A newer one switches saving off.
    void checkVersion();
    /// Switches saving off.
    void showNewerSaveNotice(const LastDevice& last);
    void showNoCityWarning();
    void showOutdatedMapWarning();

private:
    void whenPlaying(std::function<void()> show);
    void showUpdateNotice();
    void showOldVersionNotice();
    /// The title is a translation key; the paragraphs come translated.
    void showAlarm(std::string_view title, double width, double titleSize,
                   std::initializer_list<std::string> paragraphs);

    const ui::Kit& kit;
    const GameStats& gameStats;
    RunState& run;
    const Settings& settings;
    engine::Device& device;
    Scope scope;
};

} // namespace plotmere

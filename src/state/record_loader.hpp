#pragma once

#include "engine/core/scope.hpp"

#include <string_view>

namespace engine {
class Clock;
class Log;
struct DeviceInfo;
} // namespace engine

namespace plotmere {

class DataServer;
class Language;
class RecordKeeper;
class SaveFiles;
class SavedRecord;
struct GameStats;
struct RunState;

/// Gets the record ready at start-up: from the file, from the data server when its copy is further on, or
/// new.
class RecordLoader {
public:
    struct Needs {
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        SaveFiles& saveFiles;
        DataServer& dataServer;
        RunState& run;
        const Language& language;
        const engine::Clock& clock;
        const engine::DeviceInfo& device;
        const engine::Log& log;
    };

    RecordLoader(engine::Scheduler& scheduler, const Needs& needs) : needs(needs), scope(scheduler) {}

    /// Sets the game clock from the device at once, and from the server when it answers.
    /// Called before `getData`, and again on every resume.
    void getTime();
    /// Sets `gotData` when it has finished, whatever the server does.
    void getData();

private:
    void adopt(const SavedRecord& record);
    bool isFurtherOn(const SavedRecord& serverCopy) const;
    void takeOver(const SavedRecord& serverCopy);
    void chooseDayOrNight();
    void logMessage(std::string_view key);

    Needs needs;
    engine::Scope scope;
};

} // namespace plotmere

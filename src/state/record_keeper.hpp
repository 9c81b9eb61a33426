#pragma once

#include "state/own_map.hpp"
#include "state/saved_record.hpp"

namespace engine {
class Clock;
struct DeviceInfo;
} // namespace engine

namespace plotmere {

class Catalogue;
class DataServer;
class Language;
class SaveFiles;
struct GameStats;
struct RunState;

enum class ResetMode {
    easy, ///< The city goes; the player's progress stays.
    hard, ///< The progress goes too.
};

/// Fills the live record, whether afresh or from a saved one, and saves it.
class RecordKeeper {
public:
    RecordKeeper(GameStats& gameStats, SaveFiles& saveFiles, DataServer& dataServer, Catalogue& catalogue,
                 Language& language, const RunState& run, const engine::Clock& clock,
                 const engine::DeviceInfo& device)
        : gameStats(gameStats),
          saveFiles(saveFiles),
          dataServer(dataServer),
          catalogue(catalogue),
          language(language),
          run(run),
          clock(clock),
          device(device) {}

    /// Completes an untouched record with the values that depend on the device and the moment.
    void startNewInstall();
    /// Also takes over the record's language and its names for buildings, but not its id.
    void restoreGameStats(const SavedRecord& saved);
    /// Returns the record to where a new city starts. Writes no file.
    void reset(ResetMode mode);

    /// Writes the record to its file at once, with the own map where the map file lacks what the record
    /// counts. Does nothing during a visit or the introduction.
    void saveData();
    /// The same, with this map, which is written too.
    void saveData(MapRecords map);
    /// Builds the record as `saveData` does, without writing it. False during a visit or the introduction.
    bool makeSavedGameStats();
    /// The JSON text that the last `saveData` built, which is what an upload sends.
    const std::string& savedGameStats() const { return lastSaved; }

private:
    void resetProgress();
    void unlockAllBuildings();

    GameStats& gameStats;
    SaveFiles& saveFiles;
    DataServer& dataServer;
    Catalogue& catalogue;
    Language& language;
    const RunState& run;
    const engine::Clock& clock;
    const engine::DeviceInfo& device;
    std::string lastSaved;
};

} // namespace plotmere

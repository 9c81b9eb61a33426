#pragma once

#include "city/grid/city.hpp"
#include "city/grid/player_notices.hpp"
#include "city/storage/tile_copies.hpp"
#include "engine/core/scope.hpp"
#include "state/own_map.hpp"
#include "state/saved_map.hpp"

namespace engine {
class Log;
}

namespace plotmere {

class DataServer;
class RecordKeeper;
class SaveFiles;
struct GameStats;
struct RunState;

struct MapSave {
    /// Sends the city to the data server too, unless it was sent within the last minute of game time.
    bool upload = false;
    /// Takes the whole map before returning and has it written straight away, rather than a few columns a
    /// frame; and uploads however recent the last upload is.
    bool force = false;
    /// Also saves at once. Runs once the file is on the disk, and again when an upload is answered.
    std::function<void()> callback;
};

/// Saves the player's own city: the record and the map, as one. It is also what a record saved alone takes
/// its map from.
class MapSaver final : public OwnMapSource {
public:
    struct Services {
        const City& city;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        SaveFiles& saveFiles;
        DataServer& dataServer;
        const RunState& run;
        PlayerNotices& notices;
        const engine::Log& log;
    };

    MapSaver(engine::Scheduler& scheduler, const Services& services) : use(services), scope(scheduler) {}

    /// An ordinary save is spread over some forty frames, and is refused while another is running. It
    /// writes the record and the map as they were when it began, and uploads the columns serialised as the
    /// frames pass. One with an upload
    /// takes the place of the running one. Nothing is saved during a visit or the introduction.
    void saveMap(MapSave request = {});

    /// While a tool has unconfirmed edits on the map, saves wait: the running one and those asked for,
    /// of the map and of the record alone. Holds nest: the saves go on at the last release.
    void hold();
    void release();

    MapRecords takeOwnMap() override;
    bool holdsRecord() override;
    /// Ends a running ordinary save at once, writing its record and map and uploading the record and map of
    /// its start.
    void saveWaitingNow() override;

private:
    struct Job {
        MapSave request;
        int mapGeneration = 0;
        int columnsPassed = 0;
        SavedMap columns; ///< those written so far, for an upload
        std::string record;
        MapRecords map; ///< of the moment of the record
        std::uint64_t mapsTaken = 0;
    };

    bool isRefused(const MapSave& request) const;
    bool isUploadDue(const MapSave& request) const;
    /// True while there is more to do.
    bool advance();
    /// Writes the record and the map that the running save took, unless it is outdated, and ends it.
    void finishStaged(bool isSameMap);
    void upload(const MapSave& request, std::string savedGameStats, std::function<SavedMap()> records);
    void end(const MapSave& request);

    Services use;
    TileCopies copies;
    engine::Scope scope;
    engine::Task stagedSave;
    Job staged; ///< of the running ordinary save
    int holds = 0;
    bool recordWaits = false;
    std::uint64_t mapsTaken = 0; ///< by `takeOwnMap`, which every save of the record calls
    std::vector<MapSave> waiting;
};

/// Holds the saves for as long as it lives.
class SavesHeld {
public:
    explicit SavesHeld(MapSaver& saver) : saver(saver) { saver.hold(); }
    ~SavesHeld() { saver.release(); }
    SavesHeld(const SavesHeld&) = delete;
    SavesHeld& operator=(const SavesHeld&) = delete;

private:
    MapSaver& saver;
};

} // namespace plotmere

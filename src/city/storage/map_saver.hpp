#pragma once

#include "city/grid/city.hpp"
#include "city/grid/player_notices.hpp"
#include "city/storage/tile_copies.hpp"
#include "engine/core/scope.hpp"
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

/// Saves the player's own city: the record, and then the map.
class MapSaver {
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

    /// An ordinary save is spread over some forty frames, and is refused while another is running. One with
    /// an upload takes the place of the running one. Nothing is saved during a visit or the introduction.
    void saveMap(MapSave request = {});

    /// While a tool has unconfirmed edits on the map, saves wait: the running one and those asked for.
    void hold();
    void release();

private:
    struct Job {
        MapSave request;
        int mapGeneration = 0;
        SavedMap columns; ///< those written so far
    };

    bool isRefused(const MapSave& request) const;
    bool isUploadDue(const MapSave& request) const;
    /// True while there is more to do.
    bool advance(Job& job);
    /// The end of a save spread over frames.
    void store(Job& job);
    void upload(const MapSave& request, std::function<SavedMap()> records);
    void end(const MapSave& request);

    Services use;
    TileCopies copies;
    engine::Scope scope;
    engine::Task stagedSave;
    MapSave stagedRequest;
    bool isHeld = false;
    std::vector<MapSave> waiting;
};

} // namespace plotmere

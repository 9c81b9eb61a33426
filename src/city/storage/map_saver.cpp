#include "city/storage/map_saver.hpp"

#include "city/storage/tile_record.hpp"
#include "engine/core/log.hpp"
#include "frame/core/run_state.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/save_files.hpp"

#include <memory>
#include <mutex>
#include <utility>

namespace plotmere {
namespace {

// Five columns a frame keeps a save of the whole map from showing as a stutter.
constexpr int columnsPerFrame = 5;
static_assert(map::maxTilesX % columnsPerFrame == 0);

bool isImmediate(const MapSave& request) {
    return request.force || request.callback;
}

/// The records of a copy of the map, made by whichever job first asks.
class Records {
public:
    explicit Records(std::shared_ptr<const SavedTiles> tiles) : tiles(std::move(tiles)) {}

    SavedMap take() {
        std::call_once(made, [this] {
            records = writeTiles(*tiles);
            tiles.reset();
        });
        return records;
    }

private:
    std::once_flag made;
    std::shared_ptr<const SavedTiles> tiles;
    SavedMap records;
};

void callBack(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

void MapSaver::saveMap(MapSave request) {
    if (!use.gameStats.myMap) {
        use.log.print("no save as not our map");
        return;
    }
    if (holds > 0) {
        waiting.push_back(std::move(request));
        return;
    }
    if (isRefused(request)) {
        callBack(request.callback);
        return;
    }
    request.upload = isUploadDue(request);

    // An older save would upload later, and overwrite this one with its older columns.
    stagedSave.cancel();
    staged = {};
    use.notices.showSaveIcon(true);
    use.gameStats.saving = true;

    Job job{std::move(request), use.city.mapGeneration()};
    const MapRecords records = takeOwnMap();
    if (!records) {
        // With no map standing, the record goes alone.
        use.recordKeeper.saveData();
        end(job.request);
    } else if (isImmediate(job.request)) {
        // The file first: it is what a kill must not lose.
        use.recordKeeper.saveData(records);
        if (job.request.upload)
            upload(job.request, use.recordKeeper.savedGameStats(), records);
        end(job.request);
    } else {
        // The record and the map of this moment wait for the end of the save; the upload takes the columns
        // as the frames pass.
        if (use.recordKeeper.makeSavedGameStats()) {
            job.record = use.recordKeeper.savedGameStats();
            job.map = records;
        }
        job.mapsTaken = mapsTaken;
        staged = std::move(job);
        stagedSave = scope.everyFrameWhile([this] { return advance(); });
    }
}

void MapSaver::hold() {
    ++holds;
    if (!stagedSave.isActive())
        return;
    stagedSave.cancel();
    waiting.push_back(std::exchange(staged, {}).request);
    use.gameStats.saving = false;
    use.notices.showSaveIcon(false);
}

void MapSaver::release() {
    if (holds == 0 || --holds > 0)
        return;
    const bool wasRecordAskedFor = std::exchange(recordWaits, false);
    std::vector<MapSave> requests = std::exchange(waiting, {});
    if (requests.empty() && wasRecordAskedFor)
        use.recordKeeper.saveData();
    for (MapSave& request : requests)
        saveMap(std::move(request));
}

// The writing thread makes the records from a copy of the map as it is. The catalogue's rows that the tiles
// point to outlive the writer, and their ids never change.
MapRecords MapSaver::takeOwnMap() {
    if (!use.city.hasMap || !use.gameStats.myMap)
        return {};
    ++mapsTaken;
    return [made = std::make_shared<Records>(copies.copyOf(use.city.buildings))] { return made->take(); };
}

bool MapSaver::holdsRecord() {
    recordWaits = recordWaits || holds > 0;
    return holds > 0;
}

bool MapSaver::isRefused(const MapSave& request) const {
    if (use.gameStats.firstLoad)
        use.log.print("no save as in intro");
    else if (use.gameStats.saving && !request.upload)
        use.log.print("no save as already saving");
    else
        return false;
    return true;
}

bool MapSaver::isUploadDue(const MapSave& request) const {
    const double sinceLastUpload = use.gameStats.gameTime - use.gameStats.lastOnlineSaveTime;
    if (sinceLastUpload < GameStats::uploadInterval && !request.force) {
        use.log.print("local save as last online save was {}s ago", sinceLastUpload);
        return false;
    }
    return request.upload && use.run.gameOnline && !use.run.customerDebug;
}

void MapSaver::saveWaitingNow() {
    if (stagedSave.isActive()) {
        stagedSave.cancel();
        finishStaged(use.city.hasMap && use.city.mapGeneration() == staged.mapGeneration);
    }
}

bool MapSaver::advance() {
    const bool isSameMap =
        use.city.hasMap && use.city.mapGeneration() == staged.mapGeneration && use.gameStats.myMap;
    if (isSameMap && staged.columnsPassed < map::maxTilesX) {
        const TileArea strip{{staged.columnsPassed + 1, 1},
                             {staged.columnsPassed + columnsPerFrame, map::maxTilesY}};
        // Only an upload sends them: the files take the map as it was when the save began.
        if (staged.request.upload)
            std::ranges::move(writeTiles(use.city, strip), std::back_inserter(staged.columns));
        staged.columnsPassed += columnsPerFrame;
        return true;
    }
    finishStaged(isSameMap);
    return false;
}

void MapSaver::finishStaged(bool isSameMap) {
    Job job = std::exchange(staged, {});
    // A record saved meanwhile went with a later map, which this one must not replace.
    if (isSameMap && job.map && job.mapsTaken == mapsTaken)
        use.saveFiles.save(job.record, job.map);
    if (isSameMap && job.request.upload) {
        // Cut short, the save uploads the record and the map of its start, as its files hold them.
        if (job.columnsPassed < map::maxTilesX && job.map)
            upload(job.request, std::move(job.record), job.map);
        else if (job.columnsPassed >= map::maxTilesX)
            upload(job.request, use.recordKeeper.savedGameStats(),
                   [columns = std::move(job.columns)]() mutable { return std::move(columns); });
    }
    end(job.request);
}

void MapSaver::end(const MapSave& request) {
    use.gameStats.saving = false;
    use.notices.showSaveIcon(false);
    if (request.callback) {
        // What follows may end the game.
        use.saveFiles.finishWrites();
        request.callback();
    }
}

void MapSaver::upload(const MapSave& request, std::string savedGameStats, std::function<SavedMap()> records) {
    use.notices.showSaveIcon(true);
    // By the time of the reply, `saving` and the icon may belong to a later save.
    use.dataServer.upload(scope, std::move(savedGameStats), std::move(records), request.callback);
}

} // namespace plotmere

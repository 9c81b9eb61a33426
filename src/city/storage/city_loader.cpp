#include "city/storage/city_loader.hpp"

#include "city/storage/restore_map.hpp"
#include "city/terrain/new_map.hpp"
#include "engine/core/clock.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/save_files.hpp"

namespace plotmere {
namespace {

// Lets a new status line reach the screen before the long work that it announces.
constexpr auto statusPause = 150ms;

} // namespace

void CityLoader::getMyMap(Ready ready) {
    scope.cancelAll();
    // Nothing is saved until a map stands again, so quitting meanwhile cannot put bare land over the city.
    services.gameStats.myMap = false;
    services.city.removeMap();

    std::optional<SavedMap> local = services.saveFiles.loadMap();
    if (services.dataServer.isOnline() && (!local || services.gameStats.needsMyMapRefresh))
        askServer(std::move(local), std::move(ready));
    else if (local)
        playLocalMap(*local, Absence::offline, std::move(ready));
    else
        playNewIsland(Absence::offline, std::move(ready));
}

void CityLoader::askServer(std::optional<SavedMap> local, Ready ready) {
    services.gameStats.loaded = false;
    services.dataServer.downloadMap(scope, services.run.deviceID,
                                    [this, local = std::move(local), ready = std::move(ready)](
                                        const std::optional<SavedMap>& map, bool reached) {
                                        const Absence absence =
                                            reached ? Absence::notStored : Absence::unreachable;
                                        if (map)
                                            playServerMap(*map, local.has_value(), ready);
                                        else if (local)
                                            playLocalMap(*local, absence, ready);
                                        else
                                            playNewIsland(absence, ready);
                                    });
}

void CityLoader::playServerMap(const SavedMap& map, bool hadLocal, Ready ready) {
    if (!hadLocal) {
        services.dataServer.logEvent("local data was nil, restoring from internet");
        logMessage("city map could not be loaded, restored from internet");
    }
    // Written before the record can be: a record without its map would pass for up to date at the next start.
    services.saveFiles.saveImmediate(map);
    services.gameStats.mapFileIsForeign = false;
    services.saveFiles.playsInPlaceOfKeptMap(KeptFile::InPlace::serversCity);
    play(map, std::move(ready));
}

void CityLoader::playLocalMap(const SavedMap& map, Absence absence, Ready ready) {
    // Saved with the server's record, this map would pass for up to date and replace the one that goes with
    // it. Left unsaved, the next start takes the record over again and asks for its map once more.
    const bool serverMayHaveNewer = services.gameStats.needsMyMapRefresh && absence != Absence::notStored;
    if (serverMayHaveNewer || services.gameStats.mapFileIsForeign) {
        protectServerCopy(absence);
        services.stage.showOutdatedMapWarning();
    }
    play(map, std::move(ready));
}

void CityLoader::play(const SavedMap& map, Ready ready) {
    services.gameStats.myMap = true;
    services.gameStats.needsMyMapRefresh = false;
    if (const int tilesLost =
            restoreMap(services.city, services.gameStats, map, services.random, services.log))
        services.saveFiles.keepIncompleteMap(map, tilesLost);
    services.stage.showLoadingStatus(services.language.translate("welcome back. preparing your city..."));
    scope.after(statusPause,
                [this, ready = std::move(ready)] { services.statistics.reCalculateStatsFull(ready); });
}

void CityLoader::playNewIsland(Absence absence, Ready ready) {
    services.saveFiles.playsInPlaceOfKeptMap(KeptFile::InPlace::newCity);
    // A refresh is pending only when the record came from the server, which then has a map to go with it.
    const bool serverHasCity = services.gameStats.hasCityOnServer() || services.gameStats.needsMyMapRefresh;
    if (serverHasCity) {
        protectServerCopy(absence);
        services.stage.showNoCityWarning();
    }

    const auto spawn = [this, ready = std::move(ready)] {
        services.gameStats.myMap = true;
        spawnNewMap(services.city, services.gameStats, services.files, services.random, services.log);
        services.statistics.reCalculateStatsFull(ready);
    };
    if (absence == Absence::unreachable || (absence == Absence::notStored && serverHasCity))
        return spawn();
    services.stage.showLoadingStatus(services.language.translate("configuring dynamic landscape..."));
    scope.after(statusPause, spawn);
}

void CityLoader::protectServerCopy(Absence absence) {
    services.run.customerDebug = true;
    logMessage(absence == Absence::offline ? "could not restore city map from internet, device is offline"
                                           : "could not restore city map from internet, no save found");
}

void CityLoader::getMap(engine::Scope& caller, const std::string& cityId, std::function<void(bool)> answer) {
    if (!services.dataServer.isOnline())
        return;
    // The own city is about to leave the grid; it must be whole on the disk when it does.
    leaveOwnCity();
    services.gameStats.loaded = false;
    services.dataServer.downloadMap(
        caller, cityId, [this, cityId, answer = std::move(answer)](const std::optional<SavedMap>& map, bool) {
            if (map) {
                services.gameStats.myMap = false;
                restoreMap(services.city, services.gameStats, *map, services.random, services.log);
                services.dataServer.visitMap(cityId);
            }
            answer(map.has_value());
        });
}

void CityLoader::leaveOwnCity() {
    services.saveFiles.finishWrites();
}

void CityLoader::logMessage(std::string_view key) {
    services.gameStats.logMessage(services.language.translate(key),
                                  static_cast<double>(services.clock.unixTime()));
}

} // namespace plotmere

/*
 * Runs two chains of server requests, each step starting in the reply to the one before. The first
 * registers an address, looks up its cities and may end in an offer to the player; the second
 * downloads a record, then a map, and ends in either switchTo or giveUp. The present city's id,
 * record and map are replaced only in switchTo, so a failure before it needs little undoing.
 */
#include "city/storage/account_link.hpp"

#include "city/storage/restore_map.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/save_files.hpp"

#include <fmt/core.h>

namespace plotmere {

void AccountLink::checkAndLoadASavedCity(engine::Scope& caller, const std::string& email,
                                         const std::function<void(bool)>& done) {
    // No value means that the search failed, while an empty list means that it worked and found
    // nothing. Only the first row is considered.
    const auto onFound = [this, email, done](const std::optional<std::vector<CityRow>>& cities) {
        if (!cities)
            return done(false);
        // The address goes into the record before the save that stores it, and consider() reads it
        // from there.
        services.gameStats.email = email;
        services.recordKeeper.saveData();
        done(true);
        consider(cities->empty() ? std::nullopt : std::optional(cities->front()));
    };
    if (!services.dataServer.isOnline())
        return done(false);
    services.dataServer.emailSync(caller, email, [this, &caller, email, done, onFound](bool isRegistered) {
        // The connection is tested again because it may have gone while the reply was awaited.
        if (isRegistered && services.dataServer.isOnline())
            services.dataServer.checkForExistingGameEmail(caller, email, onFound);
        else
            done(false);
    });
}

void AccountLink::consider(const std::optional<CityRow>& found) {
    const std::string& email = services.gameStats.email;
    if (!found)
        return services.dataServer.logEvent("no city found using " + email);
    // No offer is made for a city under this device's own id, or for one below establishedLevel.
    if (found->deviceID == services.run.deviceID || found->level < GameStats::establishedLevel)
        return services.dataServer.logEvent(fmt::format("city found using {} is this one", email));

    const std::string name = found->name.value_or("");
    services.dataServer.logEvent(
        fmt::format("city found - {} at level {}", name, engine::numberText(found->level)));
    services.stage.offerCity(
        services.language.translate("existing city found"),
        services.language.translate(
            "you already have a level <> city called \"<>\". would you like to play with this city?",
            found->level, name),
        found->deviceID);
}

void AccountLink::syncToExistingMap(const std::string& cityId) {
    // Drops the downloads of an earlier switch, so that two of them cannot both reach switchTo.
    scope.cancelAll();
    services.stage.disableAllAnimations();
    services.stage.fadeOutWorld();
    services.gameStats.loaded = services.gameStats.gotData = false;
    if (!services.dataServer.isOnline())
        return giveUp();

    services.dataServer.downloadRecord(
        scope, cityId, [this, cityId](const std::optional<SavedRecord>& record) {
            if (!record || !record->xp() || !services.dataServer.isOnline())
                return giveUp();
            // The record is copied into the callback, since it has to last until the map arrives.
            services.dataServer.downloadMap(scope, cityId,
                                            [this, cityId, record](const std::optional<SavedMap>& map, bool) {
                                                if (map)
                                                    switchTo(cityId, *record, *map);
                                                else
                                                    giveUp();
                                            });
        });
    services.dataServer.logEvent("syncing with email to " + cityId);
}

void AccountLink::switchTo(const std::string& cityId, const SavedRecord& record, const SavedMap& map) {
    GameStats& gameStats = services.gameStats;
    // These two calls come before deviceID changes, so the old id still stands in the run state
    // while they work.
    services.dataServer.linkGames(cityId);
    services.saveFiles.retireCity();
    services.run.deviceID = cityId;

    // Restoring the record can replace the address, so the one just linked is kept aside and put
    // back.
    const std::string linkingAddress = gameStats.email;
    services.recordKeeper.restoreGameStats(record);
    gameStats.email = linkingAddress;
    // Set after the restore, so that no value from the downloaded record overrides them. MapSaver
    // refuses to save while myMap is false or firstLoad is true.
    gameStats.myMap = gameStats.gotData = true;
    gameStats.firstLoad = gameStats.needsMyMapRefresh = gameStats.mapFileIsForeign = false;
    if (const int tilesLost = restoreMap(services.city, gameStats, map, services.random, services.log))
        services.saveFiles.keepIncompleteMap(map, tilesLost);
    // The record and the map of the new city, as one.
    services.recordKeeper.saveData();
    // The second save takes in the recalculated statistics. The first has already been asked for
    // should the game end during the calculation.
    services.statistics.reCalculateStatsFull([this, cityId] {
        services.recordKeeper.saveData();
        services.dataServer.logEvent("synced with email to " + cityId);
        services.stage.playGameNow(true);
    });
}

// Play has to be started again because syncToExistingMap has faded out the world. The error
// follows, as playGameNow takes covers away.
void AccountLink::giveUp() {
    services.gameStats.gotData = true;
    services.stage.playGameNow(false);
    services.stage.showError(
        services.language.translate("error"),
        services.language.translate("that city could not be downloaded. your current city is unchanged."));
}

} // namespace plotmere

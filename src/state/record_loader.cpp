/*
 * Settles at start-up which record is played. A record read from the file is adopted, or a new
 * install is begun; if the device is online, the server's copy is then compared with the result
 * and may replace it. `gotData` marks the end of either path: it is set before `getData` returns
 * when offline, and in the download's callback otherwise. The clock is set apart from this, first
 * from the device and then from the server.
 */
#include "state/record_loader.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "frame/core/build.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/save_files.hpp"

#include <cmath>

namespace plotmere {
namespace {

constexpr int dawnHour = 6;
constexpr int duskHour = 21;

} // namespace

void RecordLoader::getTime() {
    // Gives the game a usable time until the server answers, and the one it keeps if no answer
    // comes.
    needs.gameStats.setGameTime(static_cast<double>(needs.clock.unixTime()));
    needs.dataServer.getServerTime(scope, [this](std::optional<double> time) {
        if (time)
            needs.gameStats.setGameTime(std::floor(*time));
        else
            needs.log.print("Cannot get server time");
    });
}

void RecordLoader::getData() {
    const std::optional<SavedRecord> local = needs.saveFiles.loadRecord();
    if (local) {
        adopt(*local);
    } else {
        needs.dataServer.logEvent("New install");
        // A map left in place would be played with the new record, or replaced by the new city.
        needs.saveFiles.keepMapWithoutRecord();
        needs.recordKeeper.startNewInstall();
    }
    chooseDayOrNight();
    // Without a record of its own, the city played is a new one unless the server's is taken over, and
    // then whether its map comes too is for own-city loading to tell.
    const auto beginsNewCity = [this, isNewInstall = !local] {
        // With a local record no map was set aside here, so there is nothing to tell.
        if (isNewInstall)
            needs.saveFiles.playsInPlaceOfKeptMap(KeptFile::InPlace::newCity);
    };

    if (!needs.dataServer.isOnline()) {
        if (needs.gameStats.xp == 0)
            logMessage("could not restore city configuration from internet, device is offline");
        beginsNewCity();
        needs.gameStats.gotData = true;
        return;
    }
    // Asks by the id that `adopt` took from the local record, if it held one, so the local record
    // must be in place first.
    needs.dataServer.downloadRecord(scope, needs.run.deviceID,
                                    [this, beginsNewCity](const std::optional<SavedRecord>& serverCopy) {
                                        if (serverCopy && isFurtherOn(*serverCopy))
                                            takeOver(*serverCopy);
                                        else
                                            beginsNewCity();
                                        // Chosen again because the record, and with it the day and
                                        // night setting, may have just been replaced.
                                        chooseDayOrNight();
                                        needs.gameStats.gotData = true;
                                    });
}

void RecordLoader::adopt(const SavedRecord& record) {
    // A record without an id leaves the current one standing.
    needs.run.deviceID = record.deviceID().value_or(needs.run.deviceID);
    needs.recordKeeper.restoreGameStats(record);
}

// A device on which nothing has been played takes any copy: that is how a reinstalled game gets its city
// back.
bool RecordLoader::isFurtherOn(const SavedRecord& serverCopy) const {
    const std::optional<double> xp = serverCopy.xp();
    // On a device already played, a tie keeps the local record: with 120 xp here, a copy with 120
    // is refused and one with 121 taken. A copy without xp is refused even on an unplayed device.
    return xp && (*xp > needs.gameStats.xp || needs.gameStats.timePlayed == 0);
}

void RecordLoader::takeOver(const SavedRecord& serverCopy) {
    // Read before `adopt`, which replaces the record it describes.
    const bool hadNothing = needs.gameStats.xp == 0;
    if (hadNothing)
        needs.dataServer.logEvent("local config was nil, restoring from internet");
    if (serverCopy.device() != getDeviceModel(needs.device))
        needs.dataServer.logEvent(fmt::format("last device was '{}'", serverCopy.device()));
    // A copy that names no version also counts as different, and is logged as "nil".
    if (const std::optional<double> version = serverCopy.currentVersion(); version != build::version)
        needs.dataServer.logEvent(fmt::format("current build is {} but data is {}", build::buildNumber,
                                              version ? engine::numberText(*version) : "nil"));

    // Copied because `adopt` may overwrite the id; a changed id means that the map file here
    // belongs to another.
    const std::string localId = needs.run.deviceID;
    adopt(serverCopy);
    needs.gameStats.mapFileIsForeign = needs.run.deviceID != localId;
    if (hadNothing)
        logMessage("city configuration could not be loaded, restored from internet");
    needs.gameStats.needsMyMapRefresh = true;
}

void RecordLoader::chooseDayOrNight() {
    GameStats& gameStats = needs.gameStats;
    const int hour = needs.clock.calendar(needs.clock.unixTime()).tm_hour;
    // By the clock, hours 21 to 5 are dark and 6 to 20 light.
    const bool isDark = gameStats.dayNight == DayNight::byClock ? hour < dawnHour || hour >= duskHour
                                                                : gameStats.dayNight == DayNight::alwaysNight;
    // While `firstLoad` is set it is day, even under `alwaysNight`.
    gameStats.isNight = isDark && !gameStats.firstLoad;
}

void RecordLoader::logMessage(std::string_view key) {
    needs.gameStats.logMessage(needs.language.translate(key), static_cast<double>(needs.clock.unixTime()));
}

} // namespace plotmere

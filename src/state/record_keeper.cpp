/*
 * Takes the player's stats through their life: first start, restoring from a record, reset, and
 * encoding for a save. All of it works on the shared gameStats, while lastSaved holds the latest
 * encoded text. Both saveData() forms first call makeSavedGameStats(), which may refuse, and then
 * hand lastSaved to the save files, alone or together with the map. Restoring and resetting clear
 * lastSaved, because it describes stats that no longer hold.
 */
#include "state/record_keeper.hpp"

#include "engine/core/device.hpp"
#include "frame/core/build.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "frame/core/run_state.hpp"
#include "state/data_server.hpp"
#include "state/date_text.hpp"
#include "state/game_stats.hpp"
#include "state/save_files.hpp"

#include <fmt/core.h>

namespace plotmere {
namespace {

// Seconds from the very first start until each is offered.
constexpr double firstDailyBonusDelay = 120;
constexpr double firstBonusBuildingDelay = 180;

// The least that unlockedBuildingsCount is set to, however few buildings the catalogue counts.
constexpr double minUnlockedBuildings = 20;

// Assigns a fresh Group to that base part of the stats, which returns its fields to their defaults
// and leaves those outside it alone.
template <typename Group>
void startAfresh(GameStats& gameStats) {
    static_cast<Group&>(gameStats) = Group{};
}

} // namespace

void RecordKeeper::startNewInstall() {
    const auto deviceTime = static_cast<double>(clock.unixTime());
    gameStats.startdeviceID = run.deviceID;
    gameStats.cityName = language.translate("New City");
    gameStats.firstInstall = dateText(clock, deviceTime);
    gameStats.startVersion = gameStats.currentVersion = build::version;
    // Dated back so that the interval is nearly over: at game time 0 with an interval of, say,
    // 1000, this gives -880, and the interval is full at 120.
    gameStats.timeLastDailyBonus = gameStats.gameTime - GameStats::dailyBonusInterval + firstDailyBonusDelay;
    gameStats.timeLastBonusBuilding =
        gameStats.gameTime - GameStats::bonusBuildingInterval + firstBonusBuildingDelay;
    // These two run on the device's clock, not on game time, and get no delay: a full interval
    // already lies behind them.
    gameStats.timeLastGhostBonus = gameStats.timeLastPresentBonus =
        deviceTime - GameStats::dailyBonusInterval;
    unlockAllBuildings();
}

void RecordKeeper::restoreGameStats(const SavedRecord& saved) {
    saved.restoreInto(gameStats, static_cast<double>(clock.unixTime()));
    lastSaved.clear();
    if (gameStats.cityName.empty())
        gameStats.cityName = language.translate("New City");
    if (const std::optional<std::string> code = saved.language())
        language.setLanguage(*code);
    // The catalogue has to be told of the player's own building names, as the restore fills only
    // the stats.
    for (const BuildingName& entry : gameStats.buildingNames)
        catalogue.setDisplayName(entry.building, entry.name);

    // A record that holds no version is logged as "nil", whatever number the stats carry for it.
    if (gameStats.currentVersion < build::version)
        dataServer.logEvent(
            fmt::format("game was updated from {} to {}",
                        saved.currentVersion() ? engine::numberText(gameStats.currentVersion) : "nil",
                        build::buildNumber));
}

// Both modes clear the city's figures and count the buildings again; a hard reset also clears
// purse, counters and progress. The new stats are not saved here.
void RecordKeeper::reset(ResetMode mode) {
    const std::string_view modeName = mode == ResetMode::hard ? "hard" : "easy";
    gameStats.loaded = gameStats.gotData = gameStats.needsMyMapRefresh = false;
    gameStats.firstLoad = false;
    gameStats.detail = Detail::normal;
    ++gameStats.resetCount;
    gameStats.resetLog +=
        fmt::format("{} {}, ", modeName, dateText(clock, static_cast<double>(clock.unixTime())));
    lastSaved.clear();
    startAfresh<CityFigures>(gameStats);
    unlockAllBuildings();
    if (mode == ResetMode::hard)
        resetProgress();
    dataServer.logEvent(fmt::format("the city was {} reset", modeName));
}

void RecordKeeper::resetProgress() {
    startAfresh<Purse>(gameStats);
    startAfresh<Counters>(gameStats);
    startAfresh<Progress>(gameStats);
    gameStats.citySize = 0;
    gameStats.upgradeRoadsMode = false;
    gameStats.yScaleOffset = map::defaultYScaleOffset;
    // The daily bonus has to wait a full interval again, while the bonus building's interval is
    // already over.
    gameStats.timeLastDailyBonus = gameStats.gameTime;
    gameStats.timeLastBonusBuilding = gameStats.gameTime - GameStats::bonusBuildingInterval;
    // Asked last, so that the answer rests on the cleared stats and not on the old ones.
    gameStats.showBonusBuildings = gameStats.qualifiesForBonusBuildings();
}

// Every building is available from the start, so all that have an unlock level count as unlocked.
void RecordKeeper::unlockAllBuildings() {
    // Premium buildings and those with an unlock level of 1 or less are not counted. A count of 12
    // is then raised to 20, while 35 stays.
    const auto count = std::ranges::count_if(
        catalogue.getBuildings(), [](const BuildingSpec& row) { return !row.isPremium && row.unlock > 1; });
    gameStats.unlockedBuildingsCount = std::max(minUnlockedBuildings, static_cast<double>(count));
}

// Does nothing when no record can be made, so an older lastSaved isn't written again.
void RecordKeeper::saveData() {
    if (makeSavedGameStats())
        saveFiles.saveRecord(lastSaved);
}

// Record and map go in one call, so that they are saved as a pair; if the record is refused, the
// map isn't saved either.
void RecordKeeper::saveData(MapRecords map) {
    if (makeSavedGameStats())
        saveFiles.saveImmediate(lastSaved, std::move(map));
}

// False without an own map or during the first load, and lastSaved then stays as it was.
bool RecordKeeper::makeSavedGameStats() {
    if (!gameStats.myMap || gameStats.firstLoad)
        return false;
    // Changes the running stats, not just the record: -3.2 becomes 0 and 12.4 becomes 12. It has
    // to come before the encoding, which reads these figures and derives the balance from three of
    // them.
    for (double* figure : {&gameStats.score, &gameStats.residential, &gameStats.commercial,
                           &gameStats.industrial, &gameStats.xp})
        *figure = std::max(0.0, roundHalfUp(*figure));

    lastSaved = encodeRecord(gameStats, {.deviceID = run.deviceID,
                                         .device = getDeviceModel(device),
                                         .country = device.country,
                                         .language = language.getLanguage(),
                                         .lastDailyBonus = dateText(clock, gameStats.timeLastDailyBonus),
                                         .currentGameTime = dateText(clock, gameStats.gameTime)});
    return true;
}

} // namespace plotmere

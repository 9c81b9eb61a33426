/*
 * Turns the game's stats and a stamp of device, language and times into the JSON text of a saved
 * record. encodeRecord() passes one JSON object through the write functions in turn, each adding
 * its own keys, and then writes it out. Simple fields come from tables that pair a key with a
 * member of the stats, while the rest are written by hand because they are capped, derived,
 * optional or packed into text. The stats are only read, so caps and roundings made here touch the
 * record alone.
 */
#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "frame/core/build.hpp"
#include "frame/core/numbers.hpp"
#include "state/saved_fields.hpp"
#include "state/saved_record.hpp"
#include "state/wire_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

using nlohmann::json;

// Counted in characters of the joined log, not in bytes.
constexpr std::size_t maxAdvisorLogCharacters = 15'000;
constexpr int lastTutorialStep = 15;
constexpr std::size_t landAreasPerEdge = 40;

/// Whole numbers are written without ".0".
json number(double value) {
    // Up to 2^53 a double holds every whole number exactly, and the cast to 64 bits always fits.
    constexpr double largestExactInteger = 0x1p53;
    // 12.0 is written as 12, and 12.5 stays as it is. Infinities and NaN fail this test, which
    // keeps them from a cast that is undefined for them.
    if (value == std::floor(value) && std::abs(value) <= largestExactInteger)
        return static_cast<std::int64_t>(value);
    return value;
}

void writePlainFields(json& out, const GameStats& stats) {
    // Only rows marked as rounded lose their fraction; the others keep it.
    for (const SavedNumber& row : savedNumbers)
        out[row.key] = number(row.form == Saved::rounded ? roundHalfUp(stats.*row.field) : stats.*row.field);
    // Switches are written as 1 or 0, not as true or false, unlike the flags in writeIfSet().
    for (const SavedSwitch& row : savedSwitches)
        out[row.key] = stats.*row.field ? 1 : 0;
    for (const SavedText& row : savedTexts)
        out[row.key] = stats.*row.field;
    for (const SavedBonusTime& row : savedBonusTimes)
        out[row.key] = number(stats.*row.field);
}

void writeIdentity(json& out, const GameStats& stats, const RecordStamp& stamp) {
    out["deviceID"] = stamp.deviceID;
    out["device"] = stamp.device;
    out["country"] = stamp.country;
    out["language"] = stamp.language;
    out["lastDailyBonus"] = stamp.lastDailyBonus;
    out["currentGameTime"] = stamp.currentGameTime;
    out["buildCode"] = build::buildCode;
    out["currentVersion"] = build::version;
    // Each "&" becomes a space of its own, so "Salt & Sand" ends up with three spaces in the
    // middle.
    out["cityName"] = engine::replaceAll(stats.cityName, "&", " ");
    if (stats.startdeviceID)
        out["startdeviceID"] = *stats.startdeviceID;
    // An unset firstInstall is written as the number 0, whereas an unset startdeviceID leaves its
    // key out.
    if (stats.firstInstall)
        out["firstInstall"] = *stats.firstInstall;
    else
        out["firstInstall"] = 0;
}

void writeFigures(json& out, const GameStats& stats) {
    // The cap works only upwards: an amount above the limit is saved as the limit, while the
    // running game keeps the full sum.
    out["money"] = number(std::min(stats.getMoney(), maxSavedMoney));
    out["gold"] = number(std::min(stats.getGold(), maxSavedGold));
    out["diamonds"] = number(std::min(stats.getDiamonds(), maxSavedDiamonds));
    out["xp"] = number(stats.xp);
    out["level"] = stats.level;
    // Derived from three other figures: 500 residential, 200 commercial and 150 industrial give
    // 150. It goes below zero when the last two outweigh the first.
    out["balance"] = number(stats.residential - stats.commercial - stats.industrial);
    out["netWorth"] = number(stats.netWorth);
    out["timeLastDailyBonus"] = number(stats.timeLastDailyBonus);
    out["resumeCount"] = number(stats.resumeCount);
    // Once the first load is over, an unfinished tutorial is saved as step 1: step 7 becomes 1,
    // while 15 and above stay. During the first load the step is written as it stands.
    out["tutorialStep"] = !stats.firstLoad && stats.tutorialStep < lastTutorialStep ? 1 : stats.tutorialStep;
    out["detail"] = stats.detail;
    out["dayNight"] = stats.dayNight;
    out["forestMode"] = stats.forestMode;
    out["upgradeMode"] = stats.upgradeMode;
}

void writeIfSet(json& out, const GameStats& stats) {
    // The test is for a value being present, so a zero that was set is still written.
    for (const auto& [key, value] : {std::pair{"startHappiness", stats.startHappiness},
                                     {"errorCount", stats.errorCount},
                                     {"lowMemoryCount", stats.lowMemoryCount}})
        if (value)
            out[key] = number(*value);
    // These two are written only as true; a missing key stands for false.
    for (const auto& [key, isSet] : {std::pair{"showBonusBuildings", stats.showBonusBuildings},
                                     {"notRewardedForAdView", stats.notRewardedForAdView}})
        if (isSet)
            out[key] = true;
    // Has three states: true, false, and no key when it was never set.
    if (stats.hasInternetSave)
        out["hasInternetSave"] = *stats.hasInternetSave;
}

/// Commas part the messages, so those inside one are disguised or dropped.
std::string advisorLog(const std::vector<LoggedMessage>& log) {
    std::vector<std::string> messages;
    messages.reserve(log.size());
    // ", " has to be replaced before the lone commas, or no dash would be left: "Fire, 1,000 paid"
    // becomes "Fire - 1000 paid".
    for (const LoggedMessage& entry : log)
        messages.push_back(engine::replaceAll(engine::replaceAll(entry.message, ", ", " - "), ",", ""));
    // The cut keeps the start of the log, so the entries at its end are lost first and the last
    // one left may break off midway.
    return engine::utf8::substring(fmt::to_string(fmt::join(messages, ",")), 0, maxAdvisorLogCharacters);
}

void writeListsAsTexts(json& out, const GameStats& stats) {
    // Stars of 3, 0 and 2 become "302". The position alone tells which achievement is meant, so
    // the order of the list is part of the format; the same holds for the challenges below.
    std::string stars;
    for (const AchievementProgress& achievement : stats.achievements)
        stars += std::to_string(achievement.star);
    out["achievements"] = stars;

    std::string flags;
    for (const ChallengeProgress& challenge : stats.challenges)
        flags += challenge.complete ? '1' : '0';
    out["challenges"] = flags;

    std::vector<std::string> notices;
    for (const std::int64_t id : stats.notificationsCollected)
        notices.push_back(std::to_string(id));
    out["notificationsCollected"] = joinQuotedIds(notices);
    out["friends"] = stats.friends;
    out["cityAdvisorLog"] = advisorLog(stats.messageLog);
}

void writeLists(json& out, const GameStats& stats) {
    // A key appears with its first value, so a series without entries is left out altogether.
    json& history = out["lastThirtyDays"] = json::object();
    for (const SavedSeries& row : savedSeries)
        for (const double value : stats.lastThirtyDays.entries(row.series))
            history[row.key].push_back(number(value));

    // Set to an array first, so that an empty warehouse is written as [] and not as null. The
    // lists of names and bonuses below do the same.
    json& slots = out["warehouse"] = json::array();
    for (const WarehouseSlot& slot : stats.warehouse.getBuildings())
        slots.push_back({{"building", slot.building}, {"values", slot.values}, {"count", slot.count()}});
    out["warehouseCapacity"] = stats.warehouseCapacity();

    json& names = out["buildingNames"] = json::array();
    for (const BuildingName& entry : stats.buildingNames)
        names.push_back({{"building", entry.building}, {"name", entry.name}});

    json& bonuses = out["bonusBuildingsCollected"] = json::array();
    for (const BonusBuildingEntry& entry : stats.bonusBuildingsCollected)
        bonuses.push_back(
            {{"building", entry.building}, {"time", number(entry.time)}, {"built", entry.built}});

    out["favouriteBuildings"] = stats.favouriteBuildings;
    // All land is always open; other readers of the record still expect the grid.
    out["unlockedAreas"] = std::vector(landAreasPerEdge, std::vector(landAreasPerEdge, 1));
}

} // namespace

// The order matters only where two steps write the same key: the later value then replaces the
// earlier one.
std::string encodeRecord(const GameStats& gameStats, const RecordStamp& stamp) {
    json out = json::object();
    writePlainFields(out, gameStats);
    writeIdentity(out, gameStats, stamp);
    writeFigures(out, gameStats);
    writeIfSet(out, gameStats);
    writeListsAsTexts(out, gameStats);
    writeLists(out, gameStats);
    return engine::json::write(out);
}

} // namespace plotmere

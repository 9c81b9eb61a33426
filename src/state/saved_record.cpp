/*
 * Parses a saved record once, then answers single questions about it or writes it over a
 * `GameStats`. `decode` accepts only a JSON object and `restoreInto` runs the restore steps in a
 * fixed order, since later ones read members that earlier ones set. What is missing or of the
 * wrong kind mostly gets a default or is skipped, so one bad entry does not cost the player the
 * rest. The single getters return what was saved, without the limits that restoring applies.
 */
#include "state/saved_record.hpp"

#include "engine/core/text.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "state/json_reader.hpp"
#include "state/saved_fields.hpp"
#include "state/wire_text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace plotmere {
namespace {

using nlohmann::json;

constexpr std::size_t maxFriends = 100;
constexpr int maxStars = 5;

/// A setting whose number names none of its values counts as missing.
template <typename Choice>
Choice choice(std::optional<double> saved, Choice first, Choice last, Choice whenMissing) {
    // An empty optional compares less than any number, so a missing setting fails the first test
    // and is never dereferenced. A fraction within the range is floored, 1.5 to 1, but one above
    // `last` is unknown.
    const bool isKnown = saved >= static_cast<int>(first) && saved <= static_cast<int>(last);
    return isKnown ? static_cast<Choice>(floorToInt(*saved)) : whenMissing;
}

// Has to run before `restoreIdentityAndSettings`, which reads firstLoad and yScaleOffset as set
// here.
void restorePlainFields(GameStats& stats, const JsonReader& in, double deviceTime) {
    for (const SavedNumber& row : savedNumbers)
        stats.*row.field = in.number(row.key).value_or(row.whenMissing);
    for (const SavedSwitch& row : savedSwitches)
        stats.*row.field = in.number(row.key).value_or(row.whenMissing) != 0;
    for (const SavedText& row : savedTexts)
        stats.*row.field = in.textOrNumber(row.key).value_or(row.whenMissing);
    for (const SavedBonusTime& row : savedBonusTimes)
        stats.*row.field = in.number(row.key).value_or(deviceTime - row.interval);
}

void restoreFigures(GameStats& stats, const JsonReader& in) {
    stats.setMoney(in.within("money", 0, maxSavedMoney).value_or(Purse::startMoney));
    stats.setGold(in.within("gold", 0, maxSavedGold).value_or(Purse::startGold));
    stats.setDiamonds(in.within("diamonds", 0, maxSavedDiamonds).value_or(Purse::startDiamonds));
    stats.xp = in.within("xp", 0, maxSavedXp).value_or(0);
    stats.level = in.integer("level", 1, limits::maxLevel).value_or(1);
    stats.startHappiness = in.number("startHappiness").value_or(100);
    // Not taken from the record: it starts at 0 after every load.
    stats.power = 0;
    stats.errorCount = in.number("errorCount").value_or(0);
    stats.lowMemoryCount = in.number("lowMemoryCount").value_or(0);
    // Falls back to the game time that the stats already hold, so the caller has to have set that
    // before restoring.
    stats.timeLastDailyBonus = in.number("timeLastDailyBonus").value_or(stats.gameTime);
}

void restoreIdentityAndSettings(GameStats& stats, const JsonReader& in) {
    stats.startdeviceID = in.id("startdeviceID");
    stats.firstInstall = in.text("firstInstall");
    stats.cityName = limits::cutToEntry(in.text("cityName").value_or(""));
    stats.currentVersion = in.number("currentVersion").value_or(0);
    stats.hasInternetSave = in.isTrue("hasInternetSave");
    stats.notRewardedForAdView = in.isTrue("notRewardedForAdView");
    stats.tutorialStep = stats.firstLoad ? 1 : floorToInt(in.number("tutorialStep").value_or(1));

    stats.detail = choice(in.number("detail"), Detail::off, Detail::normal, Detail::normal);
    stats.upgradeMode =
        choice(in.number("upgradeMode"), UpgradeMode::neither, UpgradeMode::both, UpgradeMode::both);
    // A missing number is read as 1, while one out of range gives `alwaysDay`, so the two cases
    // are decided in different places.
    stats.dayNight = choice(in.number("dayNight").value_or(1), DayNight::byClock, DayNight::alwaysNight,
                            DayNight::alwaysDay);
    stats.forestMode = in.integer("forestMode", 1, 4).value_or(1);
    if (stats.yScaleOffset <= 0)
        stats.yScaleOffset = map::defaultYScaleOffset;
}

void restoreProgressTexts(GameStats& stats, const JsonReader& in) {
    stats.achievements.clear();
    // The position in the text is the achievement's index, so an unreadable character becomes 0
    // stars and is not skipped, which would shift all after it. "37x" gives 3, 5 and 0.
    for (const char digit : in.text("achievements").value_or(""))
        stats.achievements.push_back(
            {.star = digit >= '0' && digit <= '9' ? std::min(digit - '0', maxStars) : 0});
    stats.achievementsActive = 0;

    stats.challenges.clear();
    for (const char flag : in.text("challenges").value_or(""))
        stats.challenges.push_back({.complete = flag == '1'});
}

/// The last hundred entries, empty ones included, newest first: the order flips at every load.
std::string trimFriendsList(std::string_view list) {
    const std::vector<std::string_view> entries = engine::split(list, ",");
    std::string friends;
    // `taken` stays below the number of entries, so the unsigned index cannot wrap. Of 120 entries
    // it takes indices 119 down to 20.
    for (std::size_t taken = 0; taken < std::min(entries.size(), maxFriends); ++taken)
        friends.append(entries[entries.size() - 1 - taken]).push_back(',');
    // Removes the comma added after the last entry, and also those left by empty entries at that
    // end: "b,a,," becomes "b,a".
    while (friends.ends_with(','))
        friends.pop_back();
    return friends;
}

std::vector<std::int64_t> readCollectedNotices(std::string_view list) {
    std::vector<std::int64_t> ids;
    // Drops zero ids that follow another: '5','0','7' becomes '5','7'. The closing quote is part
    // of the pattern, so an id such as '05' stays. A text that is no number is skipped.
    for (const std::string& id : parseQuotedIds(engine::replaceAll(list, ",'0'", "")))
        if (const std::optional<double> number = engine::parseNumber(id))
            ids.push_back(floorToInt(*number));
    return ids;
}

/// The older form has an entry with an `upgrade` for each copy; all copies of a building then share a slot.
std::vector<WarehouseSlot> readWarehouseSlots(const json& entries) {
    // In the older form, A with upgrade 2, B with 1 and A with 5 become two slots: A with 2 and 5,
    // B with 1.
    std::vector<WarehouseSlot> slots;
    for (const json& element : entries) {
        const JsonReader entry(element);
        const std::string building = entry.id("building").value_or("");
        if (const std::optional<double> upgrade = entry.number("upgrade")) {
            auto slot = std::ranges::find(slots, building, &WarehouseSlot::building);
            // The iterator is taken anew from `insert`, since growing the vector may invalidate
            // the old one.
            if (slot == slots.end())
                slot = slots.insert(slot, {building});
            slot->values.push_back(floorToInt(*upgrade));
        } else {
            // The newer form has one slot for each entry, without merging. A level that is no
            // number counts as 0, so the copy itself is not lost.
            slots.push_back({building});
            for (const json& level : entry.list("values"))
                slots.back().values.push_back(floorToInt(engine::json::number(level).value_or(0)));
        }
    }
    return slots;
}

void restoreBuildingLists(GameStats& stats, const JsonReader& in) {
    // The saved capacity counts only beside a warehouse list; without one it is 1, whatever the
    // record says.
    const int capacity =
        in["warehouse"].is_array() ? floorToInt(in.number("warehouseCapacity").value_or(1)) : 1;
    stats.warehouse.init(readWarehouseSlots(in.list("warehouse")), capacity);

    stats.buildingNames.clear();
    // An entry needs both its building and its name, and is left out otherwise.
    for (const json& element : in.list("buildingNames"))
        if (const JsonReader entry(element); entry.id("building") && entry.text("name"))
            stats.buildingNames.push_back({*entry.id("building"), limits::cutToEntry(*entry.text("name"))});

    stats.favouriteBuildings.clear();
    for (const json& element : in.list("favouriteBuildings"))
        if (element.is_string())
            stats.favouriteBuildings.push_back(element.get<std::string>());

    stats.bonusBuildingsCollected.clear();
    for (const json& element : in.list("bonusBuildingsCollected"))
        if (const JsonReader entry(element); entry.id("building"))
            stats.bonusBuildingsCollected.push_back(
                {*entry.id("building"), entry.number("time").value_or(0), entry.isTrue("built")});
    stats.showBonusBuildings = stats.qualifiesForBonusBuildings();
}

/// Records from before the balance had a series of its own get it worked out from the others.
void fillInBalance(DailySeries& history, const json& saved) {
    std::vector<double> balance = history.entries(Series::balance);
    const std::size_t days = history.entries(Series::residential).size();
    // Only ever grows, so a balance longer than the residential series keeps its further days.
    balance.resize(std::max(balance.size(), days));
    for (std::size_t index = 0; index < days; ++index) {
        // Looks at the saved list, because `history` already holds 0 for an unreadable day and
        // could not tell it from a saved 0. The size is tested first, as a constant JSON array
        // must not be indexed past its end.
        if (index < saved.size() && engine::json::number(saved[index]))
            continue;
        // `at` is given days counted from 1, hence the added one.
        const auto on = [&](Series series) { return history.at(series, static_cast<int>(index) + 1); };
        // Residential 500, commercial 100, community 50, industrial 80, utilities 40 and transport
        // 30 give 500 - 150 - 150 = 200.
        balance[index] = on(Series::residential) - (on(Series::commercial) + on(Series::community)) -
                         (on(Series::industrial) + on(Series::utilities) + on(Series::transport));
    }
    history.assign(Series::balance, std::move(balance));
}

DailySeries readDailySeries(const JsonReader& in) {
    DailySeries history;
    for (const SavedSeries& row : savedSeries) {
        std::vector<double> days;
        for (const json& day : in.list(row.key))
            days.push_back(engine::json::number(day).value_or(0));
        history.assign(row.series, std::move(days));
    }
    // Comes after the loop, since it reads the other series from `history`.
    fillInBalance(history, in.list("balance"));
    return history;
}

/// Overwrites the log from its start; later entries stay behind the restored ones.
void restoreAdvisorLog(std::vector<LoggedMessage>& log, const std::string& saved) {
    // Without a saved log the present one stays as it is, unlike the building lists, which are
    // emptied first.
    if (saved.empty())
        return;
    const std::vector<std::string_view> messages = engine::split(saved, ",");
    // With five messages in the log and three saved, the first three are replaced and the last two
    // remain.
    log.resize(std::max(log.size(), messages.size()));
    // A comma separates the messages, so one inside a message is written as " - " and turned back
    // here.
    for (std::size_t index = 0; index < messages.size(); ++index)
        log[index] = {engine::replaceAll(messages[index], " - ", ", ")};
}

} // namespace

std::optional<SavedRecord> SavedRecord::decode(std::string_view jsonText) {
    json value = engine::json::parse(jsonText);
    if (!value.is_object())
        return {};
    return SavedRecord(std::make_shared<const json>(std::move(value)));
}

std::optional<std::string> SavedRecord::deviceID() const {
    return JsonReader(*object).id("deviceID");
}

std::optional<std::string> SavedRecord::language() const {
    return JsonReader(*object).id("language");
}

// Not held to `maxSavedXp`, unlike the xp that `restoreFigures` sets.
std::optional<double> SavedRecord::xp() const {
    return JsonReader(*object).number("xp");
}

std::optional<double> SavedRecord::level() const {
    return JsonReader(*object).number("level");
}

std::optional<double> SavedRecord::currentVersion() const {
    return JsonReader(*object).number("currentVersion");
}

std::string SavedRecord::device() const {
    return JsonReader(*object).text("device").value_or("");
}

std::string SavedRecord::currentGameTime() const {
    return JsonReader(*object).text("currentGameTime").value_or("");
}

bool SavedRecord::hasNumbersOutOfRange() const {
    return engine::json::hasNumbersOutOfRange(*object);
}

// Overwrites the stats in place, plain fields first. `deviceTime` serves only to date bonuses
// whose time is missing.
void SavedRecord::restoreInto(GameStats& gameStats, double deviceTime) const {
    const JsonReader in(*object);
    restorePlainFields(gameStats, in, deviceTime);
    restoreFigures(gameStats, in);
    restoreIdentityAndSettings(gameStats, in);
    restoreProgressTexts(gameStats, in);
    restoreBuildingLists(gameStats, in);
    gameStats.friends = trimFriendsList(in.text("friends").value_or(""));
    gameStats.notificationsCollected = readCollectedNotices(in.text("notificationsCollected").value_or(""));
    gameStats.lastThirtyDays = readDailySeries(JsonReader(in["lastThirtyDays"]));
    restoreAdvisorLog(gameStats.messageLog, in.text("cityAdvisorLog").value_or(""));
}

} // namespace plotmere

/*
 * Turns two logs into rows that are ready to draw: the advisor's messages, aged in hours, and the
 * server's building entries, aged in days and given a picture and a cost. Ages are whole units,
 * rounded down. Entries that cannot be shown are dropped on the way, so the index of a row need
 * not be that of its entry. Nothing is kept between calls.
 */
#include "screens/advisor/history.hpp"

#include "frame/core/catalogue.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "state/game_stats.hpp"
#include "state/server_records.hpp"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

namespace plotmere::advisor {
namespace {

constexpr double secondsPerHour = 3600;
constexpr double secondsPerDay = 24 * secondsPerHour;
constexpr std::string_view forestPicture = "t127";

// 3599 seconds give "recently", 7199 give 1 hour and 7200 give 2 hours. A negative span, as from a
// clock that was set back, also reads as recent.
std::string ageInHours(double seconds, const Language& language) {
    const double hours = std::floor(seconds / secondsPerHour);
    if (hours < 1)
        return language.translate("recently");
    return hours == 1 ? language.translate("1 hour ago") : language.translate("<> hours ago", hours);
}

// Falls back to hours below one day: 86399 seconds read as 23 hours, 86400 as 1 day.
std::string ageInDays(double seconds, const Language& language) {
    const double days = std::floor(seconds / secondsPerDay);
    if (days < 1)
        return ageInHours(seconds, language);
    return days == 1 ? language.translate("1 day ago") : language.translate("<> days ago", days);
}

/// Only the difference of two such figures has a meaning.
double secondsOf(const std::tm& time) {
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0. No time zone enters the sum, so the two
    // times that are compared must belong to the same calendar.
    const sys_days date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    return static_cast<double>(date.time_since_epoch().count()) * secondsPerDay +
           time.tm_hour * secondsPerHour + time.tm_min * 60 + time.tm_sec;
}

std::optional<std::tm> parseTime(const std::string& text) {
    // Seconds are the last field in the format, so the -1 survives in a text that stops after the
    // minutes and marks it as incomplete.
    std::tm time{.tm_sec = -1};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y-%m-%d %H:%M:%S");
    // The stream does not fail on a text that merely ends early.
    return stream.fail() || time.tm_sec < 0 ? std::nullopt : std::optional(time);
}

// Names one currency only, the first with an amount above 0: an entry with 5 diamonds and 300 of
// money shows just the diamonds.
std::string costOf(const BuildingHistoryEntry& entry, const Language& language) {
    if (entry.diamonds > 0)
        return language.translate("<> diamonds", commaValue(language, entry.diamonds));
    if (entry.gold > 0)
        return language.translate("<> gold", commaValue(language, entry.gold));
    return entry.money > 0 ? "$" + commaValue(language, entry.money) : language.translate("free");
}

/// Without a picture when the entry names no known building.
HistoryRow describe(const BuildingHistoryEntry& entry, const Catalogue& catalogue, const Language& language) {
    // The forest borrows the picture of a catalogue building. It stays untappable, so that no card
    // opens for the building whose picture it shows, and its cost is given in money, never as
    // "free".
    if (entry.building == "forest")
        return {.message = language.translate("<> was built", language.translate("forest")),
                .picture = catalogue.getBuilding(forestPicture),
                .cost = "$" + commaValue(language, entry.money)};

    // A leading hyphen marks a removal and is no part of the id, so it has to go before the
    // look-up: "-t127" finds t127.
    HistoryRow row{.picture = catalogue.getBuilding(engine::replaceAll(entry.building, "-", "")),
                   .isDeletion = entry.building.starts_with('-'),
                   .isTappable = true};
    // The caller drops rows without a picture, so the message may stay empty.
    if (!row.picture)
        return row;
    const std::string name = language.translateIfKnown(row.picture->displayName);
    // An English name that ends in s takes "were"; other languages use the singular sentence for
    // every name.
    const bool isPlural = language.isEnglish() && name.ends_with('s');
    if (row.isDeletion) {
        row.message = isPlural ? language.translate("<> were deleted", name)
                               : language.translate("<> was deleted", name);
    } else {
        row.message =
            isPlural ? language.translate("<> were built", name) : language.translate("<> was built", name);
        row.cost = costOf(entry, language);
    }
    return row;
}

} // namespace

std::vector<HistoryRow> activityRows(std::span<const LoggedMessage> log, double now,
                                     const Language& language) {
    std::vector<HistoryRow> rows;
    bool hasReachedEarlierRuns = false;
    // Walked from the back, since the log grows at its end and the newest message is to come
    // first.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        // Skipped before the flag below is touched, so a message that is not shown cannot use up
        // the divider.
        if (entry->message.empty() || entry->message.find("...") != std::string::npos)
            continue;
        // The exchange runs only for an entry without a time, so this is true once, at the first
        // such entry. If that entry also makes the first row, there is nothing above to divide it
        // from.
        const bool beginsEarlierRuns = !entry->time && !std::exchange(hasReachedEarlierRuns, true);
        rows.push_back({.message = entry->message,
                        .age = entry->time ? ageInHours(now - *entry->time, language) : "",
                        .hasDivider = beginsEarlierRuns && !rows.empty()});
    }
    return rows;
}

std::vector<HistoryRow> buildingHistoryRows(std::span<const BuildingHistoryEntry> entries, const std::tm& now,
                                            const Catalogue& catalogue, const Language& language) {
    std::vector<HistoryRow> rows;
    std::string rememberedAge = "today";
    for (const BuildingHistoryEntry& entry : entries) {
        HistoryRow row = describe(entry, catalogue, language);
        const std::optional<std::tm> then = parseTime(entry.lastUpdated);
        // Dropped before the remembered age is updated, so that hidden entries have no effect on
        // the dividers.
        if (!row.picture || !then)
            continue;
        const double seconds = secondsOf(now) - secondsOf(*then);
        row.age = ageInDays(seconds, language);
        if (!rows.empty() && std::exchange(rememberedAge, row.age) != row.age)
            row.hasDivider = seconds >= secondsPerDay;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace plotmere::advisor

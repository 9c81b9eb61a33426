/*
 * Turns the JSON replies of the data server into typed rows. The list readers share `readList`,
 * which walks the array and lets a row function accept or refuse an element, so one bad row does
 * not cost the rest. Notifications are thinned afterwards by id, since their order in the reply is
 * not relied on. Ratings take another path: they fill a fixed table of five counts, from which
 * `meanRating` works out the stars.
 */
#include "state/server_records.hpp"

#include "engine/core/text.hpp"
#include "frame/core/build.hpp"
#include "frame/core/limits.hpp"
#include "state/json_reader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace plotmere {
namespace {

using nlohmann::json;

/// Keeps no more than `most` rows, so that no reply can fill the memory or hold up the screen that shows it.
template <typename Row>
std::optional<std::vector<Row>> readList(const json& reply, std::optional<Row> (*readRow)(const JsonReader&),
                                         std::size_t most = std::numeric_limits<std::size_t>::max()) {
    // A reply of the wrong type gives nothing, while an empty array gives an empty list, so
    // callers can tell a failure from no rows.
    if (!reply.is_array())
        return {};
    std::vector<Row> rows;
    // The limit counts rows kept, not elements read: refused elements use up none of it, and
    // reading stops once enough good rows are found.
    for (auto element = reply.begin(); element != reply.end() && rows.size() < most; ++element)
        if (std::optional<Row> row = element->is_object() ? readRow(JsonReader(*element)) : std::nullopt)
            rows.push_back(std::move(*row));
    return rows;
}

// A missing text stays missing. The size is in bytes, so a text that passes this test cannot have
// more than `length` characters either and is left alone.
std::optional<std::string> cut(std::optional<std::string> text, std::size_t length) {
    if (text && text->size() > length)
        *text = engine::utf8::substring(*text, 0, length);
    return text;
}

std::optional<CityRow> readCityRow(const JsonReader& row) {
    const std::optional<std::string> id = row.id("deviceid");
    if (!id)
        return {};
    // `cityRating` stays optional so that an unrated city differs from one rated 0. `action` is
    // true for the number 1 alone; a missing value compares unequal and gives false.
    return CityRow{.deviceID = *id,
                   .name = cut(row.textOrNumber("name"), limits::longestListedName),
                   .level = row.number("level").value_or(0),
                   .value = row.number("value").value_or(0),
                   .residential = row.number("residential").value_or(0),
                   .likes = row.number("likes").value_or(0),
                   .views = row.number("views").value_or(0),
                   .version = row.number("version").value_or(0),
                   .cityRating = row.number("cityrating"),
                   .action = row.number("action") == 1};
}

// Refuses no row. A notice without an id gets 0, which ranks it below those with a positive id
// when `readNotifications` thins the list.
std::optional<SystemNotification> readNotification(const JsonReader& row) {
    return SystemNotification{.id = row.integer("id", 0, std::numeric_limits<int>::max()).value_or(0),
                              .header = cut(row.text("header"), limits::longestNoticeHeader).value_or(""),
                              .text = cut(row.text("text"), limits::longestNoticeText).value_or(""),
                              .url = row.text("url").value_or(""),
                              .imageurl = row.text("imageurl").value_or(""),
                              .notificationdate = row.textOrNumber("notificationdate").value_or(""),
                              .expirydate = row.textOrNumber("expirydate").value_or(""),
                              .money = row.number("money").value_or(0),
                              .gold = row.number("gold").value_or(0),
                              .diamonds = row.number("diamonds").value_or(0),
                              .building = row.id("building").value_or("")};
}

std::optional<BuildingHistoryEntry> readHistoryEntry(const JsonReader& row) {
    const std::optional<std::string> building = row.id("building");
    if (!building)
        return {};
    return BuildingHistoryEntry{.building = *building,
                                .money = row.number("money").value_or(0),
                                .gold = row.number("gold").value_or(0),
                                .diamonds = row.number("diamonds").value_or(0),
                                .lastUpdated = row.text("lastupdated").value_or("")};
}

std::optional<GameListing> readGame(const JsonReader& row) {
    // A listing without a name does not equal the game's name, so it is kept, with an empty name.
    if (row.text("name") == build::gameName)
        return {};
    return GameListing{.name = row.text("name").value_or(""),
                       .graphic = row.id("graphic").value_or(""),
                       .google = row.text("google").value_or(""),
                       .ios = row.text("ios").value_or(""),
                       .amazon = row.text("amazon").value_or(""),
                       .block = !row["block"].is_null() && row["block"] != false};
}

} // namespace

std::optional<std::vector<CityRow>> readCityRows(const json& reply) {
    return readList(reply, readCityRow, limits::longestCityList);
}

// Reads the whole list without a limit, because stopping early could miss the newest notices in a
// reply sorted oldest first.
std::optional<std::vector<SystemNotification>> readNotifications(const json& reply) {
    std::optional<std::vector<SystemNotification>> notices = readList(reply, readNotification);
    if (!notices || notices->size() <= limits::mostNotices)
        return notices;
    // A new notice has a higher id, and a server may list them oldest first: the newest are kept, so that the
    // latest is read and counted as new however many came before it.
    std::vector<std::int64_t> ids;
    ids.reserve(notices->size());
    for (const SystemNotification& notice : *notices)
        ids.push_back(notice.id);
    // Points at the last place that is kept, counted from the highest id. The limit has to be at
    // least 1, or this would lie before the start.
    const auto last = ids.begin() + static_cast<std::ptrdiff_t>(limits::mostNotices) - 1;
    // A full sort is not needed: afterwards `*last` is the lowest id to keep, and what stands
    // before it is no smaller. The ids are a copy, so the notices keep their order.
    std::ranges::nth_element(ids, last, std::greater<>());
    const std::int64_t oldestKept = *last;
    // Several notices can share the lowest kept id, and only some of them may fit. With a limit of
    // 3 and ids 5, 9, 5, 7, the first three places hold 9, 7 and 5, so `oldestKept` is 5 and
    // `tiesKept` is 1: the first 5 stays and the second goes.
    auto tiesKept = std::count(ids.begin(), last + 1, oldestKept);
    std::erase_if(*notices, [&](const SystemNotification& notice) {
        return notice.id < oldestKept || (notice.id == oldestKept && tiesKept-- <= 0);
    });
    return notices;
}

std::optional<std::vector<BuildingHistoryEntry>> readBuildingHistory(const json& reply) {
    return readList(reply, readHistoryEntry);
}

std::optional<std::vector<GameListing>> readGames(const json& reply) {
    return readList(reply, readGame);
}

// Starts from zero votes, so stars that the reply leaves out stay at 0. If a rating comes twice
// the later row wins, and a negative number becomes 0.
Ratings readRatings(const json& reply) {
    Ratings counts = noRatings;
    if (!reply.is_array())
        return counts;
    for (const json& element : reply) {
        const JsonReader row(element);
        for (RatingCount& count : counts)
            if (row.number("rating") == count.rating)
                count.number = std::max(0.0, row.number("number").value_or(0));
    }
    return counts;
}

// One-star votes count neither as stars nor as votes. Three votes of 5, one of 2 and nine of 1
// give (15 + 2) / 4 = 4.25. The finite check returns 0 when huge counts overflow the sum.
double meanRating(const Ratings& ratings) {
    double stars = 0;
    double votes = 0;
    for (const RatingCount& count : ratings) {
        if (count.rating >= 2) {
            stars += count.rating * count.number;
            votes += count.number;
        }
    }
    return votes > 0 && std::isfinite(stars) ? stars / votes : 0;
}

} // namespace plotmere

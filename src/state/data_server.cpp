/*
 * Turns the game's requests into calls on the server channel, and the replies into typed answers.
 * Reports go out through `tell`, which takes no handler; questions go through `send` with the
 * caller's scope and a handler. Most JSON replies pass through `reading`, which parses short ones
 * on the spot and hands long ones to the reply reader's thread. An upload of a whole city takes a
 * similar detour before it is sent: the writer's thread builds the body, and the reply then
 * updates the game record. Jobs for either thread work on what they captured, not on `gameStats`.
 */
#include "state/data_server.hpp"

#include "engine/core/device.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "frame/core/build.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "state/date_text.hpp"
#include "state/game_stats.hpp"
#include "state/json_reader.hpp"
#include "state/upload_form.hpp"
#include "state/wire_text.hpp"

#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

using engine::HttpResponse;
using engine::Scope;
using nlohmann::json;

// The years 2001 to 2286. A stray number taken for the time would upset every yield and bonus.
constexpr double earliestServerTime = 1e9;
constexpr double latestServerTime = 1e10;

// `getLeaderboard` uses a `SortKey` as the index, so the names must stand in the order of the
// enum: `SortKey::rating` is 4 and picks "rating".
constexpr auto sortKeyNames =
    std::to_array<std::string_view>({"pm", "pm250", "pm500", "pm750", "rating", "residential", "happiness",
                                     "views", "likes", "net", "ecology", "score", "random"});
// Stops the build when the number of names no longer fits the place of `random`, which must
// therefore stay the last key. Two swapped names would pass unnoticed.
static_assert(sortKeyNames.size() == static_cast<std::size_t>(SortKey::random) + 1);

// Every result is a string literal, so the view that the constructor keeps in `storeName` stays
// valid.
std::string_view nameOf(engine::Store store) {
    switch (store) {
    case engine::Store::google: return "google";
    case engine::Store::amazon: return "amazon";
    case engine::Store::apple: return "apple";
    case engine::Store::none: break;
    }
    return "none";
}

std::string field(std::string_view name, std::string_view value) {
    return Form().add(name, value).text();
}

/// Parsing takes about a millisecond for every hundred kilobytes: a reply longer than this is read on the
/// reply reader's thread, and answered in a later frame.
constexpr std::size_t longReply = 64 << 10;

/// A reply handler that answers with what `read` makes of the JSON, or with nothing after a network error.
/// `read` runs on the reply reader's thread for a long reply, so it may use nothing but what it holds.
template <typename Value, typename Reader>
engine::HttpClient::Callback reading(engine::Workers& reader, Scope& scope, Reader read,
                                     DataServer::Answer<Value> answer) {
    // The handler keeps references to the reader and the scope, and its own copies of `read` and
    // `answer`. The hand-over below also copies the body, since `response` is only a reference
    // from the channel's call.
    return [&reader, &scope, read, answer = std::move(answer)](const HttpResponse& response) {
        if (!response.error.empty())
            return answer(std::nullopt);
        // 64 << 10 is 65,536 bytes: a reply of exactly that size is still parsed here, and one
        // byte more sends it to the thread. What unreadable JSON means is up to `read`, whose
        // result reaches `answer` unchanged. That is why some methods answer with a default and
        // others with nothing.
        if (response.body.size() <= longReply)
            return answer(read(engine::json::parse(response.body)));
        // The scope holds the hand-over as it held the request, so a closed screen gets no answer.
        engine::handBack(
            reader, scope,
            [read, body = response.body]() -> std::optional<Value> {
                try {
                    return read(engine::json::parse(body));
                } catch (const std::exception&) {
                    // Only memory can run out here; the reply then counts as unreadable.
                    return std::nullopt;
                }
            },
            [answer](std::optional<Value> value) { answer(std::move(value)); });
    };
}

// Tells a sound reply that holds no city from a garbled one. The success check matters, because a
// failed request may have an empty body too.
bool saysNothingIsStored(const HttpResponse& response) {
    const std::string_view body = engine::trim(response.body);
    return response.isSuccess() && (body.empty() || body == "null");
}

bool hasFirstElement(const json& reply) {
    return reply.is_array() && !reply.empty();
}

} // namespace

DataServer::DataServer(ServerChannel& channel, engine::Workers& writer, engine::Workers& replyReader,
                       GameStats& gameStats, const Language& language, const engine::Clock& clock,
                       const engine::DeviceInfo& device, const engine::Log& log)
    : channel(channel),
      writer(writer),
      replyReader(replyReader),
      gameStats(gameStats),
      language(language),
      clock(clock),
      log(log),
      deviceModel(getDeviceModel(device)),
      storeName(build::isSim ? "Win" : nameOf(device.store)) {}

void DataServer::logEvent(std::string_view text) {
    channel.tell(
        {.endpoint = "logevent.php", .body = Form().add("device", deviceModel).add("event", text).text()});
}

void DataServer::logError(std::string_view text) {
    channel.tell({.endpoint = "logerror.php",
                  .body = Form().add("errortext", text).add("ver", build::buildNumber).text(),
                  .regardless = true});
}

void DataServer::logBuilding(std::string_view building, double money, double gold, double diamonds) {
    Form form;
    form.add("did", channel.ownId()).add("building", building);
    form.add("money", money).add("gold", gold).add("diamonds", diamonds);
    channel.tell({"logbuilding.php", form.text()});
}

void DataServer::updateScore() {
    channel.tell({.endpoint = "setscore.php",
                  .query = Form().add("score", gameStats.score).text(),
                  .idHeader = "Device"});
}

void DataServer::getServerTime(Scope& scope, Answer<double> answer) {
    channel.send(scope, {.endpoint = "gettime.php", .idHeader = ""},
                 [answer = std::move(answer)](const HttpResponse& response) {
                     const std::optional<double> time = engine::parseNumber(response.body);
                     // An empty optional compares as less than any number, so a reply that is no
                     // number fails the first test and gives nothing. The lower bound is included
                     // and the upper one is not: 1e9 passes, while 0 and 1e10 are refused.
                     answer(time >= earliestServerTime && time < latestServerTime ? time : std::nullopt);
                 });
}

// The query means nothing to the server; it keeps caches from answering in its place.
ServerCall DataServer::wholeCityCall(std::string_view endpoint, const std::string& cityId) const {
    return {.endpoint = endpoint,
            .query = engine::percentEncode(cityId) + std::to_string(clock.unixTime()),
            .cityId = cityId};
}

void DataServer::downloadRecord(Scope& scope, const std::string& cityId, Answer<SavedRecord> answer) {
    channel.send(scope, wholeCityCall("get.php", cityId),
                 [answer = std::move(answer)](const HttpResponse& response) {
                     // The result of `decode` is the whole answer; a network error is not told
                     // apart from an unreadable record here.
                     answer(SavedRecord::decode(response.body));
                 });
}

void DataServer::downloadMap(Scope& scope, const std::string& cityId,
                             std::function<void(std::optional<SavedMap>, bool)> answer) {
    channel.send(scope, wholeCityCall("getmap.php", cityId),
                 [answer = std::move(answer)](const HttpResponse& response) {
                     std::optional<SavedMap> map = decodeMap(response.body);
                     // A readable map gives the map and true. A successful "null" gives no map and
                     // true, so the caller may conclude that none is stored. Garbled text gives no
                     // map and false.
                     const bool reached = map || saysNothingIsStored(response);
                     answer(std::move(map), reached);
                 });
}

void DataServer::upload(Scope& scope, std::string savedGameStats, std::function<SavedMap()> take,
                        std::function<void()> done) {
    // The record is read here, before any hand-over, so the job on the writer's thread gets a
    // filled form instead of reading `gameStats` while the game changes it.
    UploadForm form = uploadForm(gameStats, channel.ownId(), storeName);
    // For a summary alone, both large parts stay empty and `take` is never called.
    if (!form.hasWholeCity) {
        sendUpload(scope, std::move(form).body({}, {}), std::move(done));
        return;
    }
    // The record and the map are most of the body, and take milliseconds to encode.
    engine::handBack(
        writer, scope,
        [form = std::move(form), savedGameStats = std::move(savedGameStats),
         take = std::move(take)]() mutable -> std::optional<std::string> {
            // `take` runs here, on the writer's thread, and not when `upload` is called. Building
            // the body uses up the form, so this job can run only once; the lambda is mutable to
            // allow that move.
            try {
                return std::move(form).body(savedGameStats, encodeMap(take()));
            } catch (const std::exception&) {
                // Only memory can run out here; the upload then fails as a request would.
                return std::nullopt;
            }
        },
        [this, &scope, done = std::move(done)](std::optional<std::string> body) mutable {
            // A body that could not be built goes to `uploadAnswered` as a response with an error
            // text. `done` therefore runs on this path too, and a caller that waits for it is not
            // left hanging.
            if (body)
                sendUpload(scope, std::move(*body), std::move(done));
            else
                uploadAnswered({.error = "the upload could not be encoded"}, done);
        });
}

void DataServer::sendUpload(Scope& scope, std::string body, std::function<void()> done) {
    channel.send(
        scope, {.endpoint = "set.php", .body = std::move(body)},
        [this, done = std::move(done)](const HttpResponse& response) { uploadAnswered(response, done); });
}

void DataServer::uploadAnswered(const HttpResponse& response, const std::function<void()>& done) {
    if (response.isSuccess()) {
        std::string reply = response.body;
        // Without its line breaks the reply takes up a single line of the log.
        std::erase_if(reply, [](char c) { return c == '\r' || c == '\n'; });
        log.print("saved online - {}", reply);
        // Below level 10 the flag keeps its earlier value, and an absent one stays absent, because
        // the server does not keep the whole of such a city.
        if (gameStats.level >= GameStats::establishedLevel)
            gameStats.hasInternetSave = true;
    } else {
        log.print("save internet error");
    }
    // Set after a failure as well, so the pause between unforced uploads counts from the last
    // reply of either kind. It has to come before `done`, which may look at the record.
    gameStats.lastOnlineSaveTime = gameStats.gameTime;
    if (done)
        done();
}

void DataServer::getLastDevice(Scope& scope, std::function<void(const LastDevice&)> answer) {
    // Taken before the request goes out: if the server has no record, the answer shows the values
    // of the moment of the call, not those of the reply.
    const LastDevice own{deviceModel, dateText(clock, gameStats.gameTime),
                         static_cast<double>(gameStats.level)};
    if (!isOnline())
        return answer(own);
    channel.send(scope, wholeCityCall("get.php", channel.ownId()),
                 [this, own, answer = std::move(answer)](const HttpResponse& response) {
                     const std::optional<SavedRecord> record = SavedRecord::decode(response.body);
                     // The error is tested first, since the device's own values may stand in only
                     // when the server was reached. A record without a level counts as no record.
                     if (!response.error.empty())
                         log.print("getLastDevice error {}", response.error);
                     else if (record && record->level())
                         answer({record->device(), record->currentGameTime(), *record->level()});
                     else
                         answer(own);
                 });
}

void DataServer::emailCode(std::string_view email, std::string_view code) {
    channel.tell({.endpoint = "sendcode.php", .body = Form().add("email", email).add("code", code).text()});
}

// An empty address removes the link between city and address; the event text below makes the same
// distinction. The answer depends on the status of the reply alone, and its body is not read.
void DataServer::emailSync(Scope& scope, const std::string& email, std::function<void(bool)> answer) {
    channel.send(
        scope,
        {.endpoint = "setemail.php",
         .body = Form().add("email", email).add("id", channel.ownId()).text(),
         .idHeader = "Device"},
        [answer = std::move(answer)](const engine::HttpResponse& response) { answer(response.isSuccess()); });
    logEvent(email.empty() ? "city was disconnected from email" : "city was connected to email - " + email);
}

void DataServer::checkForExistingGameEmail(Scope& scope, const std::string& email, CityRows answer) {
    channel.send(scope, {"getemail.php", field("email", email)},
                 reading(replyReader, scope, readCityRows, std::move(answer)));
}

void DataServer::linkGames(const std::string& cityId) {
    channel.tell({"linkgames.php", field("linkdid", cityId)});
}

// Two cities are named here: "did" is the player's own, and `cityId` is the one that was visited
// or liked.
void DataServer::logVisitOrLike(std::string_view action, const std::string& cityId) {
    channel.tell({.endpoint = "logvisitlike.php",
                  .query = Form().add("action", action).add("did", channel.ownId()).text(),
                  .cityId = cityId});
}

void DataServer::visitMap(const std::string& cityId) {
    logVisitOrLike("view", cityId);
}

void DataServer::likeMap(const std::string& cityId) {
    ++gameStats.citiesLiked;
    logVisitOrLike("like", cityId);
}

void DataServer::rateMap(const std::string& cityId, int rating) {
    channel.tell({"lograting.php", Form().add("rating", rating).add("did", cityId).text()});
}

void DataServer::getRatings(Scope& scope, const std::string& cityId, Answer<Ratings> answer) {
    channel.send(scope, {"getrating.php", field("did", cityId)},
                 reading(replyReader, scope, readRatings, std::move(answer)));
}

// The reply's rows are not looked into: an array with at least one element means liked, while `[]`
// and anything that is not an array mean not liked.
void DataServer::hasLikedCity(Scope& scope, const std::string& cityId, Answer<bool> answer) {
    channel.send(scope, {"haslikedcity.php", field("did", cityId)},
                 reading(replyReader, scope, hasFirstElement, std::move(answer)));
}

void DataServer::getMyRank(Scope& scope, Answer<ViewsAndLikes> answer) {
    // Returns a plain value instead of an optional, so a reply without rows still reaches the
    // caller as an answer. For example, `[{"views": 12, "likes": 3}]` gives 12 and 3.
    const auto counts = [](const json& reply) -> ViewsAndLikes {
        if (!hasFirstElement(reply))
            return {};
        // `front` may be called only on an array with an element, which the test above has made
        // sure of.
        const JsonReader row(reply.front());
        return {row.number("views"), row.number("likes")};
    };
    channel.send(scope, {"getmyrank.php"}, reading(replyReader, scope, counts, std::move(answer)));
}

void DataServer::getMyRating(Scope& scope) {
    // Asks for the own city as if it were any other. A network error sets the rating to 0, the
    // same value that stands for a city without votes.
    getRatings(scope, channel.ownId(), [this](const std::optional<Ratings>& ratings) {
        gameStats.cityRating = ratings ? meanRating(*ratings) : 0;
    });
}

void DataServer::getVisitsAndLikes(Scope& scope, VisitKind kind, CityRows answer) {
    // The channel gives no answer offline, so without this a screen waiting for its list would
    // hear nothing.
    if (!isOnline())
        return answer(std::nullopt);
    // The two words are not formed alike, "view" but "likes"; they are part of the request and
    // must stay as they are.
    channel.send(scope, {"getvisitlike.php", field("action", kind == VisitKind::view ? "view" : "likes")},
                 reading(replyReader, scope, readCityRows, std::move(answer)));
}

void DataServer::getLeaderboard(Scope& scope, SortKey sortKey, CityRows answer) {
    channel.send(scope,
                 {"getleaderboard.php", field("sort", sortKeyNames[static_cast<std::size_t>(sortKey)])},
                 reading(replyReader, scope, readCityRows, std::move(answer)));
}

void DataServer::getFriends(Scope& scope, CityRows answer) {
    Form form;
    form.add("t", static_cast<double>(clock.unixTime()));
    if (!gameStats.friends.empty()) {
        // A reference, so the tidied list also replaces the one in the record. Removing the last
        // friend and adding another can leave `'a',,'c'`, which becomes `'a','c'`; a comma at the
        // end is dropped. With no friends, "ids" is left out altogether.
        std::string& friends = gameStats.friends;
        friends = engine::replaceAll(friends, ",,", ",");
        if (friends.ends_with(','))
            friends.pop_back();
        form.add("ids", friends);
    }

    // Puts the residents in the place of the value that the server sent, so that the friends' rows
    // carry that figure. An unreadable reply has no rows and passes through as nothing.
    const auto byResidents = [](const json& reply) {
        auto rows = readCityRows(reply);
        if (rows)
            for (CityRow& row : *rows)
                row.value = row.residential;
        return rows;
    };
    // Servers expect this one body to begin with a separator.
    channel.send(scope, {.endpoint = "getfriends.php", .body = "&" + form.text()},
                 reading(replyReader, scope, byResidents, std::move(answer)));
}

void DataServer::searchLeaderboard(Scope& scope, std::string_view name, CityRows answer) {
    // The name is encoded here and handed over as finished text, hence `addEncoded` where the
    // other fields use `add`.
    channel.send(scope, {"searchleaderboard.php", Form().addEncoded("name", engine::urlEncode(name)).text()},
                 reading(replyReader, scope, readCityRows, std::move(answer)));
}

void DataServer::getSystemNotifications(Scope& scope, Answer<std::vector<SystemNotification>> answer) {
    if (!isOnline())
        return answer(std::nullopt);
    channel.send(scope, {"getsystemnotifications.php", field("lan", language.getLanguage())},
                 reading(replyReader, scope, readNotifications, std::move(answer)));
}

void DataServer::getBuildingHistory(Scope& scope, Answer<std::vector<BuildingHistoryEntry>> answer) {
    channel.send(scope, {"getbuildinghistory.php"},
                 reading(replyReader, scope, readBuildingHistory, std::move(answer)));
}

void DataServer::getGames(Scope& scope, Answer<std::vector<GameListing>> answer) {
    // The channel makes this request by itself; only the reading of the reply is supplied from
    // here.
    channel.fetchGamesList(scope, reading(replyReader, scope, readGames, std::move(answer)));
}

} // namespace plotmere

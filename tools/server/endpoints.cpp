/*
 * Turns each request of the game into calls on the store or the site files and gives back the body
 * of the reply. A handler reads its values through `Request`, refuses what it cannot accept by
 * throwing `BadRequest`, and passes the rest on; it keeps nothing itself, since all lasting state
 * is in the `Site` it is given. Replies are JSON or plain text, and every handler that changes
 * something answers "ok". The table at the end ties each name to its HTTP method, its effect and
 * its handler, and `endpoints()` is the way to it from outside.
 */
#include "server/endpoints.hpp"

#include "engine/core/json.hpp"
#include "state/saved_map.hpp"
#include "state/saved_record.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace server {
namespace {

using engine::json::write;
using nlohmann::json;

// 65536 bytes, the limit for the free text of events and errors.
constexpr std::size_t maxReportBytes = 64 * 1024;
// The largest `std::size_t`, so as a limit it shuts out no text, however long a city's record or
// map grows.
constexpr std::size_t anySize = std::string::npos;
constexpr const char* ok = "ok";

/// Checked as the game will read it, since it replaces the only copy that the server has.
Upload::Save saveOf(const Request& request) {
    // `Save` holds views, not copies: it is of use only while the texts it was made from live.
    const Upload::Save save{request.text("data", anySize), request.text("map", anySize)};
    // Decoding serves as the check alone. Its results are dropped, and the texts are stored just
    // as they came.
    if (!plotmere::SavedRecord::decode(save.record) || !plotmere::decodeMap(save.map))
        throw BadRequest("not a record and a map");
    return save;
}

// The id stands both in a field of the request and in the device header, and the two must agree
// before anything is written under it. The result is a reference to the header's id.
const std::string& ownId(const Request& request, const std::string& name) {
    if (request.cityId(name) != request.device())
        throw BadRequest("not the id of the device header: " + name);
    return request.device();
}

// The word for a like depends on the endpoint: `logVisitLike` takes "like", `getVisitLike` takes
// "likes", and each refuses the other's. Once the check has passed, whatever is not "view" must be
// the like.
Contact contactNamed(const std::string& action, std::string_view wordForLike) {
    if (action != "view" && action != wordForLike)
        throw BadRequest("unknown action");
    return action == "view" ? Contact::view : Contact::like;
}

std::string getTime(Site&, const Request&) {
    return std::to_string(std::time(nullptr));
}

std::string getRecord(Site& site, const Request& request) {
    // With no record stored, the body is the JSON literal null, so the reply still parses.
    return site.store.record(request.device()).value_or("null");
}

std::string getMap(Site& site, const Request& request) {
    return site.store.map(request.device()).value_or("null");
}

std::string setCity(Site& site, const Request& request) {
    // The text fields of `Upload` are views as well, so the upload must be stored while the
    // request is still there.
    Upload upload{.id = ownId(request, "did"),
                  .name = request.text("name"),
                  .email = request.email("email"),
                  .version = request.text("ver"),
                  .level = request.number("lev"),
                  .xp = request.number("xp"),
                  .residential = request.number("res"),
                  .commercial = request.number("com"),
                  .industrial = request.number("ind"),
                  .happiness = request.number("hap"),
                  .netWorth = request.number("net"),
                  .ecology = request.number("eco")};
    // `rank1` alone decides whether there is a ranking; the other five are then read with it.
    // Without it `ranking` stays empty, which differs from six zeros.
    if (request.has("rank1"))
        upload.ranking = {request.number("rank1"), request.number("rank2"), request.number("rank3"),
                          request.number("rank4"), request.number("rank5"), request.number("rank6")};
    // Either field is enough to start the check, so half a save is put to `saveOf` instead of
    // being passed over as if none had been sent.
    if (request.has("data") || request.has("map"))
        upload.save = saveOf(request);
    site.store.store(upload);
    return ok;
}

std::string getMyRank(Site& site, const Request& request) {
    return write(site.store.viewsAndLikes(request.device()));
}

std::string getRating(Site& site, const Request& request) {
    return write(site.store.ratingCounts(request.cityId("did")));
}

std::string setEmail(Site& site, const Request& request) {
    site.store.setEmail(ownId(request, "id"), request.email("email"));
    return ok;
}

std::string getEmail(Site& site, const Request& request) {
    return write(site.store.citiesWithEmail(request.email("email")));
}

std::string linkGames(Site& site, const Request& request) {
    // The order matters: the device's own city is the one retired, and `linkdid` names the one
    // that plays on.
    if (!site.store.link(request.device(), request.cityId("linkdid")))
        throw BadRequest("no other city is saved under that id, or its links lead back to yours");
    return ok;
}

std::string sendCode(Site& site, const Request& request) {
    const std::string& code = request.text("code");
    // Compared as characters, not parsed as a number, so leading zeros count: "012345" passes,
    // while "12345" and "+12345" do not.
    const bool isCode =
        code.size() == 6 && std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
    if (!isCode || request.email("email").empty())
        throw BadRequest("an address and a code of six digits are needed");
    site.files.postCode(request.email("email"), code);
    return ok;
}

// Here alone the headers name the city that is visited, and the query names the visitor.
std::string logVisitLike(Site& site, const Request& request) {
    // Visitor first, then host. Both are string views, so swapping them would compile and credit
    // the wrong city.
    site.store.logContact(contactNamed(request.text("action"), "like"), request.cityId("did"),
                          request.device());
    return ok;
}

std::string getVisitLike(Site& site, const Request& request) {
    return write(site.store.contacts(contactNamed(request.text("action"), "likes"), request.device()));
}

std::string logRating(Site& site, const Request& request) {
    const double stars = request.number("rating");
    // 4.5 fails because its floor is 4, and 0 and 6 fail the bounds. A NaN passes both bounds but
    // differs from its own floor, so it is refused too, and the cast below is exact.
    if (stars < 1 || stars > 5 || stars != std::floor(stars))
        throw BadRequest("a rating is 1 to 5 stars");
    site.store.rate(request.device(), request.cityId("did"), static_cast<int>(stars));
    return ok;
}

std::string hasLikedCity(Site& site, const Request& request) {
    return write(site.store.likeOf(request.device(), request.cityId("did")));
}

std::string getLeaderboard(Site& site, const Request& request) {
    const std::optional<json> rows = site.store.leaderboard(request.text("sort"));
    // Only an unknown key is an error; a known one without rows still gets its array.
    if (!rows)
        throw BadRequest("unknown sort key");
    return write(*rows);
}

// The player's own city stands among the friends, for comparison.
std::string getFriends(Site& site, const Request& request) {
    std::vector<std::string> ids = request.cityIds("ids");
    ids.push_back(request.device());
    return write(site.store.cities(ids));
}

std::string searchLeaderboard(Site& site, const Request& request) {
    return write(site.store.search(request.text("name")));
}

std::string getNotifications(Site& site, const Request& request) {
    return write(site.files.notices(request.text("lan")));
}

std::string getBuildingHistory(Site& site, const Request& request) {
    return write(site.store.buildingHistory(request.device()));
}

std::string logBuilding(Site& site, const Request& request) {
    site.store.logBuilding(ownId(request, "did"), request.text("building"), request.number("money"),
                           request.number("gold"), request.number("diamonds"));
    return ok;
}

std::string logEvent(Site& site, const Request& request) {
    // Events and errors share one log. An event gives the device's description as its origin, an
    // error gives the version.
    site.store.logReport(request.device(), "event", request.text("device"),
                         request.text("event", maxReportBytes));
    return ok;
}

std::string logError(Site& site, const Request& request) {
    site.store.logReport(request.device(), "error", request.text("ver"),
                         request.text("errortext", maxReportBytes));
    return ok;
}

std::string setScore(Site& site, const Request& request) {
    site.store.setScore(request.device(), request.number("score"));
    return ok;
}

// Effect is kept apart from method because neither follows from the other: `linkgames.php` is a
// GET that changes the store, and `getfriends.php` is a POST that only reads. A new handler can be
// reached only once it has a row here.
constexpr auto table = std::to_array<Endpoint>({
    {"gettime.php", Method::get, Effect::reads, getTime},
    {"get.php", Method::get, Effect::reads, getRecord},
    {"getmap.php", Method::get, Effect::reads, getMap},
    {"set.php", Method::post, Effect::changes, setCity},
    {"getmyrank.php", Method::get, Effect::reads, getMyRank},
    {"getrating.php", Method::get, Effect::reads, getRating},
    {"setemail.php", Method::post, Effect::changes, setEmail},
    {"getemail.php", Method::get, Effect::reads, getEmail},
    {"linkgames.php", Method::get, Effect::changes, linkGames},
    {"sendcode.php", Method::post, Effect::changes, sendCode},
    {"logvisitlike.php", Method::get, Effect::changes, logVisitLike},
    {"getvisitlike.php", Method::get, Effect::reads, getVisitLike},
    {"lograting.php", Method::get, Effect::changes, logRating},
    {"haslikedcity.php", Method::get, Effect::reads, hasLikedCity},
    {"getleaderboard.php", Method::get, Effect::reads, getLeaderboard},
    {"getfriends.php", Method::post, Effect::reads, getFriends},
    {"searchleaderboard.php", Method::get, Effect::reads, searchLeaderboard},
    {"getsystemnotifications.php", Method::get, Effect::reads, getNotifications},
    {"getbuildinghistory.php", Method::get, Effect::reads, getBuildingHistory},
    {"logbuilding.php", Method::get, Effect::changes, logBuilding},
    {"logevent.php", Method::post, Effect::changes, logEvent},
    {"logerror.php", Method::post, Effect::changes, logError},
    {"setscore.php", Method::get, Effect::changes, setScore},
});

} // namespace

// The span points into `table`, which lives as long as the program, so callers may keep it.
std::span<const Endpoint> endpoints() {
    return table;
}

} // namespace server

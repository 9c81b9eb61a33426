/*
 * Stores cities, their saves and what players do to each other's cities in an SQLite database, and
 * answers queries with JSON rows. An upload fills the city's row and, if it brings one, its save;
 * most lists then read the `listed` view, which works out views, likes and ratings at the time of
 * the query. A link lets one identifier stand for another's city until that identifier uploads
 * again. The methods that write in several steps wrap them in a transaction.
 */
#include "server/city_store.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace server {
namespace {

using nlohmann::json;

constexpr double listLength = 500;
constexpr double historyLength = 500;
constexpr double reportsKept = 10'000;
// The largest finite double; only infinity lies above it.
constexpr double largestFigure = std::numeric_limits<double>::max();

// Run each time the store opens, so the tables and the index are created only where they are
// missing. The view is temporary: it belongs to the connection and is made anew at each opening,
// so a change to it needs no migration of the file. The WAL journal lets other connections read
// while one writes.
constexpr Sql schema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS cities (
        id TEXT PRIMARY KEY, email TEXT NOT NULL DEFAULT '', score NUMERIC NOT NULL DEFAULT 0,
        name TEXT, version TEXT, level NUMERIC, xp NUMERIC, residential NUMERIC, happiness NUMERIC,
        net NUMERIC, ecology NUMERIC, pm NUMERIC);
    CREATE TABLE IF NOT EXISTS saves (id TEXT PRIMARY KEY, record TEXT NOT NULL, map TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS links (id TEXT PRIMARY KEY, target TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS contacts (
        host TEXT NOT NULL, kind TEXT NOT NULL, visitor TEXT NOT NULL, times INTEGER NOT NULL,
        UNIQUE (host, kind, visitor));
    CREATE TABLE IF NOT EXISTS ratings (
        city TEXT NOT NULL, voter TEXT NOT NULL, stars INTEGER NOT NULL, PRIMARY KEY (city, voter));
    CREATE TABLE IF NOT EXISTS history (
        city TEXT NOT NULL, building TEXT NOT NULL, money NUMERIC, gold NUMERIC, diamonds NUMERIC,
        lastupdated TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);
    CREATE INDEX IF NOT EXISTS history_of_city ON history (city);
    CREATE TABLE IF NOT EXISTS reports (
        city TEXT NOT NULL, kind TEXT NOT NULL, origin TEXT NOT NULL, text TEXT NOT NULL,
        time TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);

    -- The cities that lists show: those that have uploaded and have not been linked away.
    -- As in the game, votes of one star do not count towards a rating.
    CREATE TEMP VIEW listed AS
        SELECT id AS deviceid, *,
            (SELECT coalesce(sum(times), 0) FROM contacts WHERE host = id AND kind = 'view') AS views,
            (SELECT count(*) FROM contacts WHERE host = id AND kind = 'like') AS likes,
            (SELECT coalesce(round(avg(stars), 2), 0) FROM ratings WHERE city = id AND stars > 1) AS cityrating
        FROM cities WHERE level IS NOT NULL AND id NOT IN (SELECT id FROM links);
)";

// `sortKey` is the name a caller asks for, while `figure` names the value that is shown and sorted
// by. A figure must have a branch in the CASE of `leaderboard`, or the list falls back to
// residential.
struct Leaderboard {
    std::string_view sortKey;
    std::string_view figure;
    // Inclusive: "pm250" still lists a city of level 250.
    double maxLevel = 1000;
    bool shuffled = false;
};

constexpr auto leaderboards = std::to_array<Leaderboard>({
    {"pm", "pm"},
    {"pm250", "pm", 250},
    {"pm500", "pm", 500},
    {"pm750", "pm", 750},
    {"rating", "cityrating"},
    {"residential", "residential"},
    {"happiness", "happiness"},
    {"views", "views"},
    {"likes", "likes"},
    {"net", "net"},
    {"ecology", "ecology"},
    {"score", "score"},
    {.sortKey = "random", .figure = "residential", .shuffled = true},
});

// These words are stored in the `kind` column and counted by the `listed` view, so a change to one
// here would cut off the rows already written.
std::string_view nameOf(Contact kind) {
    return kind == Contact::view ? "view" : "like";
}

// Reads the first row's column called `text`, which is why the queries passed to it rename theirs.
// No rows give no value.
std::optional<std::string> firstText(const json& rows) {
    if (rows.empty())
        return {};
    return rows[0].at("text").get<std::string>();
}

/// A fraction of the residents: above 0 for too few roads and for repeated buildings, below for trees and
/// water.
double layoutPenalty(const std::array<double, 6>& ranking) {
    // The names are bound by position, so the order of the array is part of the upload's format.
    const auto [networks, trees, water, over200, over500, over1000] = ranking;
    // Each `max` cuts off one side: 20 or more networks, or up to 5 trees or water, change
    // nothing. With 10 networks, 25 trees, 5 water and 2 over 200 the sum is 0.0005 - 0.001 +
    // 0.0001 = -0.0004, a small bonus.
    return 0.00005 * std::max(0.0, 20 - networks) - 0.00005 * std::max(0.0, trees - 5) -
           0.000005 * std::max(0.0, water - 5) + 0.00005 * over200 + 0.00025 * over500 + 0.005 * over1000;
}

} // namespace

// Takes the layout penalty off the residential figure, then the gap between it and the commercial
// and industrial figures together. Without a ranking, 1000 residential against 600 commercial and
// 300 industrial gives 1000 - 100 = 900.
double pmRank(const Upload& upload) {
    if (upload.residential <= 0)
        return 0;
    const double imbalance = std::abs(upload.residential - (upload.commercial + upload.industrial));
    const double penalty = upload.ranking ? layoutPenalty(*upload.ranking) : 0;
    // No list can show an infinite figure, and figures far beyond any city's still overflow.
    const double markedDown = std::min(upload.residential * (1 - penalty), largestFigure);
    // With 0.0 as its first argument `std::max` also turns a NaN into 0, as every comparison with
    // NaN is false. The gap is NaN when both of its sides are infinite.
    return std::max(0.0, std::floor(markedDown - imbalance));
}

CityStore::CityStore(const std::string& file) : database(file) {
    database.execute(schema);
    // Brings stored ranks that are infinite down to the largest finite figure, the same limit that
    // `pmRank` keeps for new ones. It needs the table, so it follows the schema.
    database.query("UPDATE cities SET pm = ?1 WHERE pm > ?1", {largestFigure});
}

void CityStore::store(const Upload& upload) {
    Database::Transaction transaction(database);
    // Makes sure that there is a row for the update below. Replacing the row instead would reset
    // the score, which an upload does not carry.
    database.query("INSERT OR IGNORE INTO cities (id) VALUES (?1)", {upload.id});
    database.query(R"(UPDATE cities SET name = ?2, email = ?3, version = ?4, level = ?5, xp = ?6,
                          residential = ?7, happiness = ?8, net = ?9, ecology = ?10, pm = ?11
                      WHERE id = ?1)",
                   {upload.id, upload.name, upload.email, upload.version, upload.level, upload.xp,
                    upload.residential, upload.happiness, upload.netWorth, upload.ecology, pmRank(upload)});
    // An upload without a save leaves the stored one in place.
    if (upload.save)
        database.query("REPLACE INTO saves VALUES (?1, ?2, ?3)",
                       {upload.id, upload.save->record, upload.save->map});
    // An identifier that uploads plays its own city again, so it no longer stands for another one
    // and the `listed` view can show it.
    database.query("DELETE FROM links WHERE id = ?1", {upload.id});
    transaction.commit();
}

// Follows links, so a linked identifier gets the save of the city it stands for. `map` looks up
// the identifier as it is given.
std::optional<std::string> CityStore::record(std::string_view id) {
    return firstText(database.query("SELECT record AS text FROM saves WHERE id = ?1", {cityThatPlays(id)}));
}

std::optional<std::string> CityStore::map(std::string_view id) {
    return firstText(database.query("SELECT map AS text FROM saves WHERE id = ?1", {id}));
}

// May come before the first upload, in which case it creates the row. The level of such a row is
// NULL, which keeps it out of the `listed` view until the city uploads.
void CityStore::setScore(std::string_view id, double score) {
    database.query("INSERT INTO cities (id, score) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET score = ?2",
                   {id, score});
}

// Creates a missing row as `setScore` does. An upload writes the same column, so the later of the
// two counts.
void CityStore::setEmail(std::string_view id, std::string_view email) {
    database.query("INSERT INTO cities (id, email) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET email = ?2",
                   {id, email});
}

// The empty address is excluded because it is the column's default and would match the cities that
// have none.
json CityStore::citiesWithEmail(std::string_view email) {
    return database.query(R"(SELECT deviceid, name, level, residential, likes FROM listed
                             WHERE email <> '' AND lower(email) = lower(?1)
                             ORDER BY level DESC, xp DESC, id LIMIT ?2)",
                          {email, listLength});
}

// Stores the end of the chain rather than the identifier given: when B is linked to C, linking A
// to B stores A to C. Returns false when the way ends at the caller or at a city without a save.
bool CityStore::link(std::string_view from, std::string_view to) {
    // The caller's own link is the one that is replaced, so the way to the city that plays stops at the
    // caller: a link leads to a city that has none, never back to the caller, and links never close a loop.
    const std::string target = cityThatPlays(to, from);
    if (target == from || database.query("SELECT 1 FROM saves WHERE id = ?1", {target}).empty())
        return false;
    database.query("REPLACE INTO links VALUES (?1, ?2)", {from, target});
    return true;
}

// Follows links from `id` to the first identifier that has none, treating `unlinked` as if it had
// none. With A linked to B and B to C, A leads to C, or to B when B is `unlinked`. UNION drops
// identifiers already visited, so the recursion would end even in a loop; no row would then be
// left, and `id` itself is returned.
std::string CityStore::cityThatPlays(std::string_view id, std::string_view unlinked) {
    const json end = database.query(R"(
        WITH RECURSIVE
            followed (id, target) AS (SELECT id, target FROM links WHERE id <> ?2),
            path (id) AS (SELECT ?1 UNION SELECT target FROM followed JOIN path USING (id))
        SELECT id AS text FROM path WHERE id NOT IN (SELECT id FROM followed))",
                                    {id, unlinked});
    return firstText(end).value_or(std::string(id));
}

// Adds one to the count of this visitor at this host. An aggregate without GROUP BY gives one row
// even when nothing matches, so the first contact becomes 1 + 0 = 1. The UNIQUE constraint on the
// table is what makes REPLACE remove the old row.
void CityStore::logContact(Contact kind, std::string_view visitor, std::string_view host) {
    if (visitor == host)
        return;
    // Replacing the row gives it the highest rowid, which is the order of the lists.
    database.query(R"(REPLACE INTO contacts
                      SELECT ?1, ?2, ?3, 1 + coalesce(sum(times), 0) FROM contacts
                      WHERE host = ?1 AND kind = ?2 AND visitor = ?3)",
                   {host, nameOf(kind), visitor});
}

// Latest contact first. The left join keeps visitors whose city is not listed, with NULL in the
// city's columns. `action` is 1 when the host has made the same kind of contact with the visitor
// in return.
json CityStore::contacts(Contact kind, std::string_view host) {
    return database.query(R"(
        SELECT c.visitor AS deviceid, name, level, residential, residential AS value, likes, views, version,
            cityrating,
            EXISTS (SELECT 1 FROM contacts WHERE host = c.visitor AND kind = ?2 AND visitor = ?1) AS action
        FROM contacts AS c LEFT JOIN listed ON id = c.visitor
        WHERE c.host = ?1 AND c.kind = ?2 ORDER BY c.rowid DESC LIMIT ?3)",
                          {host, nameOf(kind), listLength});
}

// Gives one row if the visitor has liked the host and an empty list if not; the table's UNIQUE
// constraint rules out a second row.
json CityStore::likeOf(std::string_view visitor, std::string_view host) {
    return database.query(
        "SELECT host AS deviceid FROM contacts WHERE host = ?1 AND kind = 'like' AND visitor = ?2",
        {host, visitor});
}

json CityStore::viewsAndLikes(std::string_view id) {
    return database.query("SELECT views, likes FROM listed WHERE id = ?1", {id});
}

// The primary key of city and voter leaves one vote for each pair, so a new vote replaces the
// earlier one. Votes for one's own city are dropped.
void CityStore::rate(std::string_view voter, std::string_view id, int stars) {
    if (voter != id)
        database.query("REPLACE INTO ratings VALUES (?1, ?2, ?3)", {id, voter, static_cast<double>(stars)});
}

// Counts votes of one star too, which the rating in `listed` leaves out: votes of 1, 4 and 5 give
// three rows here but a rating of 4.5 there. A number of stars that nobody gave has no row.
json CityStore::ratingCounts(std::string_view id) {
    return database.query(
        "SELECT stars AS rating, count(*) AS number FROM ratings WHERE city = ?1 GROUP BY stars", {id});
}

// Returns no value for an unknown key, which sets it apart from a known list that happens to be
// empty.
std::optional<json> CityStore::leaderboard(std::string_view sortKey) {
    const auto board = std::ranges::find(leaderboards, sortKey, &Leaderboard::sortKey);
    if (board == leaderboards.end())
        return {};
    // A bound parameter cannot stand for a column, so the CASE picks the column by the figure's
    // name. A shuffled list sorts by a random number for each row but still shows the figure as
    // its value. Ties go to the higher xp, then to the lower id, which keeps the order steady
    // between calls.
    return database.query(R"(
        SELECT deviceid, name, level, residential, likes, views, version, cityrating,
            CASE ?1 WHEN 'pm' THEN pm WHEN 'cityrating' THEN cityrating WHEN 'happiness' THEN happiness
                    WHEN 'views' THEN views WHEN 'likes' THEN likes WHEN 'net' THEN net
                    WHEN 'ecology' THEN ecology WHEN 'score' THEN score ELSE residential END AS value
        FROM listed WHERE level <= ?2
        ORDER BY iif(?3, random(), value) DESC, xp DESC, id LIMIT ?4)",
                          {board->figure, board->maxLevel, board->shuffled ? 1.0 : 0.0, listLength});
}

// `instr` finds the text anywhere in the name and treats % and _ as ordinary characters, which
// LIKE would not.
json CityStore::search(std::string_view name) {
    return database.query(R"(
        SELECT deviceid, name, level, residential, residential AS value, likes, views, version, cityrating
        FROM listed WHERE instr(lower(name), lower(?1)) ORDER BY residential DESC, id LIMIT ?2)",
                          {name, listLength});
}

// One parameter holds one value, so the identifiers are passed as the text of a JSON array that
// `json_each` unfolds into rows. The result is ordered by residential, not as the identifiers were
// given, and leaves out cities that are not listed.
json CityStore::cities(const std::vector<std::string>& ids) {
    return database.query(R"(
        SELECT deviceid, name, level, residential, likes, version, cityrating
        FROM listed WHERE id IN (SELECT value FROM json_each(?1)) ORDER BY residential DESC, id LIMIT ?2)",
                          {json(ids).dump(), listLength});
}

void CityStore::logBuilding(std::string_view id, std::string_view building, double money, double gold,
                            double diamonds) {
    Database::Transaction transaction(database);
    database.query("INSERT INTO history (city, building, money, gold, diamonds) VALUES (?1, ?2, ?3, ?4, ?5)",
                   {id, building, money, gold, diamonds});
    // Keeps the newest 500 entries of this city: OFFSET skips them and the rest are deleted, so
    // the 501st entry pushes out the oldest. SQLite accepts OFFSET only after a LIMIT, and -1
    // means no limit.
    database.query(R"(DELETE FROM history WHERE rowid IN
                      (SELECT rowid FROM history WHERE city = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2))",
                   {id, historyLength});
    transaction.commit();
}

// Needs no limit of its own, since `logBuilding` trims the history with each entry it adds.
json CityStore::buildingHistory(std::string_view id) {
    return database.query("SELECT building, money, gold, diamonds, lastupdated FROM history WHERE city = ?1 "
                          "ORDER BY rowid DESC",
                          {id});
}

void CityStore::logReport(std::string_view id, std::string_view kind, std::string_view origin,
                          std::string_view text) {
    Database::Transaction transaction(database);
    database.query("INSERT INTO reports (city, kind, origin, text) VALUES (?1, ?2, ?3, ?4)",
                   {id, kind, origin, text});
    // The limit is shared by all cities. Rowids rise by one with each report, so after number
    // 10'001 the one with rowid 1 goes. `last_insert_rowid` refers to the connection's latest
    // insert, so this has to follow the one above directly.
    database.query("DELETE FROM reports WHERE rowid <= last_insert_rowid() - ?1", {reportsKept});
    transaction.commit();
}

} // namespace server

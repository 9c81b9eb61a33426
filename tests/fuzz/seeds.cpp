// Writes the first inputs of each fuzzing target into the folder named, one folder a target. The record and
// the map come from a sample city, saved by the game's own code; the replies and requests are small examples
// of what the wire carries.

#include "bench/cities/sample_game.hpp"
#include "city/storage/tile_record.hpp"
#include "engine/graphics/pixels.hpp"
#include "state/cipher.hpp"
#include "state/upload_form.hpp"
#include "state/wire_text.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace plotmere;
namespace fs = std::filesystem;

// Everything the writers below take from the one sample game: the record as the text that saveData
// leaves, and three cut-outs of the same map. The maps are kept undecoded, and each writer passes
// them through encodeMap itself.
struct Seeds {
    std::string record;
    SavedMap town, coast, odd; ///< The odd one is a size apart from the map's by an odd number.
};

Seeds saveSampleCity() {
    // Declared before the game that is given its path, so it is destroyed after the game.
    const support::TemporaryFolder home;
    bench::SampleGame game(bench::SampleCity::town, home.path);
    GameStats& stats = game.gameStats;
    // These figures must be set before saveData, or the record would not hold them. The list of
    // friends carries its own quotes and commas, and the shop's name has a comma and double
    // quotes, which JSON has to escape.
    stats.friends = "'bob','cy-2'";
    stats.buildingNames = {{"c2", "Corner shop, \"the\" best"}};
    stats.warehouse.init({{"c2", {0, 3}}}, 4);
    stats.logMessage("Welcome, mayor", 0);
    game.recordKeeper.saveData();
    // The values fill Seeds in the order of its members: record, town, coast, odd. The corners of
    // the first two cut-outs lie 19 tiles apart on each axis and those of the last 20, so the odd
    // one is a tile wider and higher.
    return {game.recordKeeper.savedGameStats(), writeTiles(game.city, {{91, 91}, {110, 110}}),
            writeTiles(game.city, {{1, 1}, {20, 20}}), writeTiles(game.city, {{100, 80}, {120, 100}})};
}

/// The seeds of one target, and beside them the list of their paths that libFuzzer's `-seed_inputs=@` reads.
class Folder {
public:
    // The list stands beside the folder, not in it, so that it is never taken for an input:
    // "pictures" gives root/pictures and root/pictures.list.
    Folder(const fs::path& root, std::string_view name)
        : path(root / name), list(root / fmt::format("{}.list", name)) {
        // Makes the root as well when it is missing, so this has to come before the list is opened
        // there.
        fs::create_directories(path);
        // Opening without the append mode empties a list left by an earlier run, to which put
        // would otherwise go on adding. Seeds already in the folder stay there, but are no longer
        // listed.
        std::ofstream{list};
    }

    // A name must be used once per folder: a second put would overwrite the file, yet list its
    // path twice.
    void put(std::string_view name, std::string_view contents) const {
        std::ofstream(path / name, std::ios::binary) << contents;
        // The comma goes before each path but the first, so two seeds give "a,b" with no comma or
        // line break at the end. The stream closes with the statement, so the next call sees the
        // new size.
        std::ofstream(list, std::ios::app) << (fs::file_size(list) > 0 ? "," : "") << (path / name).string();
    }

private:
    fs::path path;
    fs::path list;
};

// The form must come already percent-encoded, since it is copied as it stands: into the body for
// POST, behind a question mark for any other method.
std::string request(std::string_view method, std::string_view target, std::string_view device,
                    const std::string& form = {}) {
    const bool isPost = method == "POST";
    // With GET and "did=bob" the first line ends in "getrating.php?did=bob HTTP/1.1"; with POST,
    // or without a form, no question mark is written. The port is the one that server_requests.cpp
    // gives its server.
    std::string text = fmt::format("{} {}{}{} HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n", method, target,
                                   !isPost && !form.empty() ? "?" : "", isPost ? "" : form);
    // An empty device leaves out both headers, as for gettime and the list of games.
    if (!device.empty())
        text += fmt::format("device: {}\r\nhash: {}\r\n", device, md5Hex(device));
    // The length has to be exact, because requests are also strung together on one connection: it
    // tells where the body ends and the next request begins.
    if (isPost)
        text += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n",
                            form.size());
    return text + "\r\n" + (isPost ? form : "");
}

std::string endpoint(std::string_view method, std::string_view file, std::string_view device,
                     const std::string& form = {}) {
    return request(method, fmt::format("/plotmere/php/{}", file), device, form);
}

void writeRequests(const Folder& folder, const Seeds& seeds) {
    // The name holds a space, an ampersand and a percent sign, which all need escaping in a form.
    GameStats summary;
    summary.cityName = "Ann & Co 100%";
    summary.level = 12;
    summary.residential = 50;
    const std::string upload =
        endpoint("POST", "set.php", "ann",
                 uploadForm(summary, "ann", "none").body(seeds.record, encodeMap(seeds.coast)));
    // The names only label the files. In "session" the order matters: both cities are uploaded
    // before one likes or rates the other, and the lists are read last.
    const std::pair<const char*, std::string> requests[] = {
        {"gettime", endpoint("GET", "gettime.php", "")},
        {"get", endpoint("GET", "get.php", "ann")},
        {"getmyrank", endpoint("GET", "getmyrank.php", "ann")},
        {"getrating", endpoint("GET", "getrating.php", "ann", "did=bob")},
        {"setemail", endpoint("POST", "setemail.php", "ann", "email=ann%40example.org&id=ann")},
        {"getemail", endpoint("GET", "getemail.php", "ann", "email=ann%40example.org")},
        {"linkgames", endpoint("GET", "linkgames.php", "ann", "linkdid=bob")},
        {"sendcode", endpoint("POST", "sendcode.php", "ann", "email=ann%40example.org&code=123456")},
        {"getvisitlike", endpoint("GET", "getvisitlike.php", "ann", "action=likes")},
        {"haslikedcity", endpoint("GET", "haslikedcity.php", "ann", "did=bob")},
        {"getfriends", endpoint("POST", "getfriends.php", "ann", "&t=1767000000&ids='bob','cy-2'")},
        {"searchleaderboard", endpoint("GET", "searchleaderboard.php", "ann", "name=Ann%20%26")},
        {"getsystemnotifications", endpoint("GET", "getsystemnotifications.php", "ann", "lan=en")},
        {"getbuildinghistory", endpoint("GET", "getbuildinghistory.php", "ann")},
        {"logbuilding",
         endpoint("GET", "logbuilding.php", "ann", "did=ann&building=-c2&money=-50&gold=0.5&diamonds=1")},
        {"logevent", endpoint("POST", "logevent.php", "ann", "device=Linux%20PC&event=New%20install")},
        {"logerror", endpoint("POST", "logerror.php", "ann", "errortext=oops&ver=203")},
        {"setscore", endpoint("GET", "setscore.php", "ann", "score=12")},
        {"games", request("GET", "/games/games.json", "")},
        {"set", upload},
        // A short session: two cities meet, and the lists and the first city's save are read back.
        {"session", upload +
                        endpoint("POST", "set.php", "bob",
                                 "did=bob&name=Bob&email=&ver=203&lev=3&xp=40&res=9"
                                 "&com=1&ind=2&hap=80&net=100&eco=5") +
                        endpoint("GET", "logvisitlike.php", "ann", "action=like&did=bob") +
                        endpoint("GET", "lograting.php", "bob", "rating=4&did=ann") +
                        endpoint("GET", "getleaderboard.php", "bob", "sort=rating") +
                        endpoint("GET", "getmap.php", "ann")},
    };
    for (const auto& [name, text] : requests)
        folder.put(name, text);
}

void writeReplies(const Folder& folder, const Seeds& seeds) {
    // The target answers every request with the same input, so each reply also reaches the readers
    // of all the others. Some numbers are written as strings and some fields left out, to start
    // the fuzzer on those forms too.
    const std::pair<const char*, std::string> replies[] = {
        {"time", "1767000000"},
        {"record", seeds.record},
        {"map", encodeMap(seeds.coast)},
        {"nothing", "null"},
        {"cities",
         R"([{"deviceid":"ann","name":"Annville","level":12,"value":340,"residential":340,"likes":3,)"
         R"("views":10,"version":2.03,"cityrating":4.5,"action":1},{"deviceid":"b o b","name":17}])"},
        {"ratings", R"([{"rating":5,"number":3},{"rating":"2","number":4},{"rating":1,"number":9}])"},
        {"rank", R"([{"views":10,"likes":"3"}])"},
        {"notices",
         R"([{"id":7,"header":"Gift","text":"A shop","url":"","imageurl":"","notificationdate":)"
         R"("2026-12-01","expirydate":20270101,"money":100,"gold":1,"diamonds":0,"building":"c2"}])"},
        {"history",
         R"([{"building":"-c2","money":-50,"gold":0,"diamonds":0,"lastupdated":"2026-12-01 10:00:00"},)"
         R"({"building":"forest"}])"},
        {"games",
         R"([{"name":"Another","graphic":"another","google":"g","ios":"i","amazon":"a","block":1}])"},
    };
    for (const auto& [name, text] : replies)
        folder.put(name, text);
}

/// A picture with clear, soft and opaque parts, as the game's own are, written as PNG and JPEG.
void writePictures(const Folder& folder) {
    engine::Pixels pixels(23, 11);
    // The loops leave two columns at either side untouched. Of the columns 2 to 20 that they fill,
    // column 2 has half alpha and the rest are opaque.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 2; x < pixels.width - 2; ++x)
            pixels.at(x, y) = engine::premultiplied(
                {static_cast<float>(x) / 23, static_cast<float>(y) / 11, 0.5f, x == 2 ? 0.5f : 1.0f});
    folder.put("soft.png", engine::encodePng(pixels));
    // Six pixels, all with alpha 255, beside the picture above with its mixed alpha.
    folder.put("opaque.png", engine::encodePng(engine::Pixels(3, 2, {10, 200, 30, 255})));
    // JPEG has no alpha channel, so this seed carries colour alone.
    folder.put("photo.jpg", engine::encodeJpeg(pixels));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz-seeds FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Played once, before the first folder is made, and shared by all the writers.
    const Seeds seeds = saveSampleCity();

    const Folder records(root, "saved-record");
    // Plain JSON is enough here: the target encrypts and encodes any input that begins with a
    // brace or a bracket, so changed inputs still get past the outer layers.
    records.put("town", seeds.record);
    records.put("empty", "{}");
    // The older forms of the warehouse and the history, and lists of ids with a stray entry.
    records.put(
        "older",
        R"({"warehouse":[{"building":"c2","upgrade":3},{"building":"c2","upgrade":1}],)"
        R"("warehouseCapacity":3,"lastThirtyDays":{"residential":[5,6],"commercial":[1]},)"
        R"("friends":"'bob',cy,'d d'","notificationsCollected":"'7','0','x'","level":"9","firstLoad":0})");

    // Both targets start from the same three maps, each with a folder and a list of its own.
    for (const std::string_view target : {"saved-map", "map-statistics"}) {
        const Folder maps(root, target);
        maps.put("town", encodeMap(seeds.town));
        maps.put("coast", encodeMap(seeds.coast));
        maps.put("odd", encodeMap(seeds.odd));
    }

    writeReplies(Folder(root, "server-replies"), seeds);
    writePictures(Folder(root, "pictures"));
    writeRequests(Folder(root, "server-requests"), seeds);
}

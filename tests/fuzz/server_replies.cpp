// Every request of the data server's client, each answered with the input, and the answers taken as the
// game takes them: the time, the record taken over at start-up, the map, the lists and the figures.

#include "fuzz/shipped_catalogue.hpp"
#include "fuzz/temporary_files.hpp"
#include "support/headless_state.hpp"

namespace {

using namespace plotmere;

template <typename Value>
DataServer::Answer<Value> ignored() {
    return [](const std::optional<Value>&) {};
}

void askEverything(DataServer& server, engine::Scope& scope) {
    server.downloadMap(scope, "ann", [](const std::optional<SavedMap>&, bool) {});
    server.getLastDevice(scope, [](const LastDevice&) {});
    server.upload(scope, "{}", {}, {});
    server.emailSync(scope, "ann@example.org", [](bool) {});
    server.checkForExistingGameEmail(scope, "ann@example.org", ignored<std::vector<CityRow>>());
    server.getRatings(scope, "ann", [](const std::optional<Ratings>& ratings) {
        if (ratings)
            meanRating(*ratings);
    });
    server.hasLikedCity(scope, "ann", ignored<bool>());
    server.getMyRank(scope, ignored<ViewsAndLikes>());
    server.getMyRating(scope);
    server.getVisitsAndLikes(scope, VisitKind::likes, ignored<std::vector<CityRow>>());
    server.getLeaderboard(scope, SortKey::pm, ignored<std::vector<CityRow>>());
    server.getFriends(scope, ignored<std::vector<CityRow>>());
    server.searchLeaderboard(scope, "ann", ignored<std::vector<CityRow>>());
    server.getSystemNotifications(scope, ignored<std::vector<SystemNotification>>());
    server.getBuildingHistory(scope, ignored<std::vector<BuildingHistoryEntry>>());
    server.getGames(scope, ignored<std::vector<GameListing>>());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::StateSurroundings base;
    support::StateLayer game(base, base.http, fuzz::shippedCatalogue());
    base.settings.dataServerBaseUrl = "http://127.0.0.1/plotmere/php/";
    base.settings.gamesListUrl = "http://127.0.0.1/games/games.json";
    base.connection.test();
    base.http.respond =
        [reply = std::string(reinterpret_cast<const char*>(data), size)](const engine::HttpRequest&) {
            return engine::HttpResponse{.status = 200, .body = reply};
        };

    game.recordLoader.getTime();
    game.recordLoader.getData();
    askEverything(game.dataServer, base.scope);
    base.scheduler.step();
    // A long reply is read on a thread of its own, and answered in a later frame.
    game.replyReader.finish();
    base.scheduler.step();
    return 0;
}

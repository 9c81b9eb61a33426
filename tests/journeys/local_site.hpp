#pragma once

#include "app/city_game.hpp"
#include "drive/driver.hpp"
#include "engine/core/text.hpp"
#include "server/broken_server.hpp"
#include "server/city_store.hpp"
#include "server/local_server.hpp"
#include "server/loopback.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>

namespace journeys {

/// A data server of the test's own.
struct LocalSite {
    /// For `Journey::useSettings`.
    std::string settings() const {
        return fmt::format(R"({{"dataServerBaseUrl": "{}", "gamesListUrl": "{}"}})",
                           server->dataServerBaseUrl(), server->gamesListUrl());
    }

    std::string lastMailedCode() const {
        const std::string outbox = engine::readFile(folder.path + "/outbox.txt").value();
        return std::string(engine::split(engine::trim(outbox), "\t").back());
    }

    /// Uploads the city that the game shows, and waits until the server holds its map.
    void upload(drive::Driver& game, server::CityStore& store) const {
        const std::string& own = game.game.base.run.deviceID;
        game.city().mapSaver.saveMap({.upload = true, .force = true});
        game.waitUntil("the upload", [&] { return store.map(own).has_value(); });
    }

    /// Uploads the city that the game shows, and stores a copy of it as the big city "twin peaks" of the id
    /// "twin".
    void uploadWithTwin(drive::Driver& game, server::CityStore& store) const {
        upload(game, store);
        const std::string& own = game.game.base.run.deviceID;
        const std::string record = store.record(own).value();
        const std::string map = store.map(own).value();
        store.store({.id = "twin",
                     .name = "twin peaks",
                     .version = "2.03",
                     .level = 30,
                     .residential = 9e6,
                     .save = {{record, map}}});
    }

    /// Takes the server down, until `restart`.
    void takeDown() {
        server.reset();
        closed.emplace(port);
    }

    /// Brings the server back at the address that it had.
    void restart() {
        closed.reset();
        server.emplace(folder.path + "/server.db", port);
    }

    support::TemporaryFolder folder;
    std::optional<server::LocalServer> server{std::in_place, folder.path + "/server.db", 0};
    const int port = server->port();
    /// While the server is down.
    std::optional<loopback::ClosedPort> closed;
};

/// A site behind a server that lets a share of the requests down, chosen at random.
struct FlakySite : LocalSite {
    explicit FlakySite(std::uint64_t seed) : broken(port, seed) {}

    std::string settings() const { return broken.inFront(LocalSite::settings()); }

    loopback::BrokenServer broken;
};

} // namespace journeys

#pragma once

#include "engine/core/curl_http_client.hpp"
#include "server/local_server.hpp"
#include "support/headless_state.hpp"

namespace loopback {

/// A real server with an empty database.
struct Server {
    support::TemporaryFolder folder;
    std::optional<server::LocalServer> running{std::in_place, folder.path + "/plotmere.db", 0};
};

/// Real requests on a virtual clock: each is answered in the next frame, in the order sent.
class Web final : public engine::HttpClient {
public:
    explicit Web(engine::Scheduler& scheduler) : curl(scheduler) {}

    engine::Task send(engine::Scope& scope, engine::HttpRequest request, Callback callback) override {
        if (tamper)
            tamper(request);
        const engine::Task task = curl.send(scope, std::move(request), std::move(callback));
        curl.finishTransfers(30s);
        return task;
    }

    std::function<void(engine::HttpRequest&)> tamper;

private:
    engine::CurlHttpClient curl;
};

/// A device that is online with a server, and keeps its files from one run of the game to the next.
struct Device : support::Headless {
    Device(const Server& server, const std::string& id) {
        device.description.id = run.deviceID = id;
        settings.dataServerBaseUrl = server.running->dataServerBaseUrl();
        settings.gamesListUrl = server.running->gamesListUrl();
        connection.test();
    }

    Web web{scheduler};
    plotmere::Catalogue catalogue;
};

} // namespace loopback

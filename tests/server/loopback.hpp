#pragma once

#include "engine/core/curl_http_client.hpp"
#include "server/local_server.hpp"
#include "support/headless_state.hpp"

#include <fmt/core.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace loopback {

/// Keeps a loopback port without listening on it, so that a request there is refused, as by a server that is
/// down, and no other server on the machine can come up at that address meanwhile.
class ClosedPort {
public:
    explicit ClosedPort(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // As the server has it, so that the connections that linger after it cannot keep the port from this.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), fmt::format("cannot keep port {}", port));
    }
    ~ClosedPort() { close(socket); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

private:
    const int socket;
};

/// A real server with an empty database.
struct Server {
    /// Takes the server down for good.
    void takeDown() {
        const int port = running->port();
        running.reset();
        closed.emplace(port);
    }

    support::TemporaryFolder folder;
    std::optional<server::LocalServer> running{std::in_place, folder.path + "/plotmere.db", 0};
    std::optional<ClosedPort> closed;
};

/// Real requests on a virtual clock: each is answered in the next frame, in the order sent.
class Web final : public engine::HttpClient {
public:
    explicit Web(engine::Scheduler& scheduler) : curl(scheduler) {}

    engine::Task send(engine::Scope& scope, engine::HttpRequest request, Callback callback) override {
        if (tamper)
            tamper(request);
        engine::Task task = curl.send(scope, std::move(request), std::move(callback));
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

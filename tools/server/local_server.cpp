#include "server/local_server.hpp"

#include "server/routes.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";

} // namespace

class LocalServer::Implementation {
public:
    Implementation(const std::string& databaseFile, int wantedPort)
        : site{CityStore(databaseFile), SiteFiles(std::filesystem::path(databaseFile).parent_path())} {
        configure();
        routeSite(http, site, siteMutex);
        port = wantedPort == 0                           ? http.bind_to_any_port(loopback)
               : http.bind_to_port(loopback, wantedPort) ? wantedPort
                                                         : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
        listener = std::jthread([this] { http.listen_after_bind(); });
        // A stop that came before the listener ran would be lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~Implementation() { http.stop(); }

    std::string url(std::string_view path) const {
        return fmt::format("http://{}:{}{}", loopback, port, path);
    }

    int boundPort() const { return port; }

private:
    void configure() {
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(1); // An idle connection would hold up the shutdown.
    }

    Site site;
    std::mutex siteMutex; ///< Requests arrive on a pool of threads, and share one database connection.
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};

LocalServer::LocalServer(const std::string& databaseFile, int port)
    : implementation(std::make_unique<Implementation>(databaseFile, port)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return implementation->boundPort();
}

std::string LocalServer::dataServerBaseUrl() const {
    return implementation->url(endpointFolder);
}

std::string LocalServer::gamesListUrl() const {
    return implementation->url("/games/games.json");
}

} // namespace server

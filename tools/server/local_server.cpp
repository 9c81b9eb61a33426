#include "server/local_server.hpp"

#include "server/routes.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";

/// A socket that listens on the loopback address, closed unless it is handed on.
class Listener {
public:
    explicit Listener(int wantedPort) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A port whose last connections linger may be taken again; SO_REUSEPORT stays off, so that a second
        // server on the same port fails rather than sharing it unnoticed.
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(wantedPort))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket, SOMAXCONN) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            const int fault = errno;
            if (socket >= 0)
                ::close(socket);
            throw std::runtime_error(
                fmt::format("cannot listen on port {}: {}", wantedPort, std::strerror(fault)));
        }
        port = ntohs(address.sin_port);
    }
    ~Listener() {
        if (socket >= 0)
            ::close(socket);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int handOver() { return std::exchange(socket, -1); }

    int port = 0;

private:
    int socket;
};

} // namespace

class LocalServer::Implementation {
public:
    // The port is taken first: a server that cannot listen opens no database, and so makes none.
    Implementation(const std::string& databaseFile, int wantedPort)
        : listener(wantedPort),
          site{CityStore(databaseFile), SiteFiles(std::filesystem::path(databaseFile).parent_path())},
          routes(site, listener.port, listener.handOver()) {}

    std::string url(std::string_view path) const {
        return fmt::format("http://{}:{}{}", loopback, listener.port, path);
    }

    int boundPort() const { return listener.port; }

private:
    Listener listener;
    Site site;
    Routes routes;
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

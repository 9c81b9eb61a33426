#pragma once

#include <memory>
#include <string>

namespace server {

/// The data server, answering on the loopback address from its construction to its destruction.
class LocalServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port or the database cannot be had.
    LocalServer(const std::string& databaseFile, int port);
    ~LocalServer();

    int port() const;
    /// The values for the game's settings of the same names.
    std::string dataServerBaseUrl() const;
    std::string gamesListUrl() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace server

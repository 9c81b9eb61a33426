#pragma once

#include "server/endpoints.hpp"

#include <memory>

struct MHD_Daemon;

namespace server {

/// Where the endpoints lie, below the server's address.
constexpr std::string_view endpointFolder = "/plotmere/php/";

/// Answers the site's requests over HTTP: the games files and the endpoints, with the limits that every
/// request is held to. One thread serves every connection in turn, so that a client that is slow or idle
/// holds up nobody, and the site is never used by two requests at once.
class Routes {
public:
    /// Serves on `listener`, a listening socket that it takes over, from a thread of its own. With -1 it
    /// serves only the connections added to `daemon()`, whenever the caller runs it, and gives no connection
    /// a whole time of its own. `port` is the server's own, which a request must be addressed to.
    Routes(Site& site, int port, int listener);
    /// Closes every connection at once; a request being answered is finished first.
    ~Routes();

    MHD_Daemon* daemon() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace server

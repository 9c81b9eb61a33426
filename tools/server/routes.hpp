#pragma once

#include "server/endpoints.hpp"

#include <mutex>

namespace httplib {
class Server;
}

namespace server {

/// Where the endpoints lie, below the server's address.
constexpr std::string_view endpointFolder = "/plotmere/php/";

/// Answers the site's requests on `http`: the games files and the endpoints, with the limits that every
/// request is held to. Whatever thread a request arrives on, it is served under `siteMutex`.
void routeSite(httplib::Server& http, Site& site, std::mutex& siteMutex);

} // namespace server

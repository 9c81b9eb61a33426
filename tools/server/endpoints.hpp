#pragma once

#include "server/city_store.hpp"
#include "server/request.hpp"
#include "server/site_files.hpp"

#include <span>
#include <string>
#include <string_view>

namespace server {

struct Site {
    CityStore store;
    SiteFiles files;
};

enum class Method { get, post };

struct Endpoint {
    std::string_view file;
    Method method;
    /// Gives the body of the reply, or throws `BadRequest`.
    std::string (*answer)(Site&, const Request&);
};

std::span<const Endpoint> endpoints();

} // namespace server

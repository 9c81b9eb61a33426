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

/// What a request does to what the site keeps. One that changes it is answered with a short "ok".
enum class Effect { reads, changes };

struct Endpoint {
    std::string_view file;
    Method method;
    Effect effect;
    /// Gives the body of the reply, or throws `BadRequest`.
    std::string (*answer)(Site&, const Request&);
};

std::span<const Endpoint> endpoints();

} // namespace server

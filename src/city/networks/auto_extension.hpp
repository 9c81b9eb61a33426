#pragma once

#include "city/networks/edit_cache.hpp"

namespace plotmere {

/// Completes a road, path, monorail or railway when its tool is confirmed: gives every bridge end, tunnel
/// mouth and overpass ramp an approach piece where the land is free, then redraws around every tile in the
/// cache.
void checkNetwork(City& city, EditCache& cache, NetworkKind kind);

inline void checkRoads(City& city, EditCache& cache) {
    checkNetwork(city, cache, NetworkKind::road);
}

} // namespace plotmere

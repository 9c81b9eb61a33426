#pragma once

#include "engine/core/colour.hpp"
#include "frame/core/map_constants.hpp"

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

namespace plotmere {

class City;

/// In the order of the menu.
enum class TransportLayer { roads, overpass, paths, monorail, railway, subway, tunnels, runways };

struct LayerLook {
    /// A translation key.
    std::string_view name;
    engine::Colour colour;
};

constexpr auto layerLooks = std::to_array<LayerLook>({
    {"roads", {1, 0.15, 0.15}},
    {"overpass", {1, 0.5, 0.1}},
    {"paths", {1, 1, 0.3}},
    {"monorail", {0.4, 1, 0.4}},
    {"railway", {0.15, 1, 1}},
    {"subway", {0.7, 0.5, 0.9}},
    {"tunnels", {0.2, 0.2, 1}},
    {"runways", {1, 1, 1}},
});

constexpr std::size_t indexOf(TransportLayer layer) {
    return static_cast<std::size_t>(layer);
}

using LayerSwitches = std::bitset<layerLooks.size()>;

/// What one layer shows on one tile.
struct TransportMark {
    TransportLayer layer;
    TilePos tile;
    /// Of the sheet of ways; 0 for the layers that fill the whole tile.
    int frame = 0;
    /// At a tunnel's mouth, so that the tunnel shows through.
    bool isFaint = false;

    bool operator==(const TransportMark&) const = default;
};

/// The marks of the layers that are switched on, bottom first.
std::vector<TransportMark> transportMarks(const City& city, LayerSwitches switches);

} // namespace plotmere

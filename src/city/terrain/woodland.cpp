/*
 * Decides by height above the water where forest trees grow and of which kind, and by shore frame
 * which tree stands on a water tile.
 */
#include "city/terrain/woodland.hpp"

#include "engine/core/random.hpp"

namespace plotmere {
namespace {

struct Band {
    double aboveWater;
    int firstTree;
    int lastTree;
};

// Highest band first, as the search takes the first that fits: at level 0.4, a height of 0.45 gets
// one of t109 to t112.
constexpr auto bands =
    std::to_array<Band>({{0.03, 109, 112}, {0.02, 113, 118}, {0.01, 119, 124}, {0, 126, 129}});

} // namespace

bool chanceComesUp(engine::Random& random, double chance) {
    return random.between(0, 100) / 100.0 < chance;
}

bool isForestHeight(double noise, double waterLevel) {
    return noise > waterLevel && noise <= waterLevel + 0.06;
}

void plantForestTree(City& city, TilePos at, double waterLevel, engine::Random& random) {
    Tile& tile = city.buildings[at];
    const auto band = std::ranges::find_if(
        bands, [&](const Band& each) { return tile.noise >= waterLevel + each.aboveWater; });
    if (band != bands.end())
        tile.building =
            city.catalogue.getBuilding("t" + std::to_string(random.between(band->firstTree, band->lastTree)));
}

std::string_view shoreTreeFor(std::uint8_t shoreFrame) {
    // Frames of two adjoining land sides with water at the corner opposite.
    switch (shoreFrame) {
    case 7: return "t105";
    case 8: return "t108";
    case 9: return "t107";
    case 10: return "t106";
    default: return {};
    }
}

} // namespace plotmere

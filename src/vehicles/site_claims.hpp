#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Lets a building send vehicles out from one tile only, however many pass it.
class SiteClaims {
public:
    explicit SiteClaims(const City& city) : city(city) {}

    /// The id of the first unclaimed building beside the tile that `isWanted`, or none. Its footprint and the
    /// ring around it are claimed from now on.
    template <class Test>
    std::string_view claimBeside(TilePos tile, Test isWanted) {
        using enum Direction;
        for (Direction side : {east, west, south, north}) {
            const TileStats& site = city.tileStats[step(tile, side)];
            if (!site.isBuilding() || claimed[step(tile, side)] || !isWanted(site.buildingId()))
                continue;
            for (TilePos at : footprint(site.base, site.building->size).grown(1).clipped())
                claimed[at] = 1;
            return site.buildingId();
        }
        return {};
    }

private:
    const City& city;
    Grid<std::uint8_t> claimed;
};

/// Whether both neighbours along y, or both along x, pass the test. The tile is on the map.
template <class Test>
bool liesBetween(TilePos tile, Test holds) {
    return (holds(tile.moved(0, -1)) && holds(tile.moved(0, 1))) ||
           (holds(tile.moved(-1, 0)) && holds(tile.moved(1, 0)));
}

} // namespace plotmere

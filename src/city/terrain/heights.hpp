#pragma once

#include "city/grid/grid.hpp"
#include "engine/core/noise.hpp"

// Terrain heights, in any grid whose cells have `noise`.
namespace plotmere {

/// The lie of the land before anything shapes it: lakes and hills some tens of tiles across.
class Relief {
public:
    explicit Relief(engine::Random& random) : source(random) {}

    /// From 0 to 1, in steps of 0.001.
    double heightAt(TilePos tile) const;

private:
    engine::PerlinNoise source;
};

/// A height in whole hundredths, rounded down. A height that was read as hundredths comes back unchanged.
int heightInHundredths(double noise);

inline double cutToHundredths(double noise) {
    return heightInHundredths(noise) / 100.0;
}

/// The height of a map tile, blended with those of its eight neighbours.
template <class Cell>
double smoothNoise(const Grid<Cell>& grid, TilePos tile) {
    const auto at = [&](int dx, int dy) { return grid[tile.moved(dx, dy)].noise; };
    return (at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1)) / 16 +
           (at(-1, 0) + at(1, 0) + at(0, -1) + at(0, 1)) / 8 + at(0, 0) / 4;
}

} // namespace plotmere

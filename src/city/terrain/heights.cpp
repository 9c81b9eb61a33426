#include "city/terrain/heights.hpp"

#include "frame/core/numbers.hpp"

namespace plotmere {

double Relief::heightAt(TilePos tile) const {
    // Weighted so that about a sixth of the land lies under the usual water level.
    constexpr struct {
        double tiles; // across one feature
        double weight;
    } octaves[] = {{41, 0.42}, {17, 0.19}, {7, 0.07}};

    double sum = 0;
    for (const auto& octave : octaves)
        sum += octave.weight * source.getNoise(tile.x / octave.tiles, tile.y / octave.tiles);
    return roundHalfUp((sum + 1) / 2 * 1000) / 1000;
}

int heightInHundredths(double noise) {
    // In binary 0.29 times 100 falls just short of 29.
    constexpr double slack = 1e-9;
    return floorToInt(noise * 100 + slack);
}

} // namespace plotmere

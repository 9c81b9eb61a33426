#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random;

/// Two-dimensional gradient noise with features about one unit across.
class PerlinNoise {
public:
    explicit PerlinNoise(Random& random) { reseedPerlinNoise(random); }

    void reseedPerlinNoise(Random& random);
    /// From -1 to 1.
    double getNoise(double x, double y) const;

private:
    double slope(int cellX, int cellY, double dx, double dy) const;

    std::array<std::uint8_t, 256> shuffled{};
    /// Gradient noise is 0 on its lattice; a random shift keeps whole coordinates off it.
    double shiftX = 0;
    double shiftY = 0;
};

} // namespace engine

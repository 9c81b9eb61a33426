/*
 * Shuffles a table of 256 values, picks from it a gradient for each lattice corner, and blends the
 * slopes of the four corners round a point. The table and the shifts change only on a reseed, so
 * until then a point keeps its value. The pattern repeats every 256 units along each axis.
 */
#include "engine/core/noise.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

double fade(double t) {
    // Level at 0 and at 1, so that no crease shows where cells meet.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

void PerlinNoise::reseedPerlinNoise(Random& random) {
    std::iota(shuffled.begin(), shuffled.end(), 0);
    for (int last = 255; last > 0; --last)
        std::swap(shuffled[last], shuffled[random.between(0, last)]);
    shiftX = random.fraction();
    shiftY = random.fraction();
}

double PerlinNoise::getNoise(double x, double y) const {
    const double left = std::floor(x + shiftX);
    const double top = std::floor(y + shiftY);
    const double dx = x + shiftX - left;
    const double dy = y + shiftY - top;
    // The remainder fits an int but may be negative; the mask in `slope` wraps it, so that -3
    // becomes 253.
    const int cellX = static_cast<int>(std::fmod(left, 256));
    const int cellY = static_cast<int>(std::fmod(top, 256));

    const auto across = [&](int row) {
        return std::lerp(slope(cellX, cellY + row, dx, dy - row),
                         slope(cellX + 1, cellY + row, dx - 1, dy - row), fade(dx));
    };
    return std::clamp(std::lerp(across(0), across(1), fade(dy)), -1.0, 1.0);
}

double PerlinNoise::slope(int cellX, int cellY, double dx, double dy) const {
    // The square root of 2, which makes the axis gradients as long as the diagonal ones.
    constexpr double axis = 1.4142135623730951;
    constexpr double gradients[8][2] = {{1, 1},    {-1, 1},    {1, -1},   {-1, -1},
                                        {axis, 0}, {-axis, 0}, {0, axis}, {0, -axis}};
    const auto& gradient = gradients[shuffled[(shuffled[cellX & 255] + cellY) & 255] & 7];
    return gradient[0] * dx + gradient[1] * dy;
}

} // namespace engine

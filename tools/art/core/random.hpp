#pragma once

#include "art/core/maths.hpp"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace art {

constexpr std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return bits ^ bits >> 16;
}

/// A fixed number in [0, 1) for each point of the whole-number lattice.
constexpr float latticeValue(int x, int y, int z = 0) {
    const std::uint32_t bits = std::uint32_t(x) * 0x8da6b343U + std::uint32_t(y) * 0xd8163841U +
                               std::uint32_t(z) * 0xcb1ab31fU + 0x9e3779b9U;
    return float(scramble(bits) >> 8) / float(1 << 24);
}

/// Smooth noise in [0, 1) with features one unit across.
float noise(glm::vec3 point);

/// Smooth noise in [0, 1) that repeats every unit and has `cells` features to the unit.
float tilingNoise(glm::vec2 point, glm::ivec2 cells, int seed);

/// Gives the same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::string_view seed = {}) {
        for (const char letter : seed)
            state = scramble(state + std::uint8_t(letter));
    }

    double between(double low, double high) { return low + (high - low) * (next() / 4294967296.0); }
    double spread(double reach) { return between(-reach, reach); }
    int whole(int low, int high) { return low + int(next() % std::uint32_t(high - low + 1)); }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[whole(0, int(choices.size()) - 1)];
    }

    /// Evenly spread over the unit sphere.
    Vec3 direction() {
        const double z = spread(1);
        return {polar(std::sqrt(1 - z * z), between(0, 360)), z};
    }

private:
    std::uint32_t next() { return scramble(state += 0x9e3779b9U); }

    std::uint32_t state = 1;
};

} // namespace art

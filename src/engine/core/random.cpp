/*
 * Each result takes one draw from a single 64-bit counter, moved on by a fixed step and scrambled.
 */
#include "engine/core/random.hpp"

namespace engine {

int Random::between(int low, int high) {
    // An empty range draws nothing, so the sequence stays where it was.
    if (high <= low)
        return low;
    // Counted in 64 bits, as the full range of `int` holds 2^32 numbers.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

double Random::fraction() {
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

// SplitMix64.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace engine

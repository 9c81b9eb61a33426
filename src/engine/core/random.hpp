#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// The source of chance for play. One seed gives one sequence on every platform, which the standard
/// distributions do not promise. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    double fraction();
    double uniform(double low, double high) { return low + (high - low) * fraction(); }
    /// 64 random bits; also the seed for a source of its own.
    std::uint64_t bits();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t state;
};

} // namespace engine

#pragma once

#include <cmath>
#include <optional>

namespace plotmere {

/// The lower bound is tested first, so crossed bounds are harmless. A NaN passes through.
constexpr double mclamp(double value, std::optional<double> lower, std::optional<double> upper = {}) {
    if (lower && value <= *lower)
        return *lower;
    if (upper && value >= *upper)
        return *upper;
    return value;
}

inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// Rounds down to an int for any input: a NaN gives 0, and huge values saturate.
inline int floorToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(mclamp(std::floor(value), -2147483648.0, 2147483647.0));
}

/// The quotient, or `otherwise` when the divisor is 0.
constexpr double divideOr(double dividend, double divisor, double otherwise = 0) {
    return divisor == 0 ? otherwise : dividend / divisor;
}

} // namespace plotmere

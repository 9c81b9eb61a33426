#pragma once

#include <algorithm>
#include <array>

namespace plotmere {

/// The fills of the residential, commercial and industrial bars, from 0.01 to 1: what a 3 : 2 : 1 split of
/// twice the city asks for beyond what exists, each weighted by its share.
constexpr std::array<double, 3> demandFills(double residential, double commercial, double industrial) {
    const double total = residential + commercial + industrial;
    std::array fills{total - residential, (2 * total * 2 / 6 - commercial) / (2.0 / 3),
                     (2 * total / 6 - industrial) / (1.0 / 3)};
    const double most = std::max({fills[0], fills[1], fills[2]});
    for (double& fill : fills)
        fill = most == 0 ? 1 : fill <= 0 ? 0.01 : fill / most;
    return fills;
}

} // namespace plotmere

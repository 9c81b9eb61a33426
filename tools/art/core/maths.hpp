#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;

constexpr double pi = std::numbers::pi;

/// The point `radius` away from the origin; 0 degrees is east (+x) and 90 is south (+y).
inline Vec2 polar(double radius, double degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

/// 0 up to `from`, 1 from `to` on, eased in between. `from` may be the greater of the two.
inline float ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

} // namespace art

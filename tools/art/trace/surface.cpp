/*
 * Turns a material into colours that vary over a face. The constructor converts the colours to
 * linear light once; `albedo` then scales the point by the pattern's size, lets the pattern choose
 * a blend, and mixes the two colours by it. Patterns with joints or rows first flatten the point
 * onto its face, while those made of noise use it in space and so run on around corners.
 */
#include "art/trace/surface.hpp"

#include "art/core/random.hpp"

namespace art {
namespace {

using glm::vec2;
using glm::vec3;

/// How far a point has gone from the first colour to the second, and a brightness on top of that.
struct Blend {
    float share = 0;
    float brightness = 1;
};

/// Coordinates within a face: along its level direction, then up its slope.
vec2 onFace(vec3 point, vec3 normal) {
    // On a nearly flat face the level direction is undefined and the division below would blow up,
    // so x and y serve as they are.
    if (std::abs(normal.z) > 0.995F)
        return point;
    const vec3 level = glm::normalize(vec3(normal.y, -normal.x, 0));
    // Height becomes length along the slope: at 45 degrees the root is 0.707, so a rise of 1
    // counts as 1.41.
    return {glm::dot(point, level), point.z / std::sqrt(1 - normal.z * normal.z)};
}

float cellValue(vec2 p) {
    return latticeValue(int(std::floor(p.x)), int(std::floor(p.y)));
}

Blend blocks(vec2 p, vec2 joint, float variation) {
    const vec2 within = glm::fract(p);
    if (within.x < joint.x || within.y < joint.y)
        return {1};
    return {0, 1 + variation * (cellValue(p) - 0.5F)};
}

vec2 staggered(vec2 p, float length) {
    // Each row shifts by half a length. With length 2, x = 3 gives 1.5 in row 0 and 2 in row 1.
    return {p.x / length + 0.5F * std::floor(p.y), p.y};
}

Blend alternate(float position) {
    // The small offset keeps faces that lie right on a boundary from flickering between stripes:
    // 1.9999 counts as 2. `floor` and `& 1` carry the alternation on below zero, where -1 is odd.
    return {float(int(std::floor(position + 1e-3F)) & 1)};
}

/// `p` is measured in the pattern's own size.
Blend blendAt(Pattern pattern, vec3 p, vec3 normal) {
    switch (pattern) {
    case Pattern::Plain: return {};
    case Pattern::Mottled: return {0.65F * noise(p * vec3(1, 1, 0.4F)) + 0.35F * noise(p * 3.7F)};
    case Pattern::Speckled: return {noise(p), 0.93F + 0.14F * noise(p * 0.09F)};
    case Pattern::Grass:
        return {ramp(0.2F, 0.9F, 0.6F * noise(p) + 0.4F * noise(p * 3.1F)), 0.86F + 0.28F * noise(p * 11.0F)};
    case Pattern::Leaves: return {ramp(0.25F, 0.8F, noise(p))};
    case Pattern::Rock:
        return {0.55F * noise(p * vec3(0.6F, 0.6F, 2.4F)) + 0.45F * noise(p * 3.3F),
                0.9F + 0.3F * noise(p * 8.0F)};
    case Pattern::Courses: return blocks(staggered(onFace(p, normal), 2), {0.08F, 0.18F}, 0.36F);
    case Pattern::Slabs: return blocks(onFace(p, normal), vec2(0.09F), 0.12F);
    // A joint width of 0 along x draws no line where boards meet end to end; only their brightness
    // tells them apart.
    case Pattern::Boards: return blocks(staggered(onFace(p, normal), 9), {0, 0.24F}, 0.2F);
    case Pattern::Ribs:
        return {ramp(0.15F, 0.35F, std::abs(glm::fract(onFace(p, normal).x) - 0.5F)),
                1 + 0.12F * noise(p * 0.3F)};
    case Pattern::Shingles: {
        const vec2 q = staggered(onFace(p, normal), 0.9F);
        // The second colour grows towards the top of each course and drops back at the next, which
        // draws the edge.
        return {ramp(0.55F, 1, glm::fract(q.y)), 0.86F + 0.24F * cellValue(q) + 0.16F * noise(p * 0.3F)};
    }
    case Pattern::StripesX: return alternate(p.x);
    case Pattern::StripesY: return alternate(p.y);
    case Pattern::StripesZ: return alternate(p.z);
    case Pattern::Checks: {
        const vec2 q = glm::floor(onFace(p, normal));
        return alternate(q.x + q.y);
    }
    case Pattern::Glass: {
        // Slanting streaks of mirrored sky, which grow paler with height.
        const float streak = noise({(p.x - p.y) * 0.9F + p.z * 0.7F, p.z * 0.15F, 0.5F});
        return {0.5F * ramp(0.35F, 0.95F, streak) + 0.35F * ramp(0, 16, p.z)};
    }
    case Pattern::Water: {
        const float ripple = noise({(p.x - p.y) * 0.5F, (p.x + p.y) * 1.1F, p.z});
        return {0.6F * ramp(0.6F, 0.95F, ripple), 0.88F + 0.24F * noise(p * 0.3F)};
    }
    }
    return {};
}

} // namespace

Surface::Surface(const Material& material)
    : dayGlow(linear(material.glow) * material.dayGlow),
      nightGlow(linear(material.glow) * material.nightGlow),
      gloss(material.gloss),
      floodlight(material.floodlight),
      pattern(material.pattern),
      first(linear(material.colour)),
      second(linear(material.second)),
      size(material.size) {}

Rgb Surface::albedo(vec3 point, vec3 normal) const {
    // The size divides, so it must not be 0.
    const Blend blend = blendAt(pattern, point / size, normal);
    return glm::mix(first, second, blend.share) * blend.brightness;
}

} // namespace art

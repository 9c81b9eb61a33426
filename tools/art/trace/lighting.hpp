#pragma once

#include "art/trace/scene.hpp"

// Amounts of light are scaled so that 1 shows a surface in its written colour.
namespace art {

/// One quantity under both skies. The moon stands where the sun does, so the two share every ray.
struct DayAndNight {
    Rgb day{0};
    Rgb night{0};

    DayAndNight& operator+=(const DayAndNight& other) {
        day += other.day;
        night += other.night;
        return *this;
    }
    DayAndNight operator*(Rgb factor) const { return {day * factor, night * factor}; }
    DayAndNight operator*(float factor) const { return *this * Rgb(factor); }
};

inline const glm::vec3 towardsCamera{0.61237244F, 0.61237244F, 0.5F};

// Each `dice` is a point of the unit square that picks the ray to be cast.

/// The share of the sun's light that arrives, by slant and shadow.
float sunShare(const Scene& scene, const Hit& hit, glm::vec2 dice);

/// What the sun, the moon and the mirrored sky make of a surface, given its share of the sun.
DayAndNight directLight(const Hit& hit, Rgb albedo, float sun);

/// The light that arrives from the sky and from other surfaces.
DayAndNight ambientLight(const Scene& scene, const Hit& hit, glm::vec2 dice);

/// The light that arrives from the lamps at night.
Rgb lamplight(const Scene& scene, const Hit& hit, float dice);

/// How much darker level ground is at this point than in the open, from 0 to 1.
float shadowDepth(const Scene& scene, const Hit& hit, glm::vec2 dice);

} // namespace art

#pragma once

#include "art/core/maths.hpp"

namespace art {

/// A colour as it is written: 0xRRGGBB, in sRGB.
using Hex = int;
using Rgb = glm::vec3;

/// The channels of a written colour, 0 to 1, still in sRGB.
inline Rgb channels(Hex colour) {
    return Rgb(colour >> 16 & 255, colour >> 8 & 255, colour & 255) / 255.0F;
}

/// The amount of light that a written colour stands for.
inline Rgb linear(Hex colour) {
    return glm::pow(channels(colour), Rgb(2.2F));
}

inline Hex mix(Hex from, Hex to, double share) {
    const glm::ivec3 mixed(glm::mix(channels(from), channels(to), float(share)) * 255.0F + 0.5F);
    return mixed.r << 16 | mixed.g << 8 | mixed.b;
}

inline Hex lighter(Hex colour, double share = 0.25) {
    return mix(colour, 0xffffff, share);
}

inline Hex darker(Hex colour, double share = 0.25) {
    return mix(colour, 0x000000, share);
}

} // namespace art

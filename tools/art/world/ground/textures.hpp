#pragma once

#include "art/core/colour.hpp"

#include <span>

namespace art {

enum class Grain {
    Turf,
    Flowers,
    Mown,
    Litter,
    Dunes,
    Earth,
    Cracked,
    Furrows,
    Pebbles,
    Rock,
    Tarmac,
    Slabs,
    Bricks,
    Cobbles,
    Chequer,
    Decking
};

struct GroundTexture {
    Grain grain;
    Hex colour;
    Hex accent;

    /// Laid ground meets the water with a quay, and the rest with a beach.
    bool isLaid() const { return grain >= Grain::Tarmac; }

    /// The sRGB colour at a point measured in tiles; it repeats from tile to tile.
    Rgb at(glm::vec2 point) const;
};

/// By ground type.
std::span<const GroundTexture> groundTextures();

GroundTexture moonDust();

} // namespace art

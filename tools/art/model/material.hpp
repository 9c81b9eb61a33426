#pragma once

#include "art/core/colour.hpp"

namespace art {

/// How a surface varies between a material's two colours.
enum class Pattern {
    Plain,
    Mottled,  ///< Soft stains.
    Speckled, ///< Fine grain.
    Grass,
    Leaves,
    Rock,
    Courses, ///< Staggered blocks, twice as long as high, with joints.
    Slabs,   ///< A square grid with joints.
    Boards,  ///< Level strips.
    Ribs,    ///< Strips that run up a wall or a slope.
    Shingles,
    StripesX,
    StripesY,
    StripesZ,
    Checks,
    Glass,
    Water,
};

struct Material {
    /// Matt paint, so that a bare colour serves wherever a material is asked for.
    Material(Hex paint = 0xffffff) : colour(paint), second(paint) {}
    Material(Pattern pattern, Hex colour, Hex second, double size, double gloss = 0)
        : pattern(pattern), colour(colour), second(second), size(float(size)), gloss(float(gloss)) {}

    /// The same, giving off `light` at night.
    Material lit(Hex light, double strength = 1) const {
        Material result = *this;
        result.glow = light;
        result.nightGlow = float(strength);
        return result;
    }

    /// The same, shining in its own colours at night as if under floodlights.
    Material floodlit(double strength = 0.45) const {
        Material result = *this;
        result.floodlight = float(strength);
        return result;
    }

    bool operator==(const Material&) const = default;

    Pattern pattern = Pattern::Plain;
    Hex colour;
    Hex second;
    float size = 1;  ///< Of the pattern's features, in metres.
    float gloss = 0; ///< 0 is matt, 1 is polished.
    Hex glow = 0;
    float nightGlow = 0;
    float dayGlow = 0;
    float floodlight = 0;
};

constexpr Hex warmLight = 0xffd596;
constexpr Hex coolLight = 0xd6ecff;

// Walls
inline Material plaster(Hex c = 0xf1e8d6) {
    return {Pattern::Mottled, c, darker(c, 0.07), 2.5};
}
inline Material concrete(Hex c = 0xc4c2bb) {
    return {Pattern::Mottled, c, darker(c, 0.13), 2};
}
inline Material brick(Hex c = 0xb0533c) {
    return {Pattern::Courses, c, mix(c, 0xd9cdbb, 0.4), 0.5};
}
inline Material stone(Hex c = 0xcfc5b0) {
    return {Pattern::Courses, c, darker(c, 0.22), 0.9};
}
inline Material planks(Hex c = 0xa9794b) {
    return {Pattern::Boards, c, darker(c, 0.3), 0.6};
}
inline Material corrugated(Hex c = 0x9aa6ad) {
    return {Pattern::Ribs, c, darker(c, 0.22), 0.9, 0.2};
}
inline Material panels(Hex c = 0xdfe3e6, double size = 2) {
    return {Pattern::Slabs, c, darker(c, 0.2), size, 0.15};
}
inline Material glass(Hex c = 0x4f86ad) {
    return {Pattern::Glass, c, mix(c, 0xdff2ff, 0.55), 9, 0.7};
}

// Roofs
inline Material tiles(Hex c = 0xc2553a) {
    return {Pattern::Shingles, c, darker(c, 0.32), 0.8};
}
inline Material slate(Hex c = 0x59636f) {
    return {Pattern::Shingles, c, darker(c, 0.28), 0.7, 0.15};
}
inline Material thatch(Hex c = 0xc6a55c) {
    return {Pattern::Speckled, c, darker(c, 0.3), 0.3};
}
inline Material felt(Hex c = 0x85878b) {
    return {Pattern::Mottled, c, darker(c, 0.16), 3};
}
inline Material solarCells() {
    return {Pattern::Slabs, 0x24427c, 0x93a9cc, 1.1, 0.6};
}

// Ground
inline Material grass(Hex c = 0x74ad45) {
    return {Pattern::Grass, c, mix(darker(c, 0.2), 0x2f7a3a, 0.2), 4};
}
inline Material asphalt(Hex c = 0x585b62) {
    return {Pattern::Speckled, c, darker(c, 0.12), 0.35};
}
inline Material paving(Hex c = 0xcfcac0, double size = 2) {
    return {Pattern::Slabs, c, darker(c, 0.16), size};
}
inline Material cobbles(Hex c = 0xb0a698) {
    return {Pattern::Courses, c, darker(c, 0.25), 0.8};
}
inline Material gravel(Hex c = 0xb9b0a0) {
    return {Pattern::Speckled, c, darker(c, 0.25), 0.3};
}
inline Material sand(Hex c = 0xe9d6a0) {
    return {Pattern::Grass, c, darker(c, 0.1), 3};
}
inline Material soil(Hex c = 0x8a6542) {
    return {Pattern::Grass, c, darker(c, 0.25), 2};
}
inline Material rock(Hex c = 0x9a948a) {
    return {Pattern::Rock, c, darker(c, 0.4), 3};
}
inline Material water(Hex c = 0x3fa9d6) {
    return {Pattern::Water, c, lighter(c, 0.45), 1.6, 0.5};
}
inline Material foliage(Hex c = 0x4f9638) {
    return {Pattern::Leaves, mix(c, 0xf4f08a, 0.13), darker(c, 0.28), 0.55};
}

// Finishes
inline Material glossy(Hex c) {
    return {Pattern::Plain, c, c, 1, 0.55};
}
inline Material metal(Hex c = 0xb9c0c7) {
    return {Pattern::Mottled, c, darker(c, 0.08), 2, 0.7};
}
inline Material gold() {
    return {Pattern::Plain, 0xf0bd3c, 0xf0bd3c, 1, 1};
}
/// Bands that alternate along x, y or z of the whole model, each `width` wide.
inline Material stripesX(Hex a, Hex b, double width) {
    return {Pattern::StripesX, a, b, width};
}
inline Material stripesY(Hex a, Hex b, double width) {
    return {Pattern::StripesY, a, b, width};
}
inline Material stripesZ(Hex a, Hex b, double width) {
    return {Pattern::StripesZ, a, b, width};
}
inline Material checks(Hex a, Hex b, double size) {
    return {Pattern::Checks, a, b, size};
}

/// Paint by day, a light by night.
inline Material neon(Hex c, double strength = 1.5) {
    return Material(c).lit(c, strength);
}

/// Shines by day as well: flames, lava, screens.
inline Material glowing(Hex c, double strength = 1.2) {
    Material result = Material(darker(c, 0.4)).lit(c, strength);
    result.dayGlow = float(strength * 0.75);
    return result;
}

} // namespace art

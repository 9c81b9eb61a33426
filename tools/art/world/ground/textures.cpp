/*
 * Works out the colour of the ground at a point from a grain and two colours. GroundTexture::at
 * wraps the point into one tile, blendAt turns the grain into a share of the accent and a
 * brightness, and the two colours are mixed by these. The noise, waves and cells that make up the
 * grains repeat a whole number of times per tile, and new ones must too, or seams would show
 * between tiles.
 */
#include "art/world/ground/textures.hpp"

#include "art/core/random.hpp"

#include <array>

namespace art {
namespace {

using enum Grain;
using glm::vec2;

// The row number is the ground type, so rows must keep their places. What the accent paints
// depends on the grain: the blooms of Flowers, the joints of Slabs and Bricks, the cracks of
// Cracked.
constexpr auto textures = std::to_array<GroundTexture>({
    // 0: the ground of a new map
    {Turf, 0x72ab46, 0x62a043},
    {Turf, 0x5c9c40, 0x4d8d3d},
    {Turf, 0x477f3a, 0x3a7037},
    {Turf, 0x8fba50, 0x7fb04a},
    {Turf, 0xaab65a, 0x99aa50},
    {Turf, 0xc4b767, 0xb1a85a},
    {Slabs, 0xcfcbc2, 0xb3afa6},
    {Flowers, 0x72ab46, 0xfdfbef},
    {Flowers, 0x78ae48, 0xf7d63e},
    {Flowers, 0x66a345, 0xe8504a},
    // 10
    {Dunes, 0xecd9a4, 0xdfc88e},
    {Dunes, 0xf4ebd0, 0xe6dab8},
    {Dunes, 0xe3bd78, 0xd3a862},
    {Dunes, 0xd28f5a, 0xbf7a49},
    {Dunes, 0x5f5c5e, 0x504d50},
    {Cracked, 0xcfb083, 0xa0825a},
    {Cracked, 0xb9744c, 0x8b5236},
    {Earth, 0xb08c5e, 0x9d7a50},
    {Earth, 0x8a6644, 0x77563a},
    {Earth, 0x5f4733, 0x4f3b2b},
    // 20
    {Furrows, 0x8f6a45, 0x6a4c32},
    {Furrows, 0xdcbd5e, 0xb9983f},
    {Furrows, 0x6fae45, 0x7a5c3a},
    {Furrows, 0x9a7fd0, 0x5f8a48},
    {Mown, 0x7ab84c, 0x66a542},
    {Mown, 0x559c48, 0x468a40},
    {Flowers, 0x5f9d48, 0xa98be8},
    {Flowers, 0x7db150, 0xf8b4d0},
    {Litter, 0x8f9a48, 0xd9822e},
    {Litter, 0x5c6b38, 0x86663c},
    // 30
    {Dunes, 0xf4f8fc, 0xdfe9f5},
    {Litter, 0xe9f0f6, 0x9db58c},
    {Cracked, 0xc4e2f0, 0xf0faff},
    {Rock, 0x9c9a95, 0x7e7c79},
    {Rock, 0x6b6c70, 0x535458},
    {Rock, 0xbf9a72, 0x9c7853},
    {Cracked, 0x3d3638, 0xe8601e},
    {Pebbles, 0xbab4a8, 0x8f897f},
    {Pebbles, 0xd9c9a8, 0xb19f7e},
    {Pebbles, 0x85878c, 0x5f6166},
    // 40
    {Tarmac, 0x5a5d64, 0x505359},
    {Tarmac, 0x8a8c90, 0x7d7f84},
    {Tarmac, 0xc2c0b9, 0xb4b2ab},
    {Tarmac, 0xb85a45, 0xa84f3c},
    {Slabs, 0xe9e4d8, 0xcac4b5},
    {Slabs, 0xdcc59c, 0xbba37a},
    {Slabs, 0x8e949c, 0x72777f},
    {Slabs, 0xc98663, 0xe0c5ab},
    {Bricks, 0xb5644a, 0x8d4d3a},
    {Bricks, 0xa5a39e, 0x82807c},
    // 50
    {Bricks, 0xd8b984, 0xb19463},
    {Cobbles, 0xa8a298, 0x7a756d},
    {Turf, 0x7bb04c, 0x6ba546},
    {Cobbles, 0xc0a484, 0x8f775c},
    {Cobbles, 0x777b82, 0x54575d},
    {Chequer, 0xece8df, 0x55585f},
    {Chequer, 0xe9dcc3, 0xbf6c50},
    {Chequer, 0xe8eef2, 0x5b93bf},
    {Decking, 0xc09560, 0x8c683e},
    {Decking, 0x82603f, 0x57402a},
});
static_assert(textures.size() == 60);

/// Fine enough that the repeat from tile to tile does not catch the eye.
float mottle(vec2 p) {
    return 0.25F * tilingNoise(p, {5, 5}, 1) + 0.35F * tilingNoise(p, {11, 11}, 2) +
           0.4F * tilingNoise(p, {23, 23}, 3);
}

// Cells past the edge take the value of those at the opposite edge. The second % is needed because
// the first keeps the sign: with 6 cells, -1 becomes 5.
float cellValue(vec2 cell, glm::ivec2 cells, int seed) {
    const glm::ivec2 wrapped = (glm::ivec2(glm::floor(cell)) % cells + cells) % cells;
    return latticeValue(wrapped.x, wrapped.y, seed);
}

// Distances are in cells. They start at 9, farther than any point that the search of nearestStone
// can meet.
struct Stone {
    float toCentre = 9;
    float toEdge = 9;
    float value = 0;
};

/// The cell around the nearest of a set of scattered points.
Stone nearestStone(vec2 p, int cells, float scatter) {
    const vec2 scaled = p * float(cells);
    Stone stone;
    float second = 9;
    for (int i = 0; i < 9; ++i) {
        const vec2 cell = glm::floor(scaled) + vec2(i % 3 - 1, i / 3 - 1);
        const auto value = [&](int seed) { return cellValue(cell, {cells, cells}, seed); };
        const float distance =
            glm::distance(scaled, cell + 0.5F + (vec2(value(4), value(5)) - 0.5F) * scatter);
        // This must come before the nearest is replaced, so that the old nearest can become the
        // second. Distances 0.5, 0.3 and 0.4 in turn give a second of 0.5, 0.5 and 0.4, and a
        // toEdge of 0.1.
        second = std::min(second, std::max(distance, stone.toCentre));
        if (distance < stone.toCentre)
            stone = {distance, 0, value(6)};
    }
    stone.toEdge = second - stone.toCentre;
    return stone;
}

/// How far a point has gone from the colour to the accent, and a brightness on top of that.
struct Blend {
    float share;
    float brightness = 1;
};

// Rows of rectangles, each row shifted by `stagger` of a cell against the one before. The stagger
// times the number of rows must be whole for the tile to repeat: 0.5 * 14 = 7 for Bricks and 0.4 *
// 15 = 6 for Decking.
Blend courses(vec2 p, glm::ivec2 cells, float stagger, float joint) {
    vec2 q = p * vec2(cells);
    q.x += stagger * std::floor(q.y);
    // Divided by the cells to get back to tile units, so that joints are equally wide both ways
    // even where the cells are not square.
    const vec2 toJoint = (0.5F - glm::abs(glm::fract(q) - 0.5F)) / vec2(cells);
    return {std::min(toJoint.x, toJoint.y) < joint ? 1.0F : 0, 0.955F + 0.09F * cellValue(q, cells, 7)};
}

Blend blendAt(Grain grain, vec2 p) {
    const float fine = tilingNoise(p, {47, 47}, 8) - 0.5F;
    const auto wave = [](float turns) { return 0.5F + 0.5F * std::sin(2 * float(pi) * turns); };
    switch (grain) {
    case Turf: return {ramp(0.2F, 0.8F, mottle(p)), 1 + 0.11F * fine};
    case Flowers: {
        const Stone bloom = nearestStone(p, 13, 1);
        // Cells with a value of 0.5 or less stay without a bloom, which leaves irregular gaps.
        return {bloom.value > 0.5F && bloom.toCentre < 0.2F ? 1.0F : 0,
                0.92F + 0.12F * mottle(p) + 0.1F * fine};
    }
    case Mown: return {ramp(0.35F, 0.65F, wave(p.x * 2)), 1 + 0.06F * fine};
    case Litter:
        return {ramp(0.48F, 0.7F, 0.4F * mottle(p) + 0.6F * tilingNoise(p, {29, 29}, 9)), 1 + 0.1F * fine};
    case Dunes:
        return {0.55F * wave(4 * p.x + 2 * p.y + 1.1F * tilingNoise(p, {4, 4}, 10)) + 0.4F * mottle(p),
                1 + 0.03F * fine};
    case Earth: return {ramp(0.25F, 0.75F, mottle(p)), 1 + 0.12F * fine};
    // The bounds run backwards: the share is full within 0.02 of the edge and gone at 0.11.
    case Cracked: return {ramp(0.11F, 0.02F, nearestStone(p, 6, 0.9F).toEdge), 0.94F + 0.12F * mottle(p)};
    case Furrows: return {ramp(0.3F, 0.8F, wave(p.y * 8) + 0.4F * fine), 0.95F + 0.1F * mottle(p)};
    case Pebbles: return {nearestStone(p, 26, 1).value * 0.8F, 1.1F - 0.2F * nearestStone(p, 26, 1).toCentre};
    case Rock: {
        const Stone slab = nearestStone(p, 5, 1);
        return {0.4F * slab.value + 0.6F * ramp(0.12F, 0, slab.toEdge),
                0.88F + 0.24F * mottle(p) + 0.08F * fine};
    }
    case Tarmac: return {mottle(p), 1 + 0.05F * fine};
    case Slabs: return courses(p, {6, 6}, 0, 0.008F);
    case Bricks: return courses(p, {7, 14}, 0.5F, 0.006F);
    case Cobbles: {
        const Stone sett = nearestStone(p, 14, 0.45F);
        return {ramp(0.25F, 0.05F, sett.toEdge), 0.93F + 0.16F * sett.value};
    }
    case Chequer:
        // The parity of column plus row picks the colour. The count of 6 has to be even, or two
        // equal squares would meet at the tile's edge.
        return {float(int(std::floor(p.x * 6) + std::floor(p.y * 6)) & 1), 0.98F + 0.04F * mottle(p)};
    case Decking: return courses(p, {2, 15}, 0.4F, 0.006F);
    }
    return {0};
}

} // namespace

Rgb GroundTexture::at(vec2 point) const {
    const Blend blend = blendAt(grain, glm::fract(point));
    return glm::mix(channels(colour), channels(accent), blend.share) * blend.brightness;
}

std::span<const GroundTexture> groundTextures() {
    return textures;
}

// Kept out of the table, so it has no ground type number.
GroundTexture moonDust() {
    return {Rock, 0xb4b4b8, 0x8e8e94};
}

} // namespace art

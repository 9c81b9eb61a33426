/*
 * Paints a small picture of a whole map for each of eight pairings of a height function with
 * optional rivers. landscapePictures turns a pixel into a map position with onTile, and colourAt
 * takes the height there and picks sea, sand, meadow or wood by it. The height functions add noise
 * to a plain shape, which decides roughly where land and sea lie.
 */
#include "art/core/random.hpp"
#include "art/world/ground/ground.hpp"

#include <fmt/core.h>

#include <array>

namespace art {
namespace {

using glm::vec2;

// The weights add up to 1, so noise from 0 to 1 gives heights from -0.5 to 0.5.
float rolling(vec2 p, float seed) {
    return 0.6F * noise({p, seed}) + 0.28F * noise({p * 2.2F, seed + 3}) +
           0.12F * noise({p * 5.0F, seed + 6}) - 0.5F;
}

// Heights over the map, whose sides run from 0 to 1; the sea lies below 0.

float inland(vec2 p) {
    return 0.2F + rolling(p * 4.5F, 1);
}

// The second term is negative within 0.1 of a winding midline: at x = 0, before the noise, water
// runs from y = 0.4 to 0.6.
float wideRiver(vec2 p) {
    return std::min(inland(p) + 0.2F, 2 * std::abs(p.y - 0.5F + 0.12F * std::sin(p.x * 7)) - 0.2F +
                                          0.15F * rolling(p * 8.0F, 2));
}

float coast(vec2 p) {
    return 0.9F * (0.6F - p.y) + 0.35F * rolling(p * 4.0F, 3);
}

float island(vec2 p) {
    return 1.3F * (0.39F - glm::distance(p, vec2(0.5F))) + 0.35F * rolling(p * 5.0F, 4);
}

float islands(vec2 p) {
    float height = -1;
    for (const glm::vec3 isle :
         {glm::vec3(0.28, 0.3, 0.18), {0.7, 0.24, 0.14}, {0.66, 0.68, 0.19}, {0.24, 0.74, 0.12}})
        height = std::max(height, 1.3F * (isle.z - glm::distance(p, vec2(isle))));
    return height + 0.2F * rolling(p * 7.0F, 12);
}

float rivers(vec2 p) {
    const vec2 wander(rolling(p * 3.5F, 7), rolling(p * 3.5F, 8));
    // Each channel is about 0.035 wide, as 0.045 / 2.6 gives 0.017 to either side of its line.
    return 2.6F * std::min(std::abs(p.x - 0.42F + 0.4F * wander.x), std::abs(p.y - 0.58F + 0.4F * wander.y)) -
           0.045F;
}

struct Landscape {
    float (*height)(vec2);
    bool hasRivers;
};

// The order sets the file numbers, so a row put in the middle renames the pictures after it.
constexpr std::array<Landscape, 8> landscapes{{{inland, false},
                                               {inland, true},
                                               {wideRiver, false},
                                               {coast, false},
                                               {island, false},
                                               {island, true},
                                               {islands, false},
                                               {islands, true}}};

Rgb colourAt(const Landscape& landscape, vec2 p) {
    const float height = std::min(landscape.height(p), landscape.hasRivers ? rivers(p) : 1);
    if (height < 0)
        return glm::mix(seaColour(p * 2.0F), channels(0x7fd2dc), 0.8F * ramp(-0.07F, 0, height));
    const Rgb meadow = channels(0x76af48) * (1 + 0.16F * rolling(p * 12.0F, 9));
    const Rgb canopy = glm::mix(channels(0x2f6a34), channels(0x559640), noise({p * 110.0F, 0}));
    // Taking 0.02 off the height keeps trees above 0.05, clear of the sand, which has faded out at
    // 0.03.
    const float wooded =
        ramp(0.03F, 0.06F,
             std::min(rolling(p * 7.0F, 10) + 0.12F * noise({p * 60.0F, 1}) - 0.06F, height - 0.02F));
    return glm::mix(channels(0xeedcaa), glm::mix(meadow, canopy, wooded), ramp(0.015F, 0.03F, height));
}

} // namespace

Files landscapePictures() {
    constexpr int width = 500, detail = 2;
    Files files;
    for (const Landscape& landscape : landscapes) {
        // Painted at 1000 by 500 and then halved, which smooths the edges.
        const Image map = Image::painted(width * detail, width * detail / 2, [&](vec2 centre) {
            const vec2 p = onTile(centre * (120.0F / width / detail));
            return p == glm::clamp(p, 0.0F, 1.0F) ? pixel(colourAt(landscape, p)) : Pixel(0);
        });
        files.push_back(
            pngFile(fmt::format("images/assets/reset/{}.png", files.size() + 1), map.shrunk(detail)));
    }
    return files;
}

} // namespace art

/*
 * Paints the ground tiles, their shores, the edge masks and the water, and offers each group as a
 * job. A shore frame is chosen by which of the eight neighbours are land: `shoreFrame` turns a
 * map's surroundings into a frame number, and `groundFrames` paints the frames in the same order,
 * both from one table. For each pixel the painting goes from screen to tile coordinates, then to a
 * distance from land, and from that to the bands of a beach or a quay.
 */
#include "art/world/ground/ground.hpp"

#include "art/core/random.hpp"
#include "art/core/sheet.hpp"
#include "art/world/ground/textures.hpp"

#include <fmt/core.h>

#include <array>

namespace art {
namespace {

using glm::vec2;

constexpr int frameWidth = 120;
constexpr int frameHeight = 60;
// Counted from 1, like the frames that `shoreFrame` returns.
constexpr int landFrame = 41;
/// Opaque ground reaches this far into its neighbours, in tiles, so that no seam shows at any zoom.
constexpr float overlap = 0.025F;

// One bit for each neighbour, so that a set of them is a sum. North is where y is 0 on the tile,
// and west where x is 0.
enum Land { N = 1, E = 2, S = 4, W = 8, NE = 16, SE = 32, SW = 64, NW = 128 };

/// Where the land lies around each frame, from frame 1. Frames 32 and 41 are not shores.
constexpr std::array<int, 48> landAround{N,
                                         E,
                                         S,
                                         W,
                                         N | S,
                                         W | E,
                                         W | N,
                                         N | E,
                                         E | S,
                                         S | W,
                                         W | N | E,
                                         N | E | S,
                                         E | S | W,
                                         S | W | N,
                                         N | E | S | W,
                                         W | N | SE,
                                         N | E | SW,
                                         E | S | NW,
                                         S | W | NE,
                                         NW,
                                         NE,
                                         SE,
                                         SW,
                                         NW | NE,
                                         NE | SE,
                                         SE | SW,
                                         SW | NW,
                                         NW | NE | SE,
                                         NE | SE | SW,
                                         SE | SW | NW,
                                         SW | NW | NE,
                                         0,
                                         N | SE,
                                         E | SW,
                                         S | NW,
                                         W | NE,
                                         N | SW | SE,
                                         E | SW | NW,
                                         S | NW | NE,
                                         W | NE | SE,
                                         0,
                                         S | NE,
                                         W | SE,
                                         N | SW,
                                         E | NW,
                                         NW | NE | SE | SW,
                                         NW | SE,
                                         SW | NE};

// A diagonal neighbour's bit, the bits of the two sides that meet at that corner, and the way to
// it in tiles.
struct Corner {
    int itself, sideAlongX, sideAlongY;
    glm::ivec2 step;
};

constexpr std::array<Corner, 4> corners{
    {{NW, W, N, {-1, -1}}, {NE, E, N, {1, -1}}, {SE, E, S, {1, 1}}, {SW, W, S, {-1, 1}}}};

/// In tiles, and negative on land. On every edge it agrees with the frame beyond, so shores run on
/// unbroken. Between two land sides the land fills half the tile, which turns steps into a slant.
float distanceToLand(int land, vec2 p) {
    constexpr float rounding = 0.3F;
    // Farther than any distance within the tile, so a frame without land comes out as open water.
    float nearest = 2;
    const auto include = [&](float distance) {
        // A smooth minimum: two equal distances give a closeness of 1 and pull the result down by
        // 0.075, which rounds the inner corners. From a difference of 0.3 on, the plain minimum is
        // left.
        const float closeness = std::max(0.0F, 1 - std::abs(distance - nearest) / rounding);
        nearest = std::min(nearest, distance) - closeness * closeness * rounding / 4;
    };
    int sidesLeft = land & (N | E | S | W);
    for (const auto& [itself, sideAlongX, sideAlongY, step] : corners) {
        // The step becomes the corner's place on the tile, -1 to 0 and 1 to 1, and `away` is the
        // distance from it along each axis.
        const vec2 away = glm::abs(p - (vec2(step) + 1.0F) / 2.0F);
        // Along the tile's edges both measures are equal, so the mix bends the shore only inside
        // the tile.
        if ((land & itself) != 0)
            include(glm::mix(away.x + away.y, glm::length(away), 0.35F));
        // Holds only when exactly two adjoining sides are land. They are then replaced by the
        // slant, whose shore is the diagonal: for north and west, (0.5, 0.5) gives 0 and (0.2,
        // 0.2) gives -0.6. Clearing the sides keeps them from being counted again below.
        if (sidesLeft == (sideAlongX | sideAlongY)) {
            include(away.x + away.y - 1);
            sidesLeft = 0;
        }
    }
    // What is left here is a single side, two opposite ones, or three or four, each with a
    // straight shore.
    for (const auto& [side, distance] : {std::pair(N, p.y), {E, 1 - p.x}, {S, 1 - p.y}, {W, p.x}})
        if ((sidesLeft & side) != 0)
            include(distance);
    return nearest;
}

// Paints the bands outwards from the land: ground with a darkened rim, dry sand from about 0.09,
// wet sand from 0.14 to 0.19, then foam and shallows that fade out by 0.46. The first noise moves
// all the bands together, and the second frays only the rim of the ground and the foam.
Pixel beach(Rgb ground, const GroundTexture& texture, float distance, vec2 p) {
    const float d = distance + 0.07F * (tilingNoise(p, {3, 3}, 20) - 0.5F);
    const float ragged = d + 0.05F * (tilingNoise(p, {15, 15}, 21) - 0.5F);
    const Rgb own = channels(texture.colour);
    const bool green = own.g > own.r && own.g > own.b;
    // Green ground gets plain sand, while any other keeps 65% of its own colour in it.
    const Rgb dry =
        glm::mix(channels(0xeedcaa), own, green ? 0 : 0.65F) * (0.97F + 0.06F * tilingNoise(p, {41, 41}, 22));
    const Rgb strand = glm::mix(dry, dry * Rgb(0.84F, 0.83F, 0.78F), ramp(0.14F, 0.19F, d));
    const Rgb bank = ground * (1 - 0.14F * ramp(0.03F, 0.075F, ragged));
    const Pixel shallows = pixel(glm::mix(channels(0x9adfd6), channels(0x55bfd6), ramp(0.19F, 0.32F, d)),
                                 0.8F * ramp(0.46F, 0.17F, d));
    // Solid foam along the waterline, plus one faint line farther out, 0.02 to either side of
    // 0.285.
    const float foam = ramp(0.235F, 0.2F, ragged) * 0.8F + ramp(0.02F, 0, std::abs(ragged - 0.285F)) * 0.25F;
    const Pixel land = pixel(glm::mix(bank, strand, ramp(0.065F, 0.09F, ragged)), ramp(0.205F, 0.18F, d));
    // The land lies on top, so the foam's inner part, which has no lower limit, is hidden beneath
    // it.
    return over(land, over(pixel(Rgb(1), foam), shallows));
}

/// `distanceAbove` is that of the point a wall's height further up the screen.
Pixel quay(Rgb ground, float distance, float distanceAbove) {
    constexpr float edge = 0.12F;
    // The nearer of the two distances counts, so the dark wash surrounds the wall as well as the
    // top.
    const Pixel wash =
        pixel(channels(0x1d5578), 0.45F * ramp(edge + 0.14F, edge, std::min(distance, distanceAbove)));
    // The wall is the top's outline moved down the screen. The top is laid over it, which leaves
    // only the strip below the edge in sight.
    const Pixel wall = pixel(channels(0x8d887e), ramp(edge + 0.01F, edge - 0.01F, distanceAbove));
    const Rgb top = glm::mix(ground, channels(0xe4e0d6), ramp(edge - 0.06F, edge - 0.045F, distance));
    return over(pixel(top, ramp(edge + 0.01F, edge - 0.01F, distance)), over(wall, wash));
}

// Negative inside the tile, 0 on its edge: (1.1, 0.5) gives 0.1.
float beyondTile(vec2 p) {
    return std::max({-p.x, -p.y, p.x - 1, p.y - 1});
}

/// Cuts a tile's diamond out. What is translucent stops at the edge, where an overlap would show darker.
Image diamond(const std::function<Pixel(vec2 pixel)>& shade) {
    return Image::painted(frameWidth, frameHeight, [&](vec2 centre) {
        const float beyond = beyondTile(onTile(centre));
        if (beyond > overlap)
            return Pixel(0);
        const Pixel colour = shade(centre);
        return beyond < 0 || colour.a > 0.97F ? colour : Pixel(0);
    });
}

Image landTile(const GroundTexture& texture) {
    return diamond([&](vec2 centre) {
        Rgb sum(0);
        // Averages nine points a third of a pixel apart, which softens detail finer than a pixel.
        for (int i = 0; i < 9; ++i)
            sum += texture.at(onTile(centre + vec2(i % 3 - 1, i / 3 - 1) / 3.0F));
        return pixel(sum / 9.0F);
    });
}

Files swatches() {
    std::vector<Frame> frames{{"moon", landTile(moonDust())}};
    for (const GroundTexture& texture : groundTextures())
        frames.push_back({fmt::format("texture{}", frames.size() - 1), landTile(texture)});
    return packedSheet("images/assets/textures/tiles", frames);
}

/// They trim the overlap where there is no neighbour.
Files edgeMasks() {
    Files files;
    for (const auto& [name, sides] : {std::pair<const char*, int>("north", W | N),
                                      {"west", W | S},
                                      {"east", E | N},
                                      {"south", E | S},
                                      {"left", W},
                                      {"up", N},
                                      {"right", E},
                                      {"down", S}}) {
        const Image mask = Image::painted(frameWidth, frameHeight, [outer = sides](vec2 centre) {
            const vec2 p = onTile(centre);
            float shown = 1;
            // Every listed side multiplies in a soft cut that is centred on the tile's edge, so a
            // mask with two sides trims both.
            for (const auto& [side, distance] : {std::pair(N, p.y), {E, 1 - p.x}, {S, 1 - p.y}, {W, p.x}})
                shown *= (outer & side) != 0 ? ramp(-0.015F, 0.015F, distance) : 1;
            return Pixel(shown);
        });
        files.push_back(maskFile(fmt::format("images/assets/textures/{}.png", name), mask));
    }
    return files;
}

Files waterPictures() {
    const vec2 repeat(512, 256);
    const Image sea = Image::painted(512, 256, [&](vec2 p) { return pixel(seaColour(p / repeat)); });
    // This tile is 140 pixels wide instead of 120, so the point is scaled down before it is placed
    // on the diamond. The colour uses the unscaled point and so matches the same pixels of the
    // large picture.
    const Image tile = Image::painted(140, 70, [&](vec2 p) {
        return pixel(seaColour(p / repeat), ramp(0.01F, -0.01F, beyondTile(onTile(p * (120.0F / 140)))));
    });
    const Image glint = Image::painted(256, 256, [](vec2 p) {
        // It dies away before the picture's edges, which would show as a box on the water.
        const float margin = std::min({p.x, p.y, 256 - p.x, 256 - p.y});
        const float glare = ramp(150, 0, glm::distance(p, vec2(104, 92))) * ramp(0, 90, margin);
        // Both the glare and its grain carry the factor that reaches 0 at the border, so neither
        // leaves an edge.
        return pixel(channels(0xd8f4ff),
                     0.26F * glare * glare + 0.01F * latticeValue(int(p.x), int(p.y)) * glare);
    });
    return {pngFile("images/assets/textures/waternormalmap.png", sea),
            pngFile("images/assets/textures/watertile.png", tile),
            pngFile("images/assets/textures/waterglint.png", glint)};
}

} // namespace

// Undoes the diamond: the top of the frame (60, 0) becomes (0, 0), the right tip (120, 30) becomes
// (1, 0) and the bottom (60, 60) becomes (1, 1).
vec2 onTile(vec2 pixel) {
    const float across = pixel.x / frameWidth - 0.5F;
    const float down = pixel.y / frameHeight;
    return {down + across, down - across};
}

std::vector<Image> groundFrames(int type) {
    const GroundTexture& texture = groundTextures()[type];
    // Painted once and read by all the frames, so the ground has the same grain in each.
    const Image land = landTile(texture);
    std::vector<Image> frames;
    frames.reserve(landAround.size());
    for (const int around : landAround)
        frames.push_back(diamond([&](vec2 centre) {
            const Rgb ground = land.at(int(centre.x), int(centre.y));
            const vec2 p = onTile(centre);
            const float distance = distanceToLand(around, p);
            // Past the reach of the shallows and the wash there is nothing to paint. Frame 32 has
            // no land around it and stays empty for this reason.
            if (distance > 0.55F)
                return Pixel(0);
            // Laid ground ends in a quay, whose wall is 3 pixels high; the rest gets a beach.
            return texture.isLaid()
                       ? quay(ground, distance, distanceToLand(around, onTile(centre - vec2(0, 3))))
                       : beach(ground, texture, distance, p);
        }));
    // The table has no land for this frame, so the loop left it empty; here it becomes the full
    // tile.
    frames[landFrame - 1] = land;
    return frames;
}

int shoreFrame(const std::function<bool(int, int)>& isLand) {
    int land = 0;
    for (const auto& [itself, sideAlongX, sideAlongY, step] : corners) {
        const int sides = (isLand(step.x, 0) ? sideAlongX : 0) | (isLand(0, step.y) ? sideAlongY : 0);
        // A diagonal neighbour counts only if both sides next to it are water, since a land side
        // covers that corner anyway. Land to the north and north-east thus gives just N, frame 1.
        // The table has a frame for every set that can arise under this rule.
        land |= sides == 0 && isLand(step.x, step.y) ? itself : sides;
    }
    // 0 stands for no land around, and must be caught first because the table holds empty sets at
    // frames 32 and 41.
    return land == 0 ? 0 : int(std::ranges::find(landAround, land) - landAround.begin()) + 1;
}

Rgb seaColour(vec2 point) {
    // A small shift by noise bends the waves, so that they do not line up with the noise's grid.
    const vec2 p = point + 0.02F * vec2(tilingNoise(point, {9, 11}, 30), tilingNoise(point, {13, 9}, 31));
    // The weights add up to 1, so the swell stays within the range of the noise.
    const float swell = 0.45F * tilingNoise(p, {5, 9}, 32) + 0.3F * tilingNoise(p, {13, 26}, 33) +
                        0.25F * tilingNoise(p, {30, 60}, 34);
    // Crests need both noises to be high, which gathers them in patches instead of spreading them
    // evenly.
    const float crest =
        ramp(0.72F, 0.95F, tilingNoise(p, {34, 84}, 35)) * ramp(0.35F, 0.8F, tilingNoise(p, {11, 14}, 36));
    return glm::mix(glm::mix(channels(0x3488bd), channels(0x449fcd), swell), channels(0xb5e4f4),
                    0.42F * crest);
}

Jobs groundJobs() {
    const std::string folder = "world/ground";
    Jobs jobs{paintedJob("swatches", "ground", folder, swatches),
              paintedJob("edge-masks", "ground", folder, edgeMasks),
              paintedJob("landscapes", "menus", folder, landscapePictures),
              paintedJob("water", "ground", folder, waterPictures)};
    for (int type = 0; type < int(groundTextures().size()); ++type)
        jobs.push_back(paintedJob(fmt::format("ground{}", type), "ground", folder, [type] {
            return Files{pngFile(fmt::format("images/assets/textures/{}.png", type),
                                 gridSheet(groundFrames(type), 8))};
        }));
    return jobs;
}

} // namespace art

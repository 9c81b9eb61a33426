/*
 * Paints effect pictures: particles, clouds, lightning and two shapes of light. Most are functions
 * that give a point its colour and alpha, built from soft ramps and noise, while the lightning is
 * stroked with cairo. Clouds and lightning take their random numbers from generators seeded with
 * fixed names, so adding or reordering draws changes the pictures. Each painter returns its files,
 * and effectJobs registers it by name.
 */
#include "art/core/random.hpp"
#include "art/world/scenery/scenery.hpp"

namespace art {
namespace {

using glm::vec2;

/// White, with the alpha that `shape` gives a point from -1 to 1.
Image whiteShape(int width, int height, const std::function<float(vec2)>& shape) {
    return Image::painted(width, height, [&](vec2 p) {
        return pixel(Rgb(1), std::clamp(shape(p / vec2(width, height) * 2.0F - 1.0F), 0.0F, 1.0F));
    });
}

float billow(vec2 p, float seed) {
    // The weights add up to 1, so the sum keeps to the range of a single noise value, and each
    // finer layer reads from a seed of its own.
    return 0.55F * noise({p, seed}) + 0.3F * noise({p * 2.3F, seed + 5}) +
           0.15F * noise({p * 5.1F, seed + 9});
}

Files particleTextures() {
    const auto glow = [](vec2 p) { return std::pow(ramp(1, 0, glm::length(p)), 1.6F); };
    const auto spark = [&](vec2 p) {
        // The product of x and y is near zero along both axes, which lays a four-pointed star over
        // the glow. The sum can pass 1 in the middle, and whiteShape clamps it.
        return glow(p * 2.2F) + ramp(0.07F, 0, std::abs(p.x * p.y) * 2.5F) * ramp(1, 0, glm::length(p));
    };
    const Image puff = Image::painted(64, 64, [](vec2 pixelCentre) {
        const vec2 p = pixelCentre / 32.0F - 1.0F;
        const float lumps = billow(p * 2.2F + 7.0F, 1);
        // Noise shifts the distance that the first ramp sees: lumps of 0.8 shorten it by 0.165 and
        // push the outline outwards there. The second ramp brings the alpha to zero at the frame's
        // edge whatever the noise does.
        return pixel(Rgb(0.86F + 0.24F * lumps), ramp(0.8F, 0.2F, glm::length(p) + 0.55F * (0.5F - lumps)) *
                                                     ramp(1, 0.8F, glm::length(p)));
    });
    return {pngFile("effects/puff.png", puff),
            pngFile("effects/glow.png", whiteShape(64, 64, glow)),
            pngFile("effects/spark.png", whiteShape(64, 64, spark)),
            pngFile("effects/drop.png",
                    whiteShape(32, 32, [](vec2 p) { return ramp(0.95F, 0.45F, glm::length(p)); })),
            pngFile("effects/streak.png", whiteShape(64, 64,
                                                     [](vec2 p) {
                                                         return ramp(0.06F, 0, std::abs(p.x)) *
                                                                ramp(-1, 0.6F, p.y) * ramp(1, 0.8F, p.y);
                                                     })),
            pngFile("effects/firework.png",
                    whiteShape(50, 100, [&](vec2 p) { return spark(p) + 0.5F * glow(p); }))};
}

/// A heap of round puffs, lit from above.
Image cloud(int number) {
    Random random("cloud" + std::to_string(number));
    std::vector<glm::vec3> puffs; // x, y and radius
    for (int i = 0; i < 16; ++i) {
        const double x = random.spread(32);
        // Puffs shrink towards the flanks: at x = 32 the radius is cut to 0.6 of what was drawn.
        const double radius = random.between(8, 17) * (1 - std::abs(x) / 80);
        puffs.emplace_back(54 + x, 37 - radius * random.between(0.3, 1.05), radius);
    }
    const auto density = [&](vec2 p) {
        float sum = 0;
        for (const glm::vec3 puff : puffs)
            sum += ramp(1.25F, 0.1F, glm::length((p - vec2(puff)) * vec2(0.85F, 1.1F)) / puff.z);
        return sum * (0.25F + 1.1F * billow(p * vec2(0.09F, 0.14F), float(number)));
    };
    return Image::painted(108, 54, [&](vec2 p) {
        // Looks at the density up and to the left of the point. The more cloud lies there, the
        // bluer the shade, so the light seems to come from that side.
        const float shade =
            ramp(0, 3.2F, 0.6F * density(p + vec2(-2, -4)) + 0.6F * density(p + vec2(-4, -9)));
        const float edge = ramp(0, 5, std::min({p.x, p.y, 108 - p.x, 54 - p.y}));
        return pixel(glm::mix(Rgb(1), channels(0xd3deec), shade),
                     0.92F * ramp(0.03F, 1.5F, density(p)) * edge);
    });
}

Files clouds() {
    std::vector<Image> frames;
    for (int number = 1; number <= 8; ++number)
        frames.push_back(cloud(number));
    return {pngFile("images/assets/cloud.png", gridSheet(frames, 2))};
}

void fork(cairo_t* cr, Random& random, Vec2 from, double lean, double width, double bottom) {
    // Each step goes down by at least 8, so the loop ends. The stroke keeps its full width until
    // 160 above `bottom` and then tapers to a fifth. Branches end too, as only widths over 1.5
    // fork: 5 gives 2.25, and 2.25 gives about 1.01, which forks no more.
    while (from.y < bottom) {
        const Vec2 to(std::clamp(from.x + lean + random.spread(17), 20.0, 380.0),
                      from.y + random.between(8, 26));
        cairo_set_line_width(cr, width * std::min(1.0, 0.2 + (bottom - from.y) / 200));
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        if (width > 1.5 && random.chance(0.16))
            fork(cr, random, to, random.pick({-10.0, 10.0}), width * 0.45,
                 std::min(bottom, to.y + width * 45));
        from = to;
    }
}

Files lightning() {
    const Image bolt = drawn(400, 800, 1, [](cairo_t* cr) {
        Random random("lightning");
        setColour(cr, 0xffffff);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        fork(cr, random, {200, 0}, 0, 5, 770);
    });
    Image picture = bolt.blurred(9).tinted(channels(0x9ab4ff));
    // Drawing the blurred halo over itself strengthens it. It draws from a copy, so the picture is
    // not read while it is being changed. The sharp bolt goes on last, on top.
    picture.draw(Image(picture), 0, 0);
    picture.draw(bolt, 0, 0);
    return {pngFile("images/lightningstrike.png", picture)};
}

Files lights() {
    // The searchlight's beam leaves the lamp near the bottom left corner and widens to the top right.
    const Image beam = Image::painted(220, 300, [](vec2 p) {
        const vec2 offset = p - vec2(20, 286), way = glm::normalize(vec2(0.5F, -1));
        const float along = glm::dot(offset, way), halfWidth = 3 + along * 0.13F;
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        // Nothing shows behind the lamp. At 100 along the beam the half width is 16, with full
        // strength up to 6.4 from the centre line and a fade from there outwards.
        return pixel(channels(0xe6f2ff), along <= 0 ? 0
                                                    : ramp(0, 4, along) * ramp(300, 0, along) *
                                                          ramp(halfWidth, halfWidth * 0.4F, across));
    });
    // The reach of a service: a faint disc that brightens towards its rim.
    const Image reach = whiteShape(512, 512, [](vec2 p) {
        const float r = glm::length(p);
        return (0.16F + 0.3F * ramp(0.6F, 1, r) + 0.45F * ramp(0.972F, 0.985F, r)) * ramp(1, 0.992F, r);
    });
    return {pngFile("images/assets/d469.png", beam), pngFile("images/aoe.png", reach)};
}

} // namespace

Jobs effectJobs() {
    Jobs jobs;
    // The first pair is spelled out because the braced entries after it take their type from it.
    for (const auto& [name, make] : {std::pair("particles", &particleTextures),
                                     {"clouds", clouds},
                                     {"lightning", lightning},
                                     {"lights", lights}})
        jobs.push_back(paintedJob(name, "effects", "world/scenery", make));
    return jobs;
}

} // namespace art

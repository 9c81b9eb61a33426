/*
 * Renders a mesh by day and by night. `Film` first traces every pixel into a texel that keeps
 * direct light, ambient light and surface colour apart. `trace` then starts from a backdrop of
 * caught shadows and lamplight, lays the lit solids over it, and adds the bloom last. Ambient
 * light is smoothed only in that second pass, because it needs the finished texels of the
 * neighbours.
 */
#include "art/trace/tracer.hpp"

#include "art/core/parallel.hpp"
#include "art/core/random.hpp"
#include "art/trace/lighting.hpp"

namespace art {
namespace {

using glm::vec2;
using glm::vec3;

/// What the rays of one pixel found. Ambient light is noisy, so it is kept apart from the colour of
/// the surface until it has been smoothed.
struct Texel {
    // Means over the rays that hit a solid.
    DayAndNight direct;
    // Its night half also holds the lamplight, which is thus smoothed too.
    DayAndNight ambient;
    Rgb glow{0};
    // Multiplied into the ambient light after smoothing, so that the pattern stays sharp.
    Rgb albedo{0};
    vec3 normal{0};
    vec3 point{0};
    // Means over all rays.
    float cover = 0;
    // Divided by all rays, so a pixel half covered by a solid holds at most half a shadow.
    float shadow = 0;
    Rgb caughtLight{0};
};

class Film {
public:
    Film(const Mesh& mesh, const View& view)
        : scene(mesh), view(view), texels(std::size_t(view.width) * view.height) {
        // Each texel is written by one row's task, and the scene is only read, so the rows need no
        // locks.
        inParallel(view.height, [&](std::size_t y) {
            for (int x = 0; x < view.width; ++x)
                texels[y * view.width + x] = expose(x, int(y));
        });
    }

    const Texel& at(int x, int y) const { return texels[std::size_t(y) * view.width + x]; }

    /// The mean ambient light of the pixels around that show the same surface.
    DayAndNight smoothAmbient(int x, int y) const {
        constexpr int reach = 2;
        const Texel& centre = at(x, y);
        DayAndNight sum;
        float total = 0;
        for (int row = std::max(0, y - reach); row <= std::min(view.height - 1, y + reach); ++row)
            for (int column = std::max(0, x - reach); column <= std::min(view.width - 1, x + reach);
                 ++column) {
                const Texel& other = at(column, row);
                const vec3 bend = other.normal - centre.normal;
                // How far the other point lies off the centre's plane, in units that grow with the
                // zoom.
                const float step = glm::dot(other.point - centre.point, centre.normal) * float(view.zoom);
                const auto apart = float((row - y) * (row - y) + (column - x) * (column - x));
                // A direct neighbour on the same plane weighs exp(-0.22), about 0.8 of the centre.
                // One whose normal is at a right angle has a squared bend of 2 and drops by a
                // further exp(-14), so light does not leak around edges.
                const float weight =
                    other.cover * std::exp(-0.22F * apart - 7 * glm::dot(bend, bend) - 14 * step * step);
                sum += other.ambient * weight;
                total += weight;
            }
        // The centre weighs exactly its own cover, so the total is above 0 as long as this is
        // called only for pixels that a solid covers.
        return sum * (1 / total);
    }

private:
    std::optional<Hit> look(vec2 pixel) const {
        // The ray starts 1 above the highest vertex, so no part of the mesh lies behind it.
        const vec3 from = unproject((Vec2(pixel) - view.origin) / view.zoom, scene.top() + 1);
        const auto kept = [&](Vec2 p) {
            return p.x >= view.keepFrom.x && p.y >= view.keepFrom.y && p.x <= view.keepTo.x &&
                   p.y <= view.keepTo.y;
        };
        std::optional<Hit> hit = scene.cast(from, -towardsCamera);
        // Goes on just past each unseen face; without the small step the same face would be found
        // again.
        while (hit && hit->role == Role::Unseen)
            hit = scene.cast(from, -towardsCamera, hit->distance + 1e-3F);
        // A hit outside the bounds counts as a miss instead of being passed through, so a cut-off
        // neighbour still hides what lies behind it.
        return hit && kept(hit->point) ? hit : std::nullopt;
    }

    Texel expose(int x, int y) const {
        // One more than `samplesAcross` shares no factor with its square, so the grid below uses
        // each row once. With 4 across, ray 1 falls at 1.5/16 and 5.5/16.
        const int samples = view.samplesAcross * view.samplesAcross;
        const vec2 shift(latticeValue(x, y, 1), latticeValue(x, y, 2));
        Texel texel;
        int solid = 0;
        for (int i = 0; i < samples; ++i) {
            // A sheared grid: no two rays share a row or a column, which smooths near-upright edges.
            const vec2 within((i + 0.5F) / samples,
                              (i * (view.samplesAcross + 1) % samples + 0.5F) / samples);
            const std::optional<Hit> hit = look(vec2(x, y) + within);
            // Each pixel starts at its own shift and each ray moves on by a fixed step; `fract`
            // keeps both numbers between 0 and 1.
            const vec2 dice = glm::fract(shift + float(i) * vec2(0.7548777F, 0.5698403F));
            if (hit && hit->role == Role::Solid) {
                addSolid(texel, *hit, dice);
                ++solid;
            } else if (hit && hit->role == Role::ShadowCatcher) {
                texel.shadow += shadowDepth(scene, *hit, dice) / float(samples);
                texel.caughtLight += lamplight(scene, *hit, dice.x) / float(samples);
            }
        }
        // With no solid hit the sums are all zero, and dividing by 1 keeps them so.
        const float each = 1 / float(std::max(solid, 1));
        texel.direct = texel.direct * each;
        texel.ambient = texel.ambient * each;
        for (vec3* sum : {&texel.glow, &texel.albedo, &texel.normal, &texel.point})
            *sum *= each;
        texel.cover = float(solid) / float(samples);
        return texel;
    }

    void addSolid(Texel& texel, const Hit& hit, vec2 dice) const {
        const Rgb albedo = hit.surface->albedo(hit.point, hit.faceNormal);
        // Direct light has the albedo worked in already, unlike the ambient light, which gets it
        // in `trace`.
        texel.direct += directLight(hit, albedo, sunShare(scene, hit, {dice.y, dice.x}));
        texel.ambient += ambientLight(scene, hit, dice);
        texel.ambient.night += lamplight(scene, hit, dice.x);
        texel.glow += hit.surface->nightGlow;
        texel.albedo += albedo;
        texel.normal += hit.normal;
        texel.point += hit.point;
    }

    Scene scene;
    View view;
    std::vector<Texel> texels;
};

/// From an amount of light to sRGB, rolling highlights off instead of cutting them.
Rgb developed(Rgb light) {
    constexpr float knee = 0.75F;
    const Rgb excess = glm::max(light - knee, 0.0F) / (1 - knee);
    // Below the knee light passes unchanged. Above it the curve nears 1 without passing it: light
    // of 1 gives 0.75 + 0.25 * tanh(1), about 0.94, before the gamma.
    return glm::pow(glm::min(light, knee) + (1 - knee) * glm::tanh(excess), Rgb(1 / 2.2F));
}

/// Light on a clear background: as opaque as it is bright.
Pixel veil(Rgb light) {
    const Rgb capped = glm::min(light, 1.0F);
    return {capped, std::max({capped.r, capped.g, capped.b})};
}

float edgeFade(const View& view, vec2 p) {
    return ramp(0, view.shadowFade, std::min({p.x, p.y, float(view.width) - p.x, float(view.height) - p.y}));
}

/// Shadows and pools of light on the shadow catchers.
Shot backdrop(const Film& film, const View& view) {
    const Rgb shadowColour(0.03F, 0.07F, 0.14F);
    const auto layer = [&](const auto& shade) {
        const auto faded = [&](vec2 p) { return shade(film.at(int(p.x), int(p.y))) * edgeFade(view, p); };
        return Image::painted(view.width, view.height, faded).blurred(0.6F);
    };
    // By day only the shadow shows; at night the lamplight lies over a weaker one. The last image
    // stays blank until `trace` fills in the cover.
    return {layer([&](const Texel& texel) { return pixel(shadowColour, texel.shadow); }),
            layer([&](const Texel& texel) {
                return over(veil(glm::pow(texel.caughtLight, Rgb(0.8F)) * 0.48F),
                            pixel(shadowColour, texel.shadow * 0.6F));
            }),
            Image(view.width, view.height)};
}

void addBloom(Image& night, const Film& film, const View& view) {
    const auto glow = [&](glm::ivec2 p) {
        // The glow is a mean over solid rays only, so the cover scales it back to its share of the
        // pixel.
        return Pixel(film.at(p.x, p.y).glow * film.at(p.x, p.y).cover, 0);
    };
    const Image halo = Image::painted(view.width, view.height, glow).blurred(1.7F * float(view.zoom));
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const Pixel light = veil(Rgb(halo.at(x, y)) * (0.3F * edgeFade(view, vec2(x, y))));
            // Adds only into the room that is left: 0.5 onto 0.8 gives 0.9, so bloom cannot push a
            // value past 1.
            night.at(x, y) += light * (1.0F - night.at(x, y));
        }
}

} // namespace

Shot trace(const Mesh& mesh, const View& view) {
    const Film film(mesh, view);
    Shot shot = backdrop(film, view);
    inParallel(view.height, [&](std::size_t row) {
        for (int x = 0, y = int(row); x < view.width; ++x) {
            const Texel& texel = film.at(x, y);
            // Leaves the backdrop as it is, and spares `smoothAmbient` a division by zero.
            if (texel.cover == 0)
                continue;
            DayAndNight light = film.smoothAmbient(x, y) * texel.albedo;
            light += texel.direct;
            // The backdrop already counts only the rays that missed the solids, so the two add up.
            const auto lay = [&](Pixel& below, Rgb lit) {
                // Shrinks the backdrop only where both would exceed full opacity. With a cover of
                // 0.5, a backdrop alpha of 0.8 is scaled by 0.625 to 0.5, while one of 0.3 stays.
                below = pixel(developed(lit), texel.cover) +
                        below * std::min(1.0F, (1 - texel.cover) / std::max(below.a, 1e-4F));
            };
            lay(shot.day.at(x, y), light.day);
            lay(shot.night.at(x, y), light.night + texel.glow);
            shot.cover.at(x, y) = Pixel(texel.cover);
        }
    });
    // Must follow the solids, since the halo also falls on them.
    addBloom(shot.night, film, view);
    return shot;
}

} // namespace art

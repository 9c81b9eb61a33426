/*
 * Works out the light on a point that a ray has hit, for day and night together. The caller gets
 * the sun's share from `sunShare` and hands it to `directLight`, while the light from surroundings
 * and lamps is computed apart. The functions that take `dice` answer for one random ray, so a
 * single result is rough, and soft shadows come from averaging over many throws.
 */
#include "art/trace/lighting.hpp"

namespace art {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 towardsSun = glm::normalize(vec3(-0.17F, 0.68F, 0.74F));
// Blurs the edges of shadows by tilting the ray at most about 3 degrees.
constexpr float sunSpread = 0.055F;
const DayAndNight sunlight{{1.00F, 0.92F, 0.75F}, {0.13F, 0.16F, 0.23F}};
const DayAndNight zenith{{0.33F, 0.39F, 0.51F}, {0.11F, 0.14F, 0.24F}};
const DayAndNight horizon{{0.54F, 0.58F, 0.66F}, {0.10F, 0.12F, 0.20F}};
const DayAndNight farGround{{0.40F, 0.40F, 0.35F}, {0.06F, 0.06F, 0.08F}};

vec3 liftedOff(const Hit& hit) {
    // Starts a new ray just clear of the surface, which it might otherwise hit at once.
    return hit.point + hit.faceNormal * 0.02F;
}

DayAndNight sky(vec3 direction) {
    if (direction.z < 0)
        return farGround;
    // Needs a direction of length 1. At a z of 0.25 the sky is a quarter zenith and three quarters
    // horizon.
    DayAndNight light = zenith * direction.z;
    return light += horizon * (1 - direction.z);
}

vec3 onUnitSphere(vec2 dice) {
    // An even spread of z covers the sphere evenly. The `max` below guards the root against
    // rounding just under zero.
    const float z = 1 - 2 * dice.x;
    const float radius = std::sqrt(std::max(0.0F, 1 - z * z));
    const float angle = 2 * float(pi) * dice.y;
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// Spread by the cosine about the normal, as a matt surface gathers light.
vec3 scattered(const Hit& hit, vec2 dice) {
    // The factor stays below 1 so that a point opposite the normal can't cancel it and leave
    // nothing to normalize. The normal may lean away from the face, so a direction that would
    // enter the surface is mirrored back out.
    const vec3 direction = glm::normalize(hit.normal + 0.999F * onUnitSphere(dice));
    return glm::dot(direction, hit.faceNormal) < 0 ? glm::reflect(direction, hit.faceNormal) : direction;
}

float lampShare(const Lamp& lamp, const Hit& hit) {
    const vec3 offset = lamp.position - hit.point;
    const float squared = glm::dot(offset, offset);
    // Falls from 1 at the lamp to 0 at its reach. With a reach of 10, a lamp 5 straight above has
    // a nearness of 0.75 and a share of about 0.84.
    const float nearness = 1 - squared / (lamp.reach * lamp.reach);
    if (nearness <= 0)
        return 0;
    return 1.5F * nearness * nearness * std::max(0.0F, glm::dot(offset, hit.normal)) /
           std::sqrt(squared + 1e-4F);
}

} // namespace

float sunShare(const Scene& scene, const Hit& hit, vec2 dice) {
    const float slant = glm::dot(hit.normal, towardsSun);
    // The slant is tested first, which saves a ray for surfaces that face away.
    if (slant <= 0 || scene.blocked(liftedOff(hit), towardsSun + sunSpread * onUnitSphere(dice)))
        return 0;
    return slant;
}

DayAndNight directLight(const Hit& hit, Rgb albedo, float sun) {
    DayAndNight light = sunlight * (albedo * sun);
    if (const float gloss = hit.surface->gloss; gloss > 0) {
        const float glint =
            std::pow(std::max(0.0F, glm::dot(hit.normal, glm::normalize(towardsSun + towardsCamera))), 40.0F);
        // The mirrored sky is weakest on a surface that faces the camera, with a factor of 0.03,
        // and rises to 0.33 at its edge. It isn't scaled by `sun`, so gloss shows in shadow too.
        const float grazing = 1 - std::abs(glm::dot(hit.normal, towardsCamera));
        light += sunlight * (glm::mix(albedo, Rgb(1), 0.5F) * (gloss * glint * sun));
        light += sky(glm::reflect(-towardsCamera, hit.normal)) *
                 (gloss * (0.03F + 0.3F * grazing * grazing * grazing));
    }
    light.day += hit.surface->dayGlow;
    // The factor is 1 on a wall that faces along y, 0.7 on level ground and 0.4 on a wall that
    // faces the other way.
    light.night += albedo * Rgb(1, 0.86F, 0.62F) * (hit.surface->floodlight * (0.7F + 0.3F * hit.normal.y));
    return light;
}

DayAndNight ambientLight(const Scene& scene, const Hit& hit, vec2 dice) {
    // The rays are already denser near the normal, so the result takes no further factor for
    // slant.
    const vec3 direction = scattered(hit, dice);
    const std::optional<Hit> other = scene.cast(liftedOff(hit), direction);
    if (!other || other->role == Role::ShadowCatcher)
        return sky(direction);
    // One bounce. The sky is taken to reach the other surface less well the closer the two lie.
    DayAndNight arriving = zenith * (0.25F + 0.6F * ramp(0, 6, other->distance));
    arriving += sunlight * sunShare(scene, *other, dice);
    DayAndNight light = arriving * other->surface->meanAlbedo();
    // The cap keeps one very bright window from leaving specks: it adds at most 0.96 to a channel.
    light.night += glm::min(other->surface->nightGlow, 1.2F) * 0.8F;
    return light;
}

Rgb lamplight(const Scene& scene, const Hit& hit, float dice) {
    // One lamp, drawn by its share, answers for the shadows of all.
    Rgb light(0);
    float total = 0;
    const Lamp* chosen = nullptr;
    for (const Lamp& lamp : scene.lamps()) {
        const float share = lampShare(lamp, hit);
        if (share <= 0)
            continue;
        light += lamp.light * share;
        total += share;
        // Each lamp ends up chosen in proportion to its share. With shares of 1 and 3, the second
        // has odds of 0.75, so a dice of 0.6 picks it and becomes 0.8. Rescaling makes one number
        // serve for the whole loop.
        const float odds = share / total;
        if (dice < odds || !chosen) {
            chosen = &lamp;
            dice /= odds;
        } else {
            dice = (dice - odds) / (1 - odds);
        }
    }
    if (!chosen)
        return light;
    constexpr float housing = 0.7F; // A lamp's own fitting casts no shadow.
    const vec3 offset = chosen->position - liftedOff(hit);
    const float distance = glm::length(offset);
    if (distance > housing && scene.blocked(liftedOff(hit), offset / distance, distance - housing))
        return Rgb(0);
    // Compresses strong light without changing its hue: a peak of 1 becomes 0.8, and 4 becomes 2.
    return light / (1 + 0.25F * std::max({light.r, light.g, light.b}));
}

float shadowDepth(const Scene& scene, const Hit& hit, vec2 dice) {
    constexpr float contactReach = 5;
    const bool sunless = sunShare(scene, hit, dice) == 0;
    const bool covered = scene.blocked(liftedOff(hit), scattered(hit, dice), contactReach);
    // One throw gives 0, 0.3, 0.32 or 0.62, and the average over many is the depth. `contactReach`
    // limits the second part to things close by.
    return (sunless ? 0.32F : 0) + (covered ? 0.3F : 0);
}

} // namespace art

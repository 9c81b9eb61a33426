/*
 * Makes plants, ground and animals out of lumps, patches and simple solids, with their
 * irregularity drawn from `m.random` and `noise`. A change in the number or order of random draws
 * therefore alters what is made after it. Bigger things reuse smaller ones: `pond` takes its shore
 * from `blob` and its stones from `boulder`.
 */
#include "art/kit/nature.hpp"

namespace art {

void crown(Model& m, Vec3 centre, Vec3 radii, Hex leaves) {
    // The geometric mean gives tufts of one size range however stretched the crown is. For radii
    // of 2 a tuft is about 0.54, set 1.32 to 1.6 from the centre, over a darker core of 1.48 that
    // shows through the gaps.
    const double mean = std::cbrt(radii.x * radii.y * radii.z);
    const double tuft = mean * 0.27;
    m.lump(centre, radii * 0.74, foliage(darker(leaves, 0.15)));
    for (int i = 0; i < 64; ++i) {
        const Vec3 direction = m.random.direction();
        const Hex shade = direction.z > 0.25 && i % 2 == 0 ? mix(leaves, 0xfbffb0, 0.14)
                          : i % 3 == 0                     ? darker(leaves, 0.1)
                                                           : leaves;
        m.lump(centre + direction * radii * m.random.between(0.66, 0.8),
               Vec3(tuft, tuft, tuft * 0.85) * m.random.between(0.7, 1.1), foliage(shade));
    }
}

void bush(Model& m, Vec3 foot, double radius, Hex leaves, Hex blossom) {
    const Vec3 centre = foot + Vec3(0, 0, radius * 0.55);
    m.lump(centre, Vec3(radius * 0.75), foliage(leaves));
    for (int i = 0; i < 10; ++i)
        m.lump(centre + m.random.direction() * radius * 0.55, Vec3(radius * 0.42), foliage(leaves));
    // Blossoms reach 1.09 radii from the centre and the leaves 0.97, so they show. The colour is
    // tested in the loop condition so that a plain bush makes no draws for them.
    for (int i = 0; i < 22 && blossom != 0; ++i)
        m.lump(centre + m.random.direction() * radius * 0.92, Vec3(radius * 0.17), blossom);
}

void hedge(Model& m, const Outline& line, double height, double width, Hex leaves) {
    const Path foot = raised(line, 0);
    m.sweep(foot, Rect{-width * 0.45, 0, width * 0.9, height * 0.9}.outline(), foliage(leaves));
    // The lumps rise 0.35 of the width above their centres, which brings their tops exactly to
    // `height`. They break up the edges of the smaller swept core.
    for (const Place p : along(foot, width * 0.6))
        m.lump({p.x, p.y, height - width * 0.35}, Vec3(0.48, 0.48, 0.35) * width, foliage(leaves));
}

void flowerBed(Model& m, Rect area, Hex blossom, double z) {
    m.box({area.x, area.y, z, area.w, area.d, 0.25}, foliage(0x3d7a33));
    for (const Vec2 spot : grid(area, std::max(1, int(area.w / 0.55)), std::max(1, int(area.d / 0.55)))) {
        const Hex colour = blossom != 0
                               ? m.random.pick({blossom, blossom, lighter(blossom), 0x5aa040})
                               : m.random.pick({0xe8434a, 0xf7d23e, 0xf48fc0, 0xffffff, 0x9b6be0, 0x5aa040});
        m.lump(
            {spot.x + m.random.spread(0.12), spot.y + m.random.spread(0.12), z + m.random.between(0.3, 0.5)},
            Vec3(0.24), colour);
    }
}

void boulder(Model& m, Vec3 foot, double radius, const Material& material) {
    // The stone reaches 0.7 of the radius below its centre, which is only 0.45 up, so a quarter of
    // the radius is buried.
    m.lump(foot + Vec3(0, 0, radius * 0.45), Vec3(0.9, 0.8, 0.7) * radius, material, Shading::Flat);
}

void mound(Model& m, Vec3 foot, Vec2 radii, double height, const Material& material, double roughness) {
    const double seed = m.random.between(0, 100);
    const int steps = std::clamp(int(radii.x * 2), 8, 56);
    m.surface(
        steps * 3, steps,
        [&](double u, double v) {
            // `v` runs from the summit at 0 to the rim at 1 and `u` once round. Noise is sampled
            // at this point and not at `u`, so the surface meets itself where the circle closes.
            const Vec2 p = polar(v, u * 360);
            const auto ridged = [&](double scale) {
                return 1 - std::abs(2 * noise(Vec3(p * scale, seed)) - 1);
            };
            const double crags = 0.55 * ridged(2.3) + 0.3 * ridged(5.1) + 0.15 * ridged(11);
            const double profile = std::lerp(0.5 + 0.5 * std::cos(v * pi), std::pow(1 - v, 1.15), roughness);
            const double edge = 1 - 0.2 * roughness * noise(Vec3(p * 2.0, seed + 7));
            // Crags cut only downwards, with a fifth of their strength at the summit and all of it
            // from `v` = 0.4. With roughness 0.3 and crags of 0.5 the summit stands at 0.97 of
            // `height`; the rim stays level with the foot.
            return foot + Vec3(p * radii * edge,
                               height * profile * (1 - roughness * (1 - crags) * std::min(1.0, 0.2 + v * 2)));
        },
        material);
}

Outline blob(Model& m, Vec2 centre, Vec2 radii) {
    const double seed = m.random.between(0, 100);
    Outline edge = regular({0, 0}, 1, 40);
    // Noise only pulls points inwards, by up to 0.32 of the radius, and is read on the unit
    // circle, so the wander does not depend on the size.
    for (Vec2& p : edge)
        p = centre + p * radii * (1 - 0.32 * noise(Vec3(p * 1.3, seed)));
    return edge;
}

void pond(Model& m, Vec2 centre, Vec2 radii) {
    Outline edge = blob(m, centre, radii);
    m.patchShape(edge, sand(0xcdbf94));
    for (Vec2& p : edge) {
        // The sand is already laid on the full outline; moving the same points in by 0.5 leaves a
        // beach around the water. The radii must be well above 0.5, or points would cross the
        // centre.
        p -= glm::normalize(p - centre) * 0.5;
        if (m.random.chance(0.25))
            boulder(m, {p, 0}, m.random.between(0.3, 0.6));
    }
    m.patchShape(edge, water(0x3c9cc4));
}

void crops(Model& m, Rect field, Hex leaves, double height, double spacing, Hex fruit) {
    m.patch(field, soil());
    // Plants along x are about 1.3 radii apart and so merge into rows. Spacing 1.8 gives a radius
    // of 0.54 and a plant every 0.7 metres or so.
    const double radius = spacing * 0.3;
    for (const Vec2 spot : grid(field, int(field.w / radius / 1.3), int(field.d / spacing))) {
        const double tall = height * m.random.between(0.8, 1.05);
        m.lump({spot, tall / 2}, {radius, radius, tall / 2}, foliage(leaves));
        if (fruit != 0)
            m.lump({spot.x + m.random.spread(0.2), spot.y + radius * 0.7, tall * m.random.between(0.5, 0.95)},
                   Vec3(0.24), fruit);
    }
}

void animal(Model& m, Place place, const Material& coat, Hex head) {
    const auto frame = m.at(place);
    m.ellipsoid({0, 0, 1.05}, {1.05, 0.5, 0.52}, coat);
    m.rod({0.7, 0, 1.15}, {1.15, 0, 1.4}, 0.26, coat);
    m.ellipsoid({1.35, 0, 1.38}, {0.4, 0.24, 0.26}, head);
    // The legs run up to 0.9, inside the body, so no gap shows where its underside curves away.
    for (const Vec2 leg : Rect{-0.65, -0.25, 1.3, 0.5}.outline())
        m.beam({leg, 0}, {leg, 0.9}, 0.22, head);
}

} // namespace art

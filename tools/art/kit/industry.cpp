/*
 * Builds industrial props by adding simple solids to the `Model` passed in. Solids are stacked by
 * feeding the top point that one call returns into the next, and most proportions follow from the
 * radius, width or height given. `truss` carries the crane, `container` fills the stacks and
 * `ladder` serves the tank and the silo. Where a `Place` is taken, the result of `m.at` is held in
 * a local, and the coordinates below it are relative to that place.
 */
#include "art/kit/industry.hpp"

namespace art {
namespace {

constexpr Hex steel = 0x6d767e;

// The rungs are stripes along one beam. It ends 0.4 above `height`, so the silo passes its
// straight wall and not its full height.
void ladder(Model& m, Vec3 foot, double radius, double height) {
    const Vec3 start = foot + Vec3(polar(radius + 0.1, 70), 0);
    m.beam(start, start + Vec3(0, 0, height + 0.4), 0.35, stripesZ(steel, 0xc9ced2, 0.3));
}

} // namespace

void tank(Model& m, Vec3 foot, double radius, double height, Hex colour, Hex band) {
    const Vec3 lid = m.cylinder(foot, radius, height, metal(colour), 32);
    m.cylinder(foot, radius + 0.25, 0.3, concrete(), 32);
    m.cylinder(foot + Vec3(0, 0, height * 0.62), radius + 0.04, height * 0.14, band, 32);
    m.cylinder(m.cone(lid, radius - 0.2, radius * 0.18, metal(darker(colour, 0.06)), 0.4, 32), 0.4, 0.3,
               steel, 8);
    ladder(m, foot, radius, height);
}

void silo(Model& m, Vec3 foot, double radius, double height, Hex colour) {
    // The dome takes its share out of `height`: radius 3 and height 12 give a wall of 9.9 and a
    // dome of 2.1. `height` must exceed 0.7 of the radius.
    const double wall = height - radius * 0.7;
    m.dome(m.cylinder(foot, radius, wall, metal(colour)), radius, radius * 0.7, metal(lighter(colour, 0.2)));
    for (double z = wall; z > 1; z -= 2.2)
        m.cylinder(foot + Vec3(0, 0, z - 0.2), radius + 0.06, 0.2, darker(colour, 0.22));
    ladder(m, foot, radius, wall);
}

void sphereTank(Model& m, Vec3 foot, double radius, Hex colour) {
    const Vec3 centre = foot + Vec3(0, 0, radius + 0.8);
    m.sphere(centre, radius, metal(colour));
    m.cylinder(centre, radius + 0.25, 0.2, steel);
    for (const Vec2 leg : regular(foot, radius, 8))
        m.beam({leg, foot.z}, {leg, centre.z}, 0.3, steel);
}

void smokestack(Model& m, Vec3 foot, double radius, double height, const Material& material, Hex band) {
    const auto radiusAt = [&](double share) { return radius * (1 - 0.3 * share); };
    const Vec3 mouth = m.cone(foot, radius, height, material, radiusAt(1));
    // Both ends of a band follow the shaft's own taper, 0.03 further out. With radius 2 the lower
    // band narrows from 1.622 to 1.562 over a shaft that goes from 1.592 to 1.532.
    for (const double from : {0.68, 0.88})
        if (band != 0)
            m.cone(foot + Vec3(0, 0, height * from), radiusAt(from) + 0.03, height * 0.1, band,
                   radiusAt(from + 0.1) + 0.03);
    m.disc(mouth, radiusAt(1) * 0.75, 0x1e1c1b, mouth.z);
    m.sphere(mouth + Vec3(polar(radiusAt(1), 45), -0.5), 0.22, neon(0xff3b30, 3));
}

void coolingTower(Model& m, Vec3 foot, double radius, double height) {
    Outline profile;
    for (int i = 0; i <= 12; ++i) {
        // The shell is a hyperbola, narrowest at share 0.75 with 0.6 of `radius`, and about 0.95
        // at its lower edge. It starts at 0.07 of the height to leave room for the legs.
        const double share = 0.07 + 0.93 * i / 12;
        profile.emplace_back(radius * 0.6 * std::hypot(1, (share - 0.75) * 1.8), height * share);
    }
    const double lip = profile.back().x;
    // The outline turns in at the lip, runs down the inside and ends on the axis, which gives the
    // shell a thickness and closes the mouth.
    profile.insert(profile.end(), {{lip - 0.4, height}, {radius * 0.52, height * 0.72}, {0, height * 0.72}});
    m.lathe(foot, profile, concrete(0xd9d6ce), 40);
    m.cylinder(foot, radius * 0.85, height * 0.07, 0x34383b);
    // Feet fall on even multiples of 11.25 degrees and tops on odd ones: beam 0 runs from 0 to
    // 11.25, beam 1 from 22.5 back to 11.25. The 32 beams close the circle.
    for (int i = 0; i < 32; ++i)
        m.beam(foot + Vec3(polar(radius, (i + i % 2) * 11.25), 0),
               foot + Vec3(polar(profile[0].x, (i + 1 - i % 2) * 11.25), profile[0].y), 0.3, concrete());
}

void truss(Model& m, Vec3 from, Vec3 to, double width, const Material& material, double endWidth) {
    const double last = endWidth < 0 ? width : endWidth;
    const Vec3 forward = glm::normalize(to - from);
    // The cross product with z vanishes for an upright truss, so x takes its place there. `from`
    // and `to` must differ, or there is no direction to normalize.
    const Vec3 side =
        glm::normalize(glm::cross(forward, std::abs(forward.z) > 0.99 ? Vec3(1, 0, 0) : Vec3(0, 0, 1)));
    const Vec3 up = glm::cross(side, forward);
    // A bay is about 1.2 mean widths long: 36 metres at width 1.5 give int(20.4) = 20. At least
    // one bay is needed, as `joint` divides by the count.
    const int bays = std::max(1, int(glm::distance(from, to) / (width + last) * 1.7));
    const Outline square = Rect{-0.5, -0.5, 1, 1}.outline();
    const auto joint = [&](int bay, int corner) {
        const double share = double(bay) / bays;
        const Vec2 offset = square[corner % 4] * std::lerp(width, last, share);
        return glm::mix(from, to, share) + side * offset.x + up * offset.y;
    };
    const double chord = std::clamp(width * 0.11, 0.18, 0.7);
    for (int corner = 0; corner < 4; ++corner) {
        m.beam(joint(0, corner), joint(bays, corner), chord, material);
        for (int bay = 0; bay < bays; ++bay) {
            // The parity of `bay` swaps the ends, so the diagonals zigzag along each face. `corner
            // + 1` can reach 4, which `joint` wraps to 0.
            m.beam(joint(bay, corner + bay % 2), joint(bay + 1, corner + 1 - bay % 2), chord * 0.6, material);
            m.beam(joint(bay + 1, corner), joint(bay + 1, corner + 1), chord * 0.6, material);
        }
    }
}

void pipe(Model& m, const Path& line, double radius, const Material& material) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        m.rod(line[i], line[i + 1], radius, material);
        if (i > 0)
            m.sphere(line[i], radius * 1.12, material);
    }
}

void container(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    m.box(centred({0, 0, 0}, 6, 2.5, 2.45), corrugated(colour));
}

void containerStack(Model& m, Rect area, int layers, double z) {
    // Counts are rounded down so that neighbours keep clear of each other. With 4 layers a stack
    // is 2 to 4 high; `layers` must be at least 1.
    for (const Vec2 spot : grid(area, std::max(1, int(area.w / 6.2)), std::max(1, int(area.d / 2.65))))
        for (int layer = m.random.whole((layers - 1) / 2, layers - 1); layer >= 0; --layer)
            container(m, {spot.x, spot.y, z + layer * 2.5},
                      m.random.pick({0xc9402f, 0x2b6cb0, 0xe8962a, 0x3b9160, 0xdedfdb, 0x2aa1ad, 0x8c3b32}));
}

void clutter(Model& m, Rect area, int count, double z) {
    for (int i = 0; i < count; ++i) {
        // Half of the largest crate is 0.7, so this margin keeps it within the area, which must be
        // over 1.4 metres each way.
        const Vec3 foot{area.x + m.random.between(0.7, area.w - 0.7),
                        area.y + m.random.between(0.7, area.d - 0.7), z};
        const double size = m.random.between(0.9, 1.4);
        if (i % 3 == 2)
            m.cylinder(foot, 0.45, 1.2, glossy(m.random.pick({0x2b6cb0, 0xc9402f, 0xe8b22a})), 14);
        else
            m.box(centred(foot, size, size, size), planks(m.random.pick({0xc79d62, 0xb08650})));
    }
}

void towerCrane(Model& m, Place foot, double height, double jib, Hex colour) {
    const auto frame = m.at(foot);
    const double arm = height - 4;
    m.box(centred({0, 0, 0}, 3.2, 3.2, 0.8), concrete());
    truss(m, {0, 0, 0}, {0, 0, arm}, 1.5, colour);
    truss(m, {0, 0, arm}, {0, 0, height}, 1.4, colour, 0.2);
    truss(m, {-jib * 0.33, 0, arm}, {jib, 0, arm}, 1, colour);
    m.box(centred({-jib * 0.28, 0, arm - 1.6}, 2, 1.4, 1.8), concrete());
    m.box({0.5, 0.5, arm - 2, 1.6, 1.3, 1.5}, glass().lit(warmLight));
    // The ties end at the upper face of the jib, half of its width of 1 above `arm`.
    for (const double x : {-jib * 0.3, jib * 0.7})
        m.beam({0, 0, height}, {x, 0, arm + 0.5}, 0.12, steel);
    m.beam({jib * 0.75, 0, arm}, {jib * 0.75, 0, arm * 0.55}, 0.12, 0x33383d);
    m.sphere({jib * 0.75, 0, arm * 0.55}, 0.4, 0xd23b2f);
}

} // namespace art

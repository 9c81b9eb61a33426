/*
 * Builds small structures, from signs and tents to tanks and pylons, out of Model primitives and
 * kit pieces. Functions that take a Place open a frame there and model about its origin, with +y
 * as south; most of the others add offsets to a foot or centre in the caller's coordinates. wheel
 * builds on hoop, which in turn stands a ring upright, so a change to ring's section shows in all
 * three. marquee hands back its peak for the caller to build on, and workingStack needs a Lot
 * because it also sets where particles rise.
 */
#include "art/buildings/parts/ornaments.hpp"

#include "art/kit/kit.hpp"

namespace art {

using namespace paint;

void ring(Model& m, Vec3 centre, double radius, double thickness, const Material& material) {
    // A small circle of 12 steps, `radius` away from the axis, is turned about it. Rings wider
    // than 6 get 48 sides in place of 24, so that they don't look angular.
    m.lathe(centre, arc({radius, 0}, Vec2(thickness), 0, 360, 12), material, radius > 6 ? 48 : 24);
}

void hoop(Model& m, Vec3 centre, double radius, double thickness, const Material& material) {
    // ring models a level ring, and this turn about x stands it up, so it has to be in force
    // before the call.
    const auto upright = m.turned(Axis::X, 90, centre);
    ring(m, centre, radius, thickness, material);
}

void wheel(Model& m, Vec3 centre, double radius, int spokes, double degrees, const Material& material) {
    // Bars thicken slowly with size: a radius of 4 gives 0.18 and one of 20 gives 0.42.
    const double bar = 0.12 + radius * 0.015;
    hoop(m, centre, radius, bar, material);
    m.rod(centre - Vec3(0, 0.5, 0), centre + Vec3(0, 0.5, 0), bar * 2.5, material);
    for (int i = 0; i < spokes; ++i) {
        // Eight spokes with `degrees` at 10 stand at 10, 55, 100 and so on. The y of the polar
        // point serves as height, since the wheel lies in the xz plane.
        const Vec2 rim = polar(radius, degrees + 360.0 * i / spokes);
        m.beam(centre, centre + Vec3(rim.x, 0, rim.y), bar, material);
    }
}

void crossSign(Model& m, Place centre, double size, Hex colour) {
    const auto frame = m.at(centre);
    m.box({-size / 2, 0, -size / 6, size, 0.45, size / 3}, neon(colour));
    // This bar is 0.01 deeper than the other, so that their fronts don't share a plane where they
    // cross.
    m.box({-size / 6, 0, -size / 2, size / 3, 0.46, size}, neon(colour));
}

void star(Model& m, Vec3 centre, double radius, const Material& material) {
    const auto frame = m.at({centre.x, centre.y, centre.z, -30});
    Outline points;
    // Tips and notches alternate every 36 degrees, starting with a tip straight up at 90. A radius
    // of 2 puts the notches at 0.9.
    for (int i = 0; i < 10; ++i)
        points.push_back(polar(i % 2 == 0 ? radius : radius * 0.45, 90 + 36 * i));
    m.extrudeY(points, -0.2, 0.2, material);
}

void poleSign(Model& m, Place foot, double height, std::string_view text, Hex board, Hex letters) {
    const auto frame = m.at(foot);
    for (const double x : {-1, 1})
        m.beam({x, 0.1, 0}, {x, 0.1, height}, 0.3, steel);
    signboard(m, {0, 0, height}, text, 1.5, board, letters);
}

void festoon(Model& m, Vec3 from, Vec3 to) {
    // The middle control point drops by 6% of the span: 1.2 for a line of 20.
    const Path line = curve({from, (from + to) / 2.0 - Vec3(0, 0, glm::distance(from, to) * 0.06), to}, 4);
    m.tube(line, 0.04, charcoal);
    for (const Place bulb : along(line, 1.2))
        m.lump({bulb.x, bulb.y, bulb.z - 0.2}, Vec3(0.24),
               neon(m.random.pick({red, yellow, 0x5cc8ff, 0x6fe080, pink}), 2.5));
}

Vec3 marquee(Model& m, Vec3 foot, double radius, double wall, double peak, Hex colour, Hex stripe) {
    // Both counts are even, so the two colours still alternate where the last gore meets the
    // first.
    const int gores = radius > 6 ? 24 : 12;
    // Each point is a distance from the axis and a height: first the wall, set in by 6%, then a
    // hem 0.4 deep, then a roof that steepens inwards. With a wall of 3 and a peak of 8 the roof
    // passes through 4.5 and 6.4. It ends at 0.05 rather than 0, so the top faces keep four
    // distinct corners.
    const Outline section{{radius * 0.94, 0},
                          {radius * 0.94, wall - 0.4},
                          {radius, wall - 0.4},
                          {radius, wall},
                          {radius * 0.55, std::lerp(wall, peak, 0.3)},
                          {radius * 0.22, std::lerp(wall, peak, 0.68)},
                          {0.05, peak}};
    for (int i = 0; i < gores; ++i)
        for (std::size_t j = wall > 1 ? 0 : 2; j + 1 < section.size(); ++j) {
            const auto point = [&](int gore, Vec2 p) {
                return foot + Vec3(polar(p.x, 360.0 * gore / gores), p.y);
            };
            m.face({point(i, section[j]), point(i + 1, section[j]), point(i + 1, section[j + 1]),
                    point(i, section[j + 1])},
                   Material(i % 2 == 0 ? colour : stripe).floodlit(0.35));
        }
    return foot + Vec3(0, 0, peak);
}

void tent(Model& m, Place foot, Hex colour) {
    const auto frame = m.at(foot);
    m.extrudeY({{-2, 0}, {-1.8, 0.7}, {0, 2.5}, {1.8, 0.7}, {2, 0}}, -2.4, 2.4, plaster(colour));
    // The doorway lies 0.03 in front of the tent's end at 2.4, which would otherwise cover it.
    m.face({{-0.8, 2.43, 0}, {0.8, 2.43, 0}, {0, 2.43, 2}},
           Material(darker(colour, 0.65)).lit(warmLight, 0.7));
}

void caravanBody(Model& m, Place place, double length, const Material& shell, Hex stripe) {
    const auto frame = m.at(place);
    m.extrudeY(rounded({-length / 2, 0.5, length, 3}, 1), -1.7, 1.7, shell);
    // This box is not drawn. It guides the stripe, windows, door and roof hatch, and starts 0.9
    // further along x than the shell: for a length of 6 it runs from -2.1 to 3.
    const Box body{0.9 - length / 2, -1.7, 0.5, length - 0.9, 3.4, 3};
    // The negative inset lifts the stripe 0.03 off the shell's sides, which it would otherwise
    // coincide with.
    m.box(body.inset(-0.03).band(0.7, 1.1), stripe);
    windows(m, body.band(1, 2.8), {.bay = 2.4, .width = 0.62, .border = 0, .lit = 0.8});
    panel(m, body.south().at(0.3), 0.9, 2.2, darker(stripe, 0.1), 0.12);
    m.box(centred(body.onTop(), 1.2, 1, 0.25), silver);
    axle(m, 0, 3.4, 0.55);
}

void stall(Model& m, Place foot, Hex cloth, Hex goods) {
    const auto frame = m.at(foot);
    const Box counter = m.box({-2, 0.2, 0, 4, 1.7, 0.9}, planks());
    for (const Vec2 spot : grid(counter.plan(), 5, 2))
        m.lump({spot, 1.05}, Vec3(0.38),
               m.random.pick({goods, goods, lighter(goods), mix(goods, lime, 0.6)}));
    for (const Vec2 post : Rect{-2, -1.4, 4, 2.4}.outline())
        m.beam({post, 0}, {post, 2.9}, 0.15, white);
    // Two awnings back to back form the roof.
    for (const double turn : {0.0, 180.0})
        awning(m, {0, -0.3, 3.6, turn}, 4.4, cloth, white, 1.45);
    m.lamp({0, 1.8, 2.2}, 5, warmLight, 0.8);
}

void shelter(Model& m, Place foot, double width, Hex colour) {
    const auto frame = m.at(foot);
    panel(m, {0, 0, 0.3}, width, 2.4, glass(0x9fd0e4), 0.12);
    // The lit panel stands 0.12 south of the glass, so that the two don't share a plane.
    panel(m, {width / 2 - 1, 0.12, 0.6}, 1.5, 1.9, neon(cream, 0.9));
    canopy(m, {}, width + 0.4, 2.2, 2.8, colour);
    bench(m, {-0.6, 0.8, 0});
}

void campfire(Model& m, Vec3 foot, double size) {
    for (const Vec2 spot : regular(foot, size, 8))
        boulder(m, {spot, foot.z}, size * 0.35);
    m.cone(foot, size * 0.6, size * 1.3, glowing(0xff8a24, 1.6), 0, 6);
    // The light sits above the flame's tip at 1.3 * size, clear of the cone.
    m.lamp(foot + Vec3(0, 0, size * 1.9), 7 * size, 0xff9c4a);
}

void logPile(Model& m, Vec3 foot, double length, int layers) {
    for (int layer = 0; layer < layers; ++layer)
        for (int i = 0; i <= layers - layer; ++i) {
            // A shift of half the 0.9 spacing and a rise of 0.78, about 0.9 * sin 60, rest each
            // log in the hollow between two below.
            const Vec3 start = foot + Vec3(m.random.spread(0.2), 0.9 * i + 0.45 * layer, 0.45 + 0.78 * layer);
            m.rod(start, start + Vec3(length, 0, 0), 0.45, thatch(0x7d5636));
            // A thinner, paler core that is 0.05 longer shows as the cut face at the +x end.
            m.rod(start, start + Vec3(length + 0.05, 0, 0), 0.4, 0xe6c48c);
        }
}

void heap(Model& m, Vec3 foot, double radius, Hex colour) {
    mound(m, foot, Vec2(radius), radius * 0.85, gravel(colour), 0.4);
}

void conveyor(Model& m, Vec3 from, Vec3 to, Hex colour) {
    m.beam(from, to, 1.3, corrugated(colour));
    for (const Place leg : along({from, to}, 6))
        if (leg.z > 2)
            truss(m, {leg.x, leg.y, 0}, {leg.x, leg.y, leg.z - 0.5}, 1.1, steel);
}

void excavator(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    for (const double y : {-1.4, 0.7})
        m.box({-2, y, 0, 4, 0.7, 0.8}, charcoal);
    m.box({-2, -1.2, 0.8, 3.4, 2.4, 1.1}, glossy(colour));
    m.box(m.box({0, 0.1, 1.9, 1.4, 1.1, 1}, glass()).above(0.15, -0.05), colour);
    m.beam({1, -0.5, 1.6}, {3.4, -0.5, 4.2}, 0.55, colour);
    // The arm starts exactly where the boom ends, and its own end lies inside the bucket; move
    // these points together.
    m.beam({3.4, -0.5, 4.2}, {5.2, -0.5, 1.6}, 0.42, colour);
    m.box({4.4, -1, 0.7, 1.1, 1, 1}, charcoal);
}

void lyingTank(Model& m, Vec3 foot, double length, double radius, Hex colour) {
    // The spheres add a radius at each end, so `length` is the whole length: 10 with a radius of 2
    // gives a rod from -3 to 3 and ends at 5. The length has to be at least twice the radius.
    const Vec3 centre = foot + Vec3(0, 0, radius + 0.5), half(length / 2 - radius, 0, 0);
    m.rod(centre - half, centre + half, radius, metal(colour));
    for (const Vec3 end : {centre - half, centre + half}) {
        m.sphere(end, radius, metal(colour));
        m.box(centred({end.x, end.y, foot.z}, 0.5, radius * 1.6, radius), concrete());
    }
}

void pylon(Model& m, Vec3 foot, double height) {
    truss(m, foot, foot + Vec3(0, 0, height), height * 0.17, silver, 0.4);
    for (const double share : {0.66, 0.8, 0.93}) {
        // Arms shorten upwards: on a pylon of 20 they reach about 4.0, 3.4 and 2.7 to each side.
        const Vec3 hub = foot + Vec3(0, 0, height * share), arm(height * (0.36 - 0.24 * share), 0, 0);
        m.beam(hub - arm, hub + arm, 0.28, silver);
        for (const Vec3 end : {hub - arm, hub + arm})
            m.rod(end, end - Vec3(0, 0, 0.9), 0.14, verdigris);
    }
}

void transformers(Model& m, Vec3 foot, int count) {
    for (int i = 0; i < count; ++i) {
        // `foot` is a corner of the first unit, and the pitch of 3.6 leaves a gap of 1 between
        // units.
        const Box unit = m.box({foot.x + 3.6 * i, foot.y, foot.z, 2.6, 2.2, 2.2}, corrugated(0x8fa09c));
        for (const double share : {0.2, 0.5, 0.8})
            m.cylinder(unit.onTop(share), 0.22, 1.3, stripesZ(brown, white, 0.25), 6);
    }
}

void workingStack(Lot& m, Vec3 foot, double radius, double height, const Material& material, Hex band) {
    smokestack(m, foot, radius, height, material, band);
    // The particles start at the same height that the smokestack is given, so the two have to
    // change together.
    m.emitFrom(foot + Vec3(0, 0, height));
}

} // namespace art

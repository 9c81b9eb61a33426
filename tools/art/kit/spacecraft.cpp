/*
 * Builds balloons and launch craft from simple solids, in metres and standing on z = 0. The caller
 * names a launch site; its craft is drawn upright from the ground, inside a frame that first moves
 * the middle of its sprite to the origin. The at-rest entry adds an outer frame, which carries
 * that middle to a point above the lot. Frames nest and must be held in a named variable for as
 * long as the drawing goes on.
 */
#include "art/kit/spacecraft.hpp"

#include "art/kit/craft.hpp"

#include <array>

namespace art {
namespace {

constexpr Hex heatShield = 0x26282c;

Material hullPaint(Hex colour = 0xf5f5f2) {
    return glossy(colour).floodlit(0.5);
}

void nozzle(Model& m, Vec3 mouth, double radius) {
    m.cone(mouth, radius, radius * 1.6, metal(0x4a4e54), radius * 0.5);
}

/// A cylinder with a pointed nose.
void stage(Model& m, Vec3 foot, double radius, double height, const Material& material) {
    // The nose takes the top 2.6 radii: a tank 33 high with radius 3.3 has its shoulder at 24.42.
    // The height must exceed 2.6 radii by more than 0.1, or the outline would run below its foot.
    const double shoulder = height - radius * 2.6;
    m.lathe(foot,
            {{0, 0},
             {radius, 0},
             {radius, shoulder - 0.1},
             {radius, shoulder},
             {radius * 0.88, shoulder + radius * 0.9},
             {radius * 0.55, shoulder + radius * 1.8},
             {0.05, height}},
            material);
}

/// Stands on its tail with its boosters along y and the orbiter to the east.
void shuttle(Model& m, Hex tank) {
    stage(m, {0, 0, 4}, 3.3, 33, concrete(tank).floodlit(0.5));
    for (const double y : {-5, 5}) {
        stage(m, {0, y, 2}, 1.55, 28, hullPaint());
        nozzle(m, {0, y, 0}, 1.6);
        for (const double z : {8, 15, 22})
            m.cylinder({0, y, z}, 1.6, 0.4, heatShield);
    }
    // The craft is laid out along x with its belly down. The quarter turn raises x to point
    // upwards, and the half turn sets the dark belly towards the tank. Both frames must last until
    // the fin is drawn.
    const auto upright = m.at({5.2, 0, 3, 180});
    const auto noseUp = m.turned(Axis::Y, -90);
    fuselage(m, {{0, 1.9, 0}, {15, 1.9, 0}, {16, 1.9, 0}, {19, 1.5, -0.3}, {21.2, 0.85, -0.6}}, hullPaint());
    m.ellipsoid({21.2, 0, -0.6}, {1.2, 0.87, 0.87}, heatShield);
    m.ellipsoid({17.8, 0, 0.9}, {1, 1.15, 0.8}, glossy(0x263c52));
    wings(m, {13, 1, -1.2}, 12.5, {3, 7.6, -1.2}, 2, hullPaint());
    wings(m, {13.8, 1, -1.5}, 13.5, {3.5, 7.9, -1.5}, 2.7, heatShield);
    m.extrudeY({{5, 1.5}, {0.8, 6.5}, {-0.8, 6.5}, {0.3, 1.5}}, -0.2, 0.2, hullPaint());
}

void moonRocket(Model& m) {
    m.lathe({0, 0, 3},
            {{4.6, 0}, {4.6, 50}, {3.1, 56}, {3.1, 68}, {1.9, 74}, {1.9, 78}, {0.3, 82}, {0.25, 88}, {0, 89}},
            hullPaint(), 32);
    // The bands stand 0.06 outside the hull. The top one here ends at 53, just where the hull
    // begins to taper; any higher and it would hang free.
    for (const double z : {22, 33, 51})
        m.cylinder({0, 0, z}, 4.66, 2, heatShield, 32);
    m.cylinder({0, 0, 69}, 3.16, 1.8, heatShield, 32);
    m.cylinder({0, 0, 41}, 4.66, 1.2, hullPaint(0xd23b2f), 32);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The frame lives for one pass, so the quarter turns don't add up. A nozzle's top reaches
        // 0.3 + 1.7 * 1.6 = 3.02, just inside the hull, which starts at 3.
        const auto frame = m.at({0, 0, 0, quarter * 90.0});
        m.prism(arc({0, 0}, Vec2(4.7), -22, 22, 4), 3, 14, heatShield);
        m.extrudeY({{4, 3}, {8, 1.5}, {8, 4}, {4, 10}}, -0.2, 0.2, hullPaint());
        nozzle(m, {2.2, 2.2, 0.3}, 1.7);
    }
}

} // namespace

void hotAirBalloon(Model& m, Vec3 foot, int pattern) {
    // A row's four colours go four times round the 16 gores. A `pattern` outside 1 to 3 makes `at`
    // throw.
    constexpr std::array<std::array<Hex, 4>, 3> gores{{{0xe23b32, 0xfdf6e6, 0xe23b32, 0xfdf6e6},
                                                       {0x2a7fd4, 0xfbd13a, 0x35b0d8, 0xfbd13a},
                                                       {0xe8402f, 0xfbb62a, 0x3cb35a, 0x3a78d8}}};
    const auto frame = m.at({foot.x, foot.y, foot.z});
    const Path profile = curve(
        {{1.5, 0, 4.5}, {4.2, 0, 8}, {7.3, 0, 12.5}, {7.9, 0, 16}, {6, 0, 20}, {2.8, 0, 21.7}, {0, 0, 22}},
        3);
    for (int gore = 0; gore < 16; ++gore)
        m.surface(
            3, int(profile.size()) - 1,
            [&](double u, double v) {
                // The surface has as many steps in v as the profile has gaps, so each v falls on a
                // profile point; rounding only removes floating error.
                const Vec3 p = profile[std::lround(v * double(profile.size() - 1))];
                // The bulge is nil at both seams, so neighbouring gores meet. A third of the way
                // across, a radius of 7.9 grows to about 8.14.
                return Vec3(polar(p.x * (1 + 0.035 * std::sin(u * pi)), (gore + u) * 22.5), p.z);
            },
            Material(gores.at(pattern - 1)[gore % 4]).floodlit(0.6));
    const Box basket = m.box(centred({0, 0, 0}, 2.2, 2.2, 1.5), thatch(0xa87c45));
    for (const Vec2 corner : basket.plan().outline())
        m.beam({corner, 1.5}, {corner, 4.6}, 0.13, 0x4a3a2a);
    m.cone({0, 0, 2.8}, 0.5, 1.8, glowing(0xffa02a, 2), 0.1, 8);
}

void spacecraft(Model& m, std::string_view site) {
    // Each is placed so that its nozzles lie where the game lights the trails.
    if (site == "m152") {
        const auto frame = m.at({0, 0, -44.5});
        moonRocket(m);
    } else if (site == "m28") {
        const auto frame = m.at({-1.2, 1.2, -16.6});
        shuttle(m, 0xd9772e);
    } else {
        // It leans to the west, which on the screen is the way that it flies.
        const auto leaning = m.turned(Axis::Y, -45);
        // Set inside the lean, so the shift runs along the craft's own axis and not straight down.
        const auto frame = m.at({-0.6, 0, -18.5});
        shuttle(m, 0xe4e6e8);
    }
}

void spacecraftAtRest(Lot& m, double height) {
    // An id other than the first two takes the last offset, just as `spacecraft` falls through to
    // its last craft. Keep the two choices in step.
    const Vec2 offset = m.row.id == "m28"   ? Vec2(-8, -71.5)
                        : m.row.id == "m29" ? Vec2(-10.25, -89.5)
                                            : Vec2(-6.75, -142);
    const Vec3 middle = m.pointAt(offset, height);
    const auto frame = m.at({middle.x, middle.y, middle.z});
    spacecraft(m, m.row.id);
}

} // namespace art

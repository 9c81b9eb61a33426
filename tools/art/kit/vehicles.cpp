/*
 * Builds road vehicles and a tractor from lofts, prisms and boxes. Each is drawn inside a frame
 * set from its place, with the front towards +x, the middle near the origin and the wheels on z =
 * 0. Cars share one body and differ by a row of cabin measures; trucks share a chassis and cab and
 * differ by their load. Axles and lamps come from common helpers, which take the vehicle's own
 * sizes.
 */
#include "art/kit/vehicles.hpp"

#include <array>

namespace art {
namespace {

constexpr Hex chassis = 0x2b2d31;

Material windscreen() {
    return glossy(0x2c4256);
}

/// Where the cabin begins and ends along the car, at the waist and at the roof.
struct Cabin {
    // The first four are positions along x, the last two heights. The gap between a waist value
    // and its roof value gives the slope of the glass: in the first row the windscreen runs back
    // from 1.05 to 0.4.
    double rear, front, roofRear, roofFront, waist, roof;
};

/// In the order of `Body`.
constexpr auto cabins = std::to_array<Cabin>({
    {-1.5, 1.05, -1.0, 0.4, 0.98, 1.55},
    {-2.05, 1.0, -1.55, 0.3, 0.98, 1.6},
    {-2.15, 1.1, -1.95, 0.55, 1.1, 1.78},
    {-0.5, 1.15, -0.4, 0.6, 1.1, 1.78},
    {-1.6, 0.8, -0.8, 0.05, 0.85, 1.3},
    {0.3, 1.75, 0.3, 1.15, 1.2, 2.05},
});

void lights(Model& m, double halfLength, double halfWidth, double z, Motion motion) {
    // Unless the car is driving the lamps are still drawn, but with no glow.
    const double strength = motion == Motion::Driving ? 1 : 0;
    for (const double y : {-halfWidth + 0.28, halfWidth - 0.28}) {
        // The lamp's middle is 0.08 inside the end and it is 0.24 long, so it stands out by 0.04.
        // Pass the half length of the real body, or the lamps sink in or float.
        m.box(centred({halfLength - 0.08, y, z}, 0.24, 0.48, 0.26),
              Material(0xfffbe6).lit(0xfff1c4, 7 * strength));
        m.box(centred({0.08 - halfLength, y, z}, 0.24, 0.48, 0.24),
              Material(0xc9221c).lit(0xff2414, 4 * strength));
    }
}

void cargo(Model& m, Hex colour, Load load) {
    // Rests on the chassis, whose top is at 0.5 + 0.45 = 0.95, and ends at x = 1.55, short of the
    // cab at 1.75.
    const Box bed{-3.75, -1.2, 0.95, 5.3, 2.4, 2.3};
    switch (load) {
    case Load::Box: m.box(bed, glossy(colour)); break;
    case Load::Tank:
        m.rod({-3.5, 0, 2}, {1.3, 0, 2}, 1.12, metal(colour));
        m.ellipsoid({-3.5, 0, 2}, {0.3, 1.1, 1.1}, metal(colour));
        m.box({-2.6, -0.3, 3.05, 3, 0.6, 0.18}, 0x6d767e);
        break;
    case Load::Tipper:
        m.box(bed.band(0, 1.35), corrugated(colour));
        m.lump({-1.1, 0, 2.3}, {2.2, 1, 0.6}, gravel());
        break;
    case Load::Logs:
        // Pairs of y and height: three logs below, and two above in the hollows between them.
        for (const Vec2 log : {Vec2(-0.8, 1.4), {0, 1.4}, {0.8, 1.4}, {-0.4, 2.1}, {0.4, 2.1}})
            m.rod({-3.75, log}, {1.5, log}, 0.42, planks(0x9a6b3f));
        break;
    case Load::Ladder:
        m.box(bed.band(0, 1.6), glossy(colour));
        m.box({-3.3, -1.23, 1.3, 4.4, 2.46, 0.8}, corrugated(0xd5d9dc));
        for (const double y : {-0.45, 0.45})
            m.beam({-3.6, y, 2.75}, {2.4, y, 3.1}, 0.2, 0xf2f2f2);
        // `rung.z` follows the ladder's slope, so the rungs stay on the rails as these rise from
        // 2.75 to 3.1.
        for (const Place rung : along({{-3.5, 0, 2.75}, {2.3, 0, 3.1}}, 0.7))
            m.box(centred({rung.x, 0, rung.z}, 0.16, 0.9, 0.1), 0xf2f2f2);
        break;
    }
}

} // namespace

void axle(Model& m, double x, double track, double radius) {
    // One rod serves as both wheels, so `track` is the width over the tyres. Its middle is one
    // radius up, which sets it on the ground.
    m.rod({x, -track / 2, radius}, {x, track / 2, radius}, radius, 0x1f2023);
    // The hub is 0.02 longer at each end, or the tyre would hide it.
    m.rod({x, -track / 2 - 0.02, radius}, {x, track / 2 + 0.02, radius}, radius * 0.5, 0xc4c9ce);
}

void car(Model& m, Place place, Hex colour, Body body, Motion motion) {
    const auto frame = m.at(place);
    // The body's number is the row, so a new `Body` needs its row at the same position.
    const Cabin& cabin = cabins[std::size_t(body)];
    const Material paint = glossy(colour);
    const Outline plan = rounded({-2.2, -0.97, 4.4, 1.94}, 0.4);
    // Full width up to 0.16 below the waist, then drawn in to form a shoulder.
    m.loft({raised(plan, 0.28), raised(plan, cabin.waist - 0.16),
            raised(rounded({-2.1, -0.88, 4.1, 1.76}, 0.4), cabin.waist)},
           paint);
    const Rect roof{cabin.roofRear, -0.74, cabin.roofFront - cabin.roofRear, 1.48};
    m.loft({raised(Rect{cabin.rear, -0.87, cabin.front - cabin.rear, 1.74}.outline(), cabin.waist),
            raised(roof.outline(), cabin.roof - 0.06)},
           windscreen());
    // The negative inset widens the roof by 0.04 all round, and it starts 0.02 below the top of
    // the glass, so it covers that edge.
    m.prism(rounded(roof.inset(-0.04), 0.15), cabin.roof - 0.08, 0.1, paint);
    // The van's closed rear is a shell over the common body, from 1 to 2.1 high; only the cabin in
    // front of it stays in view.
    if (body == Body::Van)
        m.prism(rounded({-2.18, -0.94, 2.75, 1.88}, 0.2), 1, 1.1, paint);
    if (body == Body::Pickup)
        m.box({-1.95, -0.7, cabin.waist, 1.35, 1.4, 0.02}, darker(colour, 0.6));
    axle(m, -1.35, 2.02);
    axle(m, 1.35, 2.02);
    lights(m, 2.2, 0.9, cabin.waist - 0.42, motion);
}

void car(Model& m, Place place) {
    // Drawn on its own line because the order in which arguments are evaluated is open. Entries
    // that stand twice in a list count double in an even pick.
    const Hex colour = m.random.pick(
        {0xd8382e, 0x2a6cc9, 0xf2f2ee, 0xf2f2ee, 0x30343a, 0xb4bac0, 0xf3c330, 0x2f9460, 0xe9812a});
    car(m, place, colour,
        m.random.pick({Body::Saloon, Body::Saloon, Body::Hatchback, Body::Estate, Body::Pickup}));
}

void lightBar(Model& m, Vec3 foot, Hex left, Hex right) {
    // Two blocks 0.65 wide, set 0.35 to either side of `foot`, leave a gap of 0.05 between the
    // colours.
    m.box(centred(foot - Vec3(0, 0.35, 0), 0.45, 0.65, 0.28), glowing(left, 2.5));
    m.box(centred(foot + Vec3(0, 0.35, 0), 0.45, 0.65, 0.28), glowing(right, 2.5));
}

void truck(Model& m, Place place, Hex cab, Hex loadColour, Load load, Motion motion) {
    const auto frame = m.at(place);
    m.box({-3.7, -1, 0.5, 7.3, 2, 0.45}, chassis);
    m.extrudeY({{1.75, 0.55}, {3.75, 0.55}, {3.75, 1.65}, {3.45, 2.7}, {1.75, 2.7}}, -1.15, 1.15,
               glossy(cab));
    // Reaches 0.02 beyond the cab at the front and on both sides, so that the glass shows on its
    // surface.
    m.extrudeY({{2.5, 1.7}, {3.77, 1.7}, {3.55, 2.45}, {2.5, 2.45}}, -1.17, 1.17, windscreen());
    cargo(m, loadColour, load);
    for (const double x : {-2.7, -1.55, 2.6})
        axle(m, x, 2.42, 0.52);
    lights(m, 3.75, 1.15, 0.8, motion);
}

void bus(Model& m, Place place, Hex colour, Motion motion) {
    const auto frame = m.at(place);
    const Rect plan{-4.5, -1.22, 9, 2.44};
    m.prism(rounded(plan, 0.4), 0.4, 2.4, glossy(colour));
    m.prism(rounded(plan.inset(-0.03), 0.4), 1.55, 0.9,
            windscreen().lit(warmLight, motion == Motion::Driving ? 0.8 : 0));
    // Bars right through the bus, 2.54 wide against 2.5 for the window band, so they divide the
    // glass on both sides at once.
    for (const Place pillar : along({{-4, 0, 0}, {3.6, 0, 0}}, 1.5))
        m.box(centred({pillar.x, 0, 1.5}, 0.2, 2.54, 1), colour);
    m.prism(rounded(plan.inset(0.12), 0.4), 2.8, 0.14, lighter(colour, 0.75));
    m.box({-2.5, -0.7, 2.9, 2.2, 1.4, 0.28}, 0xc9ced2);
    axle(m, -2.7, 2.5, 0.52);
    axle(m, 2.8, 2.5, 0.52);
    lights(m, 4.5, 1.15, 0.8, motion);
}

void tractor(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    m.box({-1.2, -0.55, 0.7, 3.1, 1.1, 0.85}, glossy(colour));
    // The roof is laid on the box that the cab gives back, so it follows if the cab is resized.
    m.box(m.box({-1.4, -0.65, 1.5, 1.5, 1.3, 1}, windscreen()).above(0.15, -0.1), 0xf2f2ee);
    m.cylinder({1.2, 0.3, 1.5}, 0.1, 1, chassis, 6);
    axle(m, -0.9, 2.2, 0.85);
    axle(m, 1.35, 1.8, 0.5);
}

} // namespace art

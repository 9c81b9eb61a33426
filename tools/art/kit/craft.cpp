/*
 * Models boats and aircraft around one point, with the bow or nose towards +x. Each whole craft
 * first enters the frame of its Place and holds it in `frame` while it adds parts, so the numbers
 * after that line are the craft's own coordinates. The shared parts, such as hull, fuselage and
 * wings, enter no frame and work in the caller's. Wings and navigation lights are given for the +y
 * side only and mirrored, so a body has to be centred on y = 0.
 */
#include "art/kit/craft.hpp"

#include "art/kit/vehicles.hpp"

namespace art {
namespace {

constexpr Hex white = 0xf6f7f8;
constexpr Hex cockpit = 0x263c52;

// Seen from above: one side from the stern forward, the bow point, then the mirrored side back
// again, 15 points in all. The count doesn't depend on the size, so hull can loft one plan to
// another point by point.
Outline hullPlan(double length, double beam) {
    const Outline side{{-0.5, 0.36}, {-0.42, 0.47}, {-0.2, 0.5}, {0.15, 0.5},
                       {0.28, 0.43}, {0.38, 0.3},   {0.45, 0.15}};
    Outline plan;
    for (const Vec2 p : side)
        plan.push_back(p * Vec2(length, beam));
    plan.emplace_back(length / 2, 0);
    for (auto p = side.rbegin(); p != side.rend(); ++p)
        plan.push_back(*p * Vec2(length, -beam));
    return plan;
}

// Root and tip are (x, z) points of the leading edge, and each chord runs back from them along -x.
// The plate is 0.2 thick, centred on `y`.
void fin(Model& m, Vec2 root, double rootChord, Vec2 tip, double tipChord, const Material& material,
         double y = 0) {
    m.extrudeY({root, tip, tip - Vec2(tipChord, 0), root - Vec2(rootChord, 0)}, y - 0.1, y + 0.1, material);
}

// `tip` must be the one on the +y side, the craft's right: it gets the green light and its mirror
// image the red one.
void navigationLights(Model& m, Vec3 tip) {
    m.sphere(tip, 0.17, neon(0x35f06a, 6));
    m.sphere(tip * Vec3(1, -1, 1), 0.17, neon(0xff3028, 6));
}

} // namespace

void hull(Model& m, double length, double beam, double height, const Material& sides, const Material& deck) {
    // The lower plan is shorter and narrower than the upper one, which makes the sides lean
    // outwards.
    m.loft({raised(hullPlan(length * 0.92, beam * 0.86), 0), raised(hullPlan(length, beam), height)}, sides);
    m.patchShape(hullPlan(length - beam * 0.2, beam * 0.86), deck, height);
}

void motorBoat(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    hull(m, 7, 2.6, 0.9, glossy(colour), planks(0xd9b987));
    // The cabin's foot, at 0.9, is the height given to hull above; the two must change together.
    const Box cabin =
        m.taper({-1.2, -0.9, 0.9, 3, 1.8, 0.9}, {0.45, 0.12}, glossy(cockpit).lit(warmLight, 0.8));
    m.box(cabin.above(0.14, -0.15), white);
    m.box({-3, -0.8, 0.9, 0.6, 1.6, 0.35}, white);
}

void sailingBoat(Model& m, Place place, Hex colour, Hex sail) {
    const auto frame = m.at(place);
    hull(m, 8, 2.5, 0.85, glossy(colour), planks(0xd9b987));
    m.taper({-1.4, -0.7, 0.85, 2.6, 1.4, 0.5}, {0.25, 0.12}, Material(white).lit(warmLight, 0.4));
    const Vec3 top = m.cylinder({0.7, 0, 0.85}, 0.1, 9.2, 0xd8dadc, 6);
    m.sphere(top, 0.14, neon(0xffffff, 4));
    const auto cloth = [&](Vec3 tack, Vec3 clew, Hex dye) {
        // At v = 1 every u meets at `top`, which closes the square grid into a triangle. The belly
        // is deepest, 0.55, midway along the foot and fades to nothing at the side edges and the
        // masthead.
        m.surface(
            5, 5,
            [&](double u, double v) {
                return glm::mix(glm::mix(tack, clew, u), top, v) +
                       Vec3(0, std::sin(u * pi) * (1 - v) * 0.55, 0);
            },
            dye);
    };
    cloth({0.6, 0, 1.9}, {-3.4, 0.8, 1.9}, white);
    cloth({3.9, 0, 1.1}, {0.9, 0.8, 1.5}, sail);
}

void fuselage(Model& m, const Path& stations, const Material& material) {
    std::vector<Path> rings;
    for (const Vec3 station : stations) {
        Path& ring = rings.emplace_back();
        // Every ring gets 16 points in the same order, so the loft can join neighbouring stations
        // point to point.
        for (const Vec2 p : regular({0, station.z}, station.y, 16))
            ring.emplace_back(station.x, p);
    }
    m.loft(rings, material, Shading::Smooth);
}

void wings(Model& m, Vec3 root, double rootChord, Vec3 tip, double tipChord, const Material& material) {
    // The section is leading edge, top, trailing edge, underside. Its thickest part lies 0.3 of
    // the chord back, 0.07 above and 0.03 below the edge: 0.46 in all for a chord of 4.6.
    const auto aerofoil = [](Vec3 edge, double chord) {
        return Path{edge, edge + Vec3(-0.3, 0, 0.07) * chord, edge - Vec3(chord, 0, 0),
                    edge - Vec3(0.3, 0, 0.03) * chord};
    };
    for (const Vec3 side : {Vec3(1, 1, 1), Vec3(1, -1, 1)})
        m.loft({aerofoil(root * side, rootChord), aerofoil(tip * side, tipChord)}, material);
}

void airliner(Model& m, Place place, Hex livery, int engines) {
    const auto frame = m.at(place);
    fuselage(m,
             {{-10, 0.15, 2.7},
              {-8, 0.65, 2.45},
              {-5, 1.2, 2.1},
              {-4, 1.22, 2.1},
              {6.3, 1.22, 2.1},
              {7.6, 1.12, 2.05},
              {9, 0.72, 1.85},
              {9.8, 0.3, 1.72},
              {10, 0.03, 1.7}},
             glossy(white).floodlit(0.12));
    m.ellipsoid({8.2, 0, 2.48}, {0.8, 0.75, 0.45}, glossy(cockpit));
    // One box passes right through the body to make the stripe on both sides; its half width of
    // 1.23 just exceeds the body's largest radius, 1.22.
    m.box({-5, -1.23, 1.7, 12, 2.46, 0.35}, livery);
    for (const Place port : along({{-4.5, 0, 0}, {6.5, 0, 0}}, 0.8))
        m.box(centred({port.x, 0, 2.35}, 0.4, 2.36, 0.3), Material(cockpit).lit(warmLight, 2));
    const Vec3 tip(-2.4, 9.5, 2.3);
    wings(m, {2.8, 0.6, 1.55}, 4.6, tip, 1.1, metal(0xdde1e5));
    wings(m, {-7.3, 0.3, 2.6}, 2.2, {-9.4, 3.7, 2.9}, 0.8, metal(0xdde1e5));
    fin(m, {-5.8, 3}, 3.4, {-9, 6.5}, 1.2, glossy(livery).floodlit());
    navigationLights(m, tip);
    for (int i = 0; i < engines; ++i) {
        // Engines are counted in pairs from the body outwards, even ones on +y: 0 and 1 sit 3.2
        // out, 2 and 3 sit 5.9 out. The intake moves from x = 2.54 to 1.06 between those pairs,
        // which keeps it ahead of the swept wing. An odd number leaves the last engine without a
        // partner.
        const int pair = i / 2;
        const double out = 3.2 + pair * 2.7;
        const Vec3 intake(4.3 - out * 0.55, i % 2 == 0 ? out : -out, 0.85 + out * 0.08);
        m.rod(intake, intake - Vec3(2.3, 0, 0), 0.62, glossy(livery), 0.42);
        m.rod(intake, intake + Vec3(0.03, 0, 0), 0.46, 0x222428);
    }
    axle(m, -0.8, 2.8);
    axle(m, 7, 0.5);
}

void lightPlane(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    fuselage(m, {{-4.2, 0.1, 1.5}, {-0.5, 0.62, 1.3}, {1.8, 0.7, 1.25}, {3.3, 0.48, 1.2}, {3.8, 0.08, 1.2}},
             glossy(colour));
    m.ellipsoid({1.4, 0, 1.65}, {1.2, 0.62, 0.5}, glossy(cockpit));
    wings(m, {1.7, 0, 2.1}, 1.7, {1.6, 4, 2.2}, 1.4, white);
    // Starts with the point and chord at which the white wing ends, so the coloured tip continues
    // it without a step.
    wings(m, {1.6, 4, 2.2}, 1.4, {1.5, 5, 2.22}, 1.1, colour);
    wings(m, {-3.1, 0, 1.5}, 1.1, {-3.4, 1.8, 1.5}, 0.7, white);
    fin(m, {-2.7, 1.6}, 1.5, {-3.7, 3}, 0.6, colour);
    m.beam({3.7, -0.7, 0.5}, {3.7, 0.7, 1.9}, 0.14, 0x33363b);
    navigationLights(m, {1.2, 5, 2.25});
    axle(m, 1.3, 1.9, 0.3);
}

void fighterJet(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    fuselage(m, {{-5.5, 0.55, 1.4}, {-3, 0.85, 1.4}, {1, 0.8, 1.4}, {4, 0.5, 1.4}, {6.5, 0.03, 1.25}},
             metal(colour));
    m.ellipsoid({2.9, 0, 1.9}, {1.3, 0.42, 0.45}, glossy(cockpit));
    wings(m, {2, 0.5, 1.4}, 5.2, {-2.2, 4.5, 1.35}, 1, metal(colour));
    wings(m, {-3.6, 0.5, 1.4}, 1.9, {-5.2, 2.5, 1.4}, 0.7, metal(darker(colour, 0.12)));
    for (const double y : {-0.7, 0.7})
        fin(m, {-2.6, 1.8}, 2.4, {-4.7, 3.8}, 0.7, darker(colour, 0.15), y);
    m.rod({-5.5, 0, 1.4}, {-5.8, 0, 1.4}, 0.45, Material(0x33363b).lit(0xff9a3c, 2));
    navigationLights(m, {-2.6, 4.5, 1.4});
    axle(m, -1.4, 2.2, 0.3);
    axle(m, 3, 0.3, 0.3);
}

void helicopter(Model& m, Place place, Hex colour, int blades, Hex trim) {
    const auto frame = m.at(place);
    fuselage(m,
             {{-6, 0.15, 2.1},
              {-2.2, 0.38, 1.9},
              {-1, 1, 1.6},
              {0.8, 1.12, 1.5},
              {2, 0.85, 1.35},
              {2.8, 0.15, 1.15}},
             glossy(colour).floodlit(0.15));
    m.ellipsoid({1.35, 0, 1.75}, {1.25, 0.97, 0.72}, glossy(cockpit).lit(coolLight, 0.3));
    m.ellipsoid({-0.4, 0, 2.55}, {1.3, 0.55, 0.42}, glossy(trim));
    fin(m, {-5.3, 2}, 0.8, {-6, 3.4}, 0.5, trim);
    wings(m, {-4.5, 0, 2.05}, 0.7, {-4.6, 1.1, 2.05}, 0.5, trim);
    m.sphere({-6.2, 0, 3.45}, 0.17, neon(0xff3028, 6));
    const Vec3 hub = m.cylinder({0, 0, 2.8}, 0.16, 0.55, 0x33363b, 6);
    // With 0 blades the loop and its division are skipped and the hub stands alone; 4 blades point
    // to 20, 110, 200 and 290 degrees.
    for (int blade = 0; blade < blades; ++blade)
        m.sweep({hub, hub + Vec3(polar(4.8, 20 + blade * 360.0 / blades), 0)},
                Rect{-0.16, 0, 0.32, 0.05}.outline(), 0x3c4046);
    for (const double y : {-1, 1}) {
        m.tube({{-1.4, y, 0.1}, {1.7, y, 0.1}, {2.1, y, 0.35}}, 0.1, 0x4a4f55);
        // The struts lean inwards, from the skid at 1 to 0.6 under the body.
        for (const double x : {-0.6, 1.0})
            m.beam({x, y, 0.1}, {x, y * 0.6, 0.9}, 0.12, 0x4a4f55);
    }
}

} // namespace art

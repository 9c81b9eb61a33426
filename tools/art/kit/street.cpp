/*
 * Furnishes lots with fences, lights, seating, water, parked cars and people. Most pieces are
 * drawn around the origin, inside a frame set from the caller's place, with south along +y and up
 * along z. Solids often return their top, from which the next piece is stacked. Whatever varies is
 * drawn from the model's one random source, so adding or reordering draws changes what comes
 * later.
 */
#include "art/kit/street.hpp"

#include "art/kit/vehicles.hpp"

#include <array>

namespace art {
namespace {

constexpr Hex ironwork = 0x33383d;

// `rails` and `infill` are independent: a style with no rails relies on its panel, and the posts,
// square in plan, are set in either case.
struct FenceStyle {
    Hex colour;
    double height;
    double postSpacing;
    double post;
    int rails;
    double infill; ///< Thickness of a solid panel; 0 for none.
};

/// In the order of `Fence`.
constexpr auto fenceStyles = std::to_array<FenceStyle>({
    {0xfaf8f2, 1.1, 0.6, 0.24, 1, 0},
    {0x9c7448, 1.2, 2.4, 0.24, 2, 0},
    {ironwork, 1.7, 0.55, 0.11, 2, 0},
    {0x9ba3a9, 2.3, 2.5, 0.15, 5, 0},
    {0xb08a5c, 1.6, 2.4, 0.28, 0, 0.12},
    {0xc9bfac, 1.3, 5, 0.75, 0, 0.5},
    {0xa9d3e6, 1.1, 2, 0.12, 0, 0.05},
});

Material fenceMaterial(Fence kind, Hex colour) {
    switch (kind) {
    case Fence::Boards: return corrugated(colour);
    case Fence::Wall: return stone(colour);
    case Fence::Glass: return glass(colour);
    default: return colour;
    }
}

} // namespace

// The line is open: repeat its first point at the end to close it. As 0 means the usual colour,
// pure black can't be asked for.
void fence(Model& m, const Outline& line, Fence kind, Hex colour, double height, double z) {
    const FenceStyle& style = fenceStyles[std::size_t(kind)];
    const Material material = fenceMaterial(kind, colour != 0 ? colour : style.colour);
    const double top = height > 0 ? height : style.height;
    const Path foot = raised(line, z);
    // Posts are spaced afresh on each leg. Comparing `i + 1` keeps an empty line from wrapping
    // round, as `size() - 1` would.
    for (std::size_t i = 0; i + 1 < foot.size(); ++i)
        for (const Place p : along({foot[i], foot[i + 1]}, style.postSpacing))
            m.box(centred({p.x, p.y, z}, style.post, style.post, top), material);
    const double bar = style.post * 0.6;
    // Each rail sits at 65% of its equal share of the height: two rails on a fence 1.2 high start
    // at 0.39 and 0.99. With no rails the loop never runs, so nothing is divided by zero.
    for (int rail = 1; rail <= style.rails; ++rail)
        m.sweep(foot, Rect{-bar / 2, top * (rail - 0.35) / style.rails, bar, bar}.outline(), material);
    // The panel stops at 85% of the height, so the posts stand clear above it: 1.105 against 1.3
    // for the usual wall.
    if (style.infill > 0)
        m.sweep(foot, Rect{-style.infill / 2, 0, style.infill, top * 0.85}.outline(), material);
}

void enclosure(Model& m, Rect area, Fence kind, double gate, Hex colour) {
    const Outline corners = area.outline();
    // The fence runs from the gate's east post round to its west post. This relies on the outline
    // going north-west, south-west, south-east, north-east; in another order a leg would cross the
    // gap. `gate` must be less than the width.
    const Vec2 middle(area.centre().x, area.y + area.d), half(gate / 2, 0);
    fence(m, {middle + half, corners[2], corners[3], corners[0], corners[1], middle - half}, kind, colour);
}

void lampPost(Model& m, Vec3 foot, double height) {
    // Each cone gives the middle of its top, on which the next one stands. At height 4 the post
    // ends at 3.4, the glass at 3.9 and the cap at 4.12, with the lamp halfway up the glass.
    const Vec3 top = m.cone(foot, 0.16, height - 0.6, ironwork, 0.09, 6);
    m.cone(m.cone(top, 0.2, 0.5, Material(0xfff6dc).lit(warmLight, 4), 0.32, 6), 0.38, 0.22, ironwork, 0, 6);
    m.lamp(top + Vec3(0, 0, 0.25), height * 2);
}

void streetLight(Model& m, Place foot, double height) {
    const auto frame = m.at(foot);
    m.cylinder({0, 0, 0}, 0.22, 0.8, 0x596169, 6);
    m.tube({{0, 0, 0}, {0, 0, height - 0.7}, {0, 0.4, height - 0.15}, {0, 1.5, height}}, 0.13, 0x6d767e);
    m.ellipsoid({0, 1.8, height - 0.05}, {0.3, 0.55, 0.2}, Material(0xf4f1e4).lit(0xffe2ae, 5));
    m.lamp({0, 1.8, height - 0.4}, height * 1.55);
}

void floodlight(Model& m, Place foot, double height, double reach) {
    const auto frame = m.at(foot);
    m.cone({0, 0, 0}, 0.35, height - 1, metal(), 0.18, 6);
    m.box({-1.6, -0.1, height - 1.8, 3.2, 0.3, 1.8}, 0x596169);
    // The grid lies in x and height, so `bulb.y` is used as z.
    for (const Vec2 bulb : grid({-1.6, height - 1.8, 3.2, 1.8}, 3, 2))
        m.sphere({bulb.x, 0.2, bulb.y}, 0.42, neon(0xf4f8ff, 3));
    // The light is set forward by a fifth of its reach, 6 metres for a reach of 30, clear of the
    // mast and the housing.
    m.lamp({0, reach * 0.2, height}, reach, 0xf0f5ff, 0.8);
}

void bench(Model& m, Place place) {
    const auto frame = m.at(place);
    m.box({-1.1, -0.3, 0.45, 2.2, 0.7, 0.12}, 0xb07c45);
    m.box({-1.1, -0.4, 0.65, 2.2, 0.12, 0.45}, 0xb07c45);
    for (const double x : {-1.0, 0.85})
        m.box({x, -0.42, 0, 0.15, 0.75, 0.6}, ironwork);
}

void parasol(Model& m, Vec3 foot, Hex colour) {
    const Vec3 tip = m.cylinder(foot, 0.07, 2.9, 0xe8e4da, 6);
    m.cylinder(foot + Vec3(0, 0, 0.7), 0.65, 0.1, 0xf6f3ec, 10);
    for (int i = 0; i < 8; ++i)
        m.face({tip, tip + Vec3(polar(1.5, i * 45), -0.65), tip + Vec3(polar(1.5, i * 45 + 45), -0.65)},
               i % 2 == 0 ? colour : 0xfaf7f0);
    for (const Vec2 seat : regular(foot, 1.1, 3))
        m.cylinder({seat, foot.z}, 0.28, 0.5, 0x8a6a48, 6);
}

void flagpole(Model& m, Vec3 foot, double height, Hex colour, Hex secondColour) {
    const Vec3 top = m.cylinder(foot, 0.11, height, 0xeef0f2, 6);
    // The flag grows with the pole within limits: 1 metre high up to a pole of 5, 2 at 10, and 2.4
    // from 12 on.
    const double drop = std::clamp(height * 0.2, 1.0, 2.4);
    for (int band = 0; band < 3; ++band)
        m.surface(
            8, 1,
            [&](double u, double v) {
                // A band covers a third of the drop. The ripple depends on u alone, so the bands
                // share their edges and no gap opens between them.
                return top +
                       Vec3(u * 1.6, std::sin(u * 7) * 0.12 - u * 0.4, -(band + v) / 3 - u * 0.1) * drop;
            },
            band == 1 ? secondColour : colour);
}

void pool(Model& m, Rect area, double z) {
    // The water lies level with the rim's top and half a metre in from each side, so the area must
    // be over 1 metre both ways.
    const Box rim = m.box({area.x, area.y, z, area.w, area.d, 0.2}, 0xf1ede2);
    m.patch(area.inset(0.5), water(0x45c2e6).lit(0x2fb8e8, 0.5), rim.top());
    m.patch({area.x + 0.5, area.y + 0.5, area.w - 1, 0.3}, 0x2f9cc6, rim.top());
}

void fountain(Model& m, Vec3 foot, double radius) {
    // Everything below is modelled for a radius of 2.5, and the frame scales it. A radius of 5
    // doubles the height too.
    const auto frame = m.at({foot.x, foot.y, foot.z, 0, radius / 2.5});
    const Material marble = concrete(0xe2ddd0);
    const Material spray = Material(0xe2f5ff).lit(0xbfe6ff, 0.6);
    m.lathe({0, 0, 0}, {{2.5, 0}, {2.5, 0.6}, {2.15, 0.6}, {2.15, 0.3}}, marble);
    m.disc({0, 0}, 2.2, water(0x55bde2).lit(0x3fb0e0, 0.45), 0.42);
    m.lathe({0, 0, 0}, {{0.5, 0}, {0.25, 1.3}, {1, 1.7}, {0, 1.7}}, marble);
    m.cone({0, 0, 1.7}, 0.2, 1.3, spray, 0.08, 6);
    // The jets start inside the central spout, which ends at 3, and come down at 0.4, just under
    // the water at 0.42.
    for (const Vec2 way : regular({0, 0}, 1, 7))
        m.tube(curve({{0, 0, 2.7}, {way * 0.6, 2.8}, {way * 1.25, 1.9}, {way * 1.55, 0.4}}, 3), 0.06, spray);
}

void statue(Model& m, Place place, const Material& material) {
    const auto frame = m.at(place);
    m.box(centred({0, 0, 0}, 2.2, 2.2, 0.4), stone());
    m.box(centred({0, 0, 0.4}, 1.4, 1.4, 1.4), concrete(0xddd7c8).floodlit());
    const Material figure = material.floodlit();
    // The figure starts where the plinth ends, at 0.4 + 1.4 = 1.8. Its body ends at 4.3, and the
    // head sinks slightly into it.
    m.lathe({0, 0, 1.8}, {{0.55, 0}, {0.38, 1.4}, {0.52, 2.2}, {0.15, 2.5}}, figure, 14);
    m.sphere({0, 0, 4.6}, 0.33, figure);
    m.rod({0.4, 0, 4}, {1, 0.3, 4.9}, 0.15, figure);
    m.rod({-0.45, 0, 4}, {-0.65, 0.2, 3}, 0.15, figure);
}

void carPark(Model& m, Rect area, double occupied) {
    constexpr double bayDepth = 5;
    m.patch(area, asphalt());
    const int bays = std::max(1, int(area.w / 2.8));
    // n rows of 5 metres with aisles of 3.5 between them need 8.5n - 3.5 metres. A depth of 25
    // gives 28.5 / 8.5, so 3 rows.
    const int rows = std::max(1, int((area.d + 3.5) / 8.5));
    const double bay = (area.w - 0.6) / bays;
    for (int row = 0; row < rows; ++row) {
        // Spreads the rows from edge to edge, 0.2 in from both: at a depth of 25 they start at
        // 0.2, 10 and 19.8. A single row is set apart because it would divide by zero.
        const double y = area.y + 0.2 + (rows == 1 ? 0 : (area.d - bayDepth - 0.4) * row / (rows - 1));
        // There is one line more than there are bays. The last pass only closes the row, and makes
        // no random draw.
        for (int i = 0; i <= bays; ++i) {
            const double x = area.x + 0.3 + bay * i;
            m.patch({x - 0.1, y, 0.2, std::min(bayDepth, area.d - 0.4)}, 0xe8e8e4);
            if (i < bays && m.random.chance(occupied))
                car(m, {x + bay / 2, y + bayDepth / 2, 0, m.random.pick({90.0, -90.0})});
        }
    }
}

void grandstand(Model& m, Place front, double width, int rows, Hex seats, double occupied) {
    const auto frame = m.at(front);
    for (int row = 0; row < rows; ++row) {
        // Tiers step back to the north and are solid down to the ground. The fourth starts 4.4
        // metres behind the front edge and is 2.75 high.
        const Box tier = m.box({-width / 2, -1.1 * (row + 1), 0, width, 1.1, 0.8 + 0.65 * row}, concrete());
        m.box({tier.x + 0.3, tier.y, tier.top(), width - 0.6, 0.6, 0.3}, seats);
        for (const Vec2 seat : grid(tier.plan(), int(width / 0.9), 1))
            if (m.random.chance(occupied)) {
                const Outfit outfit = anyOutfit(m);
                m.box(m.box(centred({seat, tier.top()}, 0.55, 0.45, 0.8), outfit.top).above(0.32, 0.1),
                      outfit.skin);
            }
    }
}

Outfit anyOutfit(Model& m) {
    // A braced list is evaluated from left to right, so the draws keep this order.
    return {m.random.pick({0xe2483d, 0x2f7fd1, 0xf5c63c, 0xffffff, 0x3fae6a, 0xf08a34, 0xa565c9, 0xf291b5}),
            m.random.pick({0x2f4468, 0x33363b, 0xb9a582, 0x4a6fa5}),
            m.random.pick({0xf3c9a5, 0xdba77c, 0xa9714b, 0x70492f}),
            m.random.pick({0x2a211c, 0x5d3c22, 0xd8b25a, 0x8f4524})};
}

void person(Model& m, Place place, const Outfit& outfit, double stride) {
    const auto frame = m.at(place);
    for (const double side : {-1, 1}) {
        // An arm swings against the leg on its side: at stride 1 the south foot is 0.4 forward and
        // the south hand 0.35 back.
        m.beam({0, side * 0.14, 0.95}, {side * stride * 0.4, side * 0.14, 0}, 0.24, outfit.legs);
        m.beam({0, side * 0.36, 1.5}, {-side * stride * 0.35, side * 0.4, 0.9}, 0.16, outfit.top);
    }
    m.box({-0.19, -0.29, 0.85, 0.38, 0.58, 0.72}, outfit.top);
    m.sphere({0.02, 0, 1.78}, 0.22, outfit.skin);
    // Sits 0.06 behind the head and 0.07 higher, which leaves the face bare at the front.
    m.sphere({-0.04, 0, 1.85}, 0.21, outfit.hair);
}

void person(Model& m, Place place) {
    // Drawn before the call because C++ leaves the order of arguments open, and the stride is
    // random too.
    const Outfit outfit = anyOutfit(m);
    person(m, place, outfit, m.random.spread(1));
}

void crowd(Model& m, Rect area, int count, double z) {
    // Nothing keeps people apart, so a high count in a small area lets them overlap.
    for (int i = 0; i < count; ++i)
        person(m, {area.x + m.random.between(0, area.w), area.y + m.random.between(0, area.d), z,
                   m.random.between(0, 360)});
}

} // namespace art

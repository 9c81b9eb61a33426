/*
 * Builds roof-sized goods from simple solids and places them through one entry point. That entry
 * point sets a frame with the position, turn and scale, then uses the enum value as an index into
 * a table of builder functions. Each builder therefore works in local coordinates, rising from
 * about z = 0 at the origin, with details such as faces, icing and pips mostly on the +y side.
 * Frames and turns are held in named locals, because they have to stay in force while the parts
 * after them are added.
 */
#include "art/buildings/parts/emblems.hpp"

#include "art/buildings/parts/ornaments.hpp"

#include <array>

namespace art {
namespace {

using namespace paint;

Material shiny(Hex colour) {
    return glossy(colour).floodlit(0.7);
}

void cutOut(Model& m, const Outline& shape, Hex colour, double thickness = 1) {
    m.extrudeY(shape, -thickness / 2, thickness / 2, shiny(colour));
}

void cup(Model& m) {
    // Profile points are radius and height. The line goes out over the saucer, back in to the
    // foot, up the wall to 3.6, then over the lip and down inside to 3.2. The disc at 3.25 closes
    // the opening just above that end, and its edge is hidden in the wall.
    m.lathe({0, 0, 0}, {{1.2, 0}, {2.9, 0.5}, {1.2, 0.4}, {1.9, 1.4}, {2.2, 3.6}, {1.95, 3.6}, {1.9, 3.2}},
            shiny(white));
    m.disc({0, 0}, 1.95, shiny(0x5a341c), 3.25);
    hoop(m, {2.4, 0, 2.2}, 0.85, 0.25, shiny(white));
}

void burger(Model& m) {
    Vec3 top(0);
    // The first row fixes the tuple type for the braced rows, so its sizes must be written as
    // doubles. Each cylinder returns the top it reached, which stacks the layers: the heights add
    // up to 2.6, where the dome begins.
    for (const auto& [colour, radius, height] : {std::tuple(0xe0a04c, 2.7, 0.9),
                                                 {0x5e3420, 2.9, 0.8},
                                                 {yellow, 3.0, 0.25},
                                                 {red, 2.8, 0.35},
                                                 {lime, 3.1, 0.3}})
        top = m.cylinder(top, radius, height, shiny(colour));
    m.dome(top, 2.8, 1.9, shiny(0xe6a248));
}

void pizza(Model& m) {
    cutOut(m, {{0, 0}, {2.5, 5}, {-2.5, 5}}, 0xf8cf58, 0.5);
    m.rod({-2.7, 0, 5.1}, {2.7, 0, 5.1}, 0.55, shiny(0xd08a3c));
    // The slab's front is at y = 0.25, so spots ending at 0.35 stand 0.1 proud of it.
    for (const Vec2 spot : {Vec2(0, 1.8), Vec2(-0.8, 3.6), Vec2(0.9, 3.9)})
        m.rod({spot.x, 0, spot.y}, {spot.x, 0.35, spot.y}, 0.55, shiny(red));
}

void iceCream(Model& m) {
    m.cone({0, 0, 0}, 0.4, 3.8, checks(0xe0aa5c, 0xc98f44, 0.6).floodlit(), 1.5);
    m.sphere({0, 0, 4.4}, 1.7, shiny(pink));
    m.sphere({0, 0, 6.1}, 1.35, shiny(0xfff4d8));
    m.sphere({0, 0, 7.6}, 0.4, shiny(red));
}

void doughnut(Model& m) {
    // Radius 2.2 plus tube 1.1 equals the centre height of 3.3, so the ring just touches the
    // ground. The icing is a thinner tube moved forward by 0.35. It reaches y = 1.33, past the
    // dough's 1.1, and leaves dough visible round the edges.
    hoop(m, {0, 0, 3.3}, 2.2, 1.1, shiny(0xdb9c50));
    hoop(m, {0, 0.35, 3.3}, 2.2, 0.98, shiny(0xf577ad));
    for (const Vec2 spot : regular({0, 3.3}, 2.2, 13))
        m.sphere({spot.x + m.random.spread(0.3), 1.3, spot.y}, 0.22,
                 shiny(m.random.pick({white, yellow, sky})));
}

void loaf(Model& m) {
    m.ellipsoid({0, 0, 1.4}, {3.8, 1.6, 1.5}, shiny(0xd6923f));
    // The bands shrink away from the middle to follow the loaf's taper yet stay proud of it. At x
    // = 1.7 a band tops out near 2.86, where the loaf is about 2.74 high.
    for (const double x : {-1.7, 0.0, 1.7})
        m.ellipsoid({x, 0.1, 1.5}, {0.35, 1.55 - std::abs(x) * 0.08, 1.5 - std::abs(x) * 0.08},
                    shiny(0xf8e2b0));
}

void cake(Model& m) {
    Vec3 top(0);
    for (const double radius : {2.8, 2.0, 1.2}) {
        top = m.cylinder(top, radius, 1.5, shiny(0xf7b4cc));
        ring(m, top, radius - 0.1, 0.25, shiny(white));
    }
    m.sphere(top + Vec3(0, 0, 0.5), 0.55, shiny(red));
}

void lollipop(Model& m) {
    m.rod({0, 0, 0}, {0, 0, 3}, 0.22, shiny(white));
    const std::array colours{red, white, teal, yellow, red};
    // Discs shrink by 0.5 while their fronts advance by 0.03, so each smaller colour shows in
    // front of the last. Radii run 2.5, 2, 1.5, 1, 0.5; a sixth colour would have radius 0.
    for (std::size_t i = 0; i < colours.size(); ++i)
        m.rod({0, -0.3, 4.6}, {0, 0.3 + 0.03 * double(i), 4.6}, 2.5 - 0.5 * double(i), shiny(colours[i]));
}

void cocktail(Model& m) {
    m.lathe({0, 0, 0}, {{1.3, 0}, {0.2, 0.3}, {0.2, 2.4}, {2.2, 4.6}}, neon(0x8fe3ff, 0.9));
    m.disc({0, 0}, 1.95, neon(0xff5fa8), 4.35);
    m.rod({0, 0, 4.3}, {1.4, 0, 6.2}, 0.1, white);
    m.sphere({0.8, 0, 5.4}, 0.45, neon(lime));
}

void bone(Model& m) {
    m.rod({-2.4, 0, 1.7}, {2.4, 0, 1.7}, 0.7, shiny(white));
    // The rectangle's y serves as height here: its corners put knobs at x = ±2.6 and z = 1 and
    // 2.4, evenly about the shaft at 1.7.
    for (const Vec2 knob : Rect{-2.6, 1, 5.2, 1.4}.outline())
        m.sphere({knob.x, 0, knob.y}, 0.95, shiny(white));
}

void hammer(Model& m) {
    const auto lean = m.turned(Axis::Y, 25);
    m.rod({0, 0, 0}, {0, 0, 5}, 0.42, shiny(orange));
    cutOut(m, {{1.9, 4.6}, {1.9, 6}, {-0.8, 6}, {-2.4, 4.8}, {-0.6, 5}}, silver, 1.2);
}

void scissors(Model& m) {
    for (const double side : {-1, 1}) {
        // Declared inside the loop so that each blade has its own turn about the pivot at z = 3,
        // one at -22 degrees and the other at 22.
        const auto lean = m.turned(Axis::Y, side * 22, {0, 0, 3});
        // Thicknesses of 0.35 and 0.45 keep the blades' faces from coinciding where they cross.
        cutOut(m, {{-0.25, 1.6}, {0.25, 1.6}, {0.45, 3.4}, {0, 7}, {-0.45, 3.4}}, 0xe6ebef,
               0.4 + side * 0.05);
        hoop(m, {0, 0, 0.9}, 0.75, 0.25, shiny(red));
    }
}

void lipstick(Model& m) {
    // The inner call builds the base and returns its top at 2.4, on which the gold collar stands,
    // ending at 3.7.
    const Vec3 collar =
        m.cylinder(m.cylinder({0, 0, 0}, 1.25, 2.4, shiny(charcoal)), 1.05, 1.3, gold().floodlit());
    m.dome(m.cylinder(collar, 0.85, 1.5, shiny(0xe8285a)), 0.85, 1.4, shiny(0xe8285a));
}

void boot(Model& m) {
    cutOut(m, {{-2.4, 0.5}, {3, 0.5}, {3, 1.5}, {2.3, 2.1}, {0.3, 2.7}, {0.1, 5}, {-2.4, 5}}, red, 2);
    // The upper is 2 deep and the trims are 2.2, so sole and cuff stand out by 0.1 at front and
    // back. The sole reaches 0.6, overlapping the upper that starts at 0.5.
    m.box({-2.5, -1.1, 0, 5.6, 2.2, 0.6}, shiny(white));
    m.box({-2.5, -1.1, 4.5, 2.7, 2.2, 0.6}, shiny(white));
}

void dress(Model& m) {
    m.lathe({0, 0, 0}, {{2.3, 0}, {1.6, 1.8}, {0.6, 3.4}, {1.05, 4.8}, {0.2, 5.3}}, shiny(0xe23f7c));
    ring(m, {0, 0, 3.4}, 0.6, 0.2, gold());
    m.sphere({0, 0, 5.9}, 0.6, shiny(white));
}

void screen(Model& m) {
    m.cone({0, 0, 0}, 1.3, 1.2, silver, 0.3);
    m.box({-3, -0.3, 1.1, 6, 0.6, 4}, charcoal);
    // The case ends at y = 0.3, where the lit panel begins, and the pointer in front reaches 0.45.
    // The panel leaves a border of 0.4 on all four sides.
    m.box({-2.6, 0.3, 1.5, 5.2, 0.05, 3.2}, glowing(0x3fb6ff));
    m.extrudeY({{-0.5, 4.2}, {-0.5, 2}, {0.1, 2.6}, {1, 2.6}}, 0.3, 0.45, glowing(white));
}

void dumbbell(Model& m) {
    m.rod({-3.8, 0, 2}, {3.8, 0, 2}, 0.3, shiny(silver));
    for (const double side : {-1, 1}) {
        m.rod({side * 1.7, 0, 2}, {side * 2.4, 0, 2}, 2, shiny(charcoal));
        m.rod({side * 2.5, 0, 2}, {side * 3.1, 0, 2}, 1.4, shiny(red));
    }
}

void teddy(Model& m) {
    const Material fur = shiny(0xc4853f);
    m.sphere({0, 0, 1.7}, 1.8, fur);
    m.sphere({0, 0.1, 4.3}, 1.45, fur);
    m.sphere({0, 1.3, 4}, 0.6, shiny(cream));
    for (const double side : {-1, 1}) {
        m.sphere({side * 1.15, 0, 5.5}, 0.55, fur);
        m.sphere({side * 0.55, 1.35, 4.75}, 0.2, charcoal);
        m.ellipsoid({side * 1.3, 1.5, 0.7}, {0.7, 1.2, 0.7}, fur);
        m.ellipsoid({side * 1.8, 0.6, 2.3}, {0.6, 0.9, 0.6}, fur);
    }
}

void guitar(Model& m) {
    const auto lean = m.turned(Axis::Y, 20);
    m.rod({0, -0.4, 1.9}, {0, 0.4, 1.9}, 1.9, shiny(orange));
    // The two body discs overlap, so this one ends at 0.41 instead of 0.4 to keep the front faces
    // apart. Hole, neck and head then step forward to 0.5, 0.55 and 0.6.
    m.rod({0, -0.4, 3.9}, {0, 0.41, 3.9}, 1.4, shiny(orange));
    m.rod({0, 0, 3}, {0, 0.5, 3}, 0.65, charcoal);
    m.box({-0.3, 0, 3.7, 0.6, 0.55, 4.2}, shiny(brown));
    m.box({-0.5, 0, 7.6, 1, 0.6, 1.1}, shiny(cream));
}

void gem(Model& m) {
    m.lathe({0, 0, 0}, {{0.1, 0}, {2.8, 3.2}, {1.7, 4.5}, {0, 4.5}}, metal(0x9fe4ff).lit(0x7fd8ff, 0.8), 8);
}

void pin(Model& m) {
    m.lathe({0, 0, 0},
            {{0.6, 0},
             {1.1, 1.3},
             {1.15, 2.3},
             {0.8, 3.5},
             {0.45, 4.5},
             {0.55, 5.3},
             {0.68, 5.9},
             {0.45, 6.5},
             {0, 6.7}},
            shiny(white));
    ring(m, {0, 0, 4.4}, 0.42, 0.2, shiny(red));
    m.sphere({2.2, 0.5, 1.3}, 1.3, shiny(purple));
}

void fish(Model& m) {
    m.rod({0, 0, 0}, {0, 0, 2}, 0.2, steel);
    m.ellipsoid({0.5, 0, 2.8}, {2.7, 0.7, 1.5}, shiny(0x3fa6d8));
    cutOut(m, {{-1.6, 2.8}, {-3.8, 4.2}, {-3.2, 2.8}, {-3.8, 1.4}}, orange, 0.4);
    cutOut(m, {{-0.6, 4}, {-0.5, 5.1}, {1.6, 4}}, orange, 0.3);
    m.sphere({2.1, 0.5, 3.1}, 0.3, white);
}

void bottle(Model& m) {
    m.lathe({0, 0, 0}, {{1.2, 0}, {1.2, 3.6}, {0.45, 4.9}, {0.42, 6.3}, {0, 6.3}}, shiny(0x2f8a4a));
    // Slightly wider than the glass, 1.24 against 1.2, so the label lies outside it.
    m.cylinder({0, 0, 1.1}, 1.24, 1.7, shiny(cream));
    m.cylinder({0, 0, 6}, 0.5, 0.5, gold());
}

void die(Model& m) {
    const auto turn = m.at({0, 0, 0, 30});
    m.box({-2, -2, 0, 4, 4, 4}, shiny(red));
    // Three steps mark three faces: a diagonal of three pips on +y, another on +x, and two
    // crossing diagonals on top. The diagonals share their centre, so the top shows five. Centres
    // lie 0.1 inside the faces, leaving each pip 0.32 proud.
    for (const double step : {-1.1, 0.0, 1.1})
        for (const Vec3 pip : {Vec3(step, 1.9, 2 + step), Vec3(1.9, step, 2 - step), Vec3(step, step, 3.9),
                               Vec3(step, -step, 3.9)})
            m.sphere(pip, 0.42, shiny(white));
}

/// In the order of `Emblem`.
constexpr std::array emblems{cup,      burger, pizza,  iceCream, doughnut, loaf, cake,   lollipop,
                             cocktail, bone,   hammer, scissors, lipstick, boot, dress,  screen,
                             dumbbell, teddy,  guitar, gem,      pin,      fish, bottle, die};

} // namespace

void emblem(Model& m, Vec3 foot, Emblem kind, double scale) {
    const auto frame = m.at({foot.x, foot.y, foot.z, -25, scale});
    // The table must list its builders in the enum's order: `Emblem::Hammer` has value 10 and
    // picks the eleventh entry. The compiler doesn't check this pairing. A value past the table's
    // end makes `at` throw `std::out_of_range`.
    emblems.at(std::size_t(kind))(m);
}

} // namespace art

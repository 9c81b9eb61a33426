/*
 * Builds squares, statues, arches and other ornaments, with many of the recipes starting from the
 * same paved square and raising their centrepiece on a stepped plinth. Both helpers scale from
 * their arguments, and the plinth returns the point where the next piece stands, so heights pass
 * from one call to the next. Where a recipe writes such a height as a plain number instead, it has
 * to match the pieces beneath it. addMonuments ties the string keys to the recipes.
 */
#include "art/buildings/parts/parts.hpp"

// Squares, statues and street ornaments.
namespace art {
namespace {

using namespace paint;

/// Paving with a round inlay and a planted bed in each corner.
void square(Lot& m, Hex inlay = 0xc99a78) {
    // Beds scale with the lot. At size 20 a bed is about 2.86 wide and its centre lies 2.03 in
    // from both edges, which leaves a margin of 0.6.
    const double bed = m.size / 7;
    m.ground(paving(0xddd6c8));
    m.disc(m.centre(), m.size * 0.42, paving(inlay, 1.2));
    // Covers the middle of the larger disc, so that a ring 0.06 of the lot wide remains, 1.2 at
    // size 20. Hence it has to come second.
    m.disc(m.centre(), m.size * 0.36, paving(0xe9e3d5, 1.2));
    for (const Vec2 corner : m.area().inset(bed / 2 + 0.6).outline())
        flowerBed(m, {corner.x - bed / 2, corner.y - bed / 2, bed, bed});
    lamps(m, {{m.size * 0.25, m.size - 1.2}, {m.size - 1.2, m.size * 0.25}});
}

/// Gives the middle of the top step.
Vec3 plinth(Model& m, Vec3 foot, double width, int steps) {
    // Each step is 0.5 high and 1.4 narrower than the one below, and foot moves up to its top.
    // Width 8 with 2 steps gives sides of 8 and 6.6 and a result 1 above the start; 0 steps
    // returns the foot unchanged. The width must exceed 1.4 times one less than the steps.
    for (int step = 0; step < steps; ++step)
        foot = m.box(centred(foot, width - step * 1.4, width - step * 1.4, 0.5), concrete(limestone)).onTop();
    return foot;
}

void pavedPlaza(Lot& m) {
    m.ground(checks(0xe2dbcc, 0xc9bda8, 2.5));
    m.disc(m.centre(), 6.4, paving(0x9fb0c0, 1));
    m.disc(m.centre(), 5.6, paving(white, 1));
    // Eight points of a star. Multiples of 90 get the long terracotta points, which just reach the
    // edge of the white disc at 5.6; the diagonals get short navy ones.
    for (double angle = 0; angle < 360; angle += 45)
        m.patchShape(shifted({polar(1.6, angle - 45), polar(int(angle) % 90 == 0 ? 5.6 : 4, angle),
                              polar(1.6, angle + 45)},
                             m.centre()),
                     int(angle) % 90 == 0 ? terracotta : navy);
    m.lamp({10, 10, 6}, 13, warmLight, 0.6);
    crowd(m, {4, 4, 12, 12}, 3);
}

void benchCorner(Lot& m) {
    m.ground(paving(0xddd6c8));
    hedge(m, {{1.4, 18}, {1.4, 1.4}, {18, 1.4}}, 1.6, 1.4);
    // The turn of -90 takes local +y to lot +x, so the benches along the west hedge stand to it as
    // the first two stand to the north hedge.
    for (const Place place : {Place{10, 3.6, 0, 0, 1.4}, Place{15, 3.6, 0, 0, 1.4},
                              Place{3.6, 10, 0, -90, 1.4}, Place{3.6, 15, 0, -90, 1.4}})
        bench(m, place);
    tree(m, {4.6, 4.6, 0}, 8);
    flowerBed(m, {11, 11, 5, 5});
    lampPost(m, {13.5, 13.5, 0});
}

void smallFountain(Lot& m) {
    square(m);
    fountain(m, m.centre(), 5.6);
    m.emitFrom({10, 10, 6});
}

void grandFountain(Lot& m) {
    square(m, 0x8fa8c0);
    fountain(m, m.centre(), 13);
    for (const Vec2 spot : regular(m.centre(), 8, 4))
        statue(m, {spot.x, spot.y, 1.4}, gold());
    m.emitFrom({20, 20, 15});
    crowd(m, {10, 35, 20, 3}, 6);
}

void standingStatue(Lot& m) {
    square(m);
    // Building the plinth inside the place gives the statue its height, 1 for two steps. Its x and
    // y are written out and match the centre.
    statue(m, {10, 10, plinth(m, m.centre(), 8, 2).z, 0, 2.2});
}

// Uses one colour for body, clothes and skin so that the group looks cast in one piece. The three
// rods lie in the plane y 0 and extend the animal: two at the front along local +x, one behind.
void rider(Model& m, Place place, Hex bronze) {
    const auto frame = m.at(place);
    animal(m, {}, metal(bronze).floodlit(), bronze);
    person(m, {0, 0, 0.8}, {bronze, bronze, bronze, bronze}, 1);
    m.rod({0.7, 0, 1.2}, {1.2, 0, 1.9}, 0.24, bronze);
    m.rod({1.15, 0, 1.95}, {1.7, 0, 1.6}, 0.2, bronze);
    m.rod({-1, 0, 1.2}, {-1.5, 0, 0.5}, 0.12, bronze);
}

void equestrianStatue(Lot& m) {
    square(m, 0x9aa0a8);
    cornice(m, m.box(centred(plinth(m, m.centre(), 11, 1), 8, 4.4, 4), stone(limestone).floodlit()), white);
    // The height 4.5 is the single plinth step of 0.5 plus the block of 4, so it has to change
    // with either.
    rider(m, {10, 10, 4.5, -25, 2.8}, 0x9a6a34);
}

void obelisk(Lot& m) {
    square(m, sandstone);
    const Box shaft =
        m.taper(centred(plinth(m, m.centre(), 8, 3), 3.4, 3.4, 19), Vec2(0.65), stone(0xe6c9a0).floodlit());
    m.taper(shaft.above(2.4), Vec2(1), gold().floodlit());
}

void modernSculpture(Lot& m) {
    square(m, charcoal);
    Path knot;
    // Two turns around the middle while radius and depth swing three times, since 720 times 1.5 is
    // 1080 degrees. The last point therefore falls on the first and the tube closes.
    for (double angle = 0; angle <= 720; angle += 10) {
        // The x and y of polar(1, ...) serve as cosine and sine in degrees. The radius stays
        // between 1.9 and 4.9; at angle 270 the tube's centre is about 1.14 high, low enough for
        // the tube to sink into the plinth, whose top is at 1.
        const Vec2 p = polar(3.4 + 1.5 * polar(1, angle * 1.5).x, angle);
        knot.emplace_back(10 + p.x, 10 + 2 * polar(1, angle * 1.5).y, 5.6 + p.y);
    }
    m.tube(knot, 0.75, glossy(red).floodlit());
    plinth(m, m.centre(), 7, 2);
}

void streetClock(Lot& m) {
    square(m, forest);
    m.lathe(m.centre(), {{1.6, 0}, {1.2, 1.6}, {0.5, 2.4}, {0.4, 6.4}, {1.4, 7.4}}, metal(forest));
    const Box head = m.box(centred({10, 10, 7.4}, 3.6, 3.6, 3.6), metal(forest));
    // Half of the 3.6 side and 1.8 up is the middle of the face. Just the south and east sides
    // carry a clock.
    clockFace(m, head.south().at(0.5, 1.8), 1.4);
    clockFace(m, head.east().at(0.5, 1.8), 1.4);
    onionDome(m, head.onTop(), 1.5, gold());
}

void billboard(Lot& m) {
    m.ground(grass());
    for (const double x : {6.0, 14.0})
        truss(m, {x, 9, 0}, {x, 9, 5}, 1, steel);
    const Box board = m.box({2, 9, 4.6, 16, 0.6, 7.4}, white);
    panel(m, board.south().at(0.5, 0.4), 15.2, 6.6, Material(0x38b0e8).floodlit(1.1));
    // A rod 0.2 long with radius 2.3 is really a disc. It starts at y 9.6, the board's south face,
    // and the letters stand just in front of that face too.
    m.rod({5.6, 9.6, 8.6}, {5.6, 9.8, 8.6}, 2.3, neon(yellow));
    lettering(m, {12.6, 9.7, 7}, "SUN", 2.9, neon(white));
    bushes(m, {{4, 13}, {9, 14}, {16, 13}}, yellow);
}

void firePit(Lot& m) {
    m.ground(grass());
    m.disc({10, 10}, 8, cobbles());
    campfire(m, m.centre(), 2);
    m.emitFrom({10, 10, 1.4});
    // The directions have length 1, and (-y, x) is the same direction turned by 90 degrees. For
    // (1, 0) the log runs from (15.6, 11.8) to (15.6, 8.2), side-on to the fire.
    for (const Vec2 way : regular({0, 0}, 1, 5))
        m.rod({Vec2(10) + way * 5.6 + Vec2(-way.y, way.x) * 1.8, 0.6},
              {Vec2(10) + way * 5.6 - Vec2(-way.y, way.x) * 1.8, 0.6}, 0.6, thatch(0x8d6640));
    crowd(m, {6, 5, 8, 1}, 2);
}

/// Gives the attic that tops it.
Box triumphalArch(Model& m, Box box) {
    const Material marble = stone(0xeadfc4).floodlit(0.35);
    arcade(m, box.south(), 1, box.d, marble, 0.52);
    // The columns stand 0.5 in front of the south face and start at z 0, not at box.z, so the box
    // has to stand on the ground, as it does in both calls.
    for (const double share : {0.05, 0.18, 0.82, 0.95})
        column(m, {box.x + box.w * share, box.y + box.d + 0.5, 0}, box.h, box.h / 24, white);
    // The first box is a slab that juts out by 0.9, and the second comes back in by 0.9 to the
    // arch's own width. With a height of 9.6 the attic ends at 9.6 + 0.8 + 1.92 = 12.32.
    const Box attic = m.box(m.box(box.above(0.8, -0.9), marble).above(box.h / 5, 0.9), marble);
    panel(m, attic.south().at(0.5, attic.h * 0.25), box.w / 2, attic.h * 0.4, gold().floodlit());
    cornice(m, attic, white);
    return attic;
}

void smallArch(Lot& m) {
    square(m);
    flagpole(m, triumphalArch(m, {3.5, 8.5, 0, 13, 2.8, 9.6}).onTop(), 4, blue);
}

void largeArch(Lot& m) {
    square(m, 0x9aa0a8);
    const Box attic = triumphalArch(m, {5.5, 16, 0, 29, 7, 21});
    // Shares of the attic's width keep the riders centred whatever its size; on 29 they stand
    // about 3.5 apart, facing south like the columns.
    for (const double share : {0.38, 0.5, 0.62})
        rider(m, {attic.onTop(share).x, attic.onTop().y, attic.top(), 90, 2.4}, 0xd9a838);
    crowd(m, {10, 29, 20, 7}, 7);
}

void warMemorial(Lot& m) {
    square(m, 0x8f949a);
    const Box stone =
        m.taper(centred(plinth(m, m.centre(), 10, 3), 4.6, 3.4, 9), Vec2(0.4), concrete(white).floodlit());
    person(m, {10, 10, stone.top(), 80, 2.4}, {forest, forest, verdigris, forest});
    // At y 14.4 the wreaths stand on the lowest step, which reaches 15, just clear of the second,
    // which ends at 14.3.
    for (const double x : {7.0, 10.0, 13.0})
        hoop(m, {x, 14.4, 1.3}, 0.7, 0.3, foliage(red));
    flagpole(m, {4, 8, 0}, 9, red);
}

void totemPoles(Lot& m) {
    m.ground(grass(0x6a9f45));
    m.patchShape(blob(m, {10, 11}, {8, 7}), gravel());
    // The third number is how many faces a pole has, not its height. At 2.1 a face, 6 faces make
    // 12.6 and 4 make 8.4.
    for (const Vec3 pole : {Vec3(9, 8, 6), Vec3(5, 14, 4), Vec3(15, 9, 4)}) {
        Vec3 top(pole.x, pole.y, 0);
        for (int face = 0; face < pole.z; ++face) {
            // Each cone returns its top, which becomes the foot of the next, so the eyes and beak
            // below are placed downwards from the new top. The four colours repeat from the fifth
            // face on.
            top = m.cone(top, 1.2, 2.1,
                         Material(std::array{red, teal, timber, charcoal}[face % 4]).floodlit(), 1);
            for (const double x : {-0.45, 0.55})
                m.sphere(top + Vec3(x, 0.9, -0.6), 0.28, white);
            m.rod(top + Vec3(0, 0.8, -1.2), top + Vec3(0, 2, -1.4), 0.35, yellow, 0.05);
        }
        m.extrudeY(shifted({{-3.4, 0}, {3.4, 0}, {1, -1.6}, {-1, -1.6}}, {top.x, top.z - 0.6}), top.y - 0.2,
                   top.y + 0.2, stripesX(red, white, 0.7));
    }
    trees(m, {{3.6, 4}}, 9, Tree::Fir);
}

void toriiGate(Lot& m) {
    m.ground(gravel(0xe2dccc));
    m.patch({7.5, 0, 5, 20}, paving(0xa8a49c));
    const Material lacquer = glossy(0xe2482a).floodlit();
    // The posts end at z 9.8, inside the lintel, whose underside is at about 9.4 there.
    for (const double x : {5.6, 14.4})
        m.cylinder(m.cylinder({x, 10, 0}, 0.95, 1.2, charcoal), 0.75, 8.6, lacquer);
    m.box({3.6, 9.6, 7, 12.8, 0.8, 0.9}, lacquer);
    const Path lintel = curve({{2, 10, 10.4}, {6, 10, 9.7}, {14, 10, 9.7}, {18, 10, 10.4}});
    m.sweep(lintel, Rect{-0.6, -0.3, 1.2, 0.8}.outline(), lacquer);
    // Follows the same path as the red beam, whose profile ends at 0.5. Starting at 0.5 sets the
    // dark cap right on top of it.
    m.sweep(lintel, Rect{-0.85, 0.5, 1.7, 0.45}.outline(), charcoal);
    trees(m, {{3.5, 4}, {16.5, 4}}, 7, Tree::Cherry);
}

void beachParasols(Lot& m) {
    m.ground(sand());
    // The first entry names std::pair and so fixes the element type; the others are converted to
    // it.
    for (const auto& [spot, colour] :
         {std::pair(Vec2(5, 7), red), {Vec2(14, 7), blue}, {Vec2(6, 15), yellow}, {Vec2(14.5, 15), teal}}) {
        // Lives for one pass of the loop, so each parasol and towel starts from its own spot.
        const auto frame = m.at({spot.x, spot.y, 0, 0, 1.4});
        parasol(m, {0, 0, 0}, colour);
        m.patch({1.3, -0.4, 1, 2.4}, stripesY(colour, white, 0.6));
    }
    tree(m, {9.5, 3, 0}, 8, Tree::Palm);
}

void buoy(Lot& m) {
    const Vec3 deck = m.cone(m.centre(), 2.2, 1.2, glossy(red), 2.6);
    truss(m, deck, deck + Vec3(0, 0, 5.4), 2.6, stripesZ(red, white, 1.7), 0.7);
    // The lamp's centre is 0.6 above the end of the truss and its radius is 0.7, so the two just
    // touch.
    m.sphere(deck + Vec3(0, 0, 6), 0.7, neon(0xff5040, 4));
}

void searchlight(Lot& m) {
    yard(m, paving());
    // The game's beam leaves from 14 points above the middle of the tile, up and to the right.
    const Vec3 lens(10, 10, 7.6), back = lens - Vec3(0.8, -0.8, 3.2);
    m.cone(m.cylinder({9.4, 10.6, 0}, 3.4, 1, concrete()), 2, 3.4, metal(steel), 0.8);
    m.rod(back, lens, 1.7, metal(charcoal), 2.4);
    // The glowing disc is a rod as thin as 0.03 of a unit sideways and 0.12 up, which is the
    // barrel's own direction scaled down, so it lies square in the wider rim.
    m.rod(lens, lens + Vec3(0.03, -0.03, 0.12), 2.1, neon(coolLight, 3));
    transformers(m, {14, 14, 0}, 1);
}

void nationalFlagpole(Lot& m) {
    m.ground(paving(0xddd6c8));
    m.disc({10, 10}, 7, grass());
    for (const Vec2 spot : regular({10, 10}, 5.6, 12))
        bush(m, {spot, 0}, 0.9, 0x4a8f3a, white);
    m.sphere(m.cone(plinth(m, m.centre(), 4.4, 2), 0.32, 15.6, Material(white).floodlit(), 0.22, 8), 0.45,
             gold());
    m.lamp({12, 12, 3}, 9);
}

void goldenGlobe(Lot& m) {
    square(m, navy);
    // The final 5 equals the globe's radius, so the sphere touches the stand at z 3.4 and has its
    // centre at 8.4.
    const Vec3 centre =
        m.cone(m.cylinder(m.centre(), 6.4, 0.4, water()), 2.4, 3, metal(), 0.6) + Vec3(0, 0, 5);
    m.sphere(centre, 5, Material(Pattern::Leaves, 0xf6c640, 0x9c6a1c, 2.6, 1).floodlit(0.8));
    // Comes after the globe so that just the ring is tilted, by 25 degrees around the globe's
    // centre.
    const auto tilt = m.turned(Axis::Y, 25, centre);
    ring(m, centre, 6.4, 0.25, metal(white).floodlit());
}

void heartPlaza(Lot& m) {
    m.ground(paving(0xf0dcd8));
    // The curve is 16 wide to either side before scaling, so size is half the heart's width. The
    // 48 points leave the outline open, which is why the hedge wraps it in loop.
    const auto heart = [](double size) {
        Outline edge;
        for (double t = 0.05; t < 2 * pi; t += 0.13)
            edge.push_back(size / 16 *
                           Vec2(16 * std::pow(std::sin(t), 3), 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                                   2 * std::cos(3 * t) - std::cos(4 * t)));
        return edge;
    };
    const auto frame = m.at({10, 10, 0, 135});
    m.patchShape(heart(8.4), foliage(0xf070a0));
    hedge(m, loop(heart(8.4)), 0.8, 0.8);
    // Upright, the outline's second number is height. The tip lies 17 / 16 of the size below the
    // origin, about 3.8 for 3.6, so the shift of 4.4 keeps it above the ground.
    m.extrudeY(shifted(heart(3.6), {0, 4.4}), -0.7, 0.7, glossy(0xe8284c).lit(0xff3060, 0.8));
    crowd(m, {-1, -11, 2, 0.5}, 2);
}

void mobiusPlaza(Lot& m) {
    square(m, teal);
    m.cylinder(m.centre(), 12, 0.4, water().lit(0x2fa0e8, 0.3), 40);
    const auto frame = m.at({20, 20, 12.4, -30});
    // u goes once around the loop while the cross-section turns by 180 degrees, and v runs across
    // the width of 6.4. At u 0, v 0 the radius is 6.8; at u 1, v 0 it is 13.2, where v 1 began.
    // That half turn makes the single twist.
    const auto band = [](double u, double v) {
        const Vec2 across = polar((v - 0.5) * 6.4, u * 180), round = polar(10 + across.x, u * 360 - 90);
        return Vec3(round.x, across.y, round.y);
    };
    m.surface(64, 4, band, metal(0xe2e8ee).floodlit());
    Path edge;
    // Because of the twist the one edge needs two laps to close, so u runs from 0 to 2. Dividing
    // by 64 matches the 64 divisions of the surface.
    for (double step = 0; step <= 128; ++step)
        edge.push_back(band(step / 64, 0));
    m.tube(edge, 0.35, neon(0x30c8e0));
}

void largePlaza(Lot& m) {
    square(m, terracotta);
    m.patchShape(shifted(lobed(15, 9, 0.2), m.centre()), paving(0xb8c4d0, 1.2));
    colonnade(m, raised(arc({30, 30}, {26, 26}, 140, 310, 24), 0), 8, 3.6, Material(limestone).floodlit());
    const Vec3 foot = plinth(m, m.centre(), 11, 4);
    column(m, foot, 24, 1.5, Material(white).floodlit());
    // The 24 is the height of the column, so the two numbers have to change together. With four
    // steps the statue stands at z 26.
    statue(m, {30, 30, foot.z + 24, 0, 1.3}, gold());
    for (const Vec2 spot : {Vec2(19, 42), Vec2(42, 19)})
        fountain(m, {spot, 0}, 5);
    crowd(m, {30, 34, 20, 18}, 20);
}

/// Stands for land that is not yet open; no city builds it.
void padlock(Lot& m) {
    // The turn of -45 points local +y at the south-east corner, and that is the side the keyhole
    // is on.
    const auto frame = m.at({50, 50, 0, -45});
    m.extrudeY(rounded({-14, 0, 28, 20}, 3), -4, 4, gold().floodlit());
    hoop(m, {0, 0, 21}, 9, 2, metal());
    m.rod({0, 4, 12}, {0, 4.2, 12}, 2.6, charcoal);
    m.box({-1, 4, 5, 2, 0.2, 6}, charcoal);
}

} // namespace

void addMonuments(Recipes& recipes) {
    recipes.addAll({{"d18", pavedPlaza},
                    {"d19", benchCorner},
                    {"d20", smallFountain},
                    {"d21", grandFountain},
                    {"d22", standingStatue},
                    {"d23", equestrianStatue},
                    {"d24", obelisk},
                    {"d25", modernSculpture},
                    {"d26", streetClock},
                    {"d27", billboard},
                    {"d29", firePit},
                    {"d48", smallArch},
                    {"d30", largeArch},
                    {"d47", warMemorial},
                    {"d31", totemPoles},
                    {"d32", toriiGate},
                    {"d33", beachParasols},
                    {"d36", buoy},
                    {"d469", searchlight},
                    {"d50", nationalFlagpole},
                    {"pr8", goldenGlobe},
                    {"s7", heartPlaza},
                    {"s6", mobiusPlaza},
                    {"s8", largePlaza},
                    {"padlock", padlock},
                    {"d34", [](Lot& m) { sailingBoat(m, {10, 10, 0, -20, 1.7}, navy, 0xffe2c0); }}});
}

} // namespace art

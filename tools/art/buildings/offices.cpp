/*
 * Draws office buildings, one function each, onto the Lot handed in; addOffices ties the functions
 * to their ids. A typical function lays the ground and then stacks parts upwards: wing, shaft,
 * cone and the like hand back a box or a point on top, which becomes the foot of the next part, so
 * nested calls run from the inside out. podium and landingPad serve the larger towers, one giving
 * a roof to build on, the other an underside to build up to. Outlines passed as functions take the
 * height as a fraction, 0 at the foot and 1 at the top. Many heights are multiples of 3.4, one
 * storey as prismTower counts them.
 */
#include "art/buildings/parts/parts.hpp"

// Offices, from two storeys to the skyline.
namespace art {
namespace {

using namespace paint;

/// A planted lobby that fills the lot. Gives the middle of its roof.
Vec3 podium(Lot& m, const Material& walls = stone(limestone), double height = 6.8) {
    forecourt(m);
    // The box starts 3 in from the low sides and ends 5.5 short of the far ones, which leaves the
    // wider strip in front of the entrance. Its middle is therefore size / 2 - 1.25, not the
    // middle of the lot: 18.75 on a lot of 40.
    const Box lobby =
        wing(m, {3, 3, 0, m.size - 8.5, m.size - 8.5, height}, {walls, Roof::Planted, white, wideWindows});
    entrance(m, lobby.south().at(), silver, m.size / 5);
    return lobby.onTop();
}

/// A pad on struts, under the spot where the game lands a helicopter. Gives the middle of its underside.
Vec3 landingPad(Lot& m, Vec2 offset, double height, double radius = 7) {
    const Vec3 pad = m.pointAt(offset + Vec2(0, 3), height);
    // The cone starts 2.2 below the pad and is 2 tall, so its top is 0.2 below; the helipad goes
    // in at 0.25 below, sunk 0.05 into the cone. The returned point is the cone's narrow end, half
    // the pad's radius.
    m.cone(pad - Vec3(0, 0, 2.2), radius * 0.5, 2, metal(white), radius + 0.4);
    helipad(m, pad - Vec3(0, 0, 0.25), radius);
    return pad - Vec3(0, 0, 2.2);
}

void smallOffices(Lot& m) {
    forecourt(m, Tree::Birch);
    entrance(m,
             wing(m, {2.5, 2.5, 0, 13, 11, 10.2}, {panels(0xe6e2d8), Roof::Flat, white, ribbonWindows()})
                 .south()
                 .at(0.3),
             blue);
    // Overlaps the corner of the main block and stands proud of it on all three faces: it reaches
    // x = 16, y = 14.5 and z = 12, against 15.5, 13.5 and 10.2.
    wing(m, {10.5, 9.5, 0, 5.5, 5, 12}, glazed(teal, Roof::Terrace));
}

void brickOffices(Lot& m) {
    pavement(m);
    const Box block = store(m, {2.5, 2.5, 0, 14, 13, 20.7},
                            {brick(0xa85a40), Roof::Flat, limestone, piered(0xc98a66)}, charcoal);
    cornice(m, block, limestone, 0.7, 0.8);
    clockFace(m, block.south().at(0.5, 20.8), 1.4);
}

void smallTower(Lot& m) {
    pavement(m);
    // Typed by hand as the middle of the front wall of the box below: 2.5 + 14 / 2 = 9.5 and 2.5 +
    // 13.5 = 16. Move it together with the box.
    entrance(m, {9.5, 16, 0}, navy);
    antenna(m,
            setbacks(m, {2.5, 2.5, 0, 14, 13.5, 23.8}, {6.8}, 1.8,
                     {concrete(0xdcd8cc), Roof::Flat, white, ribbonWindows(0x356a94)})
                .onTop(),
            7);
}

void glassTower(Lot& m) {
    forecourt(m);
    const Box tower = wing(m, {3, 3, 0, 12.5, 12.5, 37.4}, glazed(0x3fa09c, Roof::Terrace));
    // A wedge on the tower's roof: its back edge at y = 3 rises 8.6 above the roof, and it slopes
    // to nothing at the front. The 3, 15.5 and 37.4 repeat the edges and height of the wing.
    m.extrudeX({{3, 37.4}, {15.5, 37.4}, {3, 46}}, 3, 15.5, panels(0x6fc0bc).lit(0x8fe8e0, 0.35));
    entrance(m, tower.south().at(), white);
}

void needleTower(Lot& m) {
    forecourt(m, Tree::Cypress);
    // The cube keeps the shaft almost straight low down and pinches it near the top: 13 wide at
    // the foot, about 11.8 halfway and 3.5 at the tip, still wider than the two 1.2 chamfers
    // together.
    antenna(m,
            shaft(m, {9.5, 9.5, 0}, 54, Skin{0x3d5f94, silver, 0.12, 0.22},
                  [](double up) { return chamfered(13 - 9.5 * up * up * up, 1.2); }),
            13);
}

/// Five-sided floors that make a quarter turn on the way up.
Recipe turningTorso(double radius, double height, Hex glass) {
    // Captured by value, because the recipe is run after turningTorso has returned and its
    // parameters are gone.
    return [=](Lot& m) {
        forecourt(m, Tree::Birch);
        const Vec3 foot = m.centre() - Vec3(0.7, 0.7, 0);
        m.cylinder(foot, radius + 1.2, 0.3, water());
        const Outline plan = scaled({{-0.8, -0.7}, {0.45, -0.8}, {1.1, 0}, {0.45, 0.8}, {-0.8, 0.7}}, radius);
        // One cube for each full 12 of height, so 48 gives 4 and 108 gives 9. A height below 12
        // gives none, and then just the pool is drawn.
        const int cubes = int(height / 12);
        for (double cube = 0; cube < cubes; ++cube) {
            // Runs from -10 to 90 degrees over the whole tower. The end of one cube equals the
            // start of the next, so the twist carries on across the gaps: with 4 cubes the first
            // turns from -10 to 15.
            const auto turn = [=](double up) { return 100 * (cube + up) / cubes - 10; };
            const Vec3 floor = foot + Vec3(0, 0, height * cube / cubes);
            shaft(m, floor, height / cubes - 1.6, Skin{glass, white, 0.42, 0.3},
                  [&](double up) { return rotated(plan, turn(up)); });
            // The core fills the full cube height while the glass stops 1.6 short, so it shows as
            // a bright band between cubes and closes the gap.
            m.cylinder(floor, radius * 0.6, height / cubes, metal(silver).floodlit());
            // Follows the plan's pointed corner, which lies at 1.1 radius on angle 0, from just
            // outside it. Each length is straight, and they join end to end because the turns do.
            m.beam(floor + Vec3(polar(radius * 1.2, turn(0)), 0),
                   floor + Vec3(polar(radius * 1.2, turn(1)), height / cubes), 0.55, white);
        }
    };
}

void businessPark(Lot& m) {
    lawns(m, Tree::Maple);
    entrance(m,
             wing(m, {3, 3, 0, 32, 11, 13.6}, {brick(0xc98f66), Roof::Flat, white, ribbonWindows()})
                 .south()
                 .at(0.55),
             navy);
    wing(m, {3, 17, 0, 12, 15, 10.2}, glazed(0x4a90b8));
    carPark(m, {24, 17, 13, 14});
}

void techCampus(Lot& m) {
    lawns(m, Tree::Cherry);
    // The ring runs from 105 to 435 degrees, past 360 so that it goes the long way round and
    // leaves a 30 degree opening centred on 90, the front.
    shaft(m, {19, 19, 0}, 10.2, Skin{0x58a8c8, white, 0.14, 0.06, 0.7}, crescent(10, 16.5, 105, 435));
    // A strip 4.4 wide along radius 13.3, close to the middle of the 10 to 16.5 ring, and 0.4
    // above its roof. It stops 2 degrees short of each end.
    m.sweep(raised(arc({19, 19}, {13.3, 13.3}, 107, 433, 40), 10.6), Rect{-2.2, 0, 4.4, 0.3}.outline(),
            solarCells());
    trees(m, {{16, 16}, {22, 17}, {18, 22}}, 9, Tree::Fruit);
}

void mediumTower(Lot& m) {
    const Vec3 deck = podium(m);
    wing(m, {deck.x - 10, deck.y - 11, deck.z, 20, 14, 47.6}, glazed(0x3f78b0));
    wing(m, {deck.x - 6, deck.y - 1, deck.z, 18, 11, 34},
         {concrete(0xe2ddd0), Roof::Flat, white, ribbonWindows()});
}

void bankTower(Lot& m) {
    const Vec3 deck = podium(m, stone(0x8a7468));
    const Box top = setbacks(m, centred(deck, 22, 22, 40.8), {10.2}, 2.2,
                             {0x6b5244, Roof::Terrace, 0xc9a45c, piered(0xc9a878, 0x8a7040)});
    m.taper(top.above(10, 0.6), Vec2(8), metal(0xe0b040).floodlit());
    signboard(m, top.south().at(0.5, 4), "BANK", 3, navy, 0xffe08a);
}

void tradeCentre(Lot& m) {
    const Vec3 deck = podium(m);
    // x and y are offsets from the middle of the deck and z is the height. At 12.5 wide the towers
    // stand corner to corner, 0.5 apart on both axes, and leave the front corner free for the
    // dome.
    for (const Vec3 tower : {Vec3(6, -7, 61.2), Vec3(-7, 6, 51)})
        wing(m, centred(deck + Vec3(tower.x, tower.y, 0), 12.5, 12.5, tower.z),
             {steel, Roof::Flat, white, piered(0xe6e9ec)});
    latticeDome(m, deck + Vec3(8, 8, 0), 5, 5);
}

void lipstickTower(Lot& m) {
    forecourt(m);
    Vec3 roof(19, 19, 0);
    // x and y are the half-widths of the ellipse and z is the tier's height. roof carries each
    // tier's top into the next pass, and every tier, the first included, moves 0.8 back on both
    // axes.
    for (const Vec3 tier : {Vec3(15.5, 12, 37.4), Vec3(12.5, 9.5, 20.4), Vec3(9, 7, 13.6)})
        roof = shaft(m, roof - Vec3(0.8, 0.8, 0), tier.z, Skin{0x4f86ad, 0xd08a78, 0.45, 0.04},
                     ellipse({0, 0}, tier, 30));
    m.cylinder(roof, 4, 3, metal());
}

void diagridTower(Lot& m) {
    forecourt(m);
    const Vec3 foot(19, 19, 0);
    constexpr double height = 78;
    // Part of an ellipse, widest at 0.3 of the height: about 11.3 at the foot, 12.5 at the widest
    // and 2.1 at the top, which the dome of 2.3 covers. The divisor must stay at 0.7 or more, or
    // the root goes negative near the top and the radius is not a number.
    const auto radius = [](double up) { return 12.5 * std::sqrt(1 - std::pow((up - 0.3) / 0.71, 2)); };
    m.dome(shaft(m, foot, height, Skin{0x2f6f8c, 0x33566c, 0.12, 0.05},
                 [&](double up) {
                     return regular({0, 0}, radius(up), 28);
                 }),
           2.3, 1.6, neon(sky));
    for (double start = 0; start < 360; start += 40)
        for (const double way : {-1, 1}) {
            // Each rib winds 24 steps of 8 degrees, 192 in all, and lies 0.1 outside the glass.
            // Using the same radius function keeps it on the surface; the two ways cross to form
            // the diamonds.
            Path rib;
            for (double step = 0; step <= 24; ++step)
                rib.push_back(
                    foot + Vec3(polar(radius(step / 24) + 0.1, start + way * step * 8), height * step / 24));
            m.tube(rib, 0.3, white);
        }
}

void executiveTower(Lot& m) {
    const Vec3 roof = shaft(m, podium(m), 64.6, Skin{0x2b4a70, 0xb8a070, 0.1, 0.14}, chamfered(22, 5));
    // Stands 0.2 out from the shaft on each side so that the band is not buried in the wall. It
    // covers the height from 2 to 1 below the roof.
    m.prism(shifted(chamfered(22.4, 5), roof), roof.z - 2, 1, neon(0xffc860));
    helipad(m, m.cylinder(roof, 5, 2, metal()), 8);
    helicopter(m, {roof.x, roof.y, roof.z + 2.3, 30}, red);
}

void largeTower(Lot& m) {
    const Vec3 deck = podium(m);
    antenna(m,
            setbacks(m, centred(deck, 25, 25, 44.2), {23.8, 10.2}, 2.8,
                     {white, Roof::Flat, white, ribbonWindows(0x2f6cb0)})
                .onTop(),
            14);
}

void prismTower(Lot& m) {
    const Vec3 deck = podium(m);
    const Outline corners = oblong(23, 23);
    const std::array storeys{22.0, 12.0, 7.0, 17.0};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each quarter is a triangle from two neighbouring corners to the centre; (i + 3) % 4 is
        // the corner before i, so the first quarter spans corners 3 and 0.
        const Vec2 a = corners[(i + 3) % 4], b = corners[i];
        const Vec3 roof =
            shaft(m, deck, storeys[i] * 3.4, Skin{0x5a98c0, 0x8fb8d0, 0.1, 0.06}, Outline{a, b, {0, 0}});
        // A sloping roof: the outer edge rises by 0.2, the centre by 13. The tallest quarter, 74.8
        // high, thus peaks at 87.8, and the antenna below starts at 86, inside the peak.
        m.loft({{roof + Vec3(a, 0), roof + Vec3(b, 0), roof},
                {roof + Vec3(a, 0.2), roof + Vec3(b, 0.2), roof + Vec3(0, 0, 13)}},
               panels(0x8fc0dc));
        // Each cross spans 5 storeys, which is the 17 of rise, and one is drawn just where all 5
        // fit: 22 storeys take crosses from 0, 5, 10 and 15, while 7 storeys take one.
        for (double floor = 0; floor + 4 < storeys[i]; floor += 5)
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)})
                m.beam(deck + Vec3(from, floor * 3.4), deck + Vec3(to, floor * 3.4 + 17), 0.6,
                       neon(white, 0.9));
    }
    antenna(m, deck + Vec3(0, 0, 86), 14);
}

void decoSpire(Lot& m) {
    forecourt(m);
    entrance(m, {19, 33, 0}, silver, 8);
    Box top = setbacks(m, {4, 4, 0, 30, 29, 17}, {13.6, 44.2}, 3.6,
                       {stone(0xd9d5cc), Roof::Terrace, silver, piered(0xefece4)});
    // Five blocks, 13, 10.6, 8.2, 5.8 and 3.4 wide. top moves up to the new block first, so the
    // vaults along both axes sit on that block and the next one starts from its roof.
    for (double width = 13; width > 3; width -= 2.4) {
        top = m.box(centred(top.onTop(), width, width, 3.2), metal(0xdfe5ea).floodlit());
        for (const Axis axis : {Axis::X, Axis::Y})
            barrelRoof(m, top.band(0, 1), width * 0.5, metal(0xdfe5ea), Material(silver).lit(0xfff0c8, 0.9),
                       axis);
    }
    antenna(m, top.onTop(), 15);
}

void internationalTradeCentre(Lot& m) {
    forecourt(m);
    for (const auto& [foot, height] :
         {std::pair(Vec3(18, 18, 0), 88.0), {Vec3(43, 16, 0), 54.0}, {Vec3(16, 43, 0), 41.0}}) {
        const Vec3 roof = shaft(m, foot, height, Skin{0x4f8fbd, 0xc9b8a8, 0.3, 0.25}, chamfered(20, 2));
        m.taper(centred(roof, 17, 17, 6), Vec2(height > 60 ? 8.4 : 4), metal(verdigris).floodlit());
    }
    m.sphere({41, 41, 6.4}, 5, Material(Pattern::Grass, blue, lime, 3).floodlit());
    m.cylinder({41, 41, 0}, 8, 0.5, water());
    for (const Vec2 pole : arc({41, 41}, {11, 11}, -45, 135, 7))
        flagpole(m, {pole, 0}, 7, m.random.pick({red, blue, green, yellow}));
}

void gatewayTowers(Lot& m) {
    forecourt(m);
    basin(m, {22, 8, 14, 44});
    const Skin skin{0x3f86a8, 0xd5dde3, 0.2, 0.1};
    // The middle of each leg lies 17 from the axis at the foot and 17 - 3 - 3 = 11 at the top, so
    // the legs lean together faster as they rise. With legs 14 wide, the outer faces end 36 apart,
    // which the 36.4 wide block across the top just covers.
    for (const double side : {-1, 1})
        shaft(m, {29, 28, 0}, 68, skin, [=](double up) {
            return Rect{side * (17 - 3 * up) - 7 - side * 3 * up * up, -11, 14, 22}.outline();
        });
    const Vec3 roof = shaft(m, {29, 28, 68}, 17, skin, oblong(36.4, 22.4));
    roofOver(m, centred(roof, 35, 21, 0.1), glazed(teal, Roof::Planted));
}

void premierTower(Lot& m) {
    const Vec3 deck = podium(m);
    const Vec3 roof = shaft(m, deck, 136, Skin{0x3f7fc4, 0xe0c070, 0.12, 0.1},
                            [](double up) { return rotated(lobed(17 - 7 * up, 4, 0.1), 70 * up); });
    m.lathe(roof, {{9, 0}, {7.5, 5}, {3, 12}, {0.6, 17}}, gold().floodlit(0.8), 8);
    antenna(m, roof + Vec3(0, 0, 16), 12);
}

void skyportTower(Lot& m) {
    const Vec3 deck = podium(m);
    const Vec3 pad = landingPad(m, {20, -196}, 91);
    wing(m, {8, 7, deck.z, 17, 19, 71.4}, glazed(0x3a6fa0));
    // Rises from the deck exactly to the pad's underside. The position comes from the pad, not
    // from the lot, so the support stays beneath the landing spot if that moves.
    shaft(m, {pad.x, pad.y, deck.z}, pad.z - deck.z, Skin{0x58a8c8, white, 0.4}, regular({0, 0}, 5, 14));
}

void helixPlaza(Lot& m) {
    const Vec3 deck = podium(m);
    const Vec3 pad = landingPad(m, {0, -201}, 91.5, 8);
    shaft(m, {pad.x, pad.y, deck.z}, pad.z - deck.z, Skin{0x2f9c8c, white, 0.15, 0.05, 0.4}, [](double up) {
        return rotated(ellipse({0, 0}, {13, 7.5}, 22), 220 * up);
    });
}

void summitTower(Lot& m) {
    const Vec3 deck = podium(m, stone(0x77808a));
    const Vec3 pad = landingPad(m, {3, -247}, 116.5);
    const Style style{0x8a949e, Roof::Planted, white, piered(white, 0x35608c)};
    wing(m, centred({pad.x, pad.y, deck.z}, 14, 14, pad.z - deck.z), style.with(Roof::Terrace));
    wing(m, centred({pad.x, pad.y, deck.z}, 25, 10, 85), style);
    wing(m, centred({pad.x, pad.y, deck.z}, 10, 25, 64.6), style);
}

// Shared by stratosphereTower and zenithTower, which both ask for a height of 302. A change here
// moves both pads and whatever is placed from them.
constexpr Vec2 highestPad{23, -604};

void stratosphereTower(Lot& m) {
    const Vec3 deck = podium(m);
    const Vec3 pad = landingPad(m, highestPad, 302);
    const Vec3 foot(pad.x - 7, pad.y + 4, deck.z);
    const Skin skin{0x5590c0, 0xdfe5ea, 0.14, 0.14};
    for (double leaf = 0; leaf < 12; ++leaf) {
        // Three leaves to a ring, 120 degrees apart, with rings at 14, 11, 8 and 5. leaf is a
        // double, so the floor is what holds a ring together: leaf 4 gets radius 11 and height
        // 126.
        const Vec2 out = polar(14 - 3 * std::floor(leaf / 3), 45 + 120 * leaf);
        shaft(m, foot + Vec3(out, 0), 50 + 19 * leaf, skin, regular({0, 0}, 5.5, 12));
    }
    antenna(m, shaft(m, foot, 306, skin, regular({0, 0}, 5, 12)), 16);
    m.beam(pad, {foot.x, foot.y, pad.z - 12}, 1.6, white);
}

void zenithTower(Lot& m) {
    const Vec3 deck = podium(m, stone(0x4d545e));
    const Vec3 pad = landingPad(m, highestPad, 302, 8.5);
    const Skin skin{0x3f58b8, 0xc8d0e8, 0.12, 0.12};
    Vec3 floor = deck + Vec3(2, -1, 0);
    // Seven tiers, from side 31 down to 13, each starting on the floor the last one returned. A
    // tier is side - 1 wide at both ends and side - 3.4 at its waist; the narrowest waist, 9.6,
    // still has room for two chamfers of 3.4.
    for (double side = 31; side > 12; side -= 3) {
        floor = shaft(m, floor, 41, skin,
                      [=](double up) { return chamfered(side - 3.4 + 2.4 * std::abs(2 * up - 1), 3.4); });
        m.prism(shifted(chamfered(side + 0.4, 3.8), floor), floor.z - 1, 1.2, neon(0xf0c060, 0.9));
    }
    m.beam(pad, floor - Vec3(0, 0, 14), 1.8, gold());
    antenna(m, m.cone(floor, 5.4, 22, gold().floodlit(0.9), 0.5, 8), 10);
}

void sailHotel(Lot& m) {
    m.cylinder({30, 30, 0}, 26, 1.6, rock(0xc9c0b0), 40);
    m.disc({30, 30}, 24.5, paving(0xeadfc8), 1.6);
    // Depth of the building from its back edge: about 30.6 at the foot, 32 at a quarter of the
    // height and 7 at the top. belly and half shape the glass, the sail and the spars alike, which
    // keeps the three in contact.
    const auto belly = [](double up) { return 7 + 25 * std::sqrt(1 - std::pow((up - 0.25) / 0.75, 2)); };
    const auto half = [](double up) { return 13 - 8 * up * up; };
    shaft(m, {30, 14, 1.6}, 105, Skin{0x2f8cc8, white, 0.25, 0.04, 0, false}, [&](double up) {
        return Outline{{0, 0}, {-half(up), belly(up)}, {half(up), belly(up)}};
    });
    // u runs across the front and v up it. The sine adds up to 3 of bulge in the middle and
    // nothing at the sides, so the spars at u = 0 and 1 lie along the edges of the glass.
    const auto sail = [&](double u, double v) {
        return Vec3(30 + half(v) * (2 * u - 1), 14.3 + belly(v) + 3 * std::sin(u * pi), 1.6 + 105 * v);
    };
    m.surface(8, 30, sail, stripesZ(white, 0xe2e6ea, 4).lit(0xb8a0ff, 0.55));
    for (const double edge : {0, 1}) {
        Path spar;
        for (double step = 0; step <= 20; ++step)
            spar.push_back(sail(edge, step / 20));
        // Bends the spar back from the top of the sail to the mast, which stands at the same x and
        // y and reaches 118.
        spar.emplace_back(30, 14, 116);
        m.tube(spar, 1.1, white);
    }
    antenna(m, m.cylinder({30, 14, 0}, 1.6, 118, white), 18);
    // At this height the middle of the sail is near y = 40.4, so a stem of radius 1 at y = 41 is
    // still rooted in it.
    helipad(m, m.cone({30, 41, 88}, 1, 3, white, 6), 6);
    treeRow(m, arc({30, 30}, {22, 22}, -20, 50, 4), 7, 8, Tree::Palm, 1.6);
}

void worldTradeTower(Lot& m) {
    forecourt(m);
    basin(m, {40, 42, 12, 12}, 0, 0x2f6f94);
    const Box base =
        wing(m, {9, 9, 0, 30, 30, 17}, {metal(0xc9d6e0), Roof::Terrace, silver, piered(white, 0x8fb8d0)});
    // The cut grows from 0.05 to 14.95 on a side of 30, turning the square into one set at 45
    // degrees. Stopping short of 0 and 15 leaves every edge some length, so the outline has eight
    // corners at any height.
    const Vec3 roof = shaft(m, base.onTop(), 136, Skin{0x5a9ccc, 0x9cc0d8, 0.08, 0.06},
                            [](double up) { return chamfered(30, 0.05 + 14.9 * up); });
    ring(m, roof + Vec3(0, 0, 2.5), 7, 0.8, metal());
    antenna(m, roof, 40);
}

void bambooTower(Lot& m) {
    const Skin skin{0x3f9c94, 0xa8ccc4, 0.2, 0.1};
    Vec3 roof = shaft(m, podium(m), 24, skin, [](double up) { return chamfered(25 - 7 * up, 2); });
    for (int joint = 0; joint < 6; ++joint) {
        roof = shaft(m, roof, 13.6, skin, [](double up) { return chamfered(16 + 4 * up, 2); });
        m.prism(shifted(chamfered(20.6, 2), roof), roof.z - 0.4, 0.6, neon(0xa8f0c8, 0.9));
    }
    antenna(m, shaft(m, roof, 10, skin, oblong(7, 7)), 16);
}

void twinSpires(Lot& m) {
    forecourt(m, Tree::Palm);
    basin(m, {34, 34, 19, 19});
    fountain(m, {43.5, 43.5, 0}, 5);
    // A copy, since the inner loop moves roof up tier by tier. In tier, x is the radius and y the
    // height.
    for (Vec3 roof : {Vec3(41, 16, 0), Vec3(16, 41, 0)}) {
        for (const Vec2 tier : {Vec2(10, 85), Vec2(8.2, 17), Vec2(6.2, 10.2), Vec2(4, 6.8)})
            roof = shaft(m, roof, tier.y, Skin{0x4c7c90, 0xdfe5ea, 0.42, 0.05}, lobed(tier.x, 9, 0.07));
        antenna(m, m.cone(roof, 3.4, 7, metal().floodlit(0.9), 0.6), 13);
    }
    // The bridge ends lie about 7 from the tower axes and the struts about 8.5, within the bottom
    // tier's radius of 10, so the ends are hidden in the towers.
    m.beam({36, 21, 56}, {21, 36, 56}, 3.4, glass().lit(coolLight));
    for (const Vec3 end : {Vec3(35, 22, 38), Vec3(22, 35, 38)})
        m.beam({28.5, 28.5, 55}, end, 0.8, silver);
}

void glassShard(Lot& m) {
    forecourt(m);
    const Outline plan{{-14, -13}, {-15, 6}, {-7, 14}, {12, 13}, {15, -3}, {8, -14}};
    const Vec3 roof = shaft(m, {19, 19, 0}, 112, Skin{0x7fb4d4, 0xb8d4e4, 0.1, 0.08},
                            [&](double up) { return scaled(plan, 1 - 0.8 * up); });
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // 0.2 is the scale the shaft ends on, 1 - 0.8, and must change with it, or the panes no
        // longer stand on the roof's edge.
        const Vec2 a = plan[i] * 0.2, b = plan[(i + 1) % plan.size()] * 0.2;
        m.face({roof + Vec3(a, 0), roof + Vec3(b, 0), roof + Vec3(b * 0.5, i % 2 == 0 ? 17 : 10)},
               glass(0xa8d4ec).lit(coolLight, 0.9));
    }
}

void tvTower(Lot& m) {
    lawns(m);
    const Vec3 neck = m.cone({9.5, 9.5, 0}, 2.4, 62, concrete(0xe2dfd8).floodlit(0.25), 1.2);
    m.cone({9.5, 9.5, 0}, 6, 5, concrete(), 2.2);
    m.sphere(neck, 5.6, panels(silver, 1.3));
    // Just wider than the sphere, 5.65 against 5.6, so the windows show as a belt around it.
    m.cylinder(neck - Vec3(0, 0, 1.4), 5.65, 1.6, glass(0x8a6a3c).lit(warmLight));
    antenna(m, m.cone(neck, 1.1, 26, stripesZ(red, white, 3.4), 0.4), 4);
}

void pearlTower(Lot& m) {
    lawns(m, Tree::Cherry);
    const Vec3 foot(19, 19, 0);
    for (const Vec2 way : regular({0, 0}, 1, 3)) {
        // The column tops at 78 end inside the pearl of radius 8 at 80. The slanting legs meet at
        // 25, inside the lowest pearl, which spans 18.5 to 37.5.
        m.cylinder(foot + Vec3(way * 3.2, 0), 1.4, 78, concrete(white).floodlit(0.3));
        m.rod(foot + Vec3(way * -15.0, 0), foot + Vec3(0, 0, 25), 1.2, concrete(white));
    }
    for (const Vec2 pearl :
         {Vec2(9.5, 28), Vec2(2.6, 46), Vec2(2.6, 55), Vec2(2.6, 64), Vec2(8, 80), Vec2(3, 101)}) {
        m.sphere(foot + Vec3(0, 0, pearl.y), pearl.x, panels(0xdfe3e8, 1.6));
        m.lathe(foot + Vec3(0, 0, pearl.y), arc({0, 0}, Vec2(pearl.x + 0.1), -22, 26, 5),
                glass(0xd0407c).lit(0xff5fb0));
    }
    antenna(m, m.cylinder(foot + Vec3(0, 0, 80), 1.2, 26, white), 18);
}

} // namespace

// Registers the recipes by id. turningTorso is called here, once per size, to make its recipes;
// the other entries are the drawing functions themselves.
void addOffices(Recipes& recipes) {
    recipes.addAll({{"c55", smallOffices},
                    {"c56", brickOffices},
                    {"c57", smallTower},
                    {"c60", glassTower},
                    {"c62", needleTower},
                    {"c73", turningTorso(6.4, 48, 0x3f6f94)},
                    {"c74", turningTorso(11, 72, 0x2f8c94)},
                    {"c75", turningTorso(13, 108, 0x3559a0)},
                    {"c77", businessPark},
                    {"c78", techCampus},
                    {"c58", mediumTower},
                    {"c79", bankTower},
                    {"c61", tradeCentre},
                    {"c180", lipstickTower},
                    {"c182", diagridTower},
                    {"c153", executiveTower},
                    {"c59", largeTower},
                    {"c183", prismTower},
                    {"c80", decoSpire},
                    {"c174", internationalTradeCentre},
                    {"c158", gatewayTowers},
                    {"c63", premierTower},
                    {"s188", skyportTower},
                    {"s504", helixPlaza},
                    {"s217", summitTower},
                    {"s205", stratosphereTower},
                    {"pr19", zenithTower},
                    {"s5", sailHotel},
                    {"s22", worldTradeTower},
                    {"s370", bambooTower},
                    {"s371", twinSpires},
                    {"s174", glassShard},
                    {"s23", tvTower},
                    {"s24", pearlTower}});
}

} // namespace art

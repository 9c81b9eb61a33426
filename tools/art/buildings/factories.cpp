/*
 * Builds twenty-six workshops, plants and factories on a Lot and registers them by id through
 * addFactories. A recipe lays its yard, raises one or more halls with wing, then adds what tells
 * the trade: stacks, tanks, goods, vehicles. Many calls are nested, because wing and box return
 * the box they built and cylinder and cone return the centre of their top; the inner part is built
 * first and the outer one is set on it. Small helpers at the top give shared wall styles and the
 * kiln, and robotArm draws in a local frame. Free-standing parts use plain coordinates that must
 * agree with the hall beside them.
 */
#include "art/buildings/parts/parts.hpp"

// Workshops and the makers of goods.
namespace art {
namespace {

using namespace paint;

// Gives a brick style whose roof material follows the roof shape: flat and terrace roofs get
// concrete, the others slate. So mill(x, Roof::Flat) is concrete on top and mill(x,
// Roof::Sawtooth) is slate.
Style mill(Hex bricks, Roof shape = Roof::Gable) {
    return {brick(bricks), shape,
            shape == Roof::Flat || shape == Roof::Terrace ? concrete(limestone) : slate(), millWindows};
}

void bottleKiln(Model& m, Vec3 foot, double radius, double height) {
    m.lathe(foot,
            {{radius, 0},
             {radius * 1.03, height * 0.25},
             {radius * 0.85, height * 0.45},
             {radius * 0.42, height * 0.7},
             {radius * 0.3, height},
             {0.1, height - 0.3}},
            brick(0xa8583e));
    // The opening is placed at the widest radius, not the one at the base, so the bulging brick
    // does not cover it.
    archPanel(m, {foot.x, foot.y + radius * 1.03, 0}, radius * 0.5, radius * 0.7, glowing(0xff8a30));
    m.lamp(foot + Vec3(0, radius + 1.5, 1), 7, 0xff9040);
}

void workshop(Lot& m) {
    yard(m);
    const Box shop = wing(m, {2, 2, 0, 10, 11, 4.6}, mill(0xb9664a));
    rollerDoor(m, shop.south().at(), 4, 3.4, green);
    wing(m, {12, 3, 0, 5.5, 7, 3}, sheeted(0x7f9c8c, Roof::Shed));
    // The stack starts at z 4, below the shed's 4.6 wall top, so its foot is hidden inside the
    // building.
    smokestack(m, {10, 4, 4}, 0.5, 7, metal(steel), 0);
    car(m, {12, 16, 0, 10}, white, Body::Van);
    clutter(m, {13, 10.5, 5, 3.5}, 4);
}

void lumberYard(Lot& m) {
    yard(m, gravel(0xc9ad82));
    // This thin slab is there to give the roof its footprint. The posts at y 7.6 stand just inside
    // its south edge at y 8.
    const Box roof = m.box({2, 2, 4.4, 16, 6, 0.2}, brown);
    gableRoof(m, roof, 1.8, corrugated(forest), planks());
    colonnade(m, {{2.4, 7.6, 0}, {17.6, 7.6, 0}}, 3.7, 5, timber);
    for (const double x : {3.0, 8.0, 13.0})
        m.box({x, 3, 0, 4, 6, 2}, planks(0xebcb90));
    logPile(m, {2.5, 12, 0}, 8, 4);
    forklift(m, {15, 14.5, 0, 120});
}

void scrapYard(Lot& m) {
    m.ground(soil(0x8f7a62));
    enclosure(m, m.area().inset(0.6), Fence::Boards, 6, 0x9a6a4a);
    rubbish(m, {13.5, 6, 0}, {4.6, 4.2}, 4);
    // Three piles of three cars, 1.1 apart in height. Every car gets its own turn and colour, and
    // mixing in one fixed tint dulls the bright paint.
    for (const Vec2 pile : {Vec2(4.5, 4), Vec2(4, 9), Vec2(4.5, 14.5)})
        for (const double z : {0.0, 1.1, 2.2})
            car(m, {pile.x, pile.y, z, m.random.spread(25)},
                mix(m.random.pick({red, blue, green, yellow}), 0x8a5a3a, 0.45));
    excavator(m, {13, 15.5, 0, -70}, orange);
}

void smallWarehouse(Lot& m) {
    yard(m);
    loadingBays(m, wing(m, {2, 2, 0, 15.5, 10, 6}, sheeted(0x5f8fc0)).south(), 3);
    truck(m, {7, 16, 0}, red);
    forklift(m, {15, 15.5, 0, -90});
}

void pottery(Lot& m) {
    yard(m, cobbles());
    door(m, wing(m, {2, 2, 0, 7, 13, 6.4}, mill(0xc98a5e)).south().at());
    bottleKiln(m, {14, 6, 0}, 3.8, 14);
    for (const Vec2 spot : grid({10.5, 12.5, 8, 5}, 4, 2))
        m.lathe({spot, 0}, {{0.4, 0}, {0.85, 0.9}, {0.4, 1.6}, {0.55, 1.9}},
                glossy(m.random.pick({terracotta, terracotta, blue, teal})));
}

void tannery(Lot& m) {
    yard(m, cobbles(0xb9a07c));
    wing(m, {2, 1.5, 0, 16, 6, 6.4}, {plaster(0xdcb98a), Roof::Gable, tiles(0x9c5a3c), millWindows});
    for (const Vec2 spot : grid({1.5, 9.5, 13, 9}, 4, 3)) {
        // The cylinder returns the centre of its top, and the dye is a disc at that height. Its
        // radius of 1.1 against 1.45 leaves a stone rim 0.35 wide.
        const Vec3 rim = m.cylinder({spot, 0}, 1.45, 1, stone(0xe2d2b0));
        m.disc(rim, 1.1, glossy(m.random.pick({maroon, 0xd99a2a, brown, 0x3f6f9c, 0xc9502f})), rim.z);
    }
    // The hides are 2.2 tall from 0.8, so they end at 3, the height of the rail they hang from.
    for (const double y : {9.5, 12.5, 15.5})
        m.box({16.8, y, 0.8, 0.2, 2.4, 2.2}, plaster(0xa86a3c));
    m.beam({16.9, 9, 3}, {16.9, 18.4, 3}, 0.25, brown);
}

void printers(Lot& m) {
    yard(m);
    const Box works =
        wing(m, {2, 2, 0, 15, 10.5, 8}, {plaster(0xe9e6df), Roof::Sawtooth, corrugated(steel), millWindows});
    // The first entry spells out the pair and so fixes the element type; the braced entries after
    // it rely on that.
    for (const auto& [share, ink] :
         {std::pair(0.14, 0x1fb4e8), {0.38, 0xe8308c}, {0.62, yellow}, {0.86, charcoal}}) {
        panel(m, works.south().at(share, 3.8), 3.3, 4, ink, 0.3);
        // The 2 and 15 repeat the hall's x and width, which puts a paper roll in front of its own
        // ink panel: a share of 0.14 gives x 4.1. Radius and centre height are both 1.1, so the
        // roll rests on the ground. Change the hall and these numbers must follow.
        m.rod({2 + share * 15, 14.4, 1.1}, {2 + share * 15, 17, 1.1}, 1.1, white);
    }
}

void storageTanks(Lot& m) {
    yard(m, gravel());
    tank(m, {6, 6, 0}, 4, 9);
    tank(m, {14.6, 6, 0}, 3.4, 6.5, white, red);
    sphereTank(m, {6, 14.4, 0}, 3);
    // The pipe leaves the sphere at its edge, x 9, and ends at y 9, which is 0.4 inside the wall
    // of the second tank, so no gap shows at the joint.
    pipe(m, {{9, 14.4, 1}, {14.6, 14.4, 1}, {14.6, 9, 1}}, 0.4, glossy(yellow));
    lyingTank(m, {14.5, 17, 0}, 6, 1.1, green);
}

void factory(Lot& m) {
    yard(m);
    wing(m, {3, 8, 0, 27, 17, 8}, mill(0xb0533c, Roof::Sawtooth));
    // The annex starts at y 25, exactly where the main hall ends (8 + 17).
    loadingBays(m, wing(m, {15, 25, 0, 15, 4, 5}, sheeted(0x8fa0ad, Roof::Shed)).south(), 3, blue);
    for (const double x : {10.0, 17.0})
        smokestack(m, {x, 4.5, 0}, 1.7, 24, brick(0xa04a36), white);
    tank(m, {34.5, 12, 0}, 3, 7);
    truck(m, {22.5, 33.5, 0, 90}, yellow);
    containerStack(m, {3, 29, 7, 6}, 2);
    clutter(m, {31, 20, 7, 9}, 7);
}

void foodProcessingPlant(Lot& m) {
    yard(m);
    const Box hall = wing(m, {3, 12, 0, 25, 16, 8}, {panels(white), Roof::Flat, green, clerestory});
    loadingBays(m, hall.south(), 4, green);
    for (const double x : {7.0, 14.0, 21.0})
        silo(m, {x, 6, 0}, 3, 18);
    // The belt runs at 18.5, just over the silos, which are 18 tall.
    conveyor(m, {5, 6, 18.5}, {23, 6, 18.5}, green);
    m.cylinder(m.cylinder({33, 12, 0}, 4, 11, metal()), 4.1, 0.5, metal(white));
    // The painted band is a sleeve 0.06 wider than the tank. At the same radius the two surfaces
    // would coincide; the lid, at 4.1, still overhangs both.
    m.cylinder({33, 12, 2}, 4.06, 7, stripesZ(red, white, 4.5).floodlit());
    truck(m, {12.4, 32.6, 0, 90}, green);
    truck(m, {33, 26, 0, 90}, green, red, Load::Tipper);
}

void paperMill(Lot& m) {
    yard(m);
    wing(m, {3, 3, 0, 12, 14, 16}, sheeted(0x8fb0c4, Roof::Flat, white));
    loadingBays(m, wing(m, {15, 5, 0, 22, 12, 8}, sheeted(0xdfe3e6, Roof::Barrel, blue)).south(), 3);
    workingStack(m, {19, 3, 0}, 1.5, 28);
    heap(m, {9, 24, 0}, 5.5, 0xe0bc7c);
    // The belt climbs from the heap to y 17, the south wall of the tall hall, and meets it at 13,
    // below its top of 16.
    conveyor(m, {9, 24, 4}, {9, 17, 13});
    logPile(m, {3, 32, 0}, 11, 5);
    for (const Vec2 spot : grid({22, 21, 15, 11}, 4, 3))
        m.disc(spot, 0.4, brown, m.cylinder({spot, 0}, 1.5, m.random.pick({2.4, 4.8}), white).z);
}

void confectioneryPlant(Lot& m) {
    yard(m, paving(0xe6d6cc));
    const Box works = wing(m, {3, 9, 0, 26, 17, 10}, {brick(0xe9a0b0), Roof::Terrace, white, archedWindows});
    for (const double x : {8.0, 16.0})
        smokestack(m, {x, 5, 0}, 1.8, 23, stripesZ(white, red, 1.8), 0);
    emblem(m, works.onTop(0.65, 0.6), Emblem::Lollipop, 1.7);
    for (const auto& [y, colour] : {std::pair(12.0, 0x7a4a2c), {21.0, 0x8fdcc8}}) {
        silo(m, {34, y, 0}, 3.2, 10, colour);
        // The pipe rises from the silo top at 10, crosses at 12 and comes down at x 27 onto the
        // works roof, which is also at 10. Silo, hall and pipe heights belong together.
        pipe(m, {{34, y, 10}, {34, y, 12}, {27, y, 12}, {27, y, 10}}, 0.5, stripesX(white, red, 1));
    }
    entrance(m, works.south().at(0.3), brown);
    truck(m, {24, 32, 0}, pink);
}

void brewery(Lot& m) {
    yard(m, cobbles());
    const Box tower = wing(m, {3, 5, 0, 11, 16, 17}, mill(0xa8503a, Roof::Hip));
    emblem(m, wing(m, {14, 4, 0, 22, 12, 8.4}, mill(0xb86448, Roof::Terrace)).onTop(0.7), Emblem::Bottle,
           1.7);
    workingStack(m, {17, 3, 0}, 1.3, 24, brick(), 0);
    signboard(m, tower.south().at(0.5, 3.6), "ALES", 2, forest, cream);
    for (const double x : {19.0, 26.0, 33.0})
        m.lathe({x, 21, 0}, {{3, 0}, {3, 3.4}, {2.4, 4.8}, {0.6, 6}, {0.45, 9.5}},
                metal(0xd9803f).floodlit(0.3));
    for (const Vec2 spot : grid({3, 26, 11, 9}, 4, 3))
        m.cylinder({spot, 0}, 1, 2, stripesZ(timber, brown, 0.5));
    truck(m, {27, 32, 0}, forest, silver, Load::Tank);
}

void cosmeticsFactory(Lot& m) {
    lawns(m, Tree::Cherry);
    const Box works =
        wing(m, {3, 3, 0, 31, 15, 8}, {panels(0xf6e6ec), Roof::Terrace, purple, ribbonWindows(0x9a7fb0)});
    emblem(m, works.onTop(0.25), Emblem::Lipstick, 1.8);
    for (const auto& [x, colour] : {std::pair(20.0, pink), {25.0, purple}, {30.0, teal}})
        m.sphere(m.cone(m.cylinder({x, 10, 8}, 2, 3.4, glossy(colour)), 2, 1.4, glossy(colour), 0.5), 0.9,
                 gold());
    shaft(m, {20, 19, 0}, 7, Skin{0xd08ab0, white}, regular({0, 0}, 5.5, 14));
    crops(m, {3, 22, 11, 11}, 0x9470d0, 1.2);
    flowerBed(m, {26, 23, 8, 9}, pink);
}

void clothingFactory(Lot& m) {
    yard(m, cobbles());
    wing(m, {3, 4, 0, 32, 13, 16.8}, mill(0x9c4c3a, Roof::Flat));
    steeple(m, {16, 15, 0, 6, 5, 23}, brick(0xb0644a), slate(), 4);
    for (const auto& [x, colour] : {std::pair(6.0, blue), {11.5, red}}) {
        // A spool of thread, again from the inside out: lower flange, wound thread, upper flange,
        // each set on the top of the one before, 5.4 in all.
        m.cylinder(m.cylinder(m.cylinder({x, 27, 0}, 2.4, 0.5, timber), 1.9, 4.4,
                              stripesZ(colour, lighter(colour), 0.35)),
                   2.4, 0.5, timber);
    }
    loadingBays(m, wing(m, {25, 17, 0, 11, 9, 5}, sheeted(0x6f8fb0, Roof::Sawtooth)).south(), 2);
    truck(m, {28, 31, 0, 90}, purple);
}

void sawmill(Lot& m) {
    yard(m, gravel(0xccb088));
    const Box shed =
        wing(m, {10, 4, 0, 26, 11, 6}, {planks(0xa8683c), Roof::Gable, corrugated(0x5f7f62), millWindows});
    loadingBays(m, shed.south(), 2, brown);
    // The cone's top radius and the dome's radius are both 1.6, so the cap fits without a ledge.
    m.dome(m.cone({6, 8, 0}, 4, 11, corrugated(0x9a5a3c), 1.6), 1.6, 1.2, charcoal);
    logPile(m, {3, 19, 0}, 12, 5);
    logPile(m, {3, 28, 0}, 12, 6);
    for (const Vec2 spot : grid({26, 19, 11, 12}, 2, 3))
        m.box(centred({spot, 0}, 4.6, 2.6, m.random.between(1.4, 3)), planks(0xf0d29a));
    truck(m, {20.5, 29, 0, 90, 1.2}, green, timber, Load::Logs);
    gantryCrane(m, {2.5, 21, 14, 3}, 8, yellow);
}

void computerManufacturer(Lot& m) {
    lawns(m, Tree::Birch);
    const Box hall = wing(m, {3, 3, 0, 32, 17, 8}, {panels(0xe6eaee), Roof::Terrace, blue, clerestory});
    // The panels start at x 17 because the taller glass block covers the roof up to there.
    for (const Vec2 spot : grid({17, 4, 17, 15}, 3, 3))
        solarPanel(m, {spot.x, spot.y, hall.top()}, 5, 3);
    emblem(m, wing(m, {4, 13, 0, 13, 16, 13.6}, glazed(0x3f86c0, Roof::Terrace)).onTop(), Emblem::Screen,
           1.5);
    carPark(m, {23.5, 24, 12, 6});
}

void chipFoundry(Lot& m) {
    forecourt(m);
    const Box fab = wing(m, {3, 8, 0, 26, 25, 11}, {panels(white, 3), Roof::Terrace, teal, clerestory});
    m.patch(fab.plan().inset(1), 0x1f7a56, fab.top());
    const Box chip = m.box(centred(fab.onTop(), 11, 11, 1.6), charcoal);
    // Five strips run each way, at offsets -4, -2, 0, 2 and 4. They pass through the chip, which
    // is 11 wide and 1.6 high, and being longer but only 0.6 high they show just at its edges, as
    // its pins.
    for (double offset = -4; offset <= 4; offset += 2) {
        m.box(centred(fab.onTop() + Vec3(offset, 0, 0), 0.7, 19, 0.6), gold().floodlit(1));
        m.box(centred(fab.onTop() + Vec3(0, offset, 0), 20, 0.7, 0.6), gold().floodlit(1));
    }
    m.box(chip.above(0.2, 3), neon(teal));
    for (const double y : {10.0, 16.0, 22.0, 28.0})
        silo(m, {32.5, y, 0}, 2, 9, white);
    entrance(m, fab.south().at(), teal, 7);
}

void brickworks(Lot& m) {
    yard(m, soil(0xb98a62));
    // The arcade stands at y 16 and the glowing core behind it ends at 15.4, so the fire shows
    // through the arches. The narrow wall at x 29 closes the east end. All three share the height
    // 4.4, on which the roof sits.
    arcade(m, {{3, 16, 0}, 0, 26, 4.4}, 7, 0.6, brick());
    hipRoof(m, m.box({3, 5, 0, 26, 10.4, 4.4}, glowing(0xff7a28, 0.6)), 4, tiles(0x8f4a38), 1);
    m.box({29, 5, 0, 0.5, 11, 4.4}, brick());
    workingStack(m, {16, 10, 5}, 1.8, 22, brick(0x9c4a36), 0);
    heap(m, {34, 11, 0}, 4.6, 0xc07a4a);
    for (const Vec2 spot : grid({3, 21, 22, 15}, 5, 3))
        m.box(centred({spot, 0}, 3, 3, m.random.between(1.4, 3.2)),
              brick(m.random.pick({0xc9583a, 0xd98a56})));
    forklift(m, {28, 25, 0, 180});
    truck(m, {33, 30, 0, 90}, blue, terracotta, Load::Tipper);
}

void distributionCentre(Lot& m) {
    yard(m, asphalt(0x7f8186));
    const Box hall =
        wing(m, {2, 2, 0, 35, 20, 9}, {stripesZ(white, 0x8fb8e0, 4.5), Roof::Flat, orange, noWindows});
    loadingBays(m, hall.south(), 7, orange);
    // Seven bays over a width of 35 are 5 apart, with centres from 4.5 to 34.5. Trucks stand at
    // five of them; 9.5 and 24.5 stay empty.
    for (const double x : {4.5, 14.5, 19.5, 29.5, 34.5})
        truck(m, {x, 27, 0, 90, 1.15}, m.random.pick({orange, navy}));
    lettering(m, hall.east().at(0.5, 5), "PARCELS", 2.6, neon(navy, 0.6));
    car(m, {12, 36, 0}, orange, Body::Van);
}

void glassworks(Lot& m) {
    yard(m);
    bottleKiln(m, {10, 11, 0}, 7.5, 25);
    // The kiln helper sets up no emission itself, so the point is given here and has to match the
    // kiln's centre and its height of 25.
    m.emitFrom({10, 11, 25});
    glasshouse(m, wing(m, {17, 5, 0, 20, 12, 5}, mill(0xb9664a, Roof::Terrace)).above(1.5, 1), Roof::Gable,
               0xffb060);
    heap(m, {8, 29, 0}, 5, 0xf0e2b8);
    for (const Vec2 spot : grid({20, 21, 17, 12}, 3, 2))
        m.taper(centred({spot, 0}, 4.4, 1.8, 3.6), {0, 0.8}, glass(0x6fd0c8));
}

void robotArm(Model& m, Place foot) {
    // The frame makes the coordinates below relative to the foot, including its turn and scale. It
    // needs a name although nothing reads it: a temporary would end with this statement, before
    // the arm is drawn.
    const auto frame = m.at(foot);
    pipe(m, {m.cylinder({0, 0, 0}, 1.3, 1, charcoal), {-1, 0, 4.6}, {3, 0, 6}, {4, 0, 4}}, 0.55,
         glossy(orange).floodlit());
    m.sphere({4, 0, 3.6}, 0.5, glowing(sky));
}

void roboticsPlant(Lot& m) {
    forecourt(m, Tree::Topiary);
    const Box hall =
        wing(m, {3, 3, 0, 30, 18, 10}, {panels(0x4d5662), Roof::Terrace, orange, ribbonWindows(teal)});
    robotArm(m, {14, 12, hall.top(), -20, 2});
    m.box({5, 30, 0, 27, 2.6, 1}, stripesX(charcoal, steel, 0.8));
    // An arm reaches 4 units; turned by 80 from y 26.5 it ends near y 30.4, over the part lying on
    // the belt. The belt is 1 high, which is where the parts start.
    for (const double x : {8.0, 17.0, 26.0}) {
        robotArm(m, {x, 26.5, 0, 80});
        m.box({x, 30.3, 1, 2, 2, 1.5}, metal());
    }
}

void aeroplaneFactory(Lot& m) {
    yard(m, paving(0xbfbfbb, 5));
    for (const double x : {3.0, 26.0})
        panel(m, wing(m, {x, 3, 0, 22, 24, 11}, sheeted(0xdfe5ea, Roof::Barrel, 0x6f9cc8)).south().at(), 18,
              9, Material(0x39434e).lit(coolLight, 0.5), 0.3);
    wing(m, {48, 5, 0, 9, 20, 13.6}, glazed());
    airliner(m, {37, 40, 0, 90, 1.4}, blue, 4);
    // The fuselage lies on the centre line of the first shed, x 14, and starts at y 26, one unit
    // inside its front, so it seems to roll out of the door. The crane below spans x 8 to 20 and
    // so straddles it.
    m.rod({14, 26, 3}, {14, 46, 3}, 2, stripesY(0xa8c878, 0x98b868, 2));
    gantryCrane(m, {8, 36, 12, 4}, 9, yellow);
    clutter(m, {5, 49, 12, 7}, 8);
}

void carFactory(Lot& m) {
    yard(m);
    loadingBays(m, wing(m, {3, 3, 0, 42, 25, 9}, sheeted(0xe2e6ea, Roof::Sawtooth)).south(), 5, red);
    shaft(m, {51, 17, 0}, 27, Skin{0x7fb8d8, red, 0.16}, regular({0, 0}, 6, 16));
    // The showpiece car stands just above the top of the 27 high tower; raise one with the other.
    car(m, {51, 17, 27.4, -20, 2.2}, red, Body::Sports);
    m.patch({3, 33, 53, 23}, asphalt());
    for (const auto& [y, colour] : {std::pair(37.0, red), {44.0, white}, {51.0, blue}})
        for (const Vec2 spot : grid({4, y, 40, 1}, 13, 1))
            car(m, {spot.x, spot.y, 0, 90}, colour, Body::Hatchback);
    truck(m, {51, 44, 0, 90, 1.3}, yellow);
}

void hydroponicsPlant(Lot& m) {
    yard(m, gravel(0xc9c6bc));
    // Houses 10 deep on a pitch of 11.5 leave aisles of 1.5. The last ends at y 47.5, short of the
    // crops at 50.
    for (const double y : {3.0, 14.5, 26.0, 37.5})
        glasshouse(m, {3, y, 0, 40, 10, 3.4}, Roof::Barrel, 0xff80e0);
    for (const double y : {8.0, 17.0, 26.0})
        tank(m, {51, y, 0}, 3.6, 9, white, green);
    loadingBays(m, wing(m, {45, 33, 0, 12, 14, 7}, sheeted(white, Roof::Flat, green)).south(), 2, green);
    crops(m, {3, 50, 38, 7}, lime, 1, 2, red);
}

void airshipWorks(Lot& m) {
    yard(m, grass(0x8fb35a));
    archPanel(
        m,
        wing(m, {3, 3, 0, 15, 29, 6}, {corrugated(silver), Roof::Barrel, corrugated(0xb86a48), noWindows, 9})
            .south()
            .at(),
        11, 12, Material(charcoal).lit(warmLight, 0.5));
    truss(m, {28, 36, 0}, {28, 36, 20}, 4, red, 0.8);
    // The hull reaches from y 4 to 36, so its nose comes to the mast, whose top at 20 is just
    // under the hull's axis at 21.
    m.ellipsoid({28, 20, 21}, {5.4, 16, 5.4}, stripesY(white, 0x4f9cd8, 4).floodlit());
    // The cabin's top at 16 is 0.4 above the hull's lowest point of 15.6, so it is sunk into the
    // hull and does not hang free.
    block(m, {26.8, 18, 14, 2.4, 7, 2}, red, wideWindows);
    // The two tail fins cross on the hull's axis, x 28 and z 21. Moving the airship means moving
    // hull, cabin and fins alike.
    m.box({22.5, 4.5, 20.8, 11, 4, 0.4}, red);
    m.box({27.8, 4.5, 15.5, 0.4, 4, 11}, red);
    lyingTank(m, {30, 22, 0}, 9, 1.5, white);
}

} // namespace

// Like the recipes themselves, the helpers above are local to this file; just the recipes are
// listed, and an unlisted one would never be built.
void addFactories(Recipes& recipes) {
    recipes.addAll({{"i3", workshop},
                    {"i6", lumberYard},
                    {"i15", scrapYard},
                    {"i20", smallWarehouse},
                    {"i22", pottery},
                    {"i19", tannery},
                    {"i13", printers},
                    {"i24", storageTanks},
                    {"i58", factory},
                    {"i5", foodProcessingPlant},
                    {"i7", paperMill},
                    {"i9", confectioneryPlant},
                    {"i10", brewery},
                    {"i17", cosmeticsFactory},
                    {"i23", clothingFactory},
                    {"i27", sawmill},
                    {"i28", computerManufacturer},
                    {"i127", chipFoundry},
                    {"i29", brickworks},
                    {"i44", distributionCentre},
                    {"i64", glassworks},
                    {"i56", roboticsPlant},
                    {"i25", aeroplaneFactory},
                    {"i31", carFactory},
                    {"i42", hydroponicsPlant},
                    {"pr11", airshipWorks}});
}

} // namespace art

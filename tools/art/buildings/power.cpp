/*
 * Builds the models of power stations, from single wind turbines to reactors, each by a function
 * that furnishes one Lot with ground, buildings from the shared parts and plant of its own.
 * `addPower` at the end registers these functions under their ids. The large wind turbine also has
 * an animated recipe that draws the rotor by itself, so the still model and the animation share
 * `rotor` and the constants for the hub. Boxes and points returned by one part place the next, as
 * with doors on a shed or a dome on a drum.
 */
#include "art/buildings/parts/parts.hpp"

// Power stations.
namespace art {
namespace {

using namespace paint;

// Both the still tower and the spinning rotor find the hub from this offset and the height below,
// so the two stay joined when either value changes.
constexpr Vec2 largeRotorOffset{4, -95};
constexpr double largeHubHeight = 44.4;

// `phase` counts in steps between blades: 1 turns the rotor by 120 degrees, which looks the same
// as 0, so a loop from 0 to 1 closes without a jump.
void rotor(Model& m, Vec3 hub, double scale, double phase) {
    const auto frame = m.at({hub.x, hub.y, hub.z, 0, scale});
    m.ellipsoid({0, 0.2, 0}, {1.1, 1.6, 1.1}, white);
    for (int blade = 0; blade < 3; ++blade) {
        const auto round = m.turned(Axis::Y, 120 * (blade + phase));
        m.extrudeY({{-0.4, 0}, {0.4, 0}, {1.5, 3.6}, {0.65, 13.5}, {-0.3, 13.5}}, 0, 0.35,
                   Material(white).floodlit(0.2));
        // The red tip starts at 13.5 with the same two corners that end the white part, so the
        // blade has no step there.
        m.extrudeY({{-0.3, 13.5}, {0.65, 13.5}, {0.2, 16.4}, {-0.15, 16.4}}, 0, 0.35, red);
    }
}

/// Gives the foot of the tower.
Vec3 turbine(Lot& m, Vec2 offset, double height, double scale) {
    const Vec3 hub = m.pointAt(offset, height);
    // The tower stands 2.6 * scale behind the hub to keep the blades in front of it. The housing,
    // centred 0.4 further back and 3.2 long each way, just reaches the hub.
    const Vec3 foot(hub.x, hub.y - 2.6 * scale, 0);
    m.cone(foot, 1.5 * scale + 0.2, height, white, 0.8 * scale);
    m.ellipsoid({foot.x, foot.y - 0.4, height}, Vec3(1.3, 3.2, 1.3) * scale, white);
    m.sphere({foot.x, foot.y - scale, height + 1.4 * scale}, 0.3, neon(red, 4));
    // The still rotor is left off when `m.full` is false; the animated recipe calls `rotor`
    // directly and doesn't depend on this.
    if (m.full)
        rotor(m, hub, scale, 0);
    return foot;
}

void smallWindTurbine(Lot& m) {
    m.ground(grass());
    footpath(m, {{11, 10}, {9, 15}, {10, 20}});
    m.cylinder(turbine(m, {2, -60}, 25.3, 0.5), 2.4, 0.4, concrete());
    transformers(m, {14, 11, 0}, 1);
    bushes(m, {{4, 14}, {5.5, 16}, {5, 6}}, yellow);
}

void largeWindTurbine(Lot& m) {
    m.ground(grass());
    m.patchShape(rounded({5, 3, 12, 11}, 2), gravel());
    m.patch({7, 13, 3.5, 7}, gravel());
    // The striped sleeve has to stay outside the tower, whose radius is 1.7 at the foot and about
    // 1.6 at a height of 5, against 1.76 and 1.66 here.
    m.cone(turbine(m, largeRotorOffset, largeHubHeight, 1), 1.76, 5, stripesZ(green, lime, 1.25), 1.66);
    transformers(m, {5.6, 5, 0}, 1);
    car(m, {8.7, 15, 0, 90}, white, Body::Van);
    herd(m, {12, 15, 6, 3}, 2, white, charcoal, 0.8);
}

void offshoreWindTurbine(Lot& m) {
    const Vec3 foot = turbine(m, {4, -105}, 49.8, 1);
    for (const Vec2 leg : regular(foot, 5, 3))
        m.rod({leg, 0}, foot + Vec3(0, 0, 5), 0.7, yellow);
    // The inner cylinder's top carries the deck, so the deck's surface is at 6 + 0.4 = 6.4. The
    // rail stands at that height, 0.1 inside the edge.
    const Vec3 deck = m.cylinder(m.cylinder(foot, 2, 6, yellow), 3.6, 0.4, yellow);
    fence(m, loop(regular(foot, 3.5, 10)), Fence::Rail, yellow, 0, deck.z);
    motorBoat(m, {7, 15, 0, 20}, orange);
}

void solarPanels(Lot& m) {
    m.ground(grass(0x8ab552));
    for (const Vec2 spot : grid({1, 1, 18, 17}, 2, 3))
        solarPanel(m, {spot.x, spot.y, 0}, 8.2, 4);
    enclosure(m, m.area().inset(0.5), Fence::Rail, 3, silver);
}

void solarFarm(Lot& m) {
    yard(m, grass(0x9ab55a));
    // Panels are left out where x is at least 28 and y at least 26, the corner taken by the hut
    // and the transformers.
    for (const Vec2 spot : grid({2, 2, 36, 35}, 3, 6))
        if (spot.x < 28 || spot.y < 26)
            solarPanel(m, {spot.x, spot.y, 0}, 11, 4.2);
    wing(m, {28, 27, 0, 9, 4, 3}, sheeted(white, Roof::Flat, white));
    transformers(m, {29, 34, 0}, 2);
}

void solarTower(Lot& m) {
    yard(m, sand());
    const Vec3 foot(26, 26, 0);
    const Vec3 top = m.cone(foot, 3.4, 36, concrete(white), 2.2);
    m.cylinder(m.cylinder(top, 3, 5, glowing(0xffe9a0, 2)), 3.2, 1, steel);
    // Mirrors fill a ring between 11 and 35 from the tower. The clear middle holds the two tanks,
    // which stand about 6.3 and 7 from its foot.
    for (const Vec2 spot : grid({2, 2, 56, 56}, 11, 11))
        if (const Vec2 away = spot - Vec2(foot); glm::length(away) > 11 && glm::length(away) < 35) {
            // Adding 90 degrees points the local y axis back at the tower: a mirror due east has
            // angle 0 and turn 90, so its y runs west. The tilt then leans along that line.
            const auto frame = m.at({spot.x, spot.y, 0, glm::degrees(std::atan2(away.y, away.x)) + 90});
            m.cylinder({0, 0, 0}, 0.2, 1.4, steel, 6);
            // The tilt pivots on the top of the post at 1.4, or the mirror would swing off it.
            const auto tilt = m.turned(Axis::X, -18, {0, 0, 1.4});
            m.box(centred({0, 0, 1.4}, 3.8, 3.2, 0.15), glass(0x6fb0e8));
        }
    tank(m, {32, 28, 0}, 2.6, 4);
    tank(m, {26, 33, 0}, 2.6, 4, white, red);
}

void solarTree(Lot& m) {
    forecourt(m, Tree::Topiary);
    m.disc({9.5, 9.5}, 6, grass());
    const Vec3 fork = m.cone({9.5, 9.5, 0}, 1.2, 6, white, 0.7);
    // Each leaf turns 137 degrees from the last, close to the golden angle, so that leaves don't
    // line up above each other. They also climb inwards: the first is 6 out and 2.5 up, the last
    // 1.5 out and 10 up.
    for (double leaf = 0; leaf < 11; ++leaf) {
        const Vec3 tip = fork + Vec3(polar(6 - leaf * 0.45, leaf * 137), 2.5 + leaf * 0.75);
        m.rod(fork, tip, 0.3, white);
        // The cells are 0.25 smaller than the glowing plate below, which leaves a lit rim.
        m.cylinder(m.cylinder(tip, 2.5, 0.25, neon(lime), 6), 2.25, 0.05, solarCells(), 6);
    }
}

void dieselGenerator(Lot& m) {
    yard(m);
    // `noWindows` has a storey of 0, which makes `wing` skip the windows and leave the south wall
    // to the doors.
    const Box shed = wing(m, {2, 3, 0, 12, 7, 4.6}, {corrugated(0xe8b830), Roof::Flat, charcoal, noWindows});
    loadingBays(m, shed.south(), 2, charcoal);
    workingStack(m, {16, 5, 0}, 0.9, 12, metal(steel), 0);
    lyingTank(m, {6.5, 15, 0}, 8, 1.6, red);
    transformers(m, {13.5, 13, 0}, 1);
}

void waterMill(Lot& m) {
    m.ground(grass());
    basin(m, {0.4, 12.4, 19.2, 4.6}, -0.2);
    door(m, wing(m, {3, 3, 0, 12, 9, 7}, {stone(0xc9b99c), Roof::Gable, tiles(0x96573c), sashWindows})
                .east()
                .at());
    for (const double y : {13.4, 15.4})
        wheel(m, {9, y, 3.6}, 4, 8, 0, brown);
    // The points are (x, z) round the same hub as the two wheels, x 9 and height 3.6, and the
    // boards span from one wheel to the other at y 13.4 and 15.4. Moving the wheel means moving
    // all three.
    for (const Vec2 paddle : regular({9, 3.6}, 3.7, 16))
        m.beam({paddle.x, 13.4, paddle.y}, {paddle.x, 15.4, paddle.y}, 0.55, timber);
    m.patchShape(blob(m, {14.5, 14.7}, {2.6, 1.7}), water(0xd8f0f8), 0.15);
    trees(m, {{17.4, 4.5}}, 6, Tree::Willow);
}

void coalPowerStation(Lot& m) {
    yard(m, concrete(0x9c9890));
    const Style style{
        brick(0x9c4c3a),
        Roof::Flat,
        limestone,
        {.storey = 12, .bay = 3.2, .width = 0.4, .height = 0.72, .lit = 0.9, .piers = 0xb86a50}};
    wing(m, {4, 7, 0, 28, 10, 17}, style);
    // The lower hall begins at y 17, where the taller one ends, so they read as one stepped
    // building.
    wing(m, {4, 17, 0, 28, 7, 10}, style);
    workingStack(m, {12, 4, 0}, 2.2, 34);
    smokestack(m, {24, 4, 0}, 2.2, 30);
    heap(m, {9, 32, 0}, 6.4, 0x242529);
    heap(m, {17, 33, 0}, 4.4, 0x2c2d31);
    // The conveyor starts over the larger heap and ends at 14, above the lower hall's roof at 10
    // and close to the taller hall's wall.
    conveyor(m, {11, 31, 4}, {20, 18, 14});
    transformers(m, {26, 30, 0}, 3);
    pylon(m, {35.5, 22, 0}, 16);
}

void gasPowerStation(Lot& m) {
    yard(m);
    for (const double x : {4.0, 13.0, 22.0}) {
        wing(m, {x, 8, 0, 7, 9, 13}, sheeted(silver, Roof::Flat, white));
        // The stack is centred on its 7 wide block, which puts it at x + 3.5, and stands behind
        // it.
        workingStack(m, {x + 3.5, 5, 0}, 1.7, 25, metal(0xdfe3e6), blue);
    }
    wing(m, {3, 17, 0, 27, 9, 8}, sheeted(0x4f8fc8, Roof::Barrel, white));
    for (const double y : {10.0, 20.0})
        sphereTank(m, {34.5, y, 0}, 3.6);
    pipeRack(m, {4, 30, 0}, 18, 2);
    transformers(m, {25, 32, 0}, 3);
}

void tidalBarrage(Lot& m) {
    m.box({0, 14, 0, 40, 9, 5}, concrete(0xd2d0c8));
    m.patch({0, 15, 40, 4}, asphalt(), 5);
    // Piers 2 wide at steps of 7.6 leave openings of 5.6, the width of a gate. The sixth pier, at
    // 38, ends flush with the dam at 40.
    for (double x = 0; x < 40; x += 7.6) {
        m.extrudeX({{21, 0}, {21, 8}, {24, 8}, {29, 0}}, x, x + 2, concrete(0xe2e0d8));
        lampPost(m, {x + 1, 22.5, 8}, 2.6);
        // The last pier has no opening after it, so it gets neither gate nor foam.
        if (x < 36) {
            m.box({x + 2, 22.5, 1.6, 5.6, 1, 5.6}, planks(blue));
            // The foam thins out with distance: the factor (36 - y) * 0.11 falls from 1.32 at the
            // gate to about 0.17 at the far end.
            for (double y = 24; y < 35; y += 0.5)
                m.lump({x + 4.8 + m.random.spread(2.2), y, 0}, Vec3(1, 1, 0.4) * (36 - y) * 0.11, 0xe8f6fc);
        }
    }
    wing(m, {15, 8, 0, 11, 6, 11}, {plaster(white), Roof::Flat, blue, ribbonWindows()});
    car(m, {8, 17, 5});
}

void wavePowerStation(Lot& m) {
    quay(m, {2, 2, 13, 13});
    wing(m, {3, 3, quayHeight, 10, 6, 5}, sheeted(white, Roof::Barrel, teal));
    transformers(m, {4, 11, quayHeight}, 2);
    // The chain that starts at x 17 gets three links instead of four, so it ends at 17 + 14 + 6.2
    // = 37.2, level with the second one.
    for (const Vec2 start : {Vec2(17, 8), Vec2(10, 20), Vec2(3, 32)})
        for (double link = 0; link < (start.y > 10 ? 4 : 3); ++link) {
            // A link ends at the sine of link * 2 + 2, which is where the next begins, so the
            // chain bends without a sideways break. The gap of 0.8 along x is covered by the
            // yellow joint.
            const Vec3 from(start.x + link * 7, start.y + std::sin(link * 2), 0.6),
                to(from.x + 6.2, start.y + std::sin(link * 2 + 2), 0.6);
            m.rod(from, to, 1.7, glossy(red));
            m.sphere(to, 1.75, glossy(yellow));
            m.sphere(to + Vec3(0, 0, 2), 0.25, neon(white, 4));
        }
}

void geothermalPlant(Lot& m) {
    yard(m, gravel(0x8f8a86));
    m.patchShape(blob(m, {28, 29}, {10, 9}), water(0x8fe0e8).lit(0x4fc8e0, 0.3));
    coolingTower(m, {9, 9, 0}, 6, 14);
    m.emitFrom({9, 9, 14});
    wing(m, {18, 3, 0, 19, 10, 7}, sheeted(0xc9583f, Roof::Barrel, silver));
    // `y` also sets the lanes of the pipes: 22 turns at x 10.8 and y 16.4 and meets the hall at x
    // 22, while 28 turns at 13.2 and 17.6 and meets it at 28. The lanes nest and don't cross.
    for (const double y : {22.0, 28.0, 34.0}) {
        latticeDome(m, {5, y, 0}, 2.6, 3, silver, warmLight);
        pipe(m,
             {{7, y, 1},
              {y * 0.4 + 2, y, 1},
              {y * 0.4 + 2, y * 0.2 + 12, 1},
              {y, y * 0.2 + 12, 1},
              {y, y * 0.2 + 12, 5},
              {y, 12, 5}},
             0.6);
    }
}

void ecoPowerPlant(Lot& m) {
    lawns(m, Tree::Birch);
    // The final 5 fixes the roof's rise; with 0 it would be 0.22 * 13 = 2.86.
    wing(m, {3, 3, 0, 18, 13, 8}, {planks(0xcfa468), Roof::Shed, solarCells(), wideWindows, 5});
    for (const Vec2 spot : {Vec2(29, 10), Vec2(29, 24), Vec2(10, 26)})
        m.dome(m.cylinder({spot, 0}, 6, 4.4, corrugated(white)), 6, 4.4, glossy(0x4faa5a));
    pipe(m, {{15, 26, 3}, {19, 26, 3}, {19, 15, 3}}, 0.5, glossy(yellow));
    for (const double angle : {0.0, 120.0, 240.0}) {
        Path blade;
        // The sine brings the blade back to the mast at both ends and bows it out by 2.8 halfway.
        // Over twelve steps it twists by 144 degrees and climbs from 13 to 25, the top of the
        // mast.
        for (double step = 0; step <= 12; ++step)
            blade.push_back(Vec3(21, 19, 13 + step) +
                            Vec3(polar(2.8 * std::sin(step / 12 * pi), angle + step * 12), 0));
        m.tube(blade, 0.3, white);
    }
    m.cone({21, 19, 0}, 0.6, 25, white, 0.2);
}

void hydroelectricDam(Lot& m) {
    m.ground(grass());
    for (const Box cliff : {Box{0.5, 0.5, 0, 13, 38, 21}, Box{46.5, 0.5, 0, 13, 38, 21}}) {
        const Box top = m.taper(cliff, {2.5, 4}, rock(0xb09a80));
        // This grid stands upright: its x runs along the cliff and its y is height, which also
        // draws the boulders back by 0.09 for each unit up, to follow the slope.
        for (const Vec2 crag : grid({9, 1, 26, 16}, 4, 3))
            boulder(m, {cliff.x + 11.4 - crag.y * 0.09, crag.x + m.random.spread(2), crag.y - 3},
                    m.random.between(3.6, 4.8), rock(0xb8a48a));
        m.patch(top.plan(), grass(), 21);
        treeRow(m, {top.onTop(0.5, 0.1), top.onTop(0.5, 0.6)}, 6, 7, Tree::Fir, 21);
        boulder(m, {cliff.x + 6.5, 40, 0}, 5.5, rock(0xb09a80));
    }
    // The lake's surface at 19 stays 3 below the crest of the dam at 22.
    m.box({9, 4.5, 0, 42, 24, 19}, water(0x2f8cc0));
    m.sweep(curve({{9, 31, 0}, {30, 26, 0}, {51, 31, 0}}), {{-2, 0}, {-2, 22}, {2, 22}, {3, 14}, {9, 0}},
            concrete(0xe2dfd6).floodlit(0.25));
    basin(m, {13, 35, 34, 24.5}, -0.2, 0x3fa0d0);
    for (const double x : {24.0, 30.0, 36.0}) {
        // The spill is a (y, z) profile that bends at 14, the height at which the dam's own face
        // splays out. A new shape for the dam needs a new one here.
        m.extrudeX({{28, 20}, {29.2, 20}, {30.6, 14}, {36.6, 1}, {42, 0.3}, {30, 0}}, x - 1.8, x + 1.8,
                   water(0xc8ecfa).floodlit(0.5));
        // The gatehouses stand on the crest, so their base must equal the dam's height of 22.
        wing(m, centred({x, 26, 22}, 3.4, 3.4, 3), {plaster(white), Roof::Hip, metal(teal)});
        bush(m, {x, 41, 0}, 2.4, 0xf0faff);
    }
    wing(m, {47.5, 46, 0, 10, 10, 6}, {plaster(white), Roof::Flat, blue, tallWindows});
    pylon(m, {7, 51, 0}, 17);
}

void containment(Model& m, Vec3 foot, double radius, double height, Hex band) {
    m.dome(m.cylinder(foot, radius, height, concrete(white).floodlit(0.2), 36), radius, radius * 0.8,
           concrete(white).floodlit(0.2), 36);
    // The band sits just below the dome and 0.15 proud of the wall: for a height of 13 it runs
    // from 11.4 to 12.8.
    m.cylinder(foot + Vec3(0, 0, height - 1.6), radius + 0.15, 1.4, band, 36);
}

void compactReactor(Lot& m) {
    yard(m);
    containment(m, {13, 13, 0}, 9, 13, yellow);
    // A terrace roof stays bare for the sign painted on it, where a flat one would get rooftop
    // plant.
    const Box hall = wing(m, {20, 9, 0, 17, 15, 8}, sheeted(0x6f9cc0, Roof::Terrace, white));
    m.disc(hall.onTop(), 5.5, Material(yellow).floodlit(), hall.top());
    // Three blades of 60 degrees with equal gaps make the radiation trefoil.
    for (const double angle : {0.0, 120.0, 240.0})
        m.patchShape(shifted(crescent(1.3, 4.8, angle, angle + 60), hall.onTop()), charcoal, hall.top());
    basin(m, {4, 27, 15, 9}, 0, 0x3fe0e8);
    transformers(m, {25, 30, 0}, 3);
}

void nuclearPowerStation(Lot& m) {
    yard(m);
    // The game raises the vapour of this station at two fixed places.
    for (const Vec2 mouth : {Vec2(-24, -65), Vec2(15, -55)}) {
        // The mouth comes first and the tower is put under it, so tower and vapour agree. The 24
        // here has to match the tower's height.
        const Vec3 top = m.emitterAt(mouth, 24);
        coolingTower(m, {top.x, top.y, 0}, 11, 24);
        m.emitFrom(top);
    }
    containment(m, {13, 13, 0}, 9, 19, red);
    wing(m, {26, 3, 0, 30, 14, 12}, sheeted(0x6f9cc0, Roof::Flat, white));
    smokestack(m, {25, 21, 0}, 1, 30);
    transformers(m, {5, 55, 0}, 4);
    carPark(m, {36, 50, 20, 6});
    pylon(m, {53, 23, 0}, 18);
}

void advancedNuclearPlant(Lot& m) {
    yard(m);
    coolingTower(m, {19, 19, 0}, 16, 42);
    coolingTower(m, {55, 17, 0}, 14, 36);
    // The vapour rises from the taller tower alone, at its height of 42.
    m.emitFrom({19, 19, 42});
    for (const double x : {14.0, 36.0})
        containment(m, {x, 47, 0}, 8.5, 15, teal);
    wing(m, {4, 56, 0, 44, 13, 9}, sheeted(white, Roof::Barrel, teal));
    basin(m, {52, 36, 24, 18}, 0, 0x3fc8e0);
    for (const double y : {59.0, 65.0})
        transformers(m, {54, y, 0}, 6);
    pylon(m, {66, 73, 0}, 18);
    carPark(m, {4, 71.5, 28, 6});
}

void fusionReactor(Lot& m) {
    forecourt(m, Tree::Cypress, 0xdfe3e6);
    // The cone's top at 3 plus 7 puts the core at 10, the centre for both the glowing ring and the
    // hoops.
    const Vec3 core = m.cone({28, 28, 0}, 24, 3, panels(white), 22, 12) + Vec3(0, 0, 7);
    ring(m, core, 14, 4.6, glowing(0xff5fd0, 1.1));
    // Sixteen hoops, 22.5 degrees apart. Each is set 14 out in a frame turned about the core, the
    // ring's own radius, so that the ring passes through its middle.
    for (double angle = 0; angle < 360; angle += 22.5) {
        const auto frame = m.at({core.x, core.y, core.z, angle});
        hoop(m, {14, 0, 0}, 5.6, 1.2, metal(0xe6eaee));
    }
    antenna(m, m.dome(m.cylinder({28, 28, 3}, 5.5, 19, stripesZ(silver, navy, 2.4)), 5.5, 3, glowing(sky)),
            8);
    transformers(m, {5, 50, 0}, 3);
    m.lamp({46, 46, 8}, 22, 0xff70d8);
}

void antimatterPlant(Lot& m) {
    forecourt(m, Tree::Topiary, 0x8f96a4);
    const Vec3 core = m.cone({19, 19, 0}, 15, 4, panels(0x39405a), 11, 8) + Vec3(0, 0, 15);
    m.sphere(core, 5.5, glowing(0x8f7fff, 1.8));
    // Each ring is drawn flat round the core and tilted by the frame, which pivots on the core
    // itself so that the three stay concentric.
    for (const auto& [axis, tilt] : {std::pair(Axis::X, 35.0), {Axis::Y, 35.0}, {Axis::X, -50.0}}) {
        const auto orbit = m.turned(axis, tilt, core);
        ring(m, core, 8.5, 0.35, glowing(0x5fe8ff));
    }
    // The three arms bow out from 10 to 14 round the sphere and close in to 3 at a height of 33,
    // where they meet the cap under the antenna, 4.2 in radius.
    for (const Vec2 way : regular({0, 0}, 1, 3))
        m.tube(curve({{Vec2(core) - way * 10.0, 3},
                      {Vec2(core) - way * 14.0, 16},
                      {Vec2(core) - way * 10.0, 28},
                      {Vec2(core) - way * 3.0, 33}}),
               1.3, metal(white));
    antenna(m, m.cylinder({19, 19, 32}, 4.2, 2, metal(white)), 5);
    m.lamp(core - Vec3(0, 0, 8), 22, 0x9f8fff);
}

} // namespace

void addPower(Recipes& recipes) {
    recipes.addAll({{"u1", smallWindTurbine},
                    {"u3", largeWindTurbine},
                    {"u18", offshoreWindTurbine},
                    {"u9", solarPanels},
                    {"u27", solarFarm},
                    {"u28", solarTower},
                    {"pr9", solarTree},
                    {"u2", dieselGenerator},
                    {"u24", waterMill},
                    {"u5", coalPowerStation},
                    {"u6", gasPowerStation},
                    {"u25", tidalBarrage},
                    {"u26", wavePowerStation},
                    {"u10", geothermalPlant},
                    {"u11", ecoPowerPlant},
                    {"u12", hydroelectricDam},
                    {"u14", compactReactor},
                    {"u7", nuclearPowerStation},
                    {"u15", advancedNuclearPlant},
                    {"u13", fusionReactor},
                    {"u20", antimatterPlant}});
    // Each frame draws the rotor alone, at scale 1 and on the same hub as `largeWindTurbine`, so a
    // change of scale there has to be repeated here.
    recipes.add({"u1u3u18", "u3", 130, 170, 21, 7, largeRotorOffset, 0.5, [](Lot& m, int frame) {
                     rotor(m, m.pointAt(largeRotorOffset, largeHubHeight), 1, loopPhase(frame, 1, 20));
                 }});
}

} // namespace art

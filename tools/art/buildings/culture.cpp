/*
 * Draws places of worship, museums and gardens, mostly as wings with towers, domes or figures
 * attached to the points those wings return. Larger figures are put together from ellipsoids, rods
 * and tubes inside a local frame. The water gardens are the one entry with moving parts: greatJet
 * draws the jet for a given phase, and it is used both by the still model and by a separate
 * animated recipe under the same key. Both take the jet's position from jetOffset, so they stay in
 * line.
 */
#include "art/buildings/parts/parts.hpp"

// Places of worship, and days out.
namespace art {
namespace {

using namespace paint;

void chapel(Lot& m) {
    lawns(m, Tree::Cypress);
    wing(m, {5.8, 2, 0, 8.4, 11.5, 5}, {planks(white), Roof::Gable, slate(), archedWindows, 4.4});
    // Straddles the front wall, which stands at 2 + 11.5 = 13.5. The door therefore belongs to the
    // tower's face at 11.5 + 3.6 = 15.1.
    steeple(m, {8.2, 11.5, 0, 3.6, 3.6, 11}, planks(white), slate(), 6.5);
    door(m, {10, 15.1, 0}, red);
}

void communityHall(Lot& m) {
    lawns(m);
    const Box hall = wing(m, {2, 2.5, 0, 16, 9, 4.6},
                          {planks(0x8fbf9f), Roof::Gambrel, tiles(0x9c4a3a), sashWindows, 3.6});
    veranda(m, hall.south().part(0.2, 0.8), 2.6, tiles(0x9c4a3a));
    festoon(m, {2, 12, 4.4}, {8, 18.5, 3.8});
    festoon(m, {18, 12, 4.4}, {12, 18.5, 3.8});
}

void church(Lot& m) {
    lawns(m, Tree::Willow);
    const Style style{
        stone(0xbfb8a8),
        Roof::Gable,
        slate(),
        {.storey = 9, .bay = 4, .width = 0.42, .height = 0.6, .glass = 0x6a5fa8, .lit = 1, .arched = true},
        6};
    wing(m, {14, 3, 0, 12, 24, 9}, style);
    wing(m, {6, 8, 0, 28, 9, 8}, style);
    // One Box for the steeple, the pinnacles and the door, so the three stay together when it
    // moves.
    const Box tower{16.5, 24, 0, 7, 7, 21};
    steeple(m, tower, style.walls.floodlit(0.2), slate(), 15);
    pinnacles(m, tower, 3.4, 0xcfc8b8);
    archPanel(m, tower.south().at(), 3, 4, planks(maroon), 0.3);
}

void cathedral(Lot& m) {
    forecourt(m);
    const Style style{
        stone(0xdccfb4).floodlit(0.25),
        Roof::Gable,
        metal(0x6f9c94),
        {.storey = 10, .bay = 4.4, .width = 0.5, .height = 0.66, .glass = 0x6a5fa8, .lit = 1, .arched = true},
        8};
    wing(m, {17, 5, 0, 26, 38, 9}, style.with(Roof::Terrace));
    const Box nave = wing(m, {23.5, 3, 0, 13, 44, 20}, style);
    pinnacles(m, wing(m, {8, 13, 0, 44, 12, 20}, style), 7, limestone);
    // Flying buttresses. The box call returns the pier, whose top centre is (44, y + 0.6, 13);
    // from there the beam climbs to the nave wall at x 23.5 + 13 = 36.5. The 0.6 is half the
    // pier's depth and keeps the beam straight.
    for (const double y : {29.0, 34.0})
        m.beam(m.box({43, y, 0, 2, 1.2, 13}, style.walls).onTop(), {36.5, y + 0.6, 18}, 0.9, style.walls);
    for (const double x : {15.0, 36.0}) {
        const Box tower = wing(m, {x, 39, 0, 9, 9, 32}, style.with(Roof::Terrace));
        pinnacles(m, tower, 6, limestone);
        m.cone(tower.onTop(), 4.2, 17, style.roof, 0, 8);
    }
    m.cone({30, 19, 26}, 2.4, 18, style.roof, 0, 8);
    // A rod only 0.3 long makes a glowing disc on the nave's front, at y 3 + 44 = 47. The wheel
    // goes 0.1 in front of it so that its spokes stay visible.
    m.rod({30, 47, 16}, {30, 47.3, 16}, 4.2, neon(0x8f6fd8, 0.9));
    wheel(m, {30, 47.4, 16}, 4.2, 12, 0, limestone);
    archPanel(m, nave.south().at(), 6, 9, planks(brown), 0.4);
}

void mosque(Lot& m) {
    forecourt(m, Tree::Palm, 0xeadfc8);
    const Material walls = plaster(white).floodlit(0.25);
    const Box hall = wing(m, {7, 6, 0, 23, 20, 9}, {walls, Roof::Terrace, teal, archedWindows});
    onionDome(m, m.cylinder(hall.onTop(), 5.6, 2.4, walls), 7, metal(teal).floodlit());
    arcade(m, {{7, 30, 0}, 0, 23, 5}, 5, 4, walls);
    // Five cells over 23 are 4.6 wide, so domes of radius 1.8 don't touch. They sit at 5, the
    // height of the arcade.
    for (const Vec2 spot : grid({7, 26, 23, 4}, 5, 1))
        m.dome({spot, 5}, 1.8, 1.8, metal(teal));
    for (const Vec2 spot : {Vec2(4.5, 28), Vec2(33, 8)}) {
        // The cone narrows from 1.7 to 1.1 and returns its tip at 25 for the small dome. The two
        // galleries below do the opposite and widen upwards, from 1.4 to 2.4.
        onionDome(m, m.cone({spot, 0}, 1.7, 25, walls, 1.1), 1.6, gold());
        for (const double z : {13.0, 20.0})
            m.cone({spot, z}, 1.4, 1.2, neon(0x6fd8b0, 0.8), 2.4);
    }
}

void cemetery(Lot& m) {
    lawns(m, Tree::Cypress);
    portico(m, wing(m, {15.5, 3, 0, 9, 10, 5}, {stone(), Roof::Gable, slate(), noWindows, 1.8}).south().at(),
            9, 4.4, 2.4, 4, limestone, slate());
    // Ten columns of plots are 3.4 apart. The middle two, at 18.3 and 21.7, lie within 5 of the
    // centre line and stay free as a path; the next, at 14.9 and 25.1, are just outside it. Of the
    // remaining plots about 15 in 100 are left empty.
    for (const Vec2 plot : grid({3, 8, 34, 27}, 10, 6))
        if (std::abs(plot.x - 20) > 5 && m.random.chance(0.85)) {
            m.patch({plot.x - 0.8, plot.y, 1.6, 2.6}, gravel());
            const Material marker = concrete(m.random.pick({white, silver, 0x9a9a98}));
            m.box(centred({plot, 0}, 1.4, 0.4, 1.3), marker);
            // Rounds off the stone: the rod's radius of 0.7 is half the stone's width, its axis
            // lies on the top edge at 1.3, and it is as long as the stone is thick.
            m.rod({plot.x, plot.y - 0.2, 1.3}, {plot.x, plot.y + 0.2, 1.3}, 0.7, marker);
        }
    trees(m, {{6, 5}}, 10, Tree::Willow);
    enclosure(m, m.area().inset(1.6), Fence::Iron, 6);
}

void museum(Lot& m) {
    forecourt(m);
    const Box hall = wing(m, {3, 4, 0, 32, 17, 11}, stately(0xd9b48c, Roof::Terrace, cream));
    glasshouse(m, {7, 8, 11, 24, 8, 0.8}, Roof::Barrel, warmLight);
    grandEntrance(m, hall.south().part(0, 0.7), 15, 8, 6, slate());
    const auto frame = m.at({28, 30, 0, -15});
    const Material bone = Material(0x6fa05a).floodlit();
    m.ellipsoid({0, 0, 4}, {3.2, 1.7, 1.8}, bone);
    m.tube(curve({{2, 0, 4.4}, {4.2, 0, 6}, {4.6, 0, 9.4}, {6, 0, 10}}), 0.65, bone);
    m.rod({-2.4, 0, 4}, {-7, 0, 1.6}, 1, bone, 0.1);
    // The four corners of the rectangle serve as positions for the legs. They are 3.6 high and end
    // inside the body, whose underside is at 4 - 1.8 = 2.2.
    for (const Vec2 leg : Rect{-1.7, -0.9, 3.4, 1.8}.outline())
        m.cylinder({leg, 0}, 0.6, 3.6, bone);
}

void theatre(Lot& m) {
    forecourt(m);
    wing(m, {7, 3, 0, 24, 10, 20}, {plaster(0xe8c0a0), Roof::Gable, metal(verdigris), noWindows});
    const Box house = wing(m, {5, 12, 0, 28, 13, 13}, stately(0xf0d0b0));
    arcade(m, {{6, 29, 0}, 0, 26, 5.4}, 5, 4, stone(limestone));
    portico(m, house.south().at(0.5, 5.4), 18, 7, 3.8, 6, Material(white).floodlit(), metal(verdigris));
    m.box({6.4, 25, 0, 25.2, 1, 4.6}, Material(maroon).lit(0xff8060, 0.7));
    for (const double x : {7.5, 30.5})
        statue(m, {x, 27.5, 5.4}, gold());
    m.patch({17, 29, 4, 11}, red);
}

void artGallery(Lot& m) {
    forecourt(m, Tree::Birch);
    wing(m, {3, 3, 0, 31, 10, 17}, {panels(0xe6dfcd), Roof::Flat, white, noWindows});
    m.prism(rounded({4, 12, 30, 18}, 5), 0, 4.4, plaster(white));
    // Carried through the loop as the current top. A turn adds 0.9 of glass and 2.6 of plaster, so
    // four turns lift it from 4.4 to 18.4, where the dome goes. The plaster starts 0.8 wider than
    // the glass under it, and both grow by 0.9 a turn.
    Vec3 top(23, 20, 4.4);
    for (double turn = 0; turn < 4; ++turn)
        top = m.cone(m.cylinder(top, 7 + turn * 0.9, 0.9, glass(charcoal).lit(warmLight), 36),
                     7.8 + turn * 0.9, 2.6, plaster(white).floodlit(0.25), 8.5 + turn * 0.9, 36);
    latticeDome(m, top, 5, 2, sky, warmLight);
    for (const auto& [x, colour] : {std::pair(5.5, red), {9.5, yellow}})
        panel(m, {x, 13, 7}, 3, 8, Material(colour).floodlit(), 0.2);
}

void aquarium(Lot& m) {
    forecourt(m, Tree::Palm);
    wing(m, {3, 3, 0, 31, 14, 8}, glazed(0x2f8cc8, Roof::Terrace));
    m.extrudeY({{2, 8}, {35, 8}, {35, 10}, {29, 14}, {24, 10}, {18, 14}, {13, 10}, {7, 14}, {2, 11}}, 2.5, 18,
               stripesY(0x3fa0dc, 0xe2f2fa, 2.6));
    for (double fish = 0; fish < 9; ++fish) {
        // Turns about the tank's axis in steps of 17 degrees. The fish is then drawn 6.5 out,
        // which is the tank's radius, so half of it shows outside. Fmod keeps the height between
        // 1.5 and 7 in a tank 8 high: fish 3 gives 6.9 - 5.5 + 1.5 = 2.9.
        const auto frame = m.at({11, 24, 1.5 + std::fmod(fish * 2.3, 5.5), fish * 17 - 20});
        m.ellipsoid({6.5, 0, 0}, {0.2, 0.9, 0.5}, neon(m.random.pick({orange, yellow, pink}), 0.8));
    }
    emblem(m,
           m.cylinder(m.cylinder({11, 24, 0}, 6.5, 8, water(0x2fb0e0).lit(0x2fa0e8, 0.9)), 6.8, 0.6, white),
           Emblem::Fish, 1.7);
    m.disc({27, 27}, 7.6, white);
    m.disc({27, 27}, 6.8, water().lit(0x2fa0e8, 0.4));
    m.tube(curve({{24.5, 28, 0}, {26, 27.5, 2.6}, {28.6, 27, 3}, {30, 26.6, 1.6}}), 0.7, glossy(0x5f7f9c));
}

void zoo(Lot& m) {
    m.ground(grass());
    m.patch({2, 2, 25, 27}, sand(0xdcc080));
    m.patch({27, 2, 6, 58}, paving(0xe2d3b0));
    m.patch({2, 29, 56, 5}, paving(0xe2d3b0));
    for (const Rect pen : {Rect{2, 2, 25, 27}, Rect{2, 34, 25, 24}, Rect{33, 34, 25, 24}})
        fence(m, loop(pen.outline()), Fence::Rail, 0, 1.6);
    for (const Vec2 spot : {Vec2(11, 20), Vec2(19, 14)}) {
        const Material hide = checks(0xf0c060, 0xb8742f, 0.8);
        animal(m, {spot.x, spot.y, 0, 0, 2}, hide, 0xe0a848);
        // The neck ends at x + 3 and height 7, and the head overlaps that point. All offsets are
        // measured from spot, so the animal moves as a whole.
        m.rod({spot.x + 1.6, spot.y, 2.4}, {spot.x + 3, spot.y, 7}, 0.55, hide, 0.35);
        m.ellipsoid({spot.x + 3.4, spot.y, 7.1}, {0.9, 0.4, 0.45}, hide);
    }
    trees(m, {{8, 9}, {22, 7}}, 10, Tree::Acacia);
    for (const Vec2 spot : {Vec2(9, 43), Vec2(17, 51)}) {
        animal(m, {spot.x, spot.y, 0, 0, 2.7}, 0x9a9ca4, 0x8a8c94);
        m.rod({spot.x + 4.3, spot.y, 3.6}, {spot.x + 5, spot.y, 0.6}, 0.5, 0x8a8c94, 0.25);
        m.ellipsoid({spot.x + 3, spot.y, 3.7}, {0.3, 1.9, 1.1}, 0xa8a4ac);
    }
    latticeDome(m, {45, 15, 0}, 11, 11, 0x8fd0a0);
    pond(m, {46, 47}, {11, 9});
    mound(m, {42, 42, 0}, {5, 4}, 5, rock(snow), 0.8);
    herd(m, {44, 45, 8, 6}, 4, pink, pink, 0.7);
    poleSign(m, {30, 58.5, 0}, 3.6, "ZOO", forest, yellow);
    herd(m, {5, 21, 18, 6}, 3, stripesX(white, charcoal, 0.3), charcoal, 1.4);
    m.patchShape(blob(m, {20, 40}, {5, 4}), water());
    trees(m, {{6, 53}, {36, 4}, {55, 5}, {55, 26}, {36, 26}}, 8, Tree::Palm);
    crowd(m, {28, 8, 4, 46}, 14);
    lamps(m, {{27.6, 29.6}, {32.4, 45}, {50, 30}});
}

// Shared by the pool, the still jet and the animated recipe. A separate value in any of them would
// part the water from its basin.
constexpr Vec2 jetOffset{63, -68};

void greatJet(Lot& m, double phase) {
    const Vec3 foot(Vec2(m.pointAt(jetOffset, 13)), 0.4);
    const Material spray = Material(0xe2f5ff).lit(0xbfe6ff, 0.8);
    m.cone(foot, 0.7, 22, spray, 0.3);
    for (const Vec2 way : regular({0, 0}, 1, 9))
        for (double drop = 0; drop < 8; ++drop) {
            // Drops follow each other at an eighth of the path, so as phase goes from 0 to 1 each
            // one reaches the place where the next began, and the loop closes without a jump.
            const double t = (drop + phase) / 8;
            // Starts at 22, the top of the column, peaks at 23.4 when t is 0.2 and falls to 22 +
            // 14 - 35 = 1 at the end, 6 units out. The drops grow longer as they fall.
            m.ellipsoid(foot + Vec3(way * t * 6.0, 22 + 14 * t - 35 * t * t), {0.42, 0.42, 0.5 + t}, spray);
        }
}

void waterGardens(Lot& m) {
    forecourt(m, Tree::Topiary, 0xe6dcc6);
    m.patch({3, 3, 38, 51}, grass());
    const Vec2 spring = m.pointAt(jetOffset, 13);
    // The rim is built inside the call, because the disc needs the z of its top, 0.4, as the water
    // level.
    m.disc(spring, 7, water().lit(0x3fb0e0, 0.3),
           m.cylinder({spring, 0}, 7.6, 0.4, concrete(limestone), 36).z);
    basin(m, {44, 20, 10, 33});
    for (double step = 0; step < 4; ++step)
        basin(m, m.box({14, 6 + step * 11, 0, 14, 11, 4 - step * 1.2}, stone(limestone)).plan(),
              4 - step * 1.2);
    arcade(m, {{12, 6, 0}, 0, 18, 11}, 3, 2, stone(limestone).floodlit());
    for (const double y : {11.5, 22.5, 33.5, 44.5}) {
        // The y values are the middles of the four stepped basins. These drop by 1.2 each, and the
        // formula follows with 11 * 0.105 = 1.155, going from about 3.4 down to -0.07.
        fountain(m, {21, y, 4.6 - y * 0.105}, 2.6);
        trees(m, {{7, y}}, 9, Tree::Cypress);
        flowerBed(m, {31, y - 4, 7, 8}, m.random.pick({red, pink, yellow}));
    }
    // The still jet is drawn at phase 0, and only for a full model; the recipe added under the
    // same key draws the jet alone.
    if (m.full)
        greatJet(m, 0);
}

} // namespace

void addCulture(Recipes& recipes) {
    recipes.addAll({{"g7", chapel},
                    {"g8", communityHall},
                    {"g13", church},
                    {"g99", cathedral},
                    {"g14", mosque},
                    {"g16", cemetery},
                    {"g9", museum},
                    {"g17", theatre},
                    {"g20", artGallery},
                    {"g19", aquarium},
                    {"g22", zoo},
                    {"g47", waterGardens}});
    // Unlike the entries above, this function also takes a frame number, which loopPhase turns
    // into the phase of the jet.
    recipes.add({"g47", "g47", 86, 130, 6, 6, jetOffset, 0.5,
                 [](Lot& m, int frame) { greatJet(m, loopPhase(frame, 1, 6)); }});
}

} // namespace art

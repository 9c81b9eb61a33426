/*
 * Draws its buildings by stacking volumes on a Lot: a function lays the ground first, then places
 * a wing or shaft and hangs doors, roofs and masts on the Box or Vec3 that call returned. Where a
 * height is written as a literal instead of taken from such a result, it repeats the height of the
 * volume below, and the two must change together. Spots held in a variable called frame make the
 * coordinates after them local to that spot until the variable goes out of scope. Registration
 * draws nothing: addApartments binds keys to functions, which do their work only when handed a
 * Lot.
 */
#include "art/buildings/parts/parts.hpp"

// Blocks of flats and residential towers.
namespace art {
namespace {

using namespace paint;

/// White balconies all round.
constexpr Skin terraced(Hex glass, double ledge = 1) {
    return {.glass = glass, .frame = white, .spandrel = 0.22, .mullion = 0.14, .ledge = ledge, .cool = false};
}

// Cylinder returns the centre of its top, so the cone lands on the tank by itself. The tank starts
// at 1.6, the height of the truss, and the cone's radius of 1.6 overhangs the 1.4 tank by 0.2. The
// whole piece stands 1.6 + 2.4 + 1 = 5 above foot.
void roofTank(Model& m, Vec3 foot) {
    truss(m, foot, foot + Vec3(0, 0, 1.6), 1.8, charcoal);
    m.cone(m.cylinder(foot + Vec3(0, 0, 1.6), 1.4, 2.4, corrugated(timber)), 1.6, 1, slate());
}

void smallApartments(Lot& m) {
    lawns(m, Tree::Birch);
    const Box flats =
        wing(m, {3, 3, 0, 13.5, 10.5, 9.6}, {plaster(0xf2d394), Roof::Hip, tiles(), balconied(white)});
    entrance(m, flats.south().at(0.52), maroon, 3.4);
}

void brickTenement(Lot& m) {
    pavement(m);
    const Box flats =
        wing(m, {2.5, 2.5, 0, 14, 13, 16}, {brick(), Roof::Flat, limestone, {.ledges = 0xd9c9ae}});
    // Gives balconies at 3.2, 6.4, 9.6 and 12.8. The limit of 15 lies well short of the next step,
    // 16, which is the roof, so rounding in the repeated addition can't add a fifth.
    for (double z = 3.2; z < 15; z += 3.2) {
        balcony(m, flats.south().at(0.7, z), 5.5, charcoal);
        // The flight drops 3 of the 3.2 between balconies, so the lowest ends 0.2 above the
        // ground. Its y of 16.2 is 0.7 in front of the south wall, which stands at 2.5 + 13 =
        // 15.5.
        m.beam({10.4, 16.2, z}, {14, 16.2, z - 3}, 0.3, charcoal);
    }
    door(m, flats.south().at(0.3));
    roofTank(m, flats.onTop(0.3, 0.3));
}

void cornerApartments(Lot& m) {
    pavement(m);
    const Material walls = plaster(0xe9b9a0);
    const Box flats =
        wing(m, {2, 2, 0, 13.5, 13.5, 13}, {walls, Roof::Mansard, slate(), {.bars = true, .ledges = white}});
    // The octagon is centred one unit inside the corner at (15.5, 15.5), so it wraps round it. It
    // rises 3.2 above the 13 high walls, and the dome below has to start at the same 16.2.
    prismBlock(m, regular({14.5, 14.5}, 3, 8), 0, 16.2, plaster(cream));
    onionDome(m, {14.5, 14.5, 16.2}, 3, metal(verdigris));
    awning(m, flats.south().at(0.35, 3.2), 8, forest);
}

void balconyFlats(Lot& m) {
    forecourt(m, Tree::Cherry);
    const Box flats = wing(m, {2.5, 2.5, 0, 13, 11.5, 19.2},
                           {plaster(white),
                            Roof::Planted,
                            white,
                            {.bay = 4.2, .width = 0.74, .height = 0.66, .balconies = orange}});
    wing(m, {3.5, 3.5, flats.top(), 8, 6, 3}, {planks(), Roof::Terrace, white, wideWindows});
    entrance(m, flats.south().at(), orange);
}

void loftApartments(Lot& m) {
    pavement(m);
    const Box mill =
        wing(m, {2, 2.5, 0, 15, 13, 15}, {brick(0x93493a), Roof::Terrace, limestone, archedWindows});
    // The z of 15 is the mill's height written out again, while the parasols ask mill.top(). A
    // taller mill needs this number changed as well.
    wing(m, {2.5, 3, 15, 11, 9, 6.6}, {corrugated(charcoal), Roof::Sawtooth, metal(steel), wideWindows});
    parasols(m, {{15, 13}}, red, mill.top());
    entrance(m, mill.south().at(), charcoal);
}

void studioTower(Lot& m) {
    forecourt(m);
    const Box tower = wing(m, {3, 3, 0, 12, 11, 29}, {plaster(0xe9e6df), Roof::Flat, white, {}});
    // Floors 1 to 8 put the boxes at 3.2 up to 25.6. The last one is 3.1 high and ends at 28.7,
    // just under the tower's roof at 29; a ninth floor would stick out above it.
    for (int floor = 1; floor < 9; ++floor)
        for (const Wall& wall : {tower.south(), tower.east()}) {
            // Even floors sit at 0.26 of the wall and odd ones at 0.74, which staggers the boxes.
            // The variable is never read, but it must stay alive while the block is drawn, because
            // the block's coordinates are relative to this spot on the wall.
            const auto frame = m.at(wall.at(floor % 2 == 0 ? 0.26 : 0.74, floor * 3.2));
            block(m, {-2.4, 0, 0, 4.8, 1.3, 3.1}, m.random.pick({red, yellow, teal, lime}), wideWindows);
        }
    entrance(m, tower.south().at(), teal);
}

void pointBlock(Lot& m) {
    lawns(m);
    entrance(m,
             wing(m, {3, 3, 0, 12.5, 12, 35.2}, {brick(0xcf9f72), Roof::Flat, white, balconied(blue)})
                 .south()
                 .at(0.55),
             blue);
    // Starts at x 15, half a unit inside the flats, whose east wall is at 3 + 12.5 = 15.5, so no
    // gap shows between them. It ends 3.3 above their roof.
    wing(m, {15, 6.5, 0, 2.2, 5, 38.5}, {concrete(white), Roof::Terrace, white, ribbonWindows()});
}

void roundTower(Lot& m) {
    forecourt(m, Tree::Palm);
    // Shaft places the outline relative to its foot, which is why the ring is centred on the
    // origin and not on (9.5, 9.5). The returned roof point then carries the cylinder, and that
    // one's top the antenna.
    const Vec3 roof = shaft(m, {9.5, 9.5, 0}, 41, terraced(0x4aa3b0), regular({0, 0}, 6.2, 18));
    antenna(m, m.cylinder(roof, 3, 2.8, concrete(white)), 5);
}

void pencilTower(Lot& m) {
    forecourt(m, Tree::Birch);
    const Style style{
        plaster(0xf0ede6), Roof::Flat, white, {.bay = 2.4, .width = 0.68, .height = 0.68, .border = 0}};
    // Since style is const, with hands back a changed copy, and the loop below still starts from
    // the original.
    entrance(m, wing(m, {2.5, 2.5, 0, 13, 13, 6.4}, style.with(Roof::Planted)).south().at(), charcoal);
    // One section is a lit recess of 1.6 plus a wing of 16, hence the step of 17.6 from 6.4, the
    // height of the base. The recess is 0.8 narrower than the wing on each side. Only the last
    // start, 41.6, passes the z > 40 test and gets the flat roof.
    for (const double z : {6.4, 24.0, 41.6}) {
        m.box({4.5, 4.5, z, 8, 8, 1.6}, Material(steel).lit(coolLight, 0.8));
        wing(m, {3.7, 3.7, z + 1.6, 9.6, 9.6, 16}, style.with(z > 40 ? Roof::Flat : Roof::Terrace));
    }
}

void gardenApartments(Lot& m) {
    lawns(m, Tree::Maple);
    const Style style{brick(0xd49a6a), Roof::Hip, tiles(0x8f4a38), balconied(white)};
    entrance(m, wing(m, {3, 3, 0, 31, 10, 12.8}, style).south().at(0.55), forest);
    // Overlaps the front wing by 2 in y, since that one ends at 13, and so joins it without a
    // seam. The x of 3.2 against 3 keeps the two west walls out of one plane.
    wing(m, {3.2, 11, 0, 10, 20, 9.6}, style);
    pond(m, {29, 24}, {6, 5});
    bench(m, {28, 17.5, 0});
    flowerBed(m, {14.5, 18, 2, 12});
}

void courtyardBlock(Lot& m) {
    forecourt(m);
    m.patch({10, 10, 20, 20}, grass());
    // Returns the wing's Box so that the lowest side can also supply the wall for the gateway. The
    // sides get 3.2 lower one after the other: 16, 12.8, 9.6 and 6.4. The last fills the opening
    // between x 10 and x 27 exactly.
    const auto side = [&](Box box, Hex colour) {
        return wing(m, box, {plaster(colour), Roof::Gable, tiles(), {.bars = true, .ledges = white}, 3});
    };
    side({2, 2, 0, 33, 8, 16}, 0xf0d9a4);
    side({2, 10, 0, 8, 25, 12.8}, 0xe8b49a);
    side({27, 10, 0, 8, 25, 9.6}, 0xc9dcc4);
    archPanel(m, side({10, 27.5, 0, 17, 7.4, 6.4}, white).south().at(), 4, 4.4,
              Material(charcoal).lit(warmLight, 0.4), 0.3);
    trees(m, {{17, 17}, {22, 15}}, 11);
}

void terracedApartments(Lot& m) {
    forecourt(m, Tree::Cypress);
    // The corner at (3, 3) stays put while each storey loses 2 in width and 4.4 in depth, so
    // terraces open only to the east and south. The sixth storey is 21 by 9 and ends at 6 * 3.4 =
    // 20.4.
    for (double step = 0; step < 6; ++step)
        wing(m, {3, 3, step * 3.4, 31 - step * 2, 31 - step * 4.4, 3.4},
             {plaster(white), Roof::Planted, terracotta, wideWindows});
}

void slabBlock(Lot& m) {
    lawns(m, Tree::Poplar);
    carPark(m, {4, 24, 12.5, 6});
    carPark(m, {24, 24, 12.5, 6});
    // A plain box, so its windows and roof are added by the calls further down. It floats at 3.4,
    // and the stilts must be exactly that tall to meet it.
    const Box slab = m.box({3, 6, 3.4, 33, 12, 28.8}, concrete(0xdedad0));
    for (const Vec2 stilt : grid({3, 6, 33, 14}, 6, 2))
        m.box(centred({stilt, 0}, 1.2, 2.4, 3.4), concrete());
    windows(m, slab, wideWindows);
    // This grid lies on the wall, not on the ground: x is a fraction of its width and y a height.
    // Nine rows over 28.8 are 3.2 apart, and grid yields cell centres, so taking off 1.6 brings
    // the first row from 1.6 down to floor level 0 and the last to 25.6.
    for (const Vec2 bay : grid({0, 0, 1, 28.8}, 9, 9))
        balcony(m, slab.south().at(bay.x, bay.y - 1.6), 3.2,
                m.random.pick({red, yellow, blue, white, white}));
    roofOver(m, slab, {});
    m.cone(slab.onTop(0.3), 1.2, 5, concrete(white), 2);
}

void twinFlats(Lot& m) {
    lawns(m);
    for (const auto& [box, colour] :
         {std::pair(Box{20, 3, 0, 14, 14, 41.6}, teal), std::pair(Box{3, 16, 0, 14, 14, 35.2}, terracotta)}) {
        entrance(m, wing(m, box, {plaster(0xf1ebdd), Roof::Flat, colour, balconied(colour)}).south().at(),
                 colour);
        m.box(centred(box.onTop(), 5, 5, 3), plaster(colour));
    }
    carPark(m, {23.5, 22, 12, 6});
}

void crossTower(Lot& m) {
    lawns(m, Tree::Cherry);
    const Style style{brick(0xb8674a), Roof::Flat, limestone, {.ledges = limestone}};
    // The two slabs and the block on top share the centre (19, 18.5), for example 4 + 30 / 2 and
    // 13 + 11 / 2 here. The second slab is 3.2 taller, so the roofs don't lie in one plane where
    // they cross, and its 44.8 is also the z of the top block.
    wing(m, {4, 13, 0, 30, 11, 41.6}, style);
    entrance(m, wing(m, {13.5, 4, 0, 11, 29, 44.8}, style).south().at(), limestone);
    wing(m, {14.5, 14, 44.8, 9, 9, 5}, {stone(), Roof::Hip, metal(verdigris), archedWindows, 4});
}

void harbourViewTower(Lot& m) {
    forecourt(m, Tree::Palm);
    wing(m, {3, 3, 0, 31, 30, 4.4}, {plaster(white), Roof::Planted, white, wideWindows});
    pool(m, {8, 25, 16, 5.5}, 4.4);
    // Stands on the podium, so its z of 4.4 has to follow the podium's height, as does the level
    // given to the pool.
    const Vec3 roof = shaft(m, {18, 14, 4.4}, 48, terraced(0x3f9ac4, 1.3), ellipse({0, 0}, {12.5, 7.5}, 26));
    shaft(m, roof, 4, terraced(0x3f9ac4), ellipse({-2, 0}, {7, 4}, 16));
}

void stackedApartments(Lot& m) {
    forecourt(m, Tree::Birch);
    const std::array colours{white, terracotta, charcoal, 0xe8c46a, white, teal};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Shift runs 0, 0, 4, 4, 0, 0 over the six levels, while even levels lie along x and odd
        // ones along y. Each pair thus moves together, sideways to its own length.
        const double z = 9.6 * double(i), shift = i % 4 < 2 ? 0 : 4;
        wing(m, i % 2 == 0 ? Box{5, 9 + shift, z, 27, 15, 9.6} : Box{9 + shift, 5, z, 15, 27, 9.6},
             {panels(colours[i]), Roof::Planted, white, wideWindows});
    }
}

void curvedTowerBlock(Lot& m) {
    lawns(m, Tree::Palm);
    shaft(m, {28, 28, 0}, 48, terraced(0x4c88b8, 0.6), crescent(15, 25, 170, 280));
    fountain(m, {25, 25, 0}, 5);
    // The box's centre, (12, 12), is about 22.6 from the curve's centre at (28, 28), between the
    // radii 15 and 25, so it rests on the curved roof and not over the hollow side.
    m.box({9, 9, 48, 6, 6, 3.4}, concrete(white));
}

void overhangTower(Lot& m) {
    forecourt(m);
    const Style style{panels(0xe3e0d8), Roof::Planted, white, ribbonWindows(0x3f7f9c)};
    entrance(m, wing(m, {7, 7, 0, 16, 18, 44.2}, style).south().at(), red);
    wing(m, {12, 12, 20.4, 9, 20, 10.2}, {panels(yellow), Roof::Planted, white, wideWindows});
    wing(m, {6, 6, 44.2, 29, 20, 13.6}, {panels(0xc4503c), Roof::Flat, white, wideWindows});
    // Braces for the top block, which reaches 12 beyond the tower. They leave the east wall at 7 +
    // 16 = 23 and meet the block's underside at 44.2, one unit inside its edge at 35.
    for (const double y : {8.0, 24.0})
        m.beam({23, y, 32}, {34, y, 44.2}, 0.9, white);
}

void verticalForest(Lot& m) {
    lawns(m);
    const Box tower = wing(m, {9, 8, 0, 20, 19, 61.2}, {panels(0x565c62), Roof::Planted, white, wideWindows});
    for (int floor = 1; floor < 18; ++floor)
        for (const Wall& wall : {tower.south(), tower.east()})
            for (int bay = floor % 2; bay < 4; bay += 2) {
                // Odd floors use bays 1 and 3, even floors 0 and 2, so the planters form a
                // checkerboard. Adding 0.5 aims at the middle of a bay: bay 1 of 4 lands at 0.375
                // of the wall.
                const auto frame = m.at(wall.at((bay + 0.5) / 4, floor * 3.4));
                m.box({-2.6, 0, -0.3, 5.2, 2.6, 1}, white);
                crown(m, {m.random.spread(1.2), 1.6, 2}, {2, 1.4, 1.8},
                      m.random.pick({0x58a23c, 0x3f8a3c, 0x86b840, 0x58a23c, 0xd98f3a}));
            }
    trees(m, {{15, 14}, {23, 20}}, 7, Tree::Oak, tower.top());
}

void artDecoApartments(Lot& m) {
    forecourt(m);
    const Style style{plaster(0xe6cba0), Roof::Terrace, cream, piered(0xf4e6c8)};
    entrance(m, wing(m, {3, 6, 0, 31, 26, 30.6}, style).south().at(), maroon, 7);
    // Both towers keep 1 unit from the podium's ends: 4 against 3 on the west, 21.5 + 11.5 = 33
    // against 34 on the east. They start at 30.6, the podium's height, and setbacks returns the
    // Box of the top tier for the cupola.
    for (const double x : {4.0, 21.5}) {
        const Box top = setbacks(m, {x, 12, 30.6, 11.5, 16, 20.4}, {6.8, 3.4}, 1.4, style);
        cupola(m, top.onTop(), 2.4, plaster(cream), metal(verdigris));
    }
}

void marinaTowers(Lot& m) {
    forecourt(m, Tree::Palm);
    basin(m, {21, 21, 14, 14});
    motorBoat(m, {28, 28, 0.3, 30});
    for (const Vec3 foot : {Vec3(27, 11, 0), Vec3(11, 26, 0)})
        m.cylinder(shaft(m, foot, 62, Skin{0x2f7fa8, 0xf0dcc0, 0.1, 0.1, 0.5, false}, lobed(7.4, 9, 0.1)),
                   2.4, 5, concrete(white));
}

void skybridgeResidences(Lot& m) {
    forecourt(m, Tree::Cherry);
    const Style style{panels(0xdfe6ea), Roof::Planted, white, balconied(sky)};
    entrance(m, wing(m, {3, 9, 0, 11, 19, 70.4}, style).south().at(), navy);
    entrance(m, wing(m, {24, 9, 0, 11, 19, 57.6}, style).south().at(), navy);
    // The bridges fill the gap from x 14 to 24 exactly. The upper one ends at 54.4, below the
    // shorter tower's roof at 57.6.
    for (const double z : {22.4, 48.0})
        wing(m, {14, 20, z, 10, 7, 6.4}, glazed(teal, Roof::Planted));
    basin(m, {15.5, 12, 7, 20});
}

void waveTower(Lot& m) {
    forecourt(m);
    const Box tower = wing(m, {8, 10, 0, 22, 17, 78.2}, glazed(0x3c86b4));
    for (double z = 3.4; z < tower.h; z += 3.4) {
        Outline slab;
        // Walks round an outline 0.6 outside the walls and pushes each point along its normal by
        // 1.1 plus or minus 1.5, so from -0.4 to 2.6. Even the smallest value leaves the edge 0.2
        // clear of the wall. The inner sine depends on z, so the ripple slides along the facade
        // from floor to floor.
        for (const Place p : along(raised(loop(rounded(tower.plan().inset(-0.6), 2)), 0), 1.3))
            slab.push_back(
                Vec2(p.x, p.y) +
                polar(1.1 + 1.5 * std::sin((p.x - p.y) * 0.33 + 2.6 * std::sin(z * 0.11)), p.turn + 90));
        // The walk round the closed loop ends where it began, and prism gets the outline without
        // that repeated point.
        slab.pop_back();
        m.prism(slab, z, 0.55, white);
    }
}

void crownHeights(Lot& m) {
    forecourt(m, Tree::Cypress);
    entrance(
        m,
        wing(m, {3, 3, 0, 31, 30, 9.2}, {stone(sandstone), Roof::Planted, cream, archedWindows}).south().at(),
        maroon, 8);
    // Filled by position in the order that terraced spells out: glass, frame, spandrel, mullion,
    // ledge, cool. The 0 therefore means no ledge.
    const Skin skin{0x3f6f8c, 0xe8d2a8, 0.3, 0.36, 0, false};
    const Vec3 roof =
        shaft(m, shaft(m, {18, 18, 9.2}, 58, skin, chamfered(22, 4)), 13.6, skin, chamfered(17, 4));
    // The ribs start 7.5 from the centre, are drawn in by a fifth to 6 at height 6, and meet on
    // the axis at 9, where the antenna begins. The spots are flat points, so roof.z has to be put
    // back in by hand.
    for (const Vec2 spot : regular(roof, 7.5, 12))
        m.tube(
            curve({{spot, roof.z}, {glm::mix(spot, Vec2(roof), 0.2), roof.z + 6}, roof + Vec3(0, 0, 9)}, 3),
            0.4, gold().floodlit(0.9));
    antenna(m, roof + Vec3(0, 0, 9), 6);
}

void parkTowers(Lot& m) {
    lawns(m);
    for (const Box box :
         {Box{5, 5, 0, 17, 17, 67.2}, Box{34, 6, 0, 17, 16, 51.2}, Box{6, 33, 0, 16, 17, 41.6}}) {
        entrance(m, wing(m, box, {brick(0xc98f66), Roof::Terrace, white, balconied(white)}).south().at(),
                 forest);
        wing(m, box.above(6.4, 2.5), {plaster(cream), Roof::Hip, metal(verdigris), sashWindows});
    }
    pond(m, {44, 40}, {10, 9});
    trees(m, {{27, 27}, {37, 27}, {53, 29}, {38, 53}}, 9, Tree::Maple);
}

void hillsideTerraces(Lot& m) {
    forecourt(m, Tree::Palm);
    for (const Vec2 cell : grid({3, 3, 51, 51}, 6, 6)) {
        // Height falls with the distance from the corner at the origin. The nearest cell, (7.25,
        // 7.25), gives 15 - 2.1 = 12.9 before the random part, so 13 storeys or 44.2. Rounding
        // comes before the factor 3.4 to keep whole storeys, and max holds the far corner, near
        // 0.6, at one storey.
        const double height =
            3.4 * std::max(1.0, std::round(15 - (cell.x + cell.y) * 0.145 + m.random.spread(0.6)));
        wing(m, centred({cell, 0}, 8.2, 8.2, height),
             {plaster(m.random.pick({white, white, cream, 0xf2c9a8})), Roof::Planted, white, wideWindows});
    }
}

void trinityTowers(Lot& m) {
    forecourt(m);
    wing(m, {4, 4, 0, 49, 49, 6.8}, {stone(), Roof::Planted, white, wideWindows});
    // These Vec3 values aren't points: x and y place the tower and z is its height. The outline is
    // a function of up, which runs from 0 at the foot to 1 at the roof, so the radius shrinks from
    // 9 to 7.
    for (const Vec3 tower : {Vec3(16, 16, 102), Vec3(42, 17, 82), Vec3(17, 42, 65)}) {
        const Vec3 roof = shaft(m, {tower.x, tower.y, 6.8}, tower.z, terraced(0x4a7fc0, 0.5),
                                [](double up) { return lobed(9 - 2 * up * up, 3, 0.14, 45); });
        ring(m, roof + Vec3(0, 0, 1), 5, 0.5, neon(sky));
        latticeDome(m, roof, 4.4, 4.4);
    }
    pool(m, {33, 34, 15, 13}, 6.8);
}

void megaSkyscraper(Lot& m) {
    forecourt(m);
    entrance(m, wing(m, {4, 4, 0, 49, 49, 6.8}, glazed(0x3f6f94, Roof::Planted)).south().at(), silver, 12);
    // Matched by index with the nine points of the grid below, so both must keep the same count.
    // Entry 4 is the middle tube in a 3 by 3 grid: 50 * 3.4 + 6.8 = 176.8, the height where the
    // antennas stand. Change the 50 and that literal has to follow.
    const std::array storeys{42.0, 34.0, 20.0, 31.0, 50.0, 26.0, 16.0, 23.0, 11.0};
    const Outline tubes = grid({9, 9, 39, 39}, 3, 3);
    for (std::size_t i = 0; i < tubes.size(); ++i)
        wing(m, centred({tubes[i], 6.8}, 12.9, 12.9, storeys[i] * 3.4),
             glazed(i % 2 == 0 ? 0x41698c : 0x5583a6, i == 4 ? Roof::Flat : Roof::Planted));
    for (const Vec2 spot : {Vec2(25, 32), Vec2(32, 25)})
        antenna(m, {spot, 176.8}, 22);
}

void cubeHabitat(Lot& m) {
    lawns(m, Tree::Birch);
    // A cell is filled only while its weighted distance from (19, 12) plus the level stays below
    // 8, which makes a rough pyramid. On the ground just the far corner cell drops out, at 4.11 +
    // 3.91 = 8.02; on level 7 a single cell is left. The chance of 0.8 then knocks holes in it.
    for (double level = 0; level < 8; ++level)
        for (const Vec2 cell : grid({3, 4, 33, 27}, 5, 4))
            if (std::abs(cell.x - 19) * 0.3 + std::abs(cell.y - 12) * 0.25 + level < 8 &&
                m.random.chance(0.8)) {
                const Vec2 size = m.random.pick({Vec2(8, 5), Vec2(5, 8)});
                wing(m, centred({cell.x + m.random.spread(1), cell.y, level * 3.6}, size.x, size.y, 3.55),
                     {concrete(0xe0d6c2), m.random.pick({Roof::Terrace, Roof::Planted}), cream, wideWindows});
            }
}

void flatiron(Lot& m) {
    forecourt(m);
    const Outline plan{{-14, -13}, {-14, 7}, {14, 9}, {15.6, 8}, {15.6, 6}};
    // Holds for the rest of the function, so the plan, the tank and the car are all placed
    // relative to (19, 20).
    const auto frame = m.at({19, 20, 0});
    prismBlock(m, plan, 0, 10, stone(0xc9b898), archedWindows);
    prismBlock(m, plan, 10, 38.4, stone(0xe2d2b0), {.bay = 2.4, .ledges = 0xcdbb98});
    prismBlock(m, plan, 48.4, 6, stone(0xeadcc0), archedWindows);
    // The first two bands start 0.4 below the joints at 10 and 48.4 and cover them. The top one
    // begins at 54.4, where the walls end, and is 0.9 thick, which gives the 55.3 used for the
    // roof felt and the tank.
    for (const double z : {9.6, 48.0, 54.4})
        m.prism(scaled(plan, z > 50 ? 1.12 : 1.05), z, 0.9, limestone);
    m.patchShape(plan, felt(), 55.3);
    roofTank(m, {-8, -1, 55.3});
    car(m, {0, 13.5, 0}, yellow);
}

void sailTower(Lot& m) {
    forecourt(m, Tree::Palm);
    basin(m, {4, 27, 30, 7});
    // The width shrinks from 28 at the foot to 28 * sqrt(0.04) = 5.6 at the top, while the edge at
    // x 0 stays upright. The factor 0.96 keeps the width above 5, the room that two corners of
    // radius 2.5 need.
    shaft(m, {6, 16, 0}, 78, terraced(0x2fa0c0, 0.4), [](double up) {
        return rounded({0, -7, 28 * std::sqrt(1 - 0.96 * up * up), 14}, 2.5);
    });
    antenna(m, m.box({4.6, 14, 0, 2, 4, 84}, white).onTop(), 9);
}

void skyParkTowers(Lot& m) {
    forecourt(m, Tree::Palm);
    basin(m, {6, 44, 46, 9});
    // Depth goes from 24 at the foot to 13.5 halfway and 12 at the top. The rectangle's north edge
    // is fixed at -6, so the towers flare to the south only.
    for (const double x : {12.0, 29.0, 46.0})
        shaft(m, {x, 22, 0}, 78, Skin{0x4b88b0, white, 0.25, 0.08, 0, false}, [](double up) {
            return Rect{-6, -6, 12, 12 + 12 * std::pow(1 - up, 3)}.outline();
        });
    // Half a unit above the towers' tops. The pool and the palms use 3.4 as their level because
    // that is the height of the hull they stand on.
    const auto frame = m.at({31, 22, 78.5});
    hull(m, 58, 15, 3.4, metal(0xe2e6ea), planks(0xd9bd8c));
    pool(m, {-20, 1.5, 34, 4.6}, 3.4);
    treeRow(m, {{-22, -3}, {16, -3}}, 5.5, 6, Tree::Palm, 3.4);
}

/// One of a pair of triangular towers whose roofs slope towards each other.
Recipe emiratesTower(double height, double turn) {
    // Captures by copy, because height and turn no longer exist by the time the returned recipe is
    // run.
    return [=](Lot& m) {
        forecourt(m, Tree::Palm);
        wing(m, {4, 4, 0, 29, 29, 6.8}, {stone(sandstone), Roof::Planted, cream, wideWindows});
        const Outline plan = rotated(regular({0, 0}, 14, 3), turn);
        const Vec3 roof = shaft(m, {19, 19, 6.8}, height, Skin{0x4c7896, 0xd9dde0, 0.42, 0.05}, plan);
        const auto frame = m.at({roof.x, roof.y, roof.z});
        const Vec3 peak(plan[1], 20);
        // Joins the flat triangle to one with the same corners in the same order, raised to 1, 20
        // and 1, which gives the sloping roof. The antenna starts 2 below the peak so that its
        // foot is buried in the wedge.
        m.loft({raised(plan, 0), {{plan[0], 1}, peak, {plan[2], 1}}}, panels(0xcfd6dc).floodlit());
        antenna(m, peak - Vec3(0, 0, 2), 16);
    };
}

} // namespace

void addApartments(Recipes& recipes) {
    recipes.addAll({{"r32", smallApartments},
                    {"r34", brickTenement},
                    {"r35", cornerApartments},
                    {"r36", balconyFlats},
                    {"r37", loftApartments},
                    {"r38", studioTower},
                    {"r40", pointBlock},
                    {"r42", roundTower},
                    {"r43", pencilTower},
                    {"r259", gardenApartments},
                    {"r258", courtyardBlock},
                    {"r341", terracedApartments},
                    {"r245", slabBlock},
                    {"r246", twinFlats},
                    {"r247", crossTower},
                    {"r248", harbourViewTower},
                    {"r249", stackedApartments},
                    {"r58", curvedTowerBlock},
                    {"r59", overhangTower},
                    {"r342", verticalForest},
                    {"r142", artDecoApartments},
                    {"r210", marinaTowers},
                    {"r219", skybridgeResidences},
                    {"r220", waveTower},
                    {"r190", crownHeights},
                    {"r17", parkTowers},
                    {"r127", hillsideTerraces},
                    {"r133", trinityTowers},
                    {"r55", megaSkyscraper},
                    {"s31", cubeHabitat},
                    {"s34", flatiron},
                    {"pr3", sailTower},
                    {"s434", skyParkTowers},
                    {"s17", emiratesTower(88, -20)},
                    {"s18", emiratesTower(105, 110)}});
}

} // namespace art

/*
 * Builds fourteen models of houses and estates, drawing each straight into the Lot it is given,
 * and registers them by id through addEstates. A recipe starts with the ground, then raises walls
 * and places doors, roofs, water and planting by coordinates: x and y across the lot, z up, and
 * boxes as corner followed by width, depth and height. Calls such as wing return the box they
 * built, so a door or chimney can take its spot from a face or roof point of that box. Where
 * numbers are repeated instead, the parts must be moved together.
 */
#include "art/buildings/parts/parts.hpp"

// Rows of houses, and homes with grounds.
namespace art {
namespace {

using namespace paint;

/// Three narrow houses side by side; `one` models the one in the given box.
void threeInARow(Lot& m, double height, const std::function<void(const Box&, std::size_t)>& one) {
    // The houses start at x 1.3, 7.1 and 12.9. Their width of 5.78 is a little under the 5.8
    // pitch, so neighbouring side walls stay 0.02 apart and never share a plane. The index passed
    // to the callback runs from 0 to 2, which is why the callers' colour arrays need three
    // entries.
    pavement(m);
    m.patch({0.5, 0.5, 19, 15.5}, grass());
    for (std::size_t i = 0; i < 3; ++i)
        one({1.3 + 5.8 * double(i), 3, 0, 5.78, 10, height}, i);
}

void terracedHouses(Lot& m) {
    threeInARow(m, 6.2, [&](const Box& box, std::size_t i) {
        block(m, box, brick(std::array{0xb0533c, 0xc06c48, 0xa44a3a}[i]), sashWindows);
        gableRoof(m, box, 3.4, slate(), brick(), Axis::X, 0.2);
        chimney(m, box.onTop(0.1), 4.6);
        // At 6.6 the dormer sits just above the 6.2 wall top, so it comes out of the roof slope.
        // Lower the walls or roof and this height has to follow.
        dormer(m, box.south().at(0.55, 6.6), white, slate());
        door(m, box.south().at(0.25), std::array{blue, yellow, green}[i]);
        // The door is a quarter of the way along the front, about 1.45 from the corner. Starting
        // the hedge at 2.8 keeps the way to it open.
        hedge(m, {{box.x + 2.8, 15.6}, {box.x + 5.4, 15.6}});
    });
}

void brownstones(Lot& m) {
    threeInARow(m, 10.5, [&](const Box& box, std::size_t i) {
        const Style style{stone(std::array{0x96604a, 0xae7a58, 0x85503f}[i]),
                          Roof::Flat,
                          0x4d3a32,
                          {.frame = 0xd9c4a4, .arched = i == 1}};
        wing(m, box, style);
        // The bay starts at y 12.5, half a unit inside the house front at 13, so the two volumes
        // join without a gap and the bay projects by 1. It begins at 2.9 across, clear of the door
        // at about 1.45.
        wing(m, {box.x + 2.9, 12.5, 0, 2.6, 1.5, 7}, style.with(Roof::Terrace));
        door(m, box.south().at(0.25, 1.5), charcoal);
        steps(m, box.south().at(0.25), 1.8, 1.6, style.walls);
    });
    trees(m, {{5.6, 17.4}}, 6, Tree::Maple);
}

void paintedTownhouses(Lot& m) {
    threeInARow(m, 8.6, [&](const Box& box, std::size_t i) {
        const Material walls = planks(std::array{0xf2a9b8, 0x9fd6c6, 0xf5d77e}[i]);
        wing(m, box, {walls, Roof::Gable, slate(0x6a6578), {}, 3.4});
        wing(m, {box.x + 0.4, 12.5, 0, 2.9, 1.6, 5.8},
             {white, Roof::Hip, slate(), {.bay = 1.4, .width = 0.66}});
        door(m, box.south().at(0.78), navy);
        flowerBed(m, {box.x + 0.4, 14.6, 3, 1.2});
    });
}

void canalHouses(Lot& m) {
    // The box is taken by value because the height is changed per house: 10, 12.6 and 9.4.
    // Everything below reads the changed box, so roof and gable steps follow the new wall top.
    threeInARow(m, 10, [&](Box box, std::size_t i) {
        box.h += std::array{0.0, 2.6, -0.6}[i];
        const Material walls = brick(std::array{0x8f3f33, 0x45464e, 0xc27a45}[i]);
        wing(m, box, {walls, Roof::Gable, tiles(0xb85535), {.bay = 1.9, .width = 0.55, .bars = true}, 3.6});
        // Four slabs form a stepped gable. Each moves in by 0.7 at both ends and up by its own
        // height of 1.15, so the widths run 5.78, 4.38, 2.98 and 1.58, and the last slab ends 4.6
        // above the walls.
        for (const double step : {0, 1, 2, 3})
            cornice(m,
                    m.box({box.x + 0.7 * step, 12.9, box.top() + 1.15 * step, box.w - 1.4 * step, 0.55, 1.15},
                          walls),
                    white, 0.08, 0.22);
        door(m, box.south().at(), forest);
    });
    basin(m, {3, 15, 14, 2.6}, -0.2, 0x3f8fb0);
}

void coastHouse(Lot& m) {
    m.ground(sand());
    m.patchShape(blob(m, {17, 14}, {16, 13}), grass(0x93b65c));
    const Style style{planks(0xdfeaf0), Roof::Gable, slate(0x4f7396), shuttered(blue)};
    wing(m, {6, 6, 0, 24, 10, 7}, style);
    wing(m, {8, 10, 0, 8, 12, 7}, style);
    wing(m, {26, 12, 0, 6, 6, 11}, {planks(white), Roof::Hip, style.roof, wideWindows});
    // The deck, the pool and the parasol standing on the deck share the level 0.8. Change one and
    // the others must change too.
    jetty(m, {16, 16, 18, 11}, 0.8);
    pool(m, {18, 19.5, 10, 6}, 0.8);
    parasols(m, {{31, 23}}, blue, 0.8);
    jetty(m, {22, 27, 2.4, 12}, 0.5);
    trees(m, {{5, 28}, {35, 7}, {35, 33}, {10, 34}}, 9, Tree::Palm);
    motorBoat(m, {16, 33, 0, 60}, red);
}

void poolVilla(Lot& m) {
    lawns(m, Tree::Palm);
    m.patch({12, 14, 23, 17}, paving(0xecdcc0));
    const Style style{plaster(0xf8ecd8), Roof::Hip, tiles(0xdb7a45), archedWindows, 2.6};
    wing(m, {4, 4, 0, 28, 10, 7.5}, style.with(shuttered(brown)));
    // Starting at x 4.2 instead of 4 keeps this west wall off the plane of the main wing's wall
    // where the two overlap, between y 12 and 14.
    wing(m, {4.2, 12, 0, 9, 15, 4.2}, style);
    portico(m, {21, 14, 0}, 9, 5.6, 3, 4, white, style.roof);
    pool(m, {16, 20, 15, 8});
    parasols(m, {{33, 21}, {33, 26}}, yellow);
}

void ranchEstate(Lot& m) {
    m.ground(grass(0x90b450));
    footpath(m, {{15, 40}, {16, 28}, {14, 16}}, 4);
    const Style style{stone(0xcdb894), Roof::Gable, corrugated(0x55704f), shuttered(brown)};
    veranda(m, wing(m, {3, 4, 0, 21, 10, 6}, style).south(), 3, style.roof);
    chimney(m, {6, 9, 6}, 5.4, style.walls);
    rollerDoor(
        m, wing(m, {28, 4, 0, 9, 12, 4}, {planks(maroon), Roof::Gambrel, slate(), noWindows}).south().at(), 4,
        3.2);
    fence(m, loop(Rect{20, 20, 18.5, 18.5}.outline()), Fence::Rail, white);
    // The herd's area runs from 22 to 36 both ways, inside the fence that runs from 20 to 38.5, so
    // the animals keep off the rails.
    herd(m, {22, 22, 14, 14}, 4, 0x8a5632, charcoal, 1.4);
    trees(m, {{6, 24}, {8, 33}}, 10);
    car(m, {16, 24, 0, 90}, navy, Body::Pickup);
}

void culDeSac(Lot& m) {
    m.ground(grass());
    // Paving goes down first and the asphalt over it is 1.2 smaller on the sides: radius 8 against
    // 6.8, and a strip 8 wide against 5.6. What stays visible is the pavement round the road. Both
    // strips start at the disc's centre so that they run into it without a seam.
    m.disc({21, 22}, 8, paving());
    m.patch({17, 22, 8, 18}, paving());
    m.disc({21, 22}, 6.8, asphalt());
    m.patch({18.2, 22, 5.6, 18}, asphalt());
    const std::array homes{Box{3, 3, 0, 10, 9, 6}, Box{17, 2.5, 0, 8, 10, 6}, Box{29.5, 6, 0, 8, 11, 5.6},
                           Box{2.5, 18, 0, 8, 11, 5.6}, Box{29, 28, 0, 9, 7.5, 3.4}};
    for (const Box& home : homes) {
        const Style style{plaster(m.random.pick({cream, 0xcfe0ee, 0xf2c9b0})),
                          m.random.pick({Roof::Gable, Roof::Hip}), tiles(m.random.pick({0xc2553a, 0x66707c})),
                          sashWindows};
        door(m, wing(m, home, style).south().at());
        chimney(m, home.onTop(0.3, 0.3), 3.8);
    }
    trees(m, {{21, 22}, {6, 35}, {13, 35}, {36, 22}}, 7, Tree::Cherry);
    car(m, {22.4, 33, 0, 90});
    lamps(m, {{17.4, 30}, {26, 16.5}});
}

void trailerPark(Lot& m) {
    m.ground(grass(0x8fb055));
    m.patch({17.5, 2, 5, 38}, gravel(0xcdbd9c));
    // The pitches form two columns of four. Their area runs from x -1 to 41 and so is centred on
    // 20, like the gravel road, which puts one column on either side of it.
    for (const Vec2 pitch : grid({-1, 1, 42, 35}, 2, 4)) {
        // Drawn once and kept, so that a caravan and its awning match.
        const Hex colour = m.random.pick({teal, red, orange, blue, green});
        caravanBody(m, {pitch.x, pitch.y, 0, m.random.spread(6)}, m.random.between(8, 11),
                    glossy(m.random.pick({white, cream, silver})), colour);
        awning(m, {pitch.x, pitch.y + 1.7, 3}, 4.5, colour);
    }
    car(m, {20, 26, 0, 90});
    lamps(m, {{17, 12}, {23, 30}});
    treeRow(m, {{4, 37.5}, {14, 37.5}}, 5, 5, Tree::Pine);
    poleSign(m, {28, 38, 0}, 2, "PARK", forest);
}

void mewsCottages(Lot& m) {
    m.ground(cobbles(0xc2b6a4));
    // Houses are 7.1 wide on a pitch of 7.2. The loop gives five along the north side, at 2, 9.2,
    // 16.4, 23.6 and 30.8.
    for (double along = 2; along < 36; along += 7.2) {
        const Style style{plaster(m.random.pick({white, 0xf2c4c0, 0xc8dfe8, 0xf4e2a4, 0xc9dfbe})),
                          Roof::Gable, slate(), sashWindows};
        door(m, wing(m, {along, 2, 0, 7.1, 10, 6.4}, style).south().at(), m.random.pick({navy, red, forest}),
             2.4);
        chimney(m, {along + 1, 5, 6.4}, 3.4);
        // The same steps also fill the west side, turned to face east. The first two are left out
        // because a house there would run into the north row, which reaches y 12: at 9.2 it would
        // start at y 8.2. The first one built starts at 15.4.
        if (along > 12)
            door(m, wing(m, {2, along - 1, 0, 10, 7.1, 6}, style).east().at(), brown, 2.4);
    }
    m.disc({26, 26}, 7, grass());
    tree(m, {26, 26, 0}, 10);
    bench(m, {26, 31, 0});
    lamps(m, {{16, 16}, {36, 20}, {20, 36}});
    car(m, {16, 27, 0, 90});
}

void modernMansion(Lot& m) {
    lawns(m, Tree::Cypress);
    m.patch({4, 14, 31, 17}, paving(0xe6e2da, 3));
    const Style style{plaster(white), Roof::Terrace, white, wideWindows};
    wing(m, {4, 4, 0, 29, 11, 3.8}, {stone(0x77736e), Roof::Planted, white, wideWindows});
    // Storeys are stacked by hand: this floor starts at 3.8, the height of the one below, and the
    // next at 7.6. It reaches y 23 while the ground floor ends at 15, so the stone slab at y 21
    // below stands under the overhang and has to keep the height 3.8.
    wing(m, {5, 3, 3.8, 10, 20, 3.8}, style);
    wing(m, {8, 4, 7.6, 19, 8, 3.6}, {planks(0xb98550), Roof::Flat, white, wideWindows});
    m.box({5.4, 21, 0, 9.2, 0.6, 3.8}, stone(0x77736e));
    pool(m, {17, 17, 17, 7});
    parasols(m, {{22, 27}, {27, 27}}, charcoal);
    car(m, {9, 27, 0, 20}, red, Body::Sports);
}

void beachHotel(Lot& m) {
    m.ground(sand());
    m.patch({2, 2, 36, 26}, paving(0xf1e4cc));
    const Style style{plaster(0xfae0d0), Roof::Flat, white, balconied(teal)};
    wing(m, {3, 3, 0, 32, 10, 16}, style);
    wing(m, {3, 13, 0, 9, 12, 9.6}, style.with(Roof::Planted));
    signboard(m, {22, 12.4, 16.6}, "HOTEL", 2.2, teal);
    pool(m, {16, 17, 17, 9});
    parasols(m, grid({6, 30, 28, 6}, 5, 1), orange);
    trees(m, {{36.5, 16}, {36.5, 27}, {4, 29}, {14, 27}}, 9, Tree::Palm);
    crowd(m, {8, 35, 26, 3}, 6);
}

void treehouse(Lot& m) {
    m.ground(grass());
    m.cone({9, 9, 0}, 1.9, 14, thatch(0x74512f), 1);
    for (const Vec3 centre : {Vec3(7, 6, 16), Vec3(13, 5.5, 14.5), Vec3(5, 12, 14.5)})
        crown(m, centre, {5, 5, 4}, 0x58a23c);
    const Box deck = m.box({5, 5, 5.6, 11, 11, 0.4}, planks());
    fence(m, {{5, 16}, {16, 16}, {16, 5}}, Fence::Rail, 0, 0, deck.top());
    wing(m, {7, 7.5, 6, 7, 6, 3}, {planks(0xe0a850), Roof::Gable, tiles(red), sashWindows});
    // Struts run from one point on the trunk to the deck's corners, moved in by 1, and end at 5.6,
    // the deck's underside. The cabin starts at 6, the deck's top.
    for (const Vec2 corner : deck.plan().inset(1).outline())
        m.beam({9, 9, 1.5}, {corner, 5.6}, 0.4, brown);
    m.beam({12, 19, 0}, {12, 16, 6}, 0.9, stripesZ(brown, cream, 0.4));
    festoon(m, {5, 16, 7.4}, {16, 16, 7.4});
}

void cliffVilla(Lot& m) {
    m.ground(grass());
    m.patchShape(blob(m, {26, 28}, {13, 11}), water());
    for (const Vec3 foot : {Vec3(11, 11, 0), Vec3(22, 10, 0), Vec3(10, 22, 0), Vec3(17, 17, 0)})
        boulder(m, foot, 8.5);
    const Style style{plaster(cream), Roof::Planted, cream, wideWindows};
    wing(m, {10, 10, 8, 22, 9, 3.6}, style);
    wing(m, {9, 8, 11.6, 9, 22, 3.6}, style);
    m.box({13, 9, 8, 4, 5, 11}, stone(0xa89a84));
    pool(m, {21, 19, 10, 5}, 8);
    // The waterfall straddles the pool's south edge at y 24 and drops from 8.1, just over the
    // water level of 8, to the ground. Moving the pool means moving this box.
    m.box({24, 23.6, 0, 3, 0.5, 8.1}, water(0xaee2f5).floodlit());
    trees(m, {{35, 7}, {6, 34}, {29, 4}}, 11, Tree::Pine);
}

} // namespace

// The recipes have internal linkage, so this table is how the rest of the program reaches them. A
// new one has to be listed here.
void addEstates(Recipes& recipes) {
    recipes.addAll({{"r23", terracedHouses},
                    {"r24", brownstones},
                    {"r25", paintedTownhouses},
                    {"h3", canalHouses},
                    {"r33", coastHouse},
                    {"r293", poolVilla},
                    {"r240", ranchEstate},
                    {"r239", culDeSac},
                    {"r29", trailerPark},
                    {"r30", mewsCottages},
                    {"r31", modernMansion},
                    {"r67", beachHotel},
                    {"pr1", treehouse},
                    {"pr2", cliffVilla}});
}

} // namespace art

/*
 * Builds the models of filling stations, garages, markets and large shops, one function to a lot.
 * Three helpers carry what several lots share: pumps sets out a lit canopy with its posts, stalls
 * fills an area with market stalls, and bigBox raises a large store behind its car park. A typical
 * builder lays the ground, builds the main block, then hangs signs, awnings and doors on the walls
 * of the box that came back. Colours drawn from m.random vary the details, and addRetail ties each
 * builder to its key.
 */
#include "art/buildings/parts/parts.hpp"

// Motor trades, markets and large stores.
namespace art {
namespace {

using namespace paint;

/// Pumps under a lit roof.
void pumps(Model& m, Rect area, Hex brand, int count) {
    // The slab's underside lies at 5.6, which is also the length of the posts below, so the two
    // heights must change together.
    const Box roof = m.box({area.x, area.y, 5.6, area.w, area.d, 0.9}, Material(brand).lit(brand, 0.8));
    // The white top is drawn in by 0.5, leaving a rim of the brand's colour around it.
    m.patch(area.inset(0.5), panels(white), roof.top());
    // One row of posts, set in a strip 2 deep near the southern edge. For the area {2.5, 8, 13,
    // 6.5} and two pumps the strip starts at y = 12.1, and the posts stand at x = 5.75 and 12.25,
    // y = 13.1.
    for (const Vec2 spot : grid({area.x, area.y + area.d - 2.4, area.w, 2}, count, 1)) {
        m.box(centred({spot, 0}, 0.4, 0.4, 5.6), white);
        m.box(m.box(centred({spot.x + 1, spot.y, 0}, 1.2, 0.9, 1.4), brand).above(0.7), neon(white, 0.8));
        m.lamp({spot.x, spot.y + 1.5, 4.8}, 10, coolLight);
    }
}

void garage(Lot& m) {
    m.ground(concrete(0xb5b3ad));
    const Box shop =
        wing(m, {2, 2, 0, 15, 9, 5}, {brick(0xd9cdb8), Roof::Barrel, corrugated(blue), noWindows, 2});
    loadingBays(m, shop.south(), 3, red);
    signboard(m, {9.5, 11.2, 4}, "AUTO", 1.5, navy, yellow);
    car(m, {4.6, 15, 0, 90}, teal);
    car(m, {9.6, 14.6, 0, 90}, yellow, Body::Pickup);
    // The third number is how many tyres are in the stack, not a height. A stack of 4 puts rings
    // at 0.3, 0.85, 1.4 and 1.95.
    for (const Vec3 stack : {Vec3(15.5, 15, 4), Vec3(17.5, 14, 3), Vec3(17, 16.8, 2)})
        for (double tyre = 0; tyre < stack.z; ++tyre)
            ring(m, {stack.x, stack.y, 0.3 + tyre * 0.55}, 0.65, 0.3, 0x26282c);
}

void carWash(Lot& m) {
    m.ground(asphalt(0x6f747c));
    // The arcade and the barrel roof below describe the same tunnel, x = 3 to 12 and y = 2 to 12
    // with walls 5.4 high. Move or resize them together.
    arcade(m, {{3, 12, 0}, 0, 9, 5.4}, 1, 10, panels(sky), 0.7);
    barrelRoof(m, {3, 2, 0, 9, 10, 5.4}, 1.6, glass(0x8fd0e8).lit(coolLight, 0.6), white, Axis::Y);
    store(m, {12, 3, 0, 5.5, 8, 3.8}, {plaster(white)}, blue);
    // The rollers stand 2.2 to either side of x = 7.5, the middle of the tunnel, where the car is
    // placed too.
    for (const auto& [x, colour] : {std::pair(5.3, red), {9.7, blue}})
        m.cylinder({x, 13, 0}, 1, 3.6, stripesZ(colour, white, 0.6));
    car(m, {7.5, 15.2, 0, 90}, yellow);
    // Nine bubbles, growing from 0.5 to 1.14. The three draws sit in a braced list, which C++
    // evaluates from left to right, so x, y and z take their numbers from the random sequence in a
    // fixed order.
    for (int i = 0; i < 9; ++i)
        m.sphere({m.random.between(11, 16), m.random.between(4, 9), m.random.between(5, 8.5)}, 0.5 + i * 0.08,
                 glossy(0xe4f6ff).floodlit());
    poleSign(m, {15, 17.5, 0}, 1.5, "WASH", blue);
}

void gasStation(Lot& m) {
    m.ground(concrete(0xa9a9a6));
    store(m, {2, 1.5, 0, 12, 5.5, 4}, {plaster(white)}, red);
    pumps(m, {2.5, 8, 13, 6.5}, red, 2);
    car(m, {8, 16.4, 0});
    poleSign(m, {17.5, 5, 0, -45}, 7, "GAS", yellow, red);
}

void chargingStation(Lot& m) {
    forecourt(m, Tree::Birch);
    carPark(m, {1.5, 8, 15, 6.4}, 0.8);
    // Five chargers in a row at y = 7, just north of the parking bays that start at y = 8. The
    // inner call builds the white post and the neon block goes on top of the box it returns.
    for (const Vec2 spot : grid({1.8, 6, 14.4, 2}, 5, 1))
        m.box(m.box(centred({spot, 0}, 0.9, 0.6, 1.5), white).above(0.6), neon(0x50f090));
    for (const double x : {5.0, 12.5}) {
        m.beam({x, 4.5, 0}, {x, 4.5, 4.4}, 0.5, white);
        solarPanel(m, {x, 4.5, 3}, 7.2, 6);
    }
    // The points are x and z, not x and y: a zigzag standing upright, 0.5 thick along y. Its
    // lowest tip is at z = 3, so it overlaps the top of the pole below, which reaches 3.6.
    m.extrudeY({{17.6, 9.5}, {15.8, 6}, {17.2, 6}, {16.4, 3}, {19, 7}, {17.6, 7}}, 4, 4.5, neon(lime));
    m.beam({16.6, 4.2, 0}, {16.6, 4.2, 3.6}, 0.3, steel);
}

void serviceStation(Lot& m) {
    forecourt(m);
    m.patch({2, 13, 33, 22}, asphalt());
    // The store is built first, as an argument, and the sign is then placed on its south wall:
    // halfway along, which is x = 14, and 3.6 up.
    signboard(m,
              store(m, {3, 3, 0, 22, 10, 6}, {panels(white), Roof::Flat, green, noWindows}, green)
                  .south()
                  .at(0.5, 3.6),
              "SERVICES", 1.6, green);
    loadingBays(m, wing(m, {26, 3, 0, 9, 10, 5}, sheeted(silver, Roof::Barrel, green)).south(), 1);
    pumps(m, {6, 19, 24, 9}, green, 4);
    car(m, {11, 30.4, 0});
    car(m, {23, 30.4, 0});
    poleSign(m, {34, 18, 0, -45}, 10, "FUEL", green, yellow);
}

void truckStop(Lot& m) {
    m.ground(asphalt(0x74757a));
    store(m, {2, 2, 0, 17, 10, 4.2}, {planks(cream), Roof::Hip, corrugated(orange)}, orange);
    pumps(m, {23, 3, 14, 9}, blue, 2);
    truck(m, {30, 14.5, 0}, red, silver, Load::Tank);
    // Six slanted bays, each 5 wide. The line runs 4.2 across and 10 down, a slope of about 67
    // degrees, which is the trucks' turn as well, so changing one means changing the other. For
    // the first bay, centred on (5.5, 29), it goes from (5.9, 24) to (10.1, 34).
    for (const Vec2 bay : grid({3, 24, 30, 10}, 6, 1)) {
        m.stroke({bay + Vec2(0.4, -5), bay + Vec2(4.6, 5)}, 0.25, white);
        truck(m, {bay.x, bay.y, 0, 67, 1.15}, m.random.pick({red, blue, yellow, green}));
    }
    poleSign(m, {35.5, 21, 0, -45}, 9, "STOP", red);
    streetLight(m, {14, 19, 0}, 9);
}

void carDealership(Lot& m) {
    // The game parks the cars, all over the lot but for its western quarter.
    m.ground(asphalt(0x80838a));
    // Thirteen lines to a column, from y = 0.4 to y = 39.64, which mark off twelve bays 3.27 deep.
    for (const double x : {13.6, 20.6, 33.6})
        for (double y = 0.4; y < 40; y += 3.27)
            m.patch({x, y, 5.8, 0.2}, white);
    // A window storey of 6 matches the wing's height, so the front is a single tall storey of
    // glass.
    const Box showroom = wing(m, {1, 1.5, 0, 9, 37, 6},
                              {white,
                               Roof::Flat,
                               red,
                               {.storey = 6,
                                .bay = 3,
                                .width = 0.92,
                                .height = 0.8,
                                .glass = 0x79b2d0,
                                .border = 0,
                                .lit = 1,
                                .cool = true}});
    signboard(m, showroom.east().at(0.5, 6.4), "MOTORS", 2.2, red);
    // The length comes from the headroom at the pole's own spot. The foot already stands at 6, so
    // taking off 6.6 leaves the tip 0.6 below that limit. If the pole moves, both positions must
    // change.
    flagpole(m, {2, 2.5, 6}, m.headroom({2, 2.5}) - 6.6, red);
    for (const double y : {10.0, 30.0})
        m.lamp({24, y, 9}, 22, coolLight);
}

// Sets one stall in the middle of each grid cell, with one shopper to the south of it. The area
// and the counts fix the spacing: 18 by 17 in 3 columns and 2 rows gives cells of 6 by 8.5. The
// colour lists refer to arrays owned by the caller's expression, so they may be read during the
// call but not kept.
void stalls(Model& m, Rect area, int columns, int rows, std::initializer_list<Hex> cloths,
            std::initializer_list<Hex> goods) {
    for (const Vec2 spot : grid(area, columns, rows)) {
        // Drawn in a statement of its own, before the goods. Two draws among the arguments of one
        // call could happen in either order, depending on the compiler.
        const Hex cloth = m.random.pick(cloths);
        stall(m, {spot.x, spot.y, 0}, cloth, m.random.pick(goods));
        // The shopper's strip lies 2.5 to 3.5 south of the stall's centre. A row 7 deep just
        // contains it; with a row 4 deep, as in grandBazaar, it falls outside the area, so leave
        // room there.
        crowd(m, {spot.x - 2, spot.y + 2.5, 4, 1}, 1);
    }
}

void outdoorMarket(Lot& m) {
    m.ground(cobbles());
    stalls(m, {1, 0, 18, 17}, 3, 2, {red, blue, green, yellow}, {orange, red, cream, purple});
}

void fruitMarket(Lot& m) {
    m.ground(cobbles(0xc9b79a));
    stalls(m, {1, 1, 18, 7}, 3, 1, {green, orange}, {orange, red, yellow});
    // Each dome is given 1.2 on a crate 2.4 wide, so the heap reaches the crate's sides.
    for (const Vec2 spot : grid({2, 10, 11, 8}, 3, 2))
        m.dome(m.box(centred({spot, 0}, 2.4, 2.4, 0.8), planks()).onTop(), 1.2, 1,
               gravel(m.random.pick({orange, red, yellow, lime})));
    truck(m, {16.6, 14, 0, 90}, green, orange, Load::Tipper);
}

void flowerMarket(Lot& m) {
    pavement(m);
    // The marquees take three quarters of the lot and leave the south-eastern one to the flower
    // beds. Those are 3.2 by 1.8 in cells of 4.2 by 2.8, which leaves paths 1 wide.
    for (const Vec2 spot : {Vec2(5, 5), Vec2(14, 5), Vec2(5, 13.5)})
        marquee(m, {spot, 0}, 3.3, 3, 5.8, m.random.pick({pink, purple}));
    for (const Vec2 spot : grid({9.5, 9.5, 8.4, 8.4}, 2, 3))
        flowerBed(m, {spot.x - 1.6, spot.y - 0.9, 3.2, 1.8},
                  m.random.pick({red, yellow, pink, purple, white}), 0.4);
}

void fishMarket(Lot& m) {
    m.ground(cobbles(0x9fa8ad));
    const Box shed =
        wing(m, {2, 2, 0, 15, 6.5, 4}, {planks(0xdfeaf0), Roof::Gable, slate(0x4f7396), noWindows});
    emblem(m, shed.onTop() + Vec3(0, 0, 2), Emblem::Fish);
    stalls(m, {1, 9, 18, 7}, 3, 1, {blue, navy}, {silver, sky, 0xf0a088});
    clutter(m, {13, 16.5, 6, 3}, 3);
}

void streetFoodMarket(Lot& m) {
    m.ground(paving(0xc9a58a));
    for (const auto& [place, colour] :
         {std::pair(Place{5.5, 3.5}, yellow), {Place{14.5, 3.5}, teal}, {Place{3, 12.5, 0, -90}, pink}}) {
        truck(m, place, colour, colour);
        // Taken after the truck, whose place is given in lot coordinates and would otherwise be
        // applied twice. The hatch and the awning are then placed relative to the truck, whichever
        // way it faces. The frame ends with each turn of the loop, so the next truck starts from
        // the lot again.
        const auto frame = m.at(place);
        panel(m, {-1, 1.25, 1.4}, 3.4, 1.2, Material(charcoal).lit(warmLight));
        awning(m, {-1, 1.2, 3.2}, 4, red);
    }
    parasols(m, {{11, 11}, {16, 11}, {10, 16.5}, {15.5, 16.5}}, orange);
    festoon(m, {3, 17, 4}, {18, 4, 4});
    m.lamp({12, 13, 5}, 12);
    crowd(m, {7, 7, 10, 2}, 5);
}

void marketSquare(Lot& m) {
    m.ground(cobbles(0xc4b8a4));
    steeple(m, {4, 4, 0, 5, 5, 14}, stone(sandstone), tiles(), 6);
    stalls(m, {12, 2, 26, 8}, 4, 1, {red, blue, green}, {orange, red, lime});
    stalls(m, {2, 12, 12, 25}, 2, 3, {red, yellow, green}, {orange, cream, lime});
    stalls(m, {16, 30, 22, 7}, 3, 1, {blue, yellow}, {purple, red});
    fountain(m, {25, 20, 0}, 4);
    trees(m, {{35.5, 16}, {35.5, 24}}, 7);
    crowd(m, {15, 12, 18, 3}, 7);
}

void coveredMarket(Lot& m) {
    pavement(m);
    const Box hall =
        wing(m, {4, 3, 0, 29, 25, 6}, {brick(0xb9664a), Roof::Hip, metal(verdigris), archedWindows, 3});
    // The glass roof sits on the hall's walls at z = 6, centred on x = 18.5 like the hall itself.
    // It runs on to y = 28.9, 0.9 past the south wall, and the sign at y = 29 hangs just in front
    // of that end.
    glasshouse(m, {12.5, 3.5, 6, 12, 25.4, 3}, Roof::Barrel, warmLight);
    signboard(m, {18.5, 29, 5.4}, "MARKET", 1.8, forest);
    archPanel(m, hall.south().at(), 6, 5, Material(charcoal).lit(warmLight, 0.7), 0.4);
    stalls(m, {3, 30, 12, 6}, 2, 1, {green}, {orange, red});
    stalls(m, {23, 30, 12, 6}, 2, 1, {red}, {lime, yellow});
}

void nightMarket(Lot& m) {
    m.ground(paving(0x9a8f8a));
    stalls(m, {2, 1, 36, 30}, 5, 3, {red, purple, orange, maroon}, {yellow, red, pink});
    // The rows of stalls are 10 deep, starting at y = 1, and each string of lights runs 0.5 short
    // of a row's southern edge. The festoons hang between the positions given to the lamps.
    for (const double y : {10.5, 20.5, 30.5}) {
        lamps(m, {{1.5, y}, {20, y}, {38.5, y}});
        festoon(m, {1.5, y, 4.4}, {20, y, 4.4});
        festoon(m, {20, y, 4.4}, {38.5, y, 4.4});
    }
    for (const double x : {15.5, 24.5})
        m.cylinder({x, 36, 0}, 0.5, 7, red);
    // The beam spans x = 14.5 to 25.5, a unit past each pillar's centre. It starts at z = 6 while
    // the pillars reach 7, so their tops are sunk into it.
    pagodaRoof(m, m.box({14.5, 35, 6, 11, 2, 1.4}, neon(yellow, 0.7)), 2, tiles(forest), 1.2);
}

void grandBazaar(Lot& m) {
    pavement(m, 0xdfcaa4);
    const Box hall = wing(m, {3, 3, 0, 30, 26, 7}, {stone(sandstone), Roof::Terrace, cream, archedWindows});
    // The grid is taken from the hall's plan, so the twelve domes follow the hall if it is moved
    // or resized. Their height does not: the 7 repeats the hall's height. Drum, dome and gold ball
    // are nested calls, each standing on what the inner one returns.
    for (const Vec2 spot : grid(hall.plan(), 4, 3))
        m.sphere(m.dome(m.cylinder({spot, 7}, 3.2, 1, stone(sandstone), 8), 2.9, 2.8, metal(teal)), 0.35,
                 gold());
    // The gate straddles the hall's south wall at y = 29, reaching 2 to either side of it, and
    // rises 4 above the hall's walls.
    const Box gate =
        wing(m, {13.5, 27, 0, 9, 4, 11}, {checks(0x2f8fb0, cream, 0.9), Roof::Battlements, cream, noWindows});
    archPanel(m, gate.south().at(), 5.4, 8, Material(0x4a3222).lit(warmLight, 0.6));
    stalls(m, {2, 31, 11, 4}, 2, 1, {maroon, orange}, {orange, yellow});
    stalls(m, {24, 31, 11, 4}, 2, 1, {purple, teal}, {red, yellow});
}

/// A shed of a store behind its car park.
Box bigBox(Lot& m, const Style& style, Hex brand, std::string_view name) {
    pavement(m);
    carPark(m, {2, 23, 35, 14});
    const Box hall = store(m, {2, 2, 0, 33, 17, 7}, style, brand);
    // The porch starts 2 inside the hall, whose front is at y = 19, and comes out to y = 20.4. At
    // 8.6 it also stands higher than the hall's 7, which makes it the face that carries the name
    // and the doors.
    const Box porch = wing(m, {11, 17, 0, 15, 3.4, 8.6}, {panels(brand), Roof::Terrace, white, noWindows});
    lettering(m, porch.south().at(0.5, 4.8), name, 2.6, neon(white));
    entrance(m, porch.south().at(), white, 8);
    streetLight(m, {20, 30, 0}, 8);
    return hall;
}

void supermarket(Lot& m) {
    bigBox(m, {panels(white), Roof::Flat, green, noWindows}, green, "FOODS");
}

void homeImprovementStore(Lot& m) {
    bigBox(m, {corrugated(0xd9d2c4), Roof::Sawtooth, corrugated(silver), noWindows}, orange, "DIY");
    // The 8.6 is the height of the porch inside bigBox, so the emblem must follow if that changes.
    emblem(m, {18, 18.5, 8.6}, Emblem::Hammer);
    logPile(m, {27, 19.6, 0}, 7, 2);
}

void gardenCentre(Lot& m) {
    m.ground(gravel(0xd2c6ac));
    for (const double x : {2.5, 11.0})
        glasshouse(m, {x, 2.5, 0, 8.4, 18, 3.6});
    awning(
        m,
        store(m, {21, 3, 0, 15, 12, 4.4}, {planks(), Roof::Gable, tiles(forest)}, lime).south().at(0.5, 3.3),
        13, green);
    for (const Vec2 spot : grid({2, 23, 18, 14}, 2, 4))
        flowerBed(m, {spot.x - 3.6, spot.y - 1, 7.2, 2}, m.random.pick({red, yellow, pink, purple}), 0.4);
    grove(m, {23, 20, 14, 9}, 4, 4.5, Tree::Fruit);
    carPark(m, {22, 32, 16, 6});
}

void departmentStore(Lot& m) {
    forecourt(m);
    const Box block =
        store(m, {3, 3, 0, 30, 29, 17}, {panels(0xe6d9c4), Roof::Flat, maroon, ribbonWindows()}, maroon);
    // The tower covers the block's south-eastern corner. That corner, at (33, 32), is about 4.24
    // from the tower's centre, within its radius of 5. The tower also rises 4 above the block's
    // 17.
    shaft(m, {30, 29, 0}, 21, Skin{0x68a8c8}, regular({0, 0}, 5, 14));
    emblem(m, {30, 29, 21.3}, Emblem::Dress, 1.2);
    // The shares stop at 0.55 to stay clear of the corner tower: the last panel ends near x = 21,
    // and the tower begins at x = 25.
    for (const auto& [share, colour] : {std::pair(0.15, pink), {0.35, teal}, {0.55, yellow}})
        panel(m, block.south().at(share, 6), 3.6, 9, Material(colour).floodlit(0.9), 0.3);
}

void grandDepartmentStore(Lot& m) {
    pavement(m);
    const Style style{
        stone(0xd69a72), Roof::Mansard, slate(), {.bars = true, .piers = cream, .ledges = cream}};
    const Box block = store(m, {3, 3, 0, 31, 31, 17}, style, forest);
    for (const Wall& wall : {block.south(), block.east()})
        for (const double share : {0.12, 0.31, 0.5, 0.69, 0.88})
            awning(m, wall.at(share, 3.3), 4.4, forest, forest);
    // A ten-sided corner tower with the walls and windows of the block. It starts at 3.7 and is
    // 16.6 high, so it ends at 20.3, where the cupola in the next call begins.
    prismBlock(m, regular({31.5, 31.5}, 5, 10), 3.7, 16.6, style.walls, style.windows);
    cupola(m, {31.5, 31.5, 20.3}, 4.6, plaster(cream), metal(terracotta));
    latticeDome(m, {16, 16, 20.6}, 7, 4, sky, warmLight);
    for (const Vec2 spot : {Vec2(7, 30), Vec2(30, 7)})
        flagpole(m, {spot, 20}, 7, forest, yellow);
}

void shoppingMall(Lot& m) {
    forecourt(m, Tree::Palm);
    carPark(m, {3, 41, 22, 14});
    carPark(m, {40, 32, 15, 23});
    const Box west = store(m, {3, 3, 0, 20, 34, 11}, {panels(0xe8c9a4), Roof::Flat, white, noWindows}, red);
    const Box east = store(m, {23, 3, 0, 31, 22, 13}, {panels(0xdfe6ea), Roof::Flat, blue, noWindows}, blue);
    signboard(m, west.south().at(0.5, 5.5), "MALL", 3, red);
    // Placed at 0.75 rather than in the middle, so that the sign, near x = 46, stands clear of the
    // round hall, which reaches x = 37.5.
    signboard(m, east.south().at(0.75, 6), "SALE", 2.4, purple);
    glasshouse(m, {27, 6, 13, 22, 7, 0.6}, Roof::Barrel, warmLight);
    // The round hall fills the inner corner where the two stores meet. The dome is given 9 against
    // the hall's 9.5, so it sits just inside the rim of the top that shaft returns.
    latticeDome(m, shaft(m, {28, 29, 0}, 14, Skin{0x68b0c8}, regular({0, 0}, 9.5, 20)), 9, 6, sky, warmLight);
    fountain(m, {32, 47, 0}, 4);
    crowd(m, {26, 39, 12, 4}, 8);
}

} // namespace

// The entries are functions that take nothing but the Lot. The helpers above need more arguments
// and would have to be wrapped in a lambda to be listed.
void addRetail(Recipes& recipes) {
    recipes.addAll({{"c5", garage},
                    {"c21", carWash},
                    {"c64", gasStation},
                    {"c144", chargingStation},
                    {"c145", serviceStation},
                    {"c146", truckStop},
                    {"c45", carDealership},
                    {"c68", outdoorMarket},
                    {"c69", fruitMarket},
                    {"c70", flowerMarket},
                    {"c71", fishMarket},
                    {"c72", streetFoodMarket},
                    {"c65", marketSquare},
                    {"c66", coveredMarket},
                    {"c67", nightMarket},
                    {"c76", grandBazaar},
                    {"c14", supermarket},
                    {"c136", homeImprovementStore},
                    {"c112", gardenCentre},
                    {"c34", departmentStore},
                    {"c137", grandDepartmentStore},
                    {"c44", shoppingMall}});
}

} // namespace art

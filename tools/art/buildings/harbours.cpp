/*
 * Builds waterside lots and container yards from shared parts and registers them as recipes under
 * short ids. A builder lays its ground, quay or jetty first, then sets sheds, cranes and goods on
 * it, often passing the box or point that one part returns straight to the next. Heights on a quay
 * count from one deck constant, while lots with plain ground count from zero. Two more recipes
 * draw a crane's jib frame by frame, and they share its position and height with the pier that the
 * jib belongs to.
 */
#include "art/buildings/parts/parts.hpp"

// Piers, ports and container yards. A ship lies in one half of its port, so the quay keeps to the other.
namespace art {
namespace {

using namespace paint;

// A Rect is x, y, width and depth, with y growing southwards: northQuay covers y 0.5 to 20 and
// southQuay y 20 to 39.5, so the two halves meet without overlapping.
constexpr Rect northQuay{0.5, 0.5, 39, 19.5};
constexpr Rect westQuay{0.5, 0.5, 19.5, 39};
constexpr Rect southQuay{0.5, 20, 39, 19.5};
constexpr double deck = quayHeight;

// Where the piers that the two crane sheets are modelled on have their jibs.
constexpr Vec2 levelJib{-17, -62}, luffingJib{31.5, -46};
// Each height goes with the jib offset above it. The pier passes the pair to dockCrane and the
// sheet's recipe passes the same pair to pointAt, so a change here moves both together; a number
// written out in one place would part the moving jib from its crane.
constexpr double levelHeight = 9.5, luffingHeight = 8;

// Modelled around its own origin. The scope in `frame` is never read, but it must live to the end
// of the function, since it is what carries the hull, the cabin and the boom to `place`.
void fishingBoat(Model& m, Place place, Hex colour) {
    const auto frame = m.at(place);
    hull(m, 10, 3.6, 1.5, glossy(colour), planks());
    antenna(m,
            wing(m, {-0.5, -1.1, 1.5, 2.8, 2.2, 2.2}, {white, Roof::Terrace, white, ribbonWindows()}).onTop(),
            2.6);
    m.beam({-1, 0, 2}, {-4.6, 0, 5}, 0.2, orange);
}

void timberPier(Lot& m) {
    jetty(m, northQuay, deck);
    jetty(m, {3, 20, 7, 18}, deck);
    dockCrane(m, Jib::Level, {10, -57}, 10, deck);
    logPile(m, {2, 3, deck}, 11, 5);
    logPile(m, {24, 3, deck}, 13, 6);
    logPile(m, {25, 13, deck}, 11, 4);
    // Eight logs lie at y 27 to 34.7, almost at water level. Their ends are jittered separately,
    // so they drift out of parallel, and they begin near x 15, clear of the small jetty that ends
    // at x 10.
    for (double y = 27; y < 35; y += 1.1)
        m.rod({15 + m.random.spread(1), y, 0.1}, {31 + m.random.spread(1), y, 0.1}, 0.5, thatch(0x8d6640));
}

void bulkPier(Lot& m) {
    quay(m, {0.5, 0.5, 39, 31});
    dockCrane(m, Jib::Level, {-12.5, -34.5}, 6, deck);
    heap(m, {9, 10, deck}, 7.5, 0x2c2d31);
    heap(m, {23, 9, deck}, 7, 0xd9bc7c);
    hopper(m, {34, 20, deck}, 6, 11, blue);
    conveyor(m, {25, 12, 4}, {34, 20, 12});
    // Opened last, because later calls count from the ship's middle. With a beam of 6 around y
    // 35.6 the hull spans 32.6 to 38.6 and so clears the quay, which ends at 31.5.
    const auto frame = m.at({20, 35.6, 0});
    hull(m, 28, 6, 1.5, maroon, gravel(0x2c2d31));
}

void cargoPier(Lot& m) {
    quay(m, northQuay);
    dockCrane(m, Jib::Level, levelJib, levelHeight, deck);
    loadingBays(m,
                wing(m, {13, 2, deck, 24, 9, 6}, {brick(0xa8583e), Roof::Gable, corrugated(steel), noWindows})
                    .south(),
                4, forest);
    clutter(m, {12, 12.5, 16, 5}, 12, deck);
    forklift(m, {33, 15, deck, 180});
}

void containerPier(Lot& m) {
    quay(m, northQuay);
    dockCrane(m, Jib::Luffing, luffingJib, luffingHeight, deck);
    containerStack(m, {2, 2, 20, 14}, 3, deck);
    truck(m, {31, 15.5, deck}, yellow, blue);
}

void port(Lot& m) {
    m.ground(concrete(0xb0aea8));
    basin(m, {0.5, 28, 39, 11.5}, -0.2, 0x3a8fb8);
    dockCrane(m, Jib::Level, {-16, -59}, 14, 0);
    loadingBays(m, wing(m, {19, 2, 0, 18, 12, 8}, sheeted(0x4f8fc0)).south(), 3);
    steeple(m, {3, 3, 0, 5, 5, 12}, brick(), metal(verdigris), 3);
    containerStack(m, {19, 18, 19, 8}, 2);
    fishingBoat(m, {22, 33.6, 0, 0, 1.7}, red);
    clutter(m, {2, 12, 7, 13}, 8);
}

void deepWaterPort(Lot& m) {
    m.ground(paving(0xb9b7b0, 4));
    basin(m, {0.5, 28, 39, 11.5}, -0.2, 0x2f74a8);
    dockCrane(m, Jib::Luffing, {7.5, -35}, 7, 0);
    containerStack(m, {2, 2, 19, 22}, 4);
    gantryCrane(m, {1.6, 8, 20.4, 6}, 15, blue);
    for (const double x : {27.0, 34.0})
        silo(m, {x, 6, 0}, 3.2, 16, white);
    // From here on, positions are relative to the ship, so parts on land must come before this.
    // The hull is 2.6 high, and the bridge and the containers take that same 2.6 as their foot;
    // change the three together.
    const auto frame = m.at({19, 33.8, 0});
    hull(m, 32, 8, 2.6, navy, maroon);
    wing(m, {-14, -3, 2.6, 4.6, 6, 5}, {white, Roof::Terrace, white, ribbonWindows()});
    containerStack(m, {-8.6, -2.8, 18.8, 5.6}, 1, 2.6);
}

void dockWarehouse(Lot& m) {
    yard(m, cobbles());
    for (const double x : {3.0, 14.0, 25.0}) {
        const Box bay =
            wing(m, {x, 4, 0, 11, 21, 16},
                 {brick(0x9c4a38), Roof::Gable, slate(), {.bay = 3.6, .width = 0.36, .arched = true}});
        panel(m, bay.south().at(), 2.4, 15, planks(forest), 0.3);
        // A hoist beam over the middle of each 11-wide bay. It starts at the south wall, y 4 + 21
        // = 25, and sits at 16.4, just above the walls' 16.
        m.beam({x + 5.5, 25, 16.4}, {x + 5.5, 28, 16.4}, 0.4, charcoal);
    }
    clutter(m, {3, 28, 18, 8}, 16);
    truck(m, {30, 32, 0}, forest);
}

void cruiseTerminal(Lot& m) {
    quay(m, northQuay);
    wing(m, {3, 3, deck, 33, 11, 6.8}, glazed(0x4fa0c8, Roof::Terrace));
    // The grid splits the hall's own footprint into four, so the tents sit in a row along its
    // roof, 0.6 above the walls. The marquee returns the point where its flagpole stands.
    for (const Vec2 peak : grid({3, 3, 33, 11}, 4, 1))
        flagpole(m, marquee(m, {peak, deck + 7.4}, 5.6, 0.5, 6.5, white, 0xe2e6ea), 3, blue);
    for (const double x : {9.0, 24.0})
        block(m, {x, 14, 5, 2.6, 7, 2.6}, white, ribbonWindows());
    crowd(m, {4, 15, 32, 3}, 12, deck);
}

void coastguardStation(Lot& m) {
    quay(m, northQuay);
    wing(m, {3, 3, deck, 15, 10, 6.4}, {planks(white), Roof::Hip, tiles(red), sashWindows});
    const Box tower = m.box({18, 5, deck, 5, 5, 10}, stripesZ(white, orange, 2.85));
    antenna(m, wing(m, tower.above(3, -0.8), glazed()).onTop(), 5);
    helipad(m, {31.5, 10, deck}, 6.5);
    ring(m, {8, 16, deck + 0.3}, 1, 0.35, orange);
    flagpole(m, {13, 17, deck}, 8, orange);
}

void ferryTerminal(Lot& m) {
    quay(m, northQuay);
    const Box hall =
        store(m, {3, 2, deck, 17, 10, 6}, {panels(white), Roof::Barrel, corrugated(teal), noWindows}, teal);
    signboard(m, {11.5, 12.3, deck + 3.8}, "FERRY", 1.8, navy);
    clockFace(m, hall.east().at(0.5, 6), 1.3);
    // Lifts the car park and the crowd, which are given no height of their own, onto the quay. The
    // parts above add `deck` themselves, so opening this scope any earlier would raise them twice.
    const auto onDeck = m.at({0, 0, deck});
    carPark(m, {22, 2.5, 16, 14}, 0.8);
    crowd(m, {4, 14, 14, 4}, 7);
}

void ferryLanding(Lot& m) {
    jetty(m, southQuay, deck);
    const Style style{planks(cream), Roof::Hip, tiles(0x3f7f9c), sashWindows};
    wing(m, {3, 27, deck, 17, 9, 4}, style);
    steeple(m, {9.5, 29.5, deck + 4, 4, 4, 7}, style.walls, style.roof, 3);
    shelter(m, {29, 30, deck, 180}, 10, blue);
    lamps(m, {{3, 22}, {20, 22}, {37, 22}, {37, 37}}, deck);
    crowd(m, {22, 32, 14, 5}, 7, deck);
}

void fishingDock(Lot& m) {
    jetty(m, northQuay, deck);
    dockCrane(m, Jib::Luffing, {19, -50}, 8, deck);
    // Only the first pair names its type, and the second takes the type deduced from it. Writing 2
    // for 2.0 would make that an int and cut 9.5 down to 9.
    for (const auto& [x, colour] : {std::pair(2.0, red), {9.5, yellow}})
        door(m, wing(m, {x, 2, deck, 7, 9, 4.4}, {planks(colour), Roof::Gable, slate(), {}}).south().at());
    m.patchShape(blob(m, {32, 9}, {5, 6}), checks(teal, forest, 0.5), deck);
    clutter(m, {3, 13, 14, 5}, 9, deck);
}

void trawlerWharf(Lot& m) {
    quay(m, northQuay);
    dockCrane(m, Jib::Luffing, {-10, -65}, 12, deck);
    const Box shed = wing(m, {15, 2, deck, 22, 10, 5}, sheeted(0x6fa8c8));
    loadingBays(m, shed.south(), 4, white);
    emblem(m, shed.onTop() + Vec3(0, 0, 1.4), Emblem::Fish, 1.2);
    clutter(m, {16, 13.5, 20, 4}, 10, deck);
}

void oysterFarm(Lot& m) {
    jetty(m, {0.5, 18, 19.5, 21}, deck);
    jetty(m, {17, 1, 3, 17}, deck);
    dockCrane(m, Jib::Level, {-26.5, -43.5}, 7, deck);
    for (const Vec2 raft : grid({1, 1, 15, 16}, 2, 4))
        m.box(centred({raft, 0}, 6, 2.4, 0.7), checks(0x8a8f88, 0x4f5a50, 0.6));
    wing(m, {12.5, 32, deck, 6.5, 6.5, 3}, {planks(0x7fc0b8), Roof::Gable, corrugated(white), {}});
    heap(m, {4.5, 35, deck}, 2.6, 0xe2ddd0);
}

void fishCannery(Lot& m) {
    quay(m, westQuay);
    dockCrane(m, Jib::Level, {2.5, -58.5}, 9, deck);
    const Box works = wing(m, {2, 23, deck, 13, 14, 6},
                           {planks(0xb5483a), Roof::Gable, corrugated(silver), millWindows, 2.6});
    signboard(m, works.south().at(0.5, 4.6), "FISH", 1.7, navy);
    smokestack(m, {3.5, 20, deck}, 0.9, 16, metal(steel), 0);
    for (const double y : {4.0, 9.0})
        tank(m, {4.5, y, deck}, 2.2, 4.4, silver, red);
}

void fishFarm(Lot& m) {
    jetty(m, {18.8, 2, 2.4, 36});
    for (const Vec2 pen : grid({0, 2, 40, 38}, 2, 2)) {
        m.disc(pen, 8, water(0x2f86a8), 0.1);
        ring(m, {pen, 0.3}, 8, 0.5, charcoal);
        fence(m, loop(regular(pen, 8, 14)), Fence::Rail, yellow, 0, 0.4);
        for (int i = 0; i < 14; ++i) {
            // Turning the frame about the pen's centre picks the fish's bearing, and the x below
            // is its distance out, at most 6.5 inside a ring of 8. Its long axis is y, across that
            // radius, so the fish seem to circle. The scope ends with each pass, so the turns
            // don't add up.
            const auto frame = m.at({pen.x, pen.y, 0.15, m.random.between(0, 360)});
            m.ellipsoid({m.random.between(1.5, 6.5), 0, 0}, {0.3, 0.9, 0.2},
                        m.random.pick({silver, 0xf09a70}));
        }
    }
    wing(m, {16.5, 0.8, 1, 7, 5, 3.2}, {planks(red), Roof::Gable, corrugated(), {}});
    lampPost(m, {20, 21, 1});
}

void lighthouse(Lot& m) {
    m.ground(grass());
    for (const Vec2 spot : arc({10, 9.5}, {7, 7}, -40, 130, 8))
        boulder(m, {spot, 0}, m.random.between(1.3, 2.3));
    wing(m, {2, 6, 0, 7, 6, 3.4}, {plaster(white), Roof::Gable, tiles(red), {}});
    // Nested calls build upwards, each taking the top of the one inside it as its foot. The tower
    // is 21 high and the slab 0.5, so `gallery.z` is 21.5, which the railing and the lantern both
    // use.
    const Vec3 gallery = m.cylinder(
        m.cone({11, 9, 0}, 3.4, 21, stripesZ(white, red, 3.5).floodlit(0.25), 2.1), 3.2, 0.5, charcoal);
    fence(m, loop(regular(gallery, 3.1, 10)), Fence::Rail, white, 0, gallery.z);
    m.sphere(m.dome(m.cylinder(gallery, 1.8, 3, glass(0xf0e0a0).lit(0xfff0b0, 4), 10), 2.2, 1.8, metal(red)),
             0.35, gold());
}

void containerYard(Lot& m) {
    yard(m);
    containerStack(m, {1.5, 2, 17, 11}, 2);
    truck(m, {10, 16, 0}, white, orange);
}

void highStack(Lot& m) {
    yard(m, asphalt(0x77797e));
    containerStack(m, {3, 2, 13, 15}, 5);
}

void refrigeratedContainers(Lot& m) {
    yard(m);
    for (const Vec2 spot : grid({1.5, 2, 14, 15}, 2, 4))
        for (double z = 0; z < (spot.y < 9 ? 7 : 4); z += 2.5) {
            container(m, {spot.x, spot.y, z}, white);
            panel(m, {spot.x + 3, spot.y, z + 0.6, -90}, 1.6, 1.2, neon(sky, 0.8));
        }
    truss(m, {17.4, 4, 0}, {17.4, 4, 7}, 1.6, yellow);
}

void tankContainers(Lot& m) {
    yard(m, gravel());
    for (const Vec2 spot : grid({2, 2, 16, 15}, 2, 4))
        for (double z = 0; z < (spot.y < 9 ? 5 : 2); z += 3) {
            lyingTank(m, {spot, z}, 6.4, 1.2, m.random.pick({white, silver, yellow}));
            for (const double x : {-3.2, 3.2})
                m.tube({{spot.x + x, spot.y - 1.4, z},
                        {spot.x + x, spot.y - 1.4, z + 3},
                        {spot.x + x, spot.y + 1.4, z + 3},
                        {spot.x + x, spot.y + 1.4, z}},
                       0.2, blue);
        }
}

void containerLoader(Lot& m) {
    yard(m);
    containerStack(m, {1.5, 1.5, 17, 5.5}, 3);
    truck(m, {10, 15, 0, -90}, red, red, Load::Tipper);
    m.beam({10, 17, 3}, {10, 10, 8}, 1, charcoal);
    container(m, {10, 10, 5}, green);
}

void largeContainerYard(Lot& m) {
    yard(m);
    for (const Rect block : {Rect{2, 2, 36, 11}, Rect{2, 19, 19, 17}})
        containerStack(m, block, 3);
    truck(m, {29, 21, 0}, blue, red);
    forklift(m, {29, 31, 0, 180, 1.6});
    floodlight(m, {37, 16, 0, 60});
}

void containerGantry(Lot& m) {
    yard(m, paving(0xb0aea8, 4));
    containerStack(m, {6, 2, 26, 35}, 3);
    gantryCrane(m, {3.5, 16, 32, 7}, 16, yellow);
}

void containerDepot(Lot& m) {
    yard(m, asphalt(0x77797e));
    loadingBays(m, wing(m, {2, 2, 0, 22, 15, 8}, sheeted(orange, Roof::Barrel, silver)).south(), 3);
    containerStack(m, {26, 2, 12.5, 26}, 4);
    containerStack(m, {2, 28, 19, 9}, 1);
    truck(m, {13, 22, 0, 90}, white, teal);
}

void customsYard(Lot& m) {
    yard(m, asphalt(0x85878c));
    signboard(m,
              wing(m, {2, 2, 0, 20, 9, 7}, {plaster(white), Roof::Hip, slate(navy), sashWindows})
                  .south()
                  .at(0.5, 3.4),
              "CUSTOMS", 1.7, navy);
    containerStack(m, {25, 2, 13, 14}, 2);
    // Each arch is 6.8 wide and starts 3.4 left of x, which centres it on its lorry: the middle
    // lane spans 11.6 to 18.4. Lanes 9 apart leave 2.2 between arches.
    for (const double x : {6.0, 15.0, 24.0}) {
        arcade(m, {{x - 3.4, 26, 0}, 0, 6.8, 6.4}, 1, 2.4, stripesZ(yellow, charcoal, 1.2), 0.75);
        truck(m, {x, 27, 0, 90}, m.random.pick({red, blue, white}), m.random.pick({teal, orange, maroon}));
    }
    flagpole(m, {33, 26, 0}, 10, navy, yellow);
}

} // namespace

void addHarbours(Recipes& recipes) {
    recipes.addAll({{"m26", timberPier},
                    {"m27", bulkPier},
                    {"m5", cargoPier},
                    {"m7", containerPier},
                    {"m6", port},
                    {"m8", deepWaterPort},
                    {"m9", dockWarehouse},
                    {"m84", cruiseTerminal},
                    {"m121", coastguardStation},
                    {"m137", ferryTerminal},
                    {"m138", ferryLanding},
                    {"i92", fishingDock},
                    {"i93", trawlerWharf},
                    {"i94", oysterFarm},
                    {"i95", fishCannery},
                    {"i8", fishFarm},
                    {"m85", lighthouse},
                    {"m10", containerYard},
                    {"m86", highStack},
                    {"m170", refrigeratedContainers},
                    {"m172", tankContainers},
                    {"m174", containerLoader},
                    {"m11", largeContainerYard},
                    {"m173", containerGantry},
                    {"m176", containerDepot},
                    {"m177", customsYard}});
    // Progress runs from 0 at frame 1 to 1 at frame 18. The divisor is a double on purpose, as
    // whole-number division would hold the jib at 0 until the last frame.
    recipes.add({"m5m9m27i94i95", "m5", 150, 74, 18, 3, levelJib, 0.5, [](Lot& m, int frame) {
                     craneJib(m, Jib::Level, m.pointAt(levelJib, levelHeight), (frame - 1) / 17.0);
                 }});
    recipes.add({"m7m8m26i92i93", "m7", 126, 100, 20, 4, luffingJib, 0.5, [](Lot& m, int frame) {
                     craneJib(m, Jib::Luffing, m.pointAt(luffingJib, luffingHeight), (frame - 1) / 19.0);
                 }});
}

} // namespace art

/*
 * Builds six large lots as models, one function to a lot, starting from the ground and then
 * placing shared parts on it in lot coordinates. In these x runs east, y runs south and z runs up.
 * Many parts return the box or the point they built, and the next part is placed from that, so
 * positions and heights carry on from one call to another. The builders share no state beyond the
 * Lot passed in, and addPrecincts ties each of them to its key.
 */
#include "art/buildings/parts/parts.hpp"

// The largest lots, five and six tiles across.
namespace art {
namespace {

using namespace paint;

void racingCircuit(Lot& m) {
    m.ground(stripesX(0x72b04a, 0x68a642, 6));
    // The last point repeats the first, {60, 27}. That closes the lap; without it the road would
    // stop at {30, 27} and leave a gap in the northern straight.
    const Path lap = curve({{60, 27, 0},
                            {95, 27, 0},
                            {110, 38, 0},
                            {104, 56, 0},
                            {84, 60, 0},
                            {86, 78, 0},
                            {106, 88, 0},
                            {102, 108, 0},
                            {70, 108, 0},
                            {58, 88, 0},
                            {60, 62, 0},
                            {44, 58, 0},
                            {38, 84, 0},
                            {30, 108, 0},
                            {12, 102, 0},
                            {11, 60, 0},
                            {14, 33, 0},
                            {30, 27, 0},
                            {60, 27, 0}},
                           10);
    const Outline line(lap.begin(), lap.end());
    // The three strokes follow one line and each is narrower than the one before, so the order
    // matters. The checks show 0.9 wide on either side of the asphalt, and the gravel another 2
    // beyond them.
    m.stroke(line, 14, gravel(0xe2d2a8));
    m.stroke(line, 10, checks(red, white, 2));
    m.stroke(line, 8.2, asphalt(0x4f535a).floodlit(0.5));
    // Centred on y = 27, where the lap runs due east, and 8 long, so it crosses nearly the full
    // 8.2 of asphalt.
    m.patch({52, 23, 2.4, 8}, checks(white, charcoal, 0.8));
    // The random shift goes into y alone. It moves a car across the track where the lap runs east
    // or west, and along it where the lap runs north or south.
    for (const Place racer : along(lap, 34))
        car(m, {racer.x, racer.y + m.random.spread(2), 0.05, racer.turn, 1.3},
            m.random.pick({red, yellow, blue, orange, white}), Body::Sports, Motion::Driving);
    // Only the first entry names std::pair. The list takes its element type from that one, and the
    // braced entry converts to it.
    for (const auto& [x, colour] : {std::pair(38.0, red), {80.0, blue}}) {
        grandstand(m, {x, 18, 0}, 38, 11, colour, 0.8);
        canopy(m, {x, 5, 0}, 40, 8, 11, corrugated(white));
    }
    const Box pits = wing(m, {28, 36, 0, 48, 8, 6.8}, {panels(white), Roof::Terrace, red, ribbonWindows()});
    antenna(m, shaft(m, pits.onTop(0.9), 10.2, Skin{0x2f6f94, red}, regular({0, 0}, 4, 12)), 5);
    for (const double x : {30.0, 42.0, 54.0})
        truck(m, {x, 48, 0}, m.random.pick({red, blue, yellow}));
    pond(m, {73, 84}, {7, 14});
    grove(m, {19, 58, 11, 36}, 7, 8, Tree::Pine);
    grove(m, {42, 100, 12, 16}, 6, 7);
    floodlights(m, m.area().inset(5), 20);
}

void racecourse(Lot& m) {
    m.ground(grass());
    // The corner radius shrinks by the same amount as the rectangle, which keeps the two ovals
    // parallel. At inset 9 the 94 by 66 oval with radius 31 becomes 76 by 48 with radius 22,
    // leaving a track 9 wide all round.
    const auto oval = [](double inset) { return rounded(Rect{3, 30, 94, 66}.inset(inset), 31 - inset); };
    m.patchShape(oval(0), sand(0xcfa570).floodlit(0.25));
    m.patchShape(oval(9), stripesX(0x66b44a, 0x5aa842, 4));
    for (const double inset : {0.0, 9.0})
        fence(m, loop(oval(inset)), Fence::Rail, white);
    // The grid is 6 deep from y = 88.5, which keeps the field inside the southern run of the
    // track, between y = 87 and y = 96.
    for (const Vec2 spot : grid({32, 88.5, 36, 6}, 4, 2)) {
        // Drawn once and used for both calls below, so the rider stays with the horse.
        const double x = spot.x + m.random.spread(3);
        animal(m, {x, spot.y, 0, 0, 1.7}, m.random.pick({0x8a5632, white, 0x3a2f2a}), brown);
        players(m, {x, spot.y, 0, 0}, 1, m.random.pick({red, yellow, blue, purple}), 1.8);
    }
    pond(m, {40, 63}, {20, 14});
    fountain(m, {40, 63, 0}, 4);
    grove(m, {66, 52, 14, 24}, 7, 8, Tree::Cherry);
    m.patch({10, 3, 80, 25}, paving());
    grandstand(m, {50, 26, 0}, 56, 11, forest, 0.8);
    const Box club = wing(m, {21, 6, 0, 58, 8, 14}, {planks(white), Roof::Hip, slate(), archedWindows});
    for (const double share : {0.3, 0.7})
        steeple(m, centred(club.onTop(share), 5, 5, 7), planks(white), slate(), 7);
    for (const double x : {11.0, 89.0})
        marquee(m, {x, 18, 0}, 6.4, 3.4, 8, white, cream);
    floodlights(m, {5, 32, 90, 62}, 16);
}

void nationalPark(Lot& m) {
    m.ground(grass(0x689f44));
    mound(m, {26, 24, 0}, {25, 23}, 32, rock(0xb0aca4), 0.85);
    mound(m, {58, 16, 0}, {18, 15}, 18, rock(0xa8a49c), 0.8);
    footpath(m, {{50, 100}, {46, 84}, {30, 70}, {32, 52}, {52, 38}, {80, 36}, {100, 50}});
    pond(m, {66, 62}, {27, 23});
    jetty(m, {62, 72, 2.4, 13}, 0.6);
    sailingBoat(m, {70, 58, 0, 30}, red);
    grove(m, {2, 46, 24, 50}, 6, 11, Tree::Fir);
    grove(m, {76, 3, 21, 28}, 6, 11, Tree::Fir);
    grove(m, {30, 78, 12, 19}, 6, 9, Tree::Maple);
    // The wing is built while the arguments are worked out, and the south wall of the box it
    // returns is where the veranda goes.
    veranda(
        m,
        wing(m, {54, 86, 0, 16, 7, 4}, {planks(0x96623a), Roof::Gable, tiles(forest), sashWindows}).south(),
        2.4, tiles(forest));
    for (const auto& [spot, colour] : {std::pair(Vec2(82, 88), orange), {Vec2(91, 81), teal}})
        tent(m, {spot.x, spot.y, 0}, colour);
    campfire(m, {90, 91, 0});
    herd(m, {34, 54, 8, 14}, 4, 0x9a6a40, brown);
}

void royalPalace(Lot& m) {
    lawns(m, Tree::Topiary);
    m.patch({22, 22, 56, 24}, checks(0xeadfc8, 0xd2c4a8, 3));
    const Style style{stone(0xf2dca8).floodlit(0.3), Roof::Mansard, slate(0x55688c), tallWindows, 4};
    wing(m, {4, 6, 0, 90, 15, 13.8}, style);
    // The side wings start at y = 20, one unit inside the rear range that ends at y = 21, so no
    // gap opens between them. The pavilion at each wing's end is a unit wider on both sides and 16
    // high against 13.8, so it stands out from the wing.
    for (const double x : {8.0, 78.0}) {
        wing(m, {x, 20, 0, 13, 24, 13.8}, style);
        cupola(m, wing(m, {x - 1, 38, 0, 15, 12, 16}, style.with(Roof::Terrace)).onTop(), 4.4, cream, gold());
    }
    const Box centre = wing(m, {36, 4, 0, 28, 21, 18.4}, style.with(Roof::Terrace));
    grandEntrance(m, centre.south(), 22, 13, 8, style.roof);
    cupola(m, centre.onTop(), 7.5, cream, gold());
    // The two runs of railing leave an opening 12 wide, from x = 44 to x = 56, in front of the
    // central block.
    fence(m, {{22, 47}, {44, 47}}, Fence::Iron, 0xe0b040, 3);
    fence(m, {{56, 47}, {77, 47}}, Fence::Iron, 0xe0b040, 3);
    for (const Vec2 spot : {Vec2(25, 62), Vec2(75, 62), Vec2(25, 83), Vec2(75, 83)}) {
        m.patch({spot.x - 16, spot.y - 9, 32, 18}, gravel(0xeadfc4));
        hedge(m, loop(shifted(oblong(28, 14), spot)), 1, 1);
        // These are left edges, which is why they look uneven. With beds 7 wide they cover -12.5
        // to -5.5 and 5.5 to 12.5, leaving 11 in the middle for the fountain. The northern pair of
        // gardens, at y = 62, gets red flowers and the southern pair purple.
        for (const double x : {-12.5, 5.5})
            flowerBed(m, {spot.x + x, spot.y - 5.5, 7, 11}, spot.y < 70 ? red : purple);
        fountain(m, {spot, 0}, 4.2);
    }
    basin(m, {46, 54, 8, 32});
    players(m, {40, 36, 20, 6}, 10, red);
}

void imperialCity(Lot& m) {
    m.ground(paving(0xc9c2b4, 3));
    const Material lacquer = plaster(0xc03a2c).floodlit(0.3), glaze = tiles(0xeaa92a).floodlit(0.3);
    // Builds a hall from its box. With twoEaves a second, windowless wing stands on the same box,
    // 5 high and drawn in by 2.4, so the lower roof shows as a skirt around it. The captures are
    // references, so the lambda must not outlive this function.
    const auto hall = [&](Box box, bool twoEaves) {
        const Style style{lacquer,
                          Roof::Pagoda,
                          glaze,
                          {.storey = 7,
                           .bay = 3,
                           .width = 0.6,
                           .height = 0.66,
                           .glass = 0x5a2a20,
                           .frame = 0xe0b040,
                           .lit = 0.9}};
        wing(m, box, style);
        if (twoEaves)
            wing(m, box.above(5, 2.4), style.with(noWindows));
    };
    // Each wall's longer side decides its ridge: 108 by 2.4 runs along X, 2.4 by 102 along Y.
    for (const Box wall : {Box{6, 5, 0, 108, 2.4, 7}, Box{5, 6, 0, 2.4, 102, 7}, Box{112, 6, 0, 2.4, 102, 7},
                           Box{6, 106, 0, 108, 2.4, 7}})
        gableRoof(m, m.box(wall, lacquer), 1, glaze, lacquer, wall.w > wall.d ? Axis::X : Axis::Y);
    for (const Vec2 corner : Rect{8, 8, 103, 97}.outline())
        hall(m.box(centred({corner, 0}, 11, 11, 8), lacquer).above(4, 1.6), true);
    // Each turn lays one terrace and then replaces the box with the next, 1.6 higher and 3 further
    // in on each side. The third spans x = 36 to 84 and y = 28 to 52, with its top at 4.8. The
    // steps at y = 52 and the main hall at z = 4.8 rely on those figures, so they must change
    // together.
    Box terrace{30, 22, 0, 60, 36, 1.6};
    for (int step = 0; step < 3; ++step) {
        fence(m, loop(m.box(terrace, stone(white)).plan().outline()), Fence::Rail, white, 0.9, terrace.top());
        terrace = terrace.above(1.6, 3);
    }
    steps(m, {60, 52, 0}, 12, 4.8, concrete(white));
    hall({41, 30, 4.8, 38, 17, 8}, true);
    for (const double x : {13.0, 96.0})
        for (const double y : {24.0, 58.0})
            hall({x, y, 0, 10, 26, 5.4}, false);
    basin(m, {26, 76, 68, 7}, -0.2, 0x3f9c94);
    // The arc is a profile in y and z, drawn out 4 wide along x. It spans y = 73.5 to 85.5, so
    // each bridge lands 2.5 beyond either bank of the water.
    for (const double x : {46.0, 58.0, 70.0})
        m.extrudeX(arc({79.5, 0}, {6, 1.6}, 0, 180), x, x + 4, stone(white));
    const Box gate = m.box({42, 100, 0, 36, 12, 9}, lacquer);
    for (const double share : {0.25, 0.5, 0.75})
        archPanel(m, gate.south().at(share), 4.4, 6, Material(0x35201c).lit(warmLight, 0.5));
    hall(gate.above(5, 2), true);
    treeRow(m, {{26, 14}, {94, 14}}, 8, 10, Tree::Pine);
    trees(m, {{18, 94}, {28, 96}, {92, 96}, {102, 92}}, 8, Tree::Cherry);
    crowd(m, {40, 62, 40, 10}, 24);
    lamps(m, {{50, 66}, {70, 66}, {50, 90}, {70, 90}, {40, 116}, {80, 116}});
}

void containerPort(Lot& m) {
    m.ground(paving(0xb4b2ac, 5));
    basin(m, {0.5, 72, 99, 27.5}, -0.2, 0x2f74a8);
    for (const double x : {4.0, 36.0})
        for (const double y : {4.0, 30.0})
            containerStack(m, {x, y, 26, 19}, 4);
    gantryCrane(m, {34, 12, 30, 6}, 15, yellow);
    loadingBays(m, wing(m, {70, 4, 0, 26, 32, 10}, sheeted(0x4f8fc0, Roof::Sawtooth)).south(), 4);
    for (const double x : {20.0, 50.0, 80.0}) {
        truck(m, {x + 8, 55, 0, 0, 1.2}, white, m.random.pick({red, teal, orange}));
        // The outline serves here for its four corners, one leg at each. The southern legs stand
        // at y = 70, just short of the basin's edge at y = 72, while the boom reaches out to y =
        // 94.
        for (const Vec2 leg : Rect{x - 4, 60, 8, 10}.outline())
            m.beam({leg, 0}, {leg, 22}, 1.1, red);
        m.box({x - 4.6, 59.4, 21, 9.2, 11.2, 1.2}, red);
        truss(m, {x, 52, 23.4}, {x, 94, 23.4}, 2.6, white);
        m.tube({{x, 54, 24}, {x, 68, 34}, {x, 90, 24}}, 0.25, white);
        m.beam({x, 68, 22}, {x, 68, 34}, 1, red);
        m.lamp({x, 76, 20}, 34, coolLight);
    }
    // From here on coordinates count from the middle of the ship. The frame must be kept in a
    // named variable, since it holds until the end of the function, and anything placed in lot
    // coordinates has to come before it.
    const auto frame = m.at({50, 84, 0});
    hull(m, 88, 17, 4.6, forest, maroon);
    // The height 4.6 repeats the one given to the hull, so that the bridge and the containers
    // stand on the deck.
    antenna(m, wing(m, {-39, -6.5, 4.6, 9, 13, 13.6}, {white, Roof::Terrace, white, ribbonWindows()}).onTop(),
            5);
    containerStack(m, {-27, -6.8, 56, 13.6}, 3, 4.6);
}

} // namespace

// The builders sit in an unnamed namespace, so a new lot can be reached from outside only once it
// is listed here.
void addPrecincts(Recipes& recipes) {
    recipes.addAll({{"g151", racingCircuit},
                    {"g152", racecourse},
                    {"d37", nationalPark},
                    {"s42", royalPalace},
                    {"s45", imperialCity},
                    {"m178", containerPort}});
}

} // namespace art

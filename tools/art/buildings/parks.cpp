/*
 * Draws parks and gardens, one function each, and registers them by id through addParks. Each
 * recipe covers the ground first, directly or through crossedPaths or lawns, then lays paths and
 * water, and then sets plants and objects on top. pavilion, humpBridge, rowingBoat, stoneLantern
 * and maze are shared pieces placed by their callers. Positions are mostly fixed numbers that have
 * to agree with each other, such as a bridge with its pond, while colours, headings and maze walls
 * may come from m.random.
 */
#include "art/buildings/parts/parts.hpp"

// Parks and gardens.
namespace art {
namespace {

using namespace paint;

// Covers the whole lot with grass as well as laying the paths, so it has to come before anything
// else a recipe draws. The paths meet at size / 2, where callers put their centrepiece.
void crossedPaths(Lot& m, double width = 2.4) {
    const double middle = m.size / 2;
    m.ground(grass());
    footpath(m, {{middle, 0}, {middle, m.size}}, width);
    footpath(m, {{0, middle}, {m.size, middle}}, width);
}

void pavilion(Model& m, Vec3 foot, double radius, const Material& roof) {
    const Vec3 floor = m.cylinder(foot, radius, 0.8, stone(limestone), 8);
    for (const Vec2 post : regular(foot, radius - 0.4, 8))
        m.cylinder({post, floor.z}, 0.2, 3.6, white, 6);
    // Seven sides of 45 degrees, from 112.5 to 427.5, which leaves the eighth open as the way in,
    // centred on 90 degrees at the front.
    fence(m, arc(foot, Vec2(radius - 0.4), 112.5, 427.5, 7), Fence::Picket, 0, 0.9, floor.z);
    m.lathe(floor + Vec3(0, 0, 3.6), {{radius + 0.4, 0}, {radius * 0.45, radius * 0.3}, {0.1, radius * 0.75}},
            roof, 8);
    // The roof ends 3.6 + 0.75 radius above the floor; the ball sits 0.1 higher and covers the
    // blunt tip.
    m.sphere(floor + Vec3(0, 0, 3.7 + radius * 0.75), 0.35, gold());
    m.lamp(floor + Vec3(0, 0, 2.8), radius * 2.4);
}

/// Arches along x.
void humpBridge(Model& m, Vec3 middle, double span, const Material& material) {
    // The rise is a sixth of the span: a span of 15 climbs 2.5 in the middle. Deck and parapets
    // are swept along this one line, so they bend together.
    const Path line =
        curve({middle - Vec3(span / 2, 0, 0), middle + Vec3(0, 0, span / 6), middle + Vec3(span / 2, 0, 0)});
    m.sweep(line, Rect{-1.2, 0, 2.4, 0.3}.outline(), planks());
    for (const double side : {-1.2, 1.2})
        m.sweep(beside(line, side), Rect{-0.15, 0, 0.3, 1.1}.outline(), material);
}

void rowingBoat(Model& m, Place place) {
    // Keeps the boat's position and heading in force until the function ends; the hull and the
    // rower are placed relative to it.
    const auto frame = m.at(place);
    hull(m, 4.4, 1.9, 0.6, m.random.pick({red, white, yellow}), planks());
    person(m, {0, 0, 0});
}

void smallPark(Lot& m) {
    m.ground(grass());
    footpath(m, {{10, 20}, {9, 13}, {13, 10}, {20, 10}});
    trees(m, {{5, 5.5}, {14.5, 4.5}}, 9.5);
    tree(m, {4, 14.5, 0}, 6.5, Tree::Cherry);
    flowerBed(m, {13, 14, 5, 4});
    bench(m, {10, 8.6, 0, -20});
    lampPost(m, {12, 12.6, 0});
    crowd(m, {9, 15, 1, 3}, 1);
}

void flowerGarden(Lot& m) {
    crossedPaths(m, 2);
    for (const auto& [x, y, colour] :
         {std::tuple(1.5, 1.5, red), {12.0, 1.5, yellow}, {1.5, 12.0, purple}, {12.0, 12.0, pink}})
        flowerBed(m, {x, y, 6.5, 6.5}, colour);
    bush(m, m.cone({10, 10, 0}, 0.7, 1.6, white, 1.4), 1.3, green, white);
}

void playground(Lot& m) {
    m.ground(grass());
    m.patchShape(rounded({1.5, 2, 17, 16}, 4), gravel(0xe89a68));
    swingSet(m, {6.5, 6, 0, 0, 1.2});
    slide(m, {14.5, 6, 0, 0, 1.2});
    m.disc({6, 13.5}, 2.8, sand());
    m.cylinder(m.cylinder({13, 15, 0}, 2, 0.5, checks(teal, yellow, 1)), 0.2, 1.2, red);
    players(m, {4, 9, 8, 6}, 3, sky);
    lampPost(m, {18.4, 18.4, 0});
}

void picnicArea(Lot& m) {
    m.ground(grass());
    trees(m, {{5, 5}, {15, 4}}, 10, Tree::Pine);
    for (const Vec2 spot : {Vec2(6, 14), Vec2(14, 10)}) {
        m.box(centred({spot, 0.9}, 4, 1.8, 0.2), checks(red, white, 0.6));
        for (const double y : {-1.6, 1.6})
            m.box(centred({spot.x, spot.y + y, 0}, 4, 0.6, 0.6), timber);
        crowd(m, {spot.x - 2, spot.y + 2, 4, 0.5}, 2);
    }
    m.patch({12, 15, 4, 3.2}, checks(blue, white, 0.8));
}

void duckPond(Lot& m) {
    m.ground(grass());
    pond(m, {11, 11.5}, {8.6, 8});
    tree(m, {4.5, 4.5, 0}, 9, Tree::Willow);
    for (const Vec2 duck : {Vec2(9, 12), Vec2(12, 14), Vec2(13.5, 10)}) {
        m.ellipsoid({duck, 0.25}, {0.7, 0.45, 0.35}, white);
        m.sphere({duck.x + 0.55, duck.y, 0.8}, 0.26, orange);
    }
    bench(m, {14, 2.4, 0});
    bushes(m, {{17.6, 17.6}, {2.6, 16.6}}, yellow);
}

void stoneLantern(Model& m, Vec3 foot) {
    // Reads from the inside out: a round stem, a lit box centred on its top, and a four-sided cap
    // on the box.
    m.cone(m.box(centred(m.cylinder(foot, 0.35, 1.3, rock(), 6), 0.9, 0.9, 0.8),
                 Material(cream).lit(warmLight, 2))
               .onTop(),
           1.1, 0.7, rock(), 0, 4);
    // Set 1 in front of the stem on both axes, clear of the box, whose half-width is 0.45, so that
    // the light is not shut inside the stone.
    m.lamp(foot + Vec3(1, 1, 2), 6);
}

void zenGarden(Lot& m) {
    m.ground(stripesY(0xeee8da, 0xd9d2c0, 0.5));
    for (const Vec3 island : {Vec3(7, 13, 1.9), Vec3(14, 11, 1.4)}) {
        // Runs from the largest disc to the smallest, as a ring is what the next disc leaves
        // uncovered. Halving steps make int(radius * 2) go 8, 7, 6, 5, 4, so the two colours
        // alternate. island.z is the boulder's size, and the rings shrink with it.
        for (double radius = 4.4; radius > 2; radius -= 0.5)
            m.disc(island, radius * island.z / 1.9, int(radius * 2) % 2 == 0 ? 0xeee8da : 0xcfc8b4);
        boulder(m, {island.x, island.y, 0}, island.z, rock(0x77746e));
    }
    fence(m, {{0.6, 19}, {0.6, 0.6}, {19, 0.6}}, Fence::Boards, 0xc9b068, 2.2);
    tree(m, {5, 5, 0}, 7.5, Tree::Maple, 0xd0402f);
    stoneLantern(m, {16, 4.5, 0});
}

void roseGarden(Lot& m) {
    m.ground(grass());
    m.disc({10, 10}, 9.2, gravel(0xe2d3b0));
    // The counts suit the radii: 18 around 7.8 and 10 around 4.2 both put the bushes about 2.6 to
    // 2.7 apart.
    for (const auto& [radius, count, colour] : {std::tuple(7.8, 18, red), {4.2, 10, pink}})
        for (const Vec2 spot : regular({10, 10}, radius, count))
            bush(m, {spot, 0}, 1.25, mix(0x4f9a44, colour, 0.7), lighter(colour, 0.15));
    m.sphere(m.cone({10, 10, 0}, 0.9, 3, white, 0.4), 0.8, gold().floodlit());
}

void dogPark(Lot& m) {
    m.ground(grass());
    enclosure(m, m.area().inset(0.6), Fence::Picket, 3, 0x9cc8e8);
    m.rod({4, 13, 1.1}, {9, 13, 1.1}, 1.1, stripesX(red, yellow, 1));
    m.extrudeY({{10, 0}, {13.5, 2.4}, {17, 0}}, 5, 7, blue);
    hoop(m, {14.5, 14, 1.5}, 1.3, 0.2, orange);
    herd(m, {6, 8, 10, 10}, 4, 0xd9a05a, brown, 0.7);
    tree(m, {4.5, 4.5, 0}, 8);
}

void bandstand(Lot& m) {
    crossedPaths(m);
    m.disc({10, 10}, 8, paving(0xddd4c0));
    pavilion(m, {10, 10, 0}, 5.6, metal(verdigris));
    players(m, {8, 8, 4, 4}, 5, red, 0.8);
    bushes(m, {{2.5, 2.5}, {17.4, 2.6}, {2.6, 17.4}, {17.5, 17.5}}, pink);
}

void gazebo(Lot& m) {
    m.ground(grass());
    footpath(m, {{9, 12}, {10, 20}});
    pavilion(m, {9, 9, 0}, 4, tiles(0x6f8fb0));
    bushes(m, {{4, 13}, {14.5, 12}, {15, 6}}, purple);
    tree(m, {16.5, 16.5, 0}, 5, Tree::Birch);
}

void topiaryGarden(Lot& m) {
    crossedPaths(m, 2);
    const Material yew = foliage(0x2f7a3a);
    m.cone({4.5, 4.5, 0}, 2.6, 8, yew);
    // The radii come out near 2.2, 1.4 and 0.9, and each ball overlaps the one below, so no stem
    // is needed between them.
    for (const double z : {2.0, 4.8, 6.8})
        m.sphere({15.5, 4.5, z}, 2.7 - z * 0.27, yew);
    animal(m, {4.6, 15.4, 0, 0, 2.4}, yew, 0x2f7a3a);
    m.sphere(m.box(centred({15.5, 15.5, 0}, 3.6, 3.6, 2), yew).onTop() + Vec3(0, 0, 1.2), 1.4, yew);
}

void campsite(Lot& m) {
    m.ground(grass(0x6a9f45));
    m.patchShape(blob(m, {12, 13}, {7, 6}), soil(0xb09468));
    trees(m, {{3.5, 3.5}, {10, 2.8}, {16.5, 3.6}}, 9, Tree::Fir);
    tent(m, {5, 11.5, 0, -30}, orange);
    tent(m, {13.5, 8.5, 0, 10}, teal);
    campfire(m, {12.5, 15, 0});
    crowd(m, {15, 14, 2, 3}, 2);
}

void townPark(Lot& m) {
    crossedPaths(m, 3);
    m.disc({20, 20}, 7.5, gravel(0xe2d3b0));
    fountain(m, {20, 20, 0}, 4.4);
    grove(m, {2, 2, 15, 14}, 7, 11);
    grove(m, {24, 2, 14, 12}, 6, 9, Tree::Maple);
    pond(m, {9.5, 31}, {7.5, 7});
    slide(m, {33, 27, 0});
    swingSet(m, {28, 34, 0});
    lamps(m, {{17.6, 29}, {29, 17.6}, {11, 22.4}});
    crowd(m, {19, 26, 2, 13}, 4);
}

/// Carves a maze through a square of cells by a random walk. `wall` is called for each wall left standing.
void maze(Model& m, Rect area, int cells, const std::function<void(Vec2, Vec2)>& wall) {
    // One cell size serves both directions, so the area must be square, and cells must be above
    // zero.
    const double cell = area.w / cells;
    const auto corner = [&](int x, int y) { return Vec2(area.x + cell * x, area.y + cell * y); };
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            // Each cell opens to the north or to the west, which joins all of them without a loop.
            const bool opensNorth = y > 0 && (x == 0 || m.random.chance(0.5));
            if (!opensNorth)
                wall(corner(x, y), corner(x + 1, y));
            // Column 0 needs its west wall even when the cell opens north, since that wall is the
            // outer edge. With the north walls of row 0, this closes two sides of the maze.
            if (opensNorth || x == 0)
                wall(corner(x, y), corner(x, y + 1));
        }
    wall(corner(cells, 0), corner(cells, cells));
    // The last side leaves out one cell as the entrance. cells / 2 is a whole-number division, so
    // with 9 cells the gap is cell 4, the middle one; an even count puts it off centre.
    wall(corner(0, cells), corner(cells / 2, cells));
    wall(corner(cells / 2 + 1, cells), corner(cells, cells));
}

void hedgeMaze(Lot& m) {
    m.ground(gravel(0xe2d3b0));
    // On a lot of 40 the inset leaves 36, so a cell is 4 wide. The entrance then spans x = 18 to
    // 22, between the two lamps, and the statue fills the middle cell.
    maze(m, m.area().inset(2), 9, [&](Vec2 from, Vec2 to) { hedge(m, {from, to}, 1.8, 1.3); });
    statue(m, {20, 20, 0}, white);
    lamps(m, {{17, 39}, {23, 39}});
}

void ballMaze(Lot& m) {
    pavement(m);
    const Box board = m.box({2.5, 2.5, 0, 34, 34, 1.2}, glossy(0x2a3060));
    maze(m, board.plan().inset(1), 7, [&](Vec2 from, Vec2 to) {
        // The board's top is at 1.2 and the beam is 1 thick, so a centre line at 1.7 rests it on
        // the board.
        m.beam({from, 1.7}, {to, 1.7}, 1, neon(0x3fc0f0, 1));
    });
    // The ball touches the board, 3.8 - 2.6 = 1.2. It and the two domed figures are placed by hand
    // in the middle of cells about 4.57 wide, so a different cell count would leave them across
    // walls.
    m.sphere({19.5, 24, 3.8}, 2.6, metal(0xf0c840).floodlit(0.9));
    for (const auto& [spot, colour] : {std::pair(Vec2(10.4, 10.4), 0xc3a6ff), {Vec2(28.6, 15), 0x7fe6d2}}) {
        m.dome(m.cylinder({spot, 1.2}, 1.7, 2.2, neon(colour, 0.8)), 1.7, 1.7, neon(colour, 0.8));
        for (const double angle : {25.0, 70.0})
            m.sphere({spot + polar(1.5, angle), 3.7}, 0.4, charcoal);
    }
}

void chessPark(Lot& m) {
    m.ground(paving(0xb8a890));
    m.patch({2, 2, 16, 16}, checks(cream, 0x6b5646, 2));
    // Each piece stands in the middle of a square: the board starts at 2 with squares of 2, which
    // makes the middles odd numbers.
    for (const auto& [x, y, height, colour] : {std::tuple(5.0, 5.0, 7.0, charcoal),
                                               {11.0, 3.0, 5.0, charcoal},
                                               {15.0, 7.0, 3.4, charcoal},
                                               {3.0, 11.0, 3.4, charcoal},
                                               {7.0, 15.0, 6.0, white},
                                               {15.0, 13.0, 4.6, white},
                                               {11.0, 11.0, 3.4, white}}) {
        const Material finish = glossy(colour).floodlit();
        // The foot is the same for all pieces and the stem takes up the difference in height. The
        // stem's top, height - 1.4, must stay above the foot's 1, so a height needs to be more
        // than 2.4; the pawns have 3.4.
        m.lathe({x, y, 0},
                {{1.2, 0}, {1.1, 0.6}, {0.6, 1}, {0.35, height - 1.4}, {0.9, height - 1.2}, {0, height - 1}},
                finish);
        // Of the heights above, 7 and 6 get a cross, and 5, 4.6 and 3.4 a ball.
        if (height > 5.5)
            crossSign(m, {x, y - 0.2, height - 0.2, -30}, 1.8, colour);
        else
            m.sphere({x, y, height - 0.6}, 0.7, finish);
    }
    lamps(m, {{1.2, 18.8}, {18.8, 1.2}});
}

void japaneseGarden(Lot& m) {
    m.ground(grass(0x6aa848));
    footpath(m, {{6, 40}, {7, 28}, {14, 24}, {28, 24}, {34, 16}, {30, 10}});
    pond(m, {21, 25}, {8, 14});
    // Spans x = 13.5 to 28.5 at y = 24, over the stretch of footpath that runs straight across the
    // pond. Moving any of the three means moving the others.
    humpBridge(m, {21, 24, 0}, 15, red);
    wing(m, {24, 3, 0, 10, 7, 3.6},
         {planks(cream),
          Roof::Pagoda,
          slate(),
          {.bay = 2, .width = 0.8, .frame = brown, .lit = 1, .bars = true}});
    trees(m, {{7, 8}, {15, 5}, {34, 33}}, 9, Tree::Cherry);
    tree(m, {5, 18, 0}, 7, Tree::Maple, 0xd0402f);
    stoneLantern(m, {11, 31, 0});
    stoneLantern(m, {31, 26.5, 0});
}

void formalGarden(Lot& m) {
    m.ground(gravel(0xeadfc4));
    // The centres fall at 10.5 and 29.5, so beds 14 wide leave gravel walks 5 wide that cross at
    // 20, where the fountain stands.
    for (const Vec2 quarter : grid({1, 1, 38, 38}, 2, 2)) {
        const Rect bed{quarter.x - 7, quarter.y - 7, 14, 14};
        m.patch(bed, grass());
        hedge(m, loop(bed.outline()), 0.9, 0.9);
        // A square of 8.4 turned by 45 degrees reaches 5.9 from the centre, inside the outer hedge
        // at 7. The flower bed, 4.8 wide, fits within it.
        hedge(m, loop(shifted(rotated(oblong(8.4, 8.4), 45), quarter)), 0.8, 0.8);
        flowerBed(m, bed.inset(4.6), m.random.pick({red, purple, yellow}));
        m.cone({quarter, 0}, 1.2, 4.4, foliage(0x2f7a3a));
    }
    fountain(m, {20, 20, 0}, 3.2);
    lamps(m, {{20, 37}, {37, 20}, {20, 3}, {3, 20}});
}

void botanicalGarden(Lot& m) {
    lawns(m, Tree::Palm);
    glasshouse(m, {3, 7, 0, 34, 10, 4}, Roof::Barrel);
    // The drum is drawn first, as an argument, and its top carries the dome. It stands over the
    // middle of the glasshouse and is wider than that is deep, 15 against 10, so it bulges out
    // front and back.
    latticeDome(
        m, shaft(m, {20, 12, 0}, 9, Skin{0x86c4bf, white, 0.08, 0.14, 0.4, false}, regular({0, 0}, 7.5, 16)),
        7, 6.4);
    pond(m, {9.5, 27}, {6.5, 5.5});
    for (const double y : {21.0, 25.0, 29.0})
        flowerBed(m, {24.5, y, 10, 2.6}, m.random.pick({red, yellow, pink, purple}));
}

void crystalGardens(Lot& m) {
    crossedPaths(m, 3);
    m.disc({20, 20}, 10, water(0x7f8fe8).lit(0x6f5fe8, 0.4));
    for (const Vec3 cluster :
         {Vec3(20, 20, 17), Vec3(8, 8, 9), Vec3(32, 8, 8), Vec3(8, 32, 8), Vec3(32, 32, 6)}) {
        const Hex tint = m.random.pick({0xc89cff, 0x7fe0f8, 0xff9cd8});
        for (double shard = 0; shard < 7; ++shard) {
            // The crystal profile is 10 tall, so a scale of z / 10 makes the upright shard exactly
            // cluster.z high. The others divide by 14 to 20 and come out at half to about 0.7 of
            // that.
            const auto frame = m.at({cluster.x, cluster.y, 0, shard * 60,
                                     cluster.z / (shard == 0 ? 10 : m.random.between(14, 20))});
            // Applied inside the frame above, so each outer shard leans 30 degrees in its own
            // direction, one for every 60 degrees. Both frames must stay alive until the lathe
            // call.
            const auto lean = m.turned(Axis::Y, shard == 0 ? 0 : 30);
            m.lathe({0, 0, 0}, {{1, 0}, {1.4, 8}, {0, 10}}, metal(tint).lit(tint, 0.7), 6);
        }
    }
}

void boatingLake(Lot& m) {
    m.ground(grass());
    // The band is centred on the same ellipse the pond is given, so half its width, 1.2, lies
    // outside as a path around the shore.
    m.stroke(loop(ellipse({31, 32}, {26, 25})), 2.4, gravel(0xe2d3b0));
    pond(m, {31, 32}, {26, 25});
    mound(m, {24, 34, 0}, {6, 5}, 1.4, grass(), 0);
    // Planted at 1, below the island's top at 1.4, so the trunk starts inside the mound.
    tree(m, {24, 34, 1}, 9, Tree::Willow);
    jetty(m, {30, 9, 2.6, 12}, 0.6);
    wing(m, {24, 2, 0, 15, 8, 4}, {planks(white), Roof::Hip, tiles(forest), archedWindows});
    for (const Vec2 spot : {Vec2(37, 23), Vec2(42, 36), Vec2(33, 45), Vec2(20, 22)})
        rowingBoat(m, {spot.x, spot.y, 0, m.random.between(0, 360)});
    trees(m, {{5, 6}, {13, 5}, {5, 15}, {54, 6}, {6, 54}, {55, 55}}, 10);
    lamps(m, {{31, 58}, {58, 32}, {22, 11}});
}

void cityPark(Lot& m) {
    m.ground(grass());
    footpath(m, {{40, 80}, {38, 62}, {22, 50}, {20, 30}, {36, 20}, {40, 0}}, 3);
    footpath(m, {{0, 40}, {20, 40}, {40, 42}, {62, 42}, {80, 40}}, 3);
    pond(m, {53, 38}, {13, 22});
    // Carries the east-west path over the pond: the bridge covers x = 40.5 to 65.5 at y = 42,
    // against water from about 40 to 66.
    humpBridge(m, {53, 42, 0}, 25, stone());
    grove(m, {3, 3, 28, 20}, 7, 12);
    grove(m, {46, 3, 30, 12}, 7, 11, Tree::Maple);
    grove(m, {68, 16, 9, 20}, 7, 11, Tree::Fir);
    grove(m, {4, 48, 14, 28}, 7, 8, Tree::Cherry);
    pavilion(m, {31, 32, 0}, 5, metal(verdigris));
    baseballDiamond(m, {75, 76}, 19);
    flowerBed(m, {23, 66, 11, 9});
    statue(m, {45, 68, 0, 0, 1.3});
    lamps(m, {{37, 70}, {24, 48}, {22, 38}, {70, 44}, {39, 44}});
    crowd(m, {24, 44, 14, 14}, 12);
}

} // namespace

void addParks(Recipes& recipes) {
    recipes.addAll(
        {{"d202", smallPark},     {"d1", flowerGarden},  {"d2", playground},       {"d3", picnicArea},
         {"d4", duckPond},        {"d5", zenGarden},     {"d6", roseGarden},       {"d7", dogPark},
         {"d8", bandstand},       {"d28", gazebo},       {"d9", topiaryGarden},    {"d10", campsite},
         {"d11", townPark},       {"d12", hedgeMaze},    {"d35", ballMaze},        {"d0", chessPark},
         {"d13", japaneseGarden}, {"d14", formalGarden}, {"d15", botanicalGarden}, {"pr7", crystalGardens},
         {"d16", boatingLake},    {"d17", cityPark}});
}

} // namespace art

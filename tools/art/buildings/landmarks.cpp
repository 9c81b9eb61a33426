/*
 * Models large monuments, each as a function that draws on the lot it is given, and registers them
 * by id at the end. Many set a local frame with m.at, so that later positions count from the
 * monument's centre or from one of its sides; the frame lasts as long as the variable holding it,
 * and frames nest. Shapes return their top or box, which the next shape stands on, so towers grow
 * by passing that value along. Parts tied to effects of the game ask emitterAt for their place.
 * Repeated sides, tiers and petals come from loops over turns or small tables.
 */
#include "art/buildings/parts/parts.hpp"

// Wonders, ancient and modern.
namespace art {
namespace {

using namespace paint;

// Returns a recipe and draws nothing yet. The lambda copies both arguments, since it runs after
// this function has returned. It needs at least two tiers: with one, the division by tiers - 1
// below would be zero by zero.
Recipe steppedPyramid(int tiers, bool twinShrines) {
    return [=](Lot& m) {
        m.ground(grass(0x6aa040));
        const Material blocks = stone(twinShrines ? 0xd9b88c : 0xc4bca4).floodlit(0.25);
        // Sizes follow the lot. For a lot of 80, half is 32 and summit 10, so the tiers shrink
        // from 64 to 20 across. Nine tiers give a height of 28.8.
        const double half = m.size / 2 - 8, summit = m.size / 8, height = tiers * 3.2;
        m.patch(m.area().inset(5), gravel(0xd2c8a8));
        // The centre is moved back by 1 in x and y, leaving more room on the two sides that carry
        // stairs.
        const auto frame = m.at({m.size / 2 - 1, m.size / 2 - 1, 0});
        for (double tier = 0; tier < tiers; ++tier) {
            const double side = 2 * std::lerp(half, summit, tier / (tiers - 1));
            cornice(m, m.taper(centred({0, 0, tier * 3.2}, side, side, 3.2), Vec2(0.7), blocks),
                    twinShrines ? Material(0xb8503a) : blocks, 0.25);
        }
        // Stairs are built only on the south side and, by the turn of -90, on the east side.
        for (const double turn : {0.0, -90.0}) {
            const auto side = m.at({0, 0, 0, turn});
            // This is the side view of a flight, in y and z: a wedge from the summit's edge down
            // to 4 beyond the lowest tier. Extruding it along x gives the stair its width of 7.2,
            // and the beams at x -4 and 4 edge it.
            const Outline flight{{summit - 1, 0}, {summit - 1, height}, {summit, height}, {half + 4, 0}};
            m.extrudeX(flight, -3.6, 3.6, stripesZ(0xe6dcc4, 0xa89c84, 0.45).floodlit(0.3));
            for (const double x : {-4.0, 4.0}) {
                m.beam({x, summit, height}, {x, half + 4, 0.3}, 1.1, blocks);
                campfire(m, m.cylinder({x, half + 5.4, 0}, 1, 1.6, blocks), 0.8);
            }
        }
        for (const double x : twinShrines ? std::vector{-4.6, 4.6} : std::vector{0.0}) {
            const Box shrine = wing(m, centred({x, -1, height}, twinShrines ? 8 : 10, 9, 5.4),
                                    {blocks, Roof::Battlements, white, noWindows});
            // The sign of x picks the colour: blue for the left shrine, red for the right, and
            // grey for a single shrine at 0.
            m.taper(shrine.above(twinShrines ? 5 : 1.5, 1), Vec2(1), x < 0 ? blue : x > 0 ? red : 0xb4ac94);
            panel(m, shrine.south().at(), 3, 3.6, Material(charcoal).lit(0xff9040));
        }
        // The corners run from -half - 2 to half + 4, further out on the south and east, where the
        // stairs end at half + 4.
        for (const Vec2 corner : Rect{-half - 2, -half - 2, 2 * half + 6, 2 * half + 6}.outline())
            tree(m, {corner, 0}, 9, Tree::Palm);
    };
}

void stoneCircle(Lot& m) {
    m.ground(grass(0x84b050));
    m.stroke(loop(regular(m.centre(), 18, 36)), 1.6, gravel(0xd9d2b8));
    // Two rings: ten gateways at radius 13.5 and four taller ones at radius 6. Only the first
    // entry names the tuple type; the second converts to it.
    for (const auto& [radius, count, height] : {std::tuple(13.5, 10, 5.0), {6.0, 4, 7.6}})
        for (int i = 0; i < count; ++i) {
            // The frame ends with each pass, so turns do not add up. Writing 360.0 keeps the
            // division fractional.
            const auto frame = m.at({20, 20, 0, 360.0 * i / count + 10});
            for (const double y : {-2.0, 2.0})
                m.taper(centred({radius, y, 0}, 1.8, 2.3, height), Vec2(0.2), rock(0xb8b4a8).floodlit(0.25));
            // Some lintels are left out: those of gateways 1, 5 and 9 in the outer ring and of
            // gateway 1 in the inner one.
            if (i % 4 != 1)
                m.box(centred({radius, 0, height}, 1.7, 7, 1.3), rock(0xb8b4a8).floodlit(0.25));
        }
    boulder(m, m.centre(), 1.8);
}

void desertPyramid(Lot& m) {
    m.ground(sand());
    const Material blocks = stone(0xe6c488).floodlit(0.35);
    // The body narrows by 18 a side over 27, from 42 to 6 across. The gold cap goes on from there
    // at nearly the same slope, 2.95 over 4.5, and ends 0.1 wide instead of at zero.
    m.taper(m.taper({4, 3, 0, 42, 42, 27}, Vec2(18), blocks).above(4.5), Vec2(2.95), gold().floodlit(0.9));
    m.taper({46, 30, 0, 12, 12, 9}, Vec2(5.95), blocks);
    trees(m, {{6, 53}, {11, 55}, {53, 50}, {53, 9}}, 9, Tree::Palm);
    const auto frame = m.at({25, 52.5, 0, 0, 1.2});
    m.ellipsoid({0, 0, 1.4}, {7, 2.8, 3}, plaster(0xc9904f).floodlit());
    for (const double y : {-1.6, 1.6})
        m.box({4, y - 0.8, 0, 7, 1.6, 1.3}, plaster(0xc9904f));
    m.taper(centred({5, 0, 3}, 3, 5.4, 5), {0.3, 1.2}, stripesZ(0xe6c488, 0x5f8fb0, 0.6));
    m.sphere({6.2, 0, 5.8}, 1.6, plaster(0xd9a05f));
}

void libertyStatue(Lot& m) {
    lawns(m);
    Outline fort;
    // Sixteen points 22.5 degrees apart alternate between radius 15 and 11, which draws a star
    // with eight tips. The counter is a double, hence the cast before the remainder.
    for (double point = 0; point < 16; ++point)
        fort.push_back(Vec2(19) + polar(int(point) % 2 == 0 ? 15 : 11, point * 22.5));
    m.prism(fort, 0, 3.4, stone(0xb8b0a0));
    const Box pedestal =
        m.taper(centred({19, 19, 3.4}, 11, 11, 14), Vec2(1.4), stone(0xdccab0).floodlit(0.35));
    cornice(m, pedestal, limestone, 0.7, 1);
    // The figure's own z starts at the pedestal's top, 3.4 + 14 = 17.4, so its parts ignore the
    // height of the base.
    const auto frame = m.at({19, 19, pedestal.top(), -25});
    const Material copper = plaster(0x74c0a8).floodlit(0.6);
    std::vector<Path> robe;
    // Each pair is a radius and a height, not a position. The last argument of lobed grows with
    // height, from 0 at the hem to 46.8 at the neck, so the folds change from one outline to the
    // next.
    for (const Vec2 hem : {Vec2(3.3, 0), Vec2(2.9, 5), Vec2(2.4, 10), Vec2(2.7, 14), Vec2(0.9, 15.6)})
        robe.push_back(raised(lobed(hem.x, 9, 0.1, hem.y * 3), hem.y));
    m.loft(robe, copper, Shading::Smooth);
    m.ellipsoid({0, 0, 17}, {1.3, 1.4, 1.7}, copper);
    // The arc is drawn flat, but its y is used as height here, which stands the fan of rays
    // upright behind the head.
    for (const Vec2 ray : arc({0, 0}, {3.2, 3}, 0, 180, 6))
        m.rod({0, 0.4, 17.8}, {ray.x, 0.8, 17.8 + ray.y}, 0.4, copper, 0.05);
    m.rod({-2, 0, 13.6}, {-3.4, 0, 22}, 1.1, copper, 0.55);
    m.lathe(m.cone({-3.4, 0, 22}, 0.4, 1.4, copper, 1.1), {{0.5, 0}, {0.85, 0.8}, {0, 2.6}},
            glowing(0xffc030, 2));
    m.beam({2.4, 1.4, 9.6}, {3.2, 1, 13.6}, 1.8, copper);
}

void ironTower(Lot& m) {
    lawns(m);
    m.patch({8, 8, 43, 43}, gravel(0xe2d3b0));
    const Material iron = Material(0x9a7654).floodlit(1.5).lit(0xff9a28, 0.08);
    const auto frame = m.at({29.5, 29.5, 0});
    // One leg and one arch are described once and repeated at quarter turns. Each truss starts at
    // the point and width where the one below ended, such as (13, 13, 10) and 5.2, so a joint has
    // to be edited in both calls.
    for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
        const auto side = m.at({0, 0, 0, turn});
        truss(m, {17, 17, 0}, {13, 13, 10}, 6, iron, 5.2);
        truss(m, {13, 13, 10}, {9.6, 9.6, 21}, 5.2, iron, 4.4);
        truss(m, {9.6, 9.6, 21}, {4.4, 4.4, 43}, 4.4, iron, 3.2);
        m.tube(curve({{-14, 17, 3}, {-9, 13.8, 13}, {0, 12.4, 17.4}, {9, 13.8, 13}, {14, 17, 3}}), 0.6, iron);
        // The lower deck reaches 12.5 from the centre and tops out at 22.4. The bulbs sit 0.2
        // beyond both, so they are not buried in it.
        for (const Place bulb : along({{-12.5, 12.7, 22.6}, {12.5, 12.7, 22.6}}, 2.5))
            m.sphere({bulb.x, bulb.y, bulb.z}, 0.3, Material(cream).lit(0xffe0a0, 4));
    }
    // Each pair is a width and a height. The decks at 20 and 42.5 cover the joints of the legs at
    // 21 and 43.
    for (const Vec2 deck : {Vec2(25, 20), Vec2(13.5, 42.5), Vec2(5, 97)})
        m.box(centred({0, 0, deck.y}, deck.x, deck.x, 2.4), corrugated(0x86623f).floodlit(1.1));
    truss(m, {0, 0, 44}, {0, 0, 66}, 10, iron, 5);
    truss(m, {0, 0, 66}, {0, 0, 97}, 5, iron, 2.4);
    antenna(m, m.dome({0, 0, 99.4}, 2, 3, iron), 9);
}

void leaningTower(Lot& m) {
    lawns(m, Tree::Cypress);
    const auto frame = m.at({8.6, 10, -0.2, -45});
    // The tilt is applied inside the turned frame, so the -45 above decides which way the tower
    // leans. Everything drawn from here on leans with it.
    const auto lean = m.turned(Axis::Y, 6);
    const Material marble = concrete(0xf4eee0).floodlit(0.35);
    // Cylinders return the centre of their top, and floor carries it upwards: it starts at 5 and
    // gains 3.8 per storey, reaching 31.6 after seven.
    Vec3 floor = m.cylinder({0, 0, 0}, 5, 5, stone(0xf0e8d6));
    for (int storey = 0; storey < 7; ++storey) {
        // The seventh storey is the narrower belfry. Its ring, columns and core all derive from
        // this radius.
        const double radius = storey < 6 ? 4.8 : 3.4;
        m.cylinder(floor, radius + 0.5, 0.6, marble);
        for (const Vec2 spot : regular({0, 0}, radius, 20))
            m.cylinder({spot, floor.z}, 0.28, 3.8, marble, 6);
        floor = m.cylinder(floor, radius - 0.9, 3.8, Material(0xb8ac98).lit(warmLight, 0.3));
    }
    flagpole(m, m.cylinder(floor, 3.8, 0.7, marble), 3.4, red);
}

void ancientCrypt(Lot& m) {
    m.ground(grass(0x6f9448));
    m.patch({28, 20, 32, 12}, cobbles(0x9a968c));
    const Material mossy(Pattern::Courses, 0xa4a698, 0x5f7a48, 1.2);
    const Box tomb = m.taper({7, 13, 0, 23, 26, 12}, Vec2(1.6), mossy);
    cornice(m, tomb, mossy, 1, 1.4);
    m.dome(m.cylinder(tomb.onTop(), 8.6, 2.4, mossy, 8), 8, 7, metal(0x5f9480));
    portico(m, {28, 26, 0, -90}, 13, 8, 4.4, 4, mossy, slate());
    // The tomb's east face is at x 7 + 23 = 30 at the ground, so the glowing door stands 0.1 in
    // front of it, behind the portico's columns.
    archPanel(m, {30.1, 26, 0, -90}, 4.4, 6.4, Material(0x16201a).lit(0x50f090, 0.5));
    // The game lights a fire in each of these two braziers.
    for (const Vec2 fire : {Vec2(0, -28), Vec2(25, -43)}) {
        // Only x and y are taken from the emitter. The stand rises from the ground to 2.8 + 1 =
        // 3.8, just under the requested height of 4, so changing either height separates bowl and
        // fire.
        const Vec3 bowl = m.emitterAt(fire, 4);
        campfire(m, m.cone(m.cylinder({bowl.x, bowl.y, 0}, 0.9, 2.8, mossy), 0.9, 1, charcoal, 1.6), 1);
    }
    for (const Vec2 spot : grid({36, 36, 20, 20}, 4, 3))
        m.taper(centred({spot, 0}, 1, 1.8, m.random.between(1.6, 4.4)), Vec2(0.25), mossy);
    grove(m, {4, 44, 26, 12}, 8, 11, Tree::Cypress);
    grove(m, {36, 3, 20, 11}, 8, 10, Tree::Bare);
}

void columnedGate(Lot& m) {
    pavement(m, 0xdcd4c4);
    // The game plays the jets of these two basins.
    for (const Vec2 jet : {Vec2(-5, 2), Vec2(37, -19)})
        fountain(m, m.emitterAt(jet, 2) - Vec3(0, 0, 2), 3.6);
    treeRow(m, {{6, 6}, {6, 53}}, 8, 10);
    crowd(m, {38, 30, 12, 20}, 12);
    // The emitters, trees and crowd come before this line because they use lot positions. What
    // follows is relative to the gate, whose front is turned to the east.
    const auto frame = m.at({27, 33, 0, -90});
    const Material stonework = stone(0xe6d0a4).floodlit(0.45);
    // Piers 5.2 apart, and 7.2 in the middle, leave five passages with the central one widest. The
    // lintel from -16 to 16 covers them all.
    for (const double x : {-14.0, -8.8, -3.6, 3.6, 8.8, 14.0}) {
        m.box({x - 0.8, -3, 0, 1.6, 6, 15}, stonework);
        for (const double y : {-4.0, 4.0})
            column(m, {x, y, 0}, 15, 1.1, plaster(0xeedcb4).floodlit(0.45));
    }
    const Box lintel = m.box({-16, -5.4, 15, 32, 10.8, 3}, stonework);
    cornice(m, lintel, limestone, 0.6);
    // The inner box is a step on the lintel, and its top centre carries the attic. Its top, 15 + 3
    // + 2 + 1.6 = 21.6, is where the horses and statue stand.
    const Box attic = m.box(centred(m.box(lintel.above(2, 1), stonework).onTop(), 13, 8, 1.6), stonework);
    for (const double x : {-3.6, -1.2, 1.2, 3.6})
        animal(m, {x, 1, attic.top(), 90, 2}, metal(verdigris).floodlit(), verdigris);
    statue(m, {0, -2.4, attic.top(), 0, 1.4}, verdigris);
    for (const double x : {-21.0, 21.0})
        portico(
            m,
            wing(m, centred({x, -1, 0}, 9, 10, 8), {stonework, Roof::Gable, metal(verdigris), noWindows, 2})
                .south()
                .at(),
            9, 7, 2.6, 4, stonework, metal(verdigris));
}

void stoneHeads(Lot& m) {
    m.ground(grass(0x94b058));
    m.box({1.5, 6, 0, 17, 6, 1.2}, stone(0x77726c));
    // Each pair is a position along the platform and a scale. The scale also decides the topknot
    // below: only the head larger than 1 gets one.
    for (const Vec2 head : {Vec2(4.4, 0.9), Vec2(10, 1.15), Vec2(15.6, 1)}) {
        const auto frame = m.at({head.x, 9, 1.2, -20, head.y});
        const Material tuff = concrete(0xc0b4a4).floodlit(0.3);
        for (const double x : {-1.3, 0.5})
            m.box({x, 1, 6, 0.8, 0.2, 0.6}, charcoal);
        m.box({-0.8, 1.6, 3.8, 1.6, 0.2, 0.2}, charcoal);
        m.taper(centred({0, 0, 0}, 4.2, 3, 3), Vec2(0.5), tuff);
        // The face is a side profile in y and z, with the brow jutting to 1.7 over a hollow near
        // 1. The eyes and mouth above are thin boxes placed to break through this surface, so they
        // depend on its numbers.
        m.extrudeX({{-1.2, 3}, {1.8, 3}, {1.7, 4}, {1.2, 4.2}, {1, 6.6}, {1.7, 6.9}, {1.3, 8.4}, {-1, 8.4}},
                   -1.5, 1.5, tuff);
        m.extrudeX({{1, 4.8}, {2.3, 4.8}, {1.3, 7}}, -0.45, 0.45, tuff);
        if (head.y > 1)
            m.cylinder({0, 0, 8.4}, 1.5, 1.5, rock(0xb8603f));
    }
}

void pagoda(Lot& m) {
    lawns(m, Tree::Cherry);
    // This draws the plinth but only computes the first storey, 21 - 2 * 3.4 = 14.2 wide and
    // resting on z 1.4.
    Box storey = m.box(centred({19, 18, 0}, 21, 21, 1.4), stone()).above(5.6, 3.4);
    for (int level = 0; level < 5; ++level) {
        block(m, storey, Material(0xd0402a).floodlit(0.3),
              {.storey = 6, .width = 0.6, .glass = 0xe6d6b0, .frame = 0xe0b040, .lit = 1});
        pagodaRoof(m, storey, level < 4 ? 2.4 : 4.4, slate(0x46605c), 3.4, level < 4 ? 0.8 : 0.05);
        // Each storey starts at the wall top of the last and is 1.8 narrower. The step also runs
        // after the fifth, leaving storey.z at the final wall top, 32.6, which the spire uses.
        storey = storey.above(6.4, 0.9);
    }
    // The spire starts 4 above the last wall, inside the top roof's 4.4, so no gap shows.
    m.cone({19, 18, storey.z + 4}, 0.8, 9, stripesZ(0xf0bd3c, 0x9c7420, 0.6).floodlit(), 0.15);
}

/// Three rings of nine petals, the inner ones closed.
void lotus(Model& m, Vec3 foot, double scale, Hex tint) {
    const auto frame = m.at({foot.x, foot.y, foot.z, 0, scale});
    m.cone({0, 0, 0}, 11, 14, glass(0xd9b060).lit(warmLight), 4, 18);
    // Each row gives a ring's root and tip radius, height, half width and turn. The middle ring's
    // turn of 20 is half the 40 degrees between petals, so its petals fill the gaps.
    for (const auto& [root, tip, height, width, turn] :
         {std::tuple(5.0, 3.0, 27.0, 3.8, 0.0), {9.0, 13.5, 20.0, 4.4, 20.0}, {11.0, 22.0, 10.0, 4.8, 0.0}})
        for (double petal = 0; petal < 9; ++petal) {
            const auto around = m.at({0, 0, 0, turn + petal * 40});
            // The ring values get captures of their own, since a lambda could not capture
            // structured bindings directly before C++20.
            const auto point = [=, root = root, tip = tip, height = height, width = width](double u,
                                                                                           double v) {
                // v runs from root to tip and u from edge to edge. The taper is 0.7 at the root,
                // about 1 near a third of the way up and 0 at the tip, where both edges meet. The
                // sine bows the petal outwards, and the term with abs draws its edges in to form a
                // cup.
                const double across = 2 * u - 1, taper = (1 - v) * (0.7 + 2.4 * v);
                return Vec3(std::lerp(root, tip, v * v) + 2.4 * std::sin(v * pi) -
                                2.6 * std::abs(across) * taper,
                            across * width * taper, height * v);
            };
            // Inner rings are paler: a tip radius of 22 gives no lightening, while 3 gives about
            // 0.63.
            m.surface(8, 10, point, plaster(lighter(tint, (22 - tip) / 30)).floodlit(0.5));
        }
}

void lotusTemple(Lot& m) {
    lawns(m, Tree::Palm);
    m.disc({29, 29}, 27, paving(0xd08a68));
    for (const Vec2 pool : regular({29, 29}, 21, 9))
        m.disc(pool, 5.4, water(0x45c2e6).lit(0x2fb8e8, 0.4));
    lotus(m, {29, 29, 0}, 1, white);
}

void floatingLotusTemple(Lot& m) {
    m.cylinder({29, 29, 0}, 21, 0.8, glossy(0x4faa5a), 40);
    lotus(m, {29, 29, 0.8}, 1.05, 0xf8a0c4);
    m.sphere({29, 29, 25}, 2.2, gold().floodlit(1));
    // The pads reuse the whole lotus at scale 0.13, so a change to the petals reaches these small
    // flowers too.
    for (const Vec2 pad : {Vec2(53, 40), Vec2(10, 49), Vec2(50, 10), Vec2(46, 52)}) {
        m.cylinder({pad, 0}, 4.6, 0.3, glossy(0x5fba62));
        lotus(m, {pad, 0.3}, 0.13, pink);
    }
    jetty(m, {27, 48, 4, 11});
}

void operaHouse(Lot& m) {
    pavement(m, 0xdcc4a8);
    const Box podium = m.box({4, 5, 0, 50, 42, 4}, panels(0xd2ac88, 3));
    steps(m, podium.south().at(), 44, 4, concrete(0xdcbc9c));
    // Two rows of shells, the front one at 0.82 size. In each row the first shell is turned by 180
    // degrees and stands back to back with the second at x 21.
    for (const auto& [y, size] : {std::pair(16.0, 1.0), {36.0, 0.82}})
        for (const auto& [x, height, way] :
             {std::tuple(21.0, 16.0, -1.0), {21.0, 27.0, 1.0}, {31.0, 20.0, 1.0}, {40.0, 13.0, 1.0}}) {
            const auto frame = m.at({x, y, podium.top(), way < 0 ? 180.0 : 0.0, size});
            // A plain copy of the binding, so that the lambda below can capture it.
            const double tall = height;
            // Gives a point on half a shell. Every line springs from one fixed foot and rises to a
            // ridge that runs from x -4 to 13 while climbing to almost the full height. The sine
            // swells the sides between foot and ridge.
            const auto shell = [=](double side, double along, double up) {
                const Vec3 ridge(-4 + along * 17, 0, tall * std::sin(0.25 + along * 1.2)),
                    spring(4, side * (4 + tall * 0.2), 0);
                return glm::mix(spring, ridge, up) + Vec3(0, side * 2.4 * std::sin(up * pi), 0);
            };
            for (const double side : {-1, 1})
                m.surface(
                    10, 10, [&](double u, double v) { return shell(side, u, v); },
                    glossy(0xfaf6ea).floodlit(0.55));
            // The glazed wall uses the same function at 0.8 along the ridge, so it fits the shell
            // and stays back from the open rim. Across it, side passes smoothly from -1 to 1.
            m.surface(
                1, 8, [&](double u, double v) { return shell(2 * u - 1, 0.8, v); },
                stripesY(0x5a4632, 0x8a6a44, 0.7).lit(0xffb060, 0.8));
        }
    crowd(m, {8, 54, 40, 3}, 12);
}

void mausoleum(Lot& m) {
    lawns(m, Tree::Cypress);
    basin(m, {26.5, 42, 7, 16});
    for (const double x : {23.0, 37.0})
        treeRow(m, {{x, 44}, {x, 56}}, 4, 5, Tree::Cypress);
    const Material marble = concrete(0xfaf5ea).floodlit(0.45);
    const Box terrace = m.box({10, 3, 0, 40, 37, 2.4}, marble);
    const Vec3 middle = terrace.onTop();
    prismBlock(m, shifted(chamfered(24, 4), middle), 2.4, 13, marble,
               {.storey = 6.5,
                .bay = 5,
                .width = 0.56,
                .height = 0.7,
                .glass = 0x9a9488,
                .border = 0,
                .arched = true});
    // Only the south and east sides get the great arch. Its block stands 0.6 out from the wall and
    // rises 2.4 above the body's 13.
    for (const double turn : {0.0, -90.0}) {
        const auto side = m.at({middle.x, middle.y, middle.z, turn});
        archPanel(m, m.box({-5, 11, 0, 10, 1.6, 15.4}, marble).south().at(), 6.4, 12,
                  Material(0x8f8878).lit(warmLight, 0.5));
    }
    // The domes start 13 above the terrace, which must equal the body's height given to
    // prismBlock.
    onionDome(m, m.cylinder(middle + Vec3(0, 0, 13), 5.6, 4, marble), 7.4, marble);
    for (const Vec2 corner : oblong(15, 15))
        onionDome(m, m.cylinder(middle + Vec3(corner, 13), 1.9, 3, marble, 8), 2.4, marble);
    for (const Vec2 corner : terrace.plan().inset(2).outline()) {
        onionDome(m, m.cone({corner, 2.4}, 1.5, 22, marble, 1), 1.4, marble);
        for (const double z : {9.0, 16.0, 22.5})
            m.cylinder({corner, z}, 1.9, 0.5, marble);
    }
}

void romanArena(Lot& m) {
    pavement(m, 0xc9bca4);
    const Vec2 centre(29.5, 29.5);
    const Material travertine = stone(0xe0c498).floodlit(0.35);
    m.patchShape(ellipse(centre, {27, 23}), sand());
    // Each tier is a solid ring from the ground up, 1.3 further out and 1.1 higher than the last,
    // so together they form rising seats. A ring is 1.4 wide, and the overlap of 0.1 closes the
    // seams.
    for (double tier = 0; tier < 8; ++tier)
        m.sweep(raised(loop(ellipse(centre, Vec2(14, 10) + tier * 1.3, 40)), 0),
                Rect{-0.7, 0, 1.4, 1.5 + tier * 1.1}.outline(),
                concrete(int(tier) % 2 == 0 ? 0xc9ac84 : 0xb89870));
    // Bay 35 reads wall[36], the closing point that loop adds to the 36 of the ellipse. Without it
    // the last bay would read past the end.
    const Outline wall = loop(ellipse(centre, {27, 23}, 36));
    for (std::size_t bay = 0; bay < 36; ++bay) {
        // The wall has fallen on the side towards the camera.
        const int storeys = bay < 9 ? 2 : bay < 11 || bay > 33 ? 3 : 4;
        for (int storey = 0; storey < storeys; ++storey)
            arcade(m, wallBetween(wall[bay + 1], wall[bay], storey * 5.0, 5), 1, 1.5, travertine,
                   storey == 3 ? 0.2 : 0.6);
    }
    m.lamp({centre, 12}, 26, 0xffb060);
}

void greekTemple(Lot& m) {
    m.ground(grass(0xa0b060));
    const Material marble = concrete(0xf2ead6).floodlit(0.4);
    Box base{6, 2, 0, 27, 35, 0.7};
    // Each pass draws a step and moves base onto it. After three, base is an undrawn box at z 2.1,
    // 21.6 by 29.6, which places the columns, hall and roof.
    for (int step = 0; step < 3; ++step)
        base = m.box(base, marble).above(0.7, 0.9);
    colonnade(m, raised(loop(base.plan().inset(0.6).outline()), base.z), 10, 3.5, marble);
    m.box(base.inset(4.4).band(0, 10), Material(0xc9b898).lit(warmLight, 0.4));
    gableRoof(m, m.box(base.band(10.6, 12.2), checks(0xf2ead6, 0x7f9cc0, 1.6)), 4, tiles(0xd08a5c), marble,
              Axis::Y);
    trees(m, {{3, 30}, {36.6, 6}, {36.6, 16}}, 8, Tree::Cypress);
}

void onionDomeCathedral(Lot& m) {
    pavement(m, 0xb8aea4);
    const Style style{brick(0xc04a34).floodlit(0.3), Roof::Hip, metal(0x4f9c74), archedWindows, 2};
    wing(m, {5, 5, 0, 28, 28, 6}, style);
    const std::array<Material, 4> domes{stripesZ(blue, white, 0.8), checks(green, yellow, 1),
                                        stripesX(red, white, 0.9), stripesY(yellow, green, 0.9)};
    const Outline spots = regular({19, 19}, 10.5, 8);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Even towers are tall and wide, odd ones low and narrow, so the eight alternate around
        // the centre.
        const double height = i % 2 == 0 ? 18 : 12, radius = i % 2 == 0 ? 3.2 : 2.3;
        prismBlock(m, regular(spots[i], radius, 8), 0, height, style.walls, archedWindows);
        onionDome(m, m.cone({spots[i], height}, radius + 0.4, 2.4, white, radius * 0.7, 8), radius * 1.1,
                  domes[(i + i / 4) % 4].floodlit());
    }
    prismBlock(m, regular({19, 19}, 4.6, 8), 0, 24, style.walls, archedWindows);
    onionDome(m, m.cone({19, 19, 24}, 4.8, 13, checks(cream, 0x4f9c74, 1.2), 1.2, 8), 2, gold().floodlit());
}

void glassPyramidMuseum(Lot& m) {
    pavement(m, 0xe2d8c4);
    const Style style = stately(0xeadab4, Roof::Mansard, slate(0x66748c));
    wing(m, {2, 2, 0, 35, 8, 9.2}, style);
    wing(m, {2.1, 9, 0, 8, 28, 9.2}, style);
    // The pavilion covers the corner where both wings meet. Its start at 1.6, against 2 and 2.1,
    // keeps its walls from lying in the same plane as theirs.
    wing(m, {1.6, 1.6, 0, 10, 10, 13.8}, style);
    basin(m, {13, 13, 24, 24});
    shaft(m, {25, 25, 0.3}, 13.6, Skin{0x8fc8e0, white, 0.07, 0.08, 0, false},
          [](double up) { return oblong(19 - 18.8 * up, 19 - 18.8 * up); });
}

} // namespace

void addLandmarks(Recipes& recipes) {
    // steppedPyramid is called here, once for each variant, and the recipe it returns is stored.
    // The other entries are the drawing functions themselves.
    recipes.addAll({{"s43", steppedPyramid(7, false)},
                    {"s44", steppedPyramid(9, true)},
                    {"s2", stoneCircle},
                    {"s3", desertPyramid},
                    {"s4", libertyStatue},
                    {"s154", ironTower},
                    {"s9", leaningTower},
                    {"s12", ancientCrypt},
                    {"s13", columnedGate},
                    {"s14", stoneHeads},
                    {"s395", pagoda},
                    {"s32", lotusTemple},
                    {"s33", floatingLotusTemple},
                    {"s15", operaHouse},
                    {"s19", mausoleum},
                    {"s20", romanArena},
                    {"s21", greekTemple},
                    {"s25", onionDomeCathedral},
                    {"s366", glassPyramidMuseum}});
}

} // namespace art

/*
 * Builds bus stops, crossings, toll gates, gantries, bridges and arches that stand over or beside
 * a carriageway. Some models are plain functions; others come from a function that takes colours,
 * words or a switch and returns a recipe holding them. Such a recipe draws nothing until it is run
 * on a lot. facingEast wraps either kind and turns the lot's frame before running it, so a model
 * is written for one direction and can serve both.
 */
#include "art/buildings/parts/parts.hpp"

// What stands on a road, a railway or a path. These lay no ground, and are modelled for a network that
// runs north and south; the carriageway lies between x = 4 and x = 16.
namespace art {
namespace {

using namespace paint;

/// The same, for a network that runs west and east.
Recipe facingEast(const Recipe& recipe) {
    // The capture copies the recipe, so it may be a temporary, as it is in the table at the end.
    return [=](Lot& m) {
        // A turn of -90 about the corner alone would throw the tile out to the north, and starting
        // from y = 20 brings it back. A point (x, y) lands on (y, 20 - x), so the carriageway's
        // edges at x = 4 and x = 16 become y = 16 and y = 4. The frame must stay alive while the
        // recipe runs.
        const auto turned = m.at({0, 20, 0, -90});
        recipe(m);
    };
}

void stopFlag(Model& m, Vec3 foot, Hex colour) {
    // The rod is thick and very short, about 0.35 long, which makes it a disc. It faces
    // diagonally, so the sign shows from both the south and the east.
    m.rod(m.cylinder(foot, 0.12, 3.8, silver, 6) - Vec3(0.1, 0.1, 0), foot + Vec3(0.15, 0.15, 3.8), 0.75,
          neon(colour));
}

void busStop(Lot& m) {
    shelter(m, {0.8, 9, 0, -90}, 7, red);
    stopFlag(m, {3.4, 15.5, 0}, red);
    m.stroke(loop(Rect{4.5, 4, 3.2, 12}.outline()), 0.3, yellow);
    crowd(m, {2, 11, 1.4, 3}, 2);
}

void busShelter(Lot& m) {
    shelter(m, {10, 19.2, 0, 180}, 8, blue);
    stopFlag(m, {3.6, 16.8, 0}, blue);
    m.stroke(loop(Rect{4, 12.3, 12, 3.2}.outline()), 0.3, yellow);
    crowd(m, {15, 16.6, 3, 1.6}, 2);
}

Recipe crossing(bool signals) {
    return [=](Lot& m) {
        // Six stripes, from x = 4.6 to x = 14.6. The last one ends at 15.7, inside the
        // carriageway's edge at 16; a seventh would cross it.
        for (double x = 4.6; x < 15.5; x += 2)
            m.patch({x, 7.5, 1.1, 5}, white);
        // Opposite corners of the crossing, each 0.8 outside the carriageway.
        for (const Vec3 foot : {Vec3(3.2, 6.5, 0), Vec3(16.8, 13.5, 0)}) {
            const Vec3 top = m.cylinder(foot, 0.18, 3.6, stripesZ(white, charcoal, 0.6), 6);
            m.lamp(top + Vec3(0, 0, 2.4), 11);
            // Three boxes 0.7 high, stacked in steps of 0.7, with green at the bottom and red on
            // top. Each lamp sits towards the south-eastern corner of its box, and taking off 0.35
            // lowers it to half the box's height. The else further down belongs to this test, not
            // to the loop.
            if (signals)
                for (const auto& [z, colour] : {std::pair(0.0, green), {0.7, orange}, {1.4, red}})
                    m.sphere(m.box(centred(top + Vec3(0, 0, z), 0.7, 0.7, 0.7), charcoal).onTop(0.8, 0.8) -
                                 Vec3(0, 0, 0.35),
                             0.33, neon(colour, 2));
            else
                m.sphere(top, 0.55, neon(orange, 3));
        }
    };
}

Recipe toll(Hex colour, Roof shape) {
    return [=](Lot& m) {
        for (const double x : {1.0, 16.4}) {
            block(m, {x, 8, 0, 2.6, 4, 3}, white, {.bay = 2, .width = 0.8, .lit = 1});
            // Fills the space between the booth's top at 3 and the canopy's underside at 6.4, so
            // the canopy rests on something.
            m.box({x + 1, 9.7, 3, 0.6, 0.6, 3.4}, white);
        }
        m.beam({3.8, 12.4, 1}, {6.4, 12.4, 5}, 0.3, stripesZ(red, white, 0.7));
        m.beam({16.2, 12.4, 1}, {13.6, 12.4, 5}, 0.3, stripesZ(red, white, 0.7));
        const Box roof = m.box({0.8, 8, 6.4, 18.4, 4, 0.7}, colour);
        roofOver(m, roof, {colour, shape, corrugated(white), noWindows, 1.2});
        signboard(m, {10, 12.3, 6}, "TOLL", 1.5, colour);
        m.lamp({10, 12, 5.4}, 13, coolLight);
    };
}

void gantry(Model& m, const Material& material) {
    for (const double x : {1.8, 18.2})
        truss(m, {x, 10, 0}, {x, 10, 7.6}, 1, material);
    truss(m, {1.8, 10, 7.2}, {18.2, 10, 7.2}, 1.2, material);
}

// The recipe copies the two views but not their letters. Pass string literals, as the table does,
// or text that lives as long as the recipe.
Recipe signGantry(Hex board, std::string_view left, std::string_view right) {
    return [=](Lot& m) {
        gantry(m, silver);
        signboard(m, {6.4, 10.7, 6}, left, 1.7, board);
        signboard(m, {13.8, 10.7, 6}, right, 1.7, board);
    };
}

Recipe signalGantry(Hex steelwork, std::vector<double> heads) {
    // The list is moved into the recipe, which then owns it and can be run long after this call
    // has returned.
    return [steelwork, heads = std::move(heads)](Lot& m) {
        gantry(m, steelwork);
        // The side of the road decides which lamp is lit: red west of x = 10, green from there on.
        // With heads at 5, 8, 12 and 15 the first two show red and the others green, and the unlit
        // lamp of each stays dark.
        for (const double x : heads) {
            m.box({x - 0.7, 10.6, 6.2, 1.4, 0.6, 3.2}, charcoal);
            m.sphere({x, 11.1, 8.6}, 0.5, x < 10 ? neon(red, 3) : Material(0x4a2020));
            m.sphere({x, 11.1, 7.1}, 0.5, x < 10 ? Material(0x204a28) : neon(0x40f070, 3));
        }
    };
}

Recipe footbridge(bool covered) {
    return [=](Lot& m) {
        const Hex colour = covered ? maroon : teal;
        const Box deck = m.box({0.8, 3, 6, 18.4, 2.6, 0.5}, colour);
        for (const double x : {0.8, 16.8}) {
            m.box({x + 0.6, 3.7, 0, 1.2, 1.2, 6}, concrete());
            // Twelve steps, leading down from the deck's southern edge at y = 5.6. Each goes 0.9
            // out and 0.5 down, so the last lies at y = 15.5 and z = 0.1. The handrails fall 6
            // over 10.8, the same slope.
            for (double step = 0; step < 12; ++step)
                m.box({x, 5.6 + step * 0.9, 5.6 - step * 0.5, 2.4, 1, 0.5}, concrete(white));
            for (const double side : {0.0, 2.4})
                m.beam({x + side, 5.6, 7.2}, {x + side, 16.4, 1.2}, 0.25, colour);
        }
        // The covered bridge is finished here; the arches and rails below belong to the open one.
        if (covered)
            return glasshouse(m, deck.above(2), Roof::Barrel, warmLight);
        for (const double y : {3.0, 5.6}) {
            m.tube(curve({{1, y, 6.4}, {5.5, y, 9.4}, {10, y, 10.2}, {14.5, y, 9.4}, {19, y, 6.4}}), 0.3,
                   neon(white, 0.7));
            fence(m, {{1, y}, {19, y}}, Fence::Rail, colour, 0, deck.top());
        }
    };
}

void welcomeArch(Lot& m) {
    for (const double x : {2.0, 18.0})
        m.sphere(m.box(centred({x, 10, 0}, 2, 2, 6), brick()).onTop() + Vec3(0, 0, 0.6), 0.7, neon(cream, 2));
    m.tube(curve({{2, 10, 5.4}, {6, 10, 8}, {10, 10, 8.8}, {14, 10, 8}, {18, 10, 5.4}}), 0.4, forest);
    signboard(m, {10, 10.4, 7}, "WELCOME", 1.9, forest, 0xffe9a0);
}

void cityGate(Lot& m) {
    arcade(m, {{2, 11.5, 0}, 0, 16, 9}, 1, 3, stone(), 0.78);
    battlements(m, {2, 8.5, 0, 16, 3, 9}, stone());
    for (const double x : {2.2, 17.8})
        turret(m, {x, 10, 0}, 2, 11, stone().floodlit(0.25), tiles(), 4);
    m.lamp({10, 13, 6}, 12);
}

void roseArch(Lot& m) {
    for (const double y : {5.0, 10.0, 15.0}) {
        m.tube(curve({{6, y, 0}, {6, y, 3}, {10, y, 5.6}, {14, y, 3}, {14, y, 0}}), 0.2, white);
        // The curve repeats the one the tube follows, so the flowers sit on the arch; change both
        // together. Bushes of 0.95 at steps of 1.1 run into one another without gaps.
        for (const Place p : along(curve({{6, y, 0}, {6, y, 3}, {10, y, 5.6}, {14, y, 3}, {14, y, 0}}), 1.1))
            bush(m, {p.x, p.y, p.z - 0.3}, 0.95, 0x6fb44c, y == 10 ? white : pink);
    }
}

void pergola(Lot& m) {
    for (const double x : {6.0, 14.0})
        colonnade(m, {{x, 3, 0}, {x, 17, 0}}, 3.4, 4.6, white);
    // The bound of 17.5 lets in the beam at y = 17, the eighth, level with the end of the
    // colonnades.
    for (double y = 3; y < 17.5; y += 2) {
        m.beam({4.8, y, 4.4}, {15.2, y, 4.4}, 0.35, timber);
        // The choices leave out x = 10, which keeps the flowers off the middle line, where the
        // lamp hangs.
        bush(m, {m.random.pick({6.0, 8.0, 12.0, 14.0}), y, 4}, 1.1, 0x5a9c3c, purple);
    }
    m.lamp({10, 10, 3}, 9);
}

} // namespace

// The factories run once, here, and the recipes they return are what is stored. One factory can
// fill several entries, as toll does with other colours and roofs.
void addRoadside(Recipes& recipes) {
    recipes.addAll({{"p5", busStop},
                    {"p6", busShelter},
                    {"p1", crossing(false)},
                    {"p2", facingEast(crossing(true))},
                    {"p3", toll(blue, Roof::Barrel)},
                    {"p4", facingEast(toll(green, Roof::Hip))},
                    {"m192", signGantry(green, "CITY", "PORT")},
                    {"m194", facingEast(signGantry(blue, "WEST", "EXIT"))},
                    {"m196", signalGantry(silver, {6.2, 13.8})},
                    {"m197", facingEast(signalGantry(yellow, {5, 8, 12, 15}))},
                    {"m193", footbridge(false)},
                    {"m195", facingEast(footbridge(true))},
                    {"d185", welcomeArch},
                    {"d184", facingEast(cityGate)},
                    {"d183", roseArch},
                    {"d182", facingEast(pergola)}});
}

} // namespace art

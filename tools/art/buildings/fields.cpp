/*
 * Draws single-tile fields, pens and mills and registers them in addFields. Most recipes are plain
 * functions that lay a paddock and then place things on it; field and orchard instead build a
 * recipe from a few parameters, for tiles that differ in little else. The wind pump and the flour
 * mill also have animation sheets. Their moving parts are separate functions of a phase, called by
 * the still at phase 0 when m.full is set and by the sheet for its frames, with the position
 * looked up from one shared offset and height.
 */
#include "art/buildings/parts/farmyard.hpp"
#include "art/buildings/parts/parts.hpp"

// Crops, livestock and mills on one tile.
namespace art {
namespace {

using namespace paint;

// Leaves a margin of 1.2 on each side of a tile 20 wide: 1.2 + 17.6 = 18.8.
constexpr Rect plot{1.2, 1.2, 17.6, 17.6};

/// A field of one crop, with something standing in it.
Recipe field(Hex leaves, double height, double spacing, Hex fruit, std::function<void(Lot&)> feature = {}) {
    // The recipe runs after field has returned, so it captures its settings by value. An empty
    // feature has to be tested for, because calling an empty std::function throws.
    return [leaves, height, spacing, fruit, feature = std::move(feature)](Lot& m) {
        paddock(m);
        crops(m, plot, leaves, height, spacing, fruit);
        if (feature)
            feature(m);
    };
}

Recipe orchard(Tree kind, Hex leaves, Hex fruit, int across, double height) {
    return [=](Lot& m) {
        paddock(m, grass(0x8fba55), kind == Tree::Acacia ? Fence::Wall : Fence::Rail);
        for (const Vec2 spot : grid(plot, across, 3)) {
            m.disc(spot, 1.5, soil());
            tree(m, {spot, 0}, height, kind, leaves);
            // A fruit colour of 0 means none, so black fruit cannot be asked for. Otherwise 16
            // fruits are scattered over a sphere inside the crown: for a height of 6.4 its centre
            // is 3.97 up and its radius 2.3.
            for (int i = 0; i < 16 && fruit != 0; ++i)
                m.lump(Vec3(spot, height * 0.62) + m.random.direction() * height * 0.36, Vec3(0.3), fruit);
        }
        clutter(m, {11, 16.5, 4, 2.5}, 2);
    };
}

void vegetablePatch(Lot& m) {
    paddock(m, grass(), Fence::Picket);
    crops(m, {2, 2, 9, 7}, 0x4f9638, 1.8, 1.8, red);
    crops(m, {2, 10.5, 7, 7.5}, lime, 0.8, 1.6);
    crops(m, {11, 10.5, 7, 7.5}, 0x7a4f8f, 0.9, 1.8);
    door(m, wing(m, {13, 2.5, 0, 4.6, 5, 2.8}, {planks(teal), Roof::Gable, felt(), noWindows}).south().at());
}

void wheatField(Lot& m) {
    paddock(m);
    grain(m, plot);
    scarecrow(m, {10, 10});
}

void ploughedField(Lot& m) {
    paddock(m, soil(0x9a7048));
    // Twelve ridges, from y 1.5 to 16.9. The first four are green; the last four, from y 12.7, are
    // 9 long instead of 17 and end at x 10.5, which leaves room for the tractor.
    for (double y = 1.5; y < 18; y += 1.4)
        m.taper({1.5, y, 0, y < 12 ? 17.0 : 9.0, 1.3, 0.5}, {0.2, 0.55}, soil(y < 7 ? 0x6fa040 : 0x7a5434));
    tractor(m, {13.5, 15, 0, 0, 1.2}, blue);
}

void pumpkinPatch(Lot& m) {
    paddock(m);
    crops(m, plot, 0x4f8f38, 0.5, 2.4);
    for (const Vec2 spot : grid(plot, 5, 5)) {
        // Drawn once and used for both height and radii, so that a pumpkin of any size sits
        // slightly sunk: at size 1 it spans -0.05 to 1.45.
        const double size = m.random.between(0.6, 1.2);
        m.ellipsoid({spot.x + m.random.spread(0.8), spot.y, size * 0.7}, Vec3(1, 1, 0.75) * size,
                    glossy(orange));
    }
}

void sunflowerField(Lot& m) {
    paddock(m);
    crops(m, plot, 0x4a8f38, 2.2, 2);
    for (const Vec2 spot : grid(plot, 9, 8)) {
        const Vec3 head(spot.x + m.random.spread(0.3), spot.y + 0.3, m.random.between(2.4, 3)),
            facing(0.05, 0.1, 0.08);
        m.rod(head, head + facing, 0.75, 0xffd21f);
        // Half as long again as the petals, so the brown centre shows in front of them.
        m.rod(head, head + facing * 1.5, 0.33, brown);
    }
}

void tulipField(Lot& m) {
    paddock(m, soil());
    const std::array colours{red, yellow, pink, white, purple, orange};
    // Beds 2.2 deep on a pitch of 2.9 leave paths of 0.7. The sixth ends at 16 + 2.2 = 18.2, so a
    // seventh colour would run off the tile.
    for (std::size_t i = 0; i < colours.size(); ++i)
        flowerBed(m, {1.5, 1.5 + 2.9 * double(i), 17, 2.2}, colours[i], 0.2);
}

void ricePaddy(Lot& m) {
    m.ground(grass());
    for (const Box terrace :
         {Box{0.5, 0.5, 0, 19, 6, 1.6}, Box{0.5, 6.5, 0, 19, 6.5, 0.9}, Box{0.5, 13, 0, 19, 6.5, 0.2}}) {
        // The water is inset by 0.6 to leave a grass bank, and the seedlings by 0.8 so that they
        // stand in the water.
        m.patch(m.box(terrace, grass(0x7fb040)).plan().inset(0.6), water(0x7fb8b0), terrace.top());
        for (const Vec2 spot : grid(terrace.plan().inset(0.8), 13, 4))
            m.cone({spot, terrace.top()}, 0.1, 0.9, 0x8fd040, 0.4, 5);
    }
    animal(m, {13, 16, 0.2, 160, 1.3}, 0x55504e, charcoal);
}

void beehives(Lot& m) {
    paddock(m);
    for (const Vec2 spot : grid({2, 4, 16, 10}, 4, 2))
        hipRoof(m, m.box(centred({spot, 0.3}, 1.9, 1.9, 2), planks(m.random.pick({white, yellow, sky}))), 0.6,
                metal(), 0.2);
    flowerBed(m, {2, 15.5, 16, 3});
    tree(m, {4, 3, 0}, 6, Tree::Cherry);
}

void chickenCoop(Lot& m) {
    paddock(m, sand(0xd6bd84), Fence::Picket);
    const Box coop = wing(m, {3, 2.5, 1, 10, 5.5, 3}, {planks(0xd9603f), Roof::Gable, corrugated(), {}});
    m.box(coop.inset(0.5).band(-1, 0), brown);
    m.beam({8, 8, 1}, {8, 11, 0}, 0.9, planks());
    for (const Vec2 spot : grid({2, 10, 16, 8}, 5, 3)) {
        // A frame per hen, ended with each pass of the loop, lets body and head turn together. The
        // braces also fix the order of the random draws, from left to right.
        const auto frame =
            m.at({spot.x + m.random.spread(1), spot.y + m.random.spread(1), 0, m.random.between(0, 360)});
        // White is listed twice to make it likelier than brown.
        m.ellipsoid({0, 0, 0.55}, {0.65, 0.45, 0.45}, m.random.pick({white, white, 0xb8682f}));
        m.sphere({0.5, 0, 1.1}, 0.25, red);
    }
    silo(m, {16, 5, 0}, 1.4, 5);
}

void pigPen(Lot& m) {
    paddock(m, soil(0x9a7650), Fence::Boards);
    m.patchShape(blob(m, {12, 13}, {6, 5}), glossy(0x5a4028));
    for (const double x : {2.5, 8.0, 13.5})
        archPanel(m,
                  wing(m, {x, 2, 0, 4.4, 5, 0.8}, {planks(), Roof::Barrel, corrugated(), noWindows, 2.2})
                      .south()
                      .at(),
                  1.8, 2, charcoal);
    herd(m, {3, 9, 14, 8}, 6, 0xf4b0b0, 0xe89898, 1.05);
}

void sheepPasture(Lot& m) {
    paddock(m, grass(), Fence::Wall);
    herd(m, {3, 5, 14, 12}, 9, gravel(0xfffcf0), charcoal, 1);
    tree(m, {5, 4, 0}, 7);
}

void hayMeadow(Lot& m) {
    paddock(m, stripesY(0xc9c060, 0xb4b854, 2.2));
    bales(m, {{4, 13}, {9, 15.5}, {15, 13}, {11, 9}, {16, 6}});
    m.lathe({5.5, 5.5, 0}, {{2.6, 0}, {3.1, 2.4}, {2, 4.6}, {0.1, 6}}, thatch(straw));
}

void greenhouse(Lot& m) {
    paddock(m, gravel(0xd2c6ac));
    for (const double x : {2.0, 10.0})
        glasshouse(m, {x, 2, 0, 7.8, 12.5, 3});
    crops(m, {2, 15.5, 16, 3}, green, 1, 1.5, red);
}

void polytunnels(Lot& m) {
    paddock(m, soil());
    for (const double y : {4.2, 10.0, 15.8}) {
        m.extrudeX(arc({y, 0}, {2.5, 3}, 0, 180), 2, 14, stripesX(0xf0f6f4, 0xd5e4e2, 1).lit(0xfff0c8, 0.3));
        crops(m, {14, y - 2, 4.6, 4}, green, 0.7, 1.3, red);
    }
}

void grainSilos(Lot& m) {
    paddock(m, gravel(0xd0c0a0));
    // Here z is the height of the bin, not a position.
    for (const Vec3 bin : {Vec3(5.5, 5.5, 11), Vec3(14, 5.5, 11), Vec3(5.5, 13.5, 7)})
        m.cone(m.cylinder({bin.x, bin.y, 0}, 3.6, bin.z, stripesZ(0xd5dade, 0xb9c0c7, 0.7)), 3.8, 2.2,
               metal(), 0.4);
    truss(m, {10, 9.5, 0}, {10, 9.5, 18}, 1.4, red);
    // The first two spouts end at 13, just inside the roof tips at 11 + 2.2 = 13.2. The third
    // leads to the truck, so its x and y must follow the truck's.
    for (const Vec3 spout : {Vec3(5.5, 5.5, 13), Vec3(14, 5.5, 13), Vec3(14.5, 14.5, 4)})
        m.rod({10, 9.5, 17.5}, spout, 0.3, metal());
    truck(m, {14.5, 14.5, 0, 90}, green, straw, Load::Tipper);
}

void redBarn(Lot& m) {
    paddock(m);
    m.patch({5, 12, 7, 8}, gravel(0xd0c0a0));
    barn(m, {3, 2, 0, 10, 11.5, 4.8});
    silo(m, {16, 5.5, 0}, 2.4, 12);
    bales(m, {{15.5, 12}, {15, 16}});
}

constexpr Vec2 pumpOffset{9, -24};
constexpr double pumpHeight = 8.5;

// The vanes stand 30 degrees apart and every third is red, so the pattern repeats after 90
// degrees. That is the turn for one unit of phase, 30 * 3. A vane is modelled upright above the
// hub and then turned about it.
void pumpWheel(Lot& m, double phase) {
    const Vec3 hub = m.pointAt(pumpOffset, pumpHeight);
    for (int vane = 0; vane < 12; ++vane) {
        const auto round = m.turned(Axis::Y, 30 * (vane + phase * 3), hub);
        m.face({hub + Vec3(0, 0, 0.5), hub + Vec3(-0.55, 0, 3.6), hub + Vec3(0.65, 0.2, 3.6)},
               vane % 3 == 0 ? red : white);
    }
    m.sphere(hub, 0.45, steel);
}

void windPump(Lot& m) {
    paddock(m);
    // Set 1.4 behind the hub that pumpWheel uses, so the wheel turns clear of the tower.
    const Vec3 hub = m.pointAt(pumpOffset, pumpHeight) - Vec3(0, 1.4, 0);
    truss(m, {hub.x, hub.y, 0}, hub, 2.6, silver, 0.5);
    m.box({hub.x - 0.1, hub.y - 4, hub.z - 0.7, 0.2, 4, 1.4}, red);
    clarifier(m, {14.5, 4.5, 0}, 2.8, 0x4aaed6);
    crops(m, {1.5, 1.5, 9, 17}, 0x5aa83c, 1.1, 1.9);
    if (m.full)
        pumpWheel(m, 0);
}

constexpr Vec2 sailsOffset{0, -39};
constexpr double sailsHeight = 14;

// Four equal sails repeat after a quarter turn, which is one unit of phase. The 45 makes them rest
// as a diagonal cross, and the minus sign turns them against the sense of pumpWheel as the phase
// grows.
void millSails(Lot& m, double phase) {
    const Vec3 hub = m.pointAt(sailsOffset, sailsHeight);
    for (int sail = 0; sail < 4; ++sail) {
        const auto round = m.turned(Axis::Y, -90 * (sail + phase) + 45, hub);
        m.beam(hub, hub + Vec3(0, 0, 4.4), 0.3, brown);
        m.box({hub.x, hub.y, hub.z + 1, 1.4, 0.1, 3.3}, Material(white).floodlit(0.2));
    }
}

void flourMill(Lot& m) {
    paddock(m);
    const Vec3 hub = m.pointAt(sailsOffset, sailsHeight);
    // The tower's axis is 2.6 behind the sails. At 9.6, where the lowest sail beam ends (14 -
    // 4.4), the tower's radius is about 2.3, so the sails clear it. The gallery, with radius 4,
    // does reach past their plane and has to stay below them; its top is at 6.3.
    const Vec3 foot(hub.x, hub.y - 2.6, 0);
    m.dome(m.cone(foot, 3.6, 13, brick(0xa8583e), 1.9), 2.2, 2.8, slate());
    m.cylinder(foot + Vec3(0, 0, 6), 4, 0.3, white, 8);
    door(m, {foot.x, foot.y + 3.4, 0});
    wing(m, {2, 4, 0, 7, 8, 4}, {planks(white), Roof::Gable, tiles(), {}});
    grain(m, {1.5, 14.5, 7, 4.4});
    for (const Vec2 sack : grid({14, 14, 4, 4}, 3, 2))
        m.ellipsoid({sack, 0.6}, {0.6, 0.6, 0.8}, cream);
    if (m.full)
        millSails(m, 0);
}

} // namespace

void addFields(Recipes& recipes) {
    recipes.addAll({{"f1", vegetablePatch},
                    {"f2", wheatField},
                    {"i37", ploughedField},
                    {"f5", pumpkinPatch},
                    {"f6", sunflowerField},
                    {"f8", tulipField},
                    {"f9", ricePaddy},
                    {"f12", beehives},
                    {"f13", chickenCoop},
                    {"f14", pigPen},
                    {"f15", sheepPasture},
                    {"f20", hayMeadow},
                    {"f16", greenhouse},
                    {"f17", polytunnels},
                    {"f18", grainSilos},
                    {"f19", redBarn},
                    {"f66", windPump},
                    {"i4", flourMill},
                    {"f3", field(0x6fae3c, 3, 1.8, yellow)},
                    {"f4", field(0x8fcf9a, 1.2, 2.4, 0,
                                 [](Lot& m) {
                                     scarecrow(m, {7, 10});
                                 })},
                    {"f7", field(0x9470d8, 1.4, 2.2, 0,
                                 [](Lot& m) {
                                     tree(m, {4, 4, 0}, 8, Tree::Cypress);
                                 })},
                    {"i38", orchard(Tree::Cherry, 0, 0, 3, 6)},
                    {"i39", orchard(Tree::Fruit, 0, red, 3, 6.4)},
                    {"f10", orchard(Tree::Oak, 0x2f7a3a, orange, 4, 4.8)},
                    {"f11", orchard(Tree::Acacia, 0x8fa878, 0, 3, 5)}});
    // Both callbacks draw the moving part alone and ignore m.full, which matters to the stills.
    recipes.add({"f66", "f66", 51, 68, 18, 6, pumpOffset, 0.35,
                 [](Lot& m, int frame) { pumpWheel(m, loopPhase(frame, 2, 15)); }});
    // The game plays frames 13 down to 3 and then 1, in the place of 2.
    recipes.add({"i4", "i4", 30, 37, 15, 5, sailsOffset, 0.5,
                 [](Lot& m, int frame) { millSails(m, loopPhase(std::max(frame, 2), 2, 13)); }});
}

} // namespace art

#include "art/buildings/parts/parts.hpp"

// Fields, orchards, livestock and mills.
namespace art {
namespace {

using namespace paint;

constexpr Hex straw = 0xe2bd55;
constexpr Rect plot{1.2, 1.2, 17.6, 17.6};

void paddock(Lot& m, const Material& ground = grass(0x84b44c), Fence kind = Fence::Rail) {
    m.ground(ground);
    enclosure(m, m.area().inset(0.5), kind, 3.5);
}

/// Standing corn, in drills along x.
void grain(Model& m, Rect area, Hex colour = straw) {
    m.patch(area, soil(darker(colour, 0.35)));
    for (double y = area.y; y + 1 < area.y + area.d; y += 1.25)
        m.taper({area.x, y, 0, area.w, 1.15, m.random.between(1.1, 1.3)}, {0.1, 0.25},
                thatch(m.random.pick({colour, lighter(colour, 0.12)})));
}

void vines(Model& m, Rect area, Hex grapes, double height = 2) {
    crops(m, area, 0x5a9c3c, height, 2.6, grapes);
    for (const Vec2 post : grid(area.inset(-1), 4, int(area.d / 2.6)))
        m.cylinder({post.x, std::clamp(post.y, area.y, area.y + area.d), 0}, 0.14, height + 0.5, cream, 6);
}

void bales(Model& m, const Outline& spots) {
    for (const Vec2 spot : spots)
        m.rod({spot, 1.1}, Vec3(spot + polar(1.8, m.random.between(0, 120)), 1.1), 1.1, thatch(straw));
}

Box barn(Model& m, Box box, Hex colour = 0xb9402f) {
    wing(m, box, {planks(colour), Roof::Gambrel, corrugated(0x8f98a0), noWindows});
    const auto frame = m.at(box.south().at());
    panel(m, {}, 4.6, 4, white, 0.1);
    panel(m, {}, 4, 3.7, planks(darker(colour, 0.15)), 0.15);
    for (const double side : {-2, 2})
        m.beam({side, 0.15, 0}, {-side, 0.15, 3.7}, 0.28, white);
    panel(m, {0, 0, box.h + 0.6}, 1.6, 1.6, Material(white).lit(warmLight));
    m.lamp({0, 2, 4.4}, 8);
    return box;
}

void cottage(Model& m, Box box, Hex walls = white, const Material& roof = tiles()) {
    door(m, wing(m, box, {plaster(walls), Roof::Gable, roof, shuttered(forest)}).south().at());
    chimney(m, box.onTop(0.25), 4);
}

void cows(Model& m, Rect area, int count) {
    herd(m, area, count, Material(Pattern::Checks, white, charcoal, 0.9), charcoal, 1.35);
}

void scarecrow(Model& m, Vec2 spot) {
    m.beam({spot, 0}, {spot, 3.4}, 0.2, brown);
    m.beam({spot.x - 1.3, spot.y, 3}, {spot.x + 1.3, spot.y, 3}, 0.45, red);
    m.box(centred({spot, 1.9}, 0.9, 0.5, 1.3), blue);
    m.sphere({spot, 3.7}, 0.42, cream);
    m.cone({spot, 3.9}, 0.8, 0.7, straw);
}

/// A field of one crop, with something standing in it.
Recipe field(Hex leaves, double height, double spacing, Hex fruit, std::function<void(Lot&)> feature = {}) {
    return [=](Lot& m) {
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
    for (double y = 1.5; y < 18; y += 1.4)
        m.taper({1.5, y, 0, y < 12 ? 17.0 : 9.0, 1.3, 0.5}, {0.2, 0.55}, soil(y < 7 ? 0x6fa040 : 0x7a5434));
    tractor(m, {13.5, 15, 0, 0, 1.2}, blue);
}

void pumpkinPatch(Lot& m) {
    paddock(m);
    crops(m, plot, 0x4f8f38, 0.5, 2.4);
    for (const Vec2 spot : grid(plot, 5, 5)) {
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
        m.rod(head, head + facing * 1.5, 0.33, brown);
    }
}

void tulipField(Lot& m) {
    paddock(m, soil());
    const std::array colours{red, yellow, pink, white, purple, orange};
    for (std::size_t i = 0; i < colours.size(); ++i)
        flowerBed(m, {1.5, 1.5 + 2.9 * double(i), 17, 2.2}, colours[i], 0.2);
}

void ricePaddy(Lot& m) {
    m.ground(grass());
    for (const Box terrace :
         {Box{0.5, 0.5, 0, 19, 6, 1.6}, Box{0.5, 6.5, 0, 19, 6.5, 0.9}, Box{0.5, 13, 0, 19, 6.5, 0.2}}) {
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
        const auto frame =
            m.at({spot.x + m.random.spread(1), spot.y + m.random.spread(1), 0, m.random.between(0, 360)});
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
    for (const Vec3 bin : {Vec3(5.5, 5.5, 11), Vec3(14, 5.5, 11), Vec3(5.5, 13.5, 7)})
        m.cone(m.cylinder({bin.x, bin.y, 0}, 3.6, bin.z, stripesZ(0xd5dade, 0xb9c0c7, 0.7)), 3.8, 2.2,
               metal(), 0.4);
    truss(m, {10, 9.5, 0}, {10, 9.5, 18}, 1.4, red);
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

void hopFarm(Lot& m) {
    paddock(m);
    wing(m, {3, 3, 0, 14, 8, 5}, {brick(), Roof::Gable, tiles(0x8f4a38), {}});
    for (const double x : {21.0, 28.5})
        m.cone(m.cone(m.cylinder({x, 7, 0}, 3.4, 6, brick()), 3.7, 7, tiles(0x8f4a38), 0.6), 0.8, 2.2, white,
               0.3);
    m.patch({2, 17, 36, 21}, soil());
    for (const Vec2 pole : grid({2, 17, 36, 21}, 12, 5)) {
        m.cylinder({pole, 0}, 0.12, 6.4, brown, 6);
        for (const double z : {1.2, 2.8, 4.4})
            m.lump({pole, z}, {0.8, 0.8, 1.3}, foliage(0x78b840));
    }
}

void mixedFarm(Lot& m) {
    paddock(m);
    m.patch({2, 12, 22, 6}, gravel(0xd0c0a0));
    cottage(m, {3, 3, 0, 11, 8, 6}, cream);
    barn(m, {17, 2, 0, 9, 11, 4.4}, 0x8a5a38);
    grain(m, {2, 20, 20, 18});
    crops(m, {24, 20, 14, 18}, green, 1.2, 2);
    grove(m, {29, 3, 9, 14}, 4.5, 6, Tree::Fruit);
    tractor(m, {12, 15.5, 0}, red);
}

void organicFarm(Lot& m) {
    paddock(m);
    wing(m, {3, 3, 0, 14, 9, 4.4}, {planks(0xcfa468), Roof::Shed, solarCells(), wideWindows});
    glasshouse(m, {20, 3, 0, 17, 8, 2}, Roof::Barrel);
    for (const Vec2 spot : grid({2, 15, 36, 23}, 4, 3)) {
        const Hex leaves = m.random.pick({green, lime, 0x7a4f8f, 0x4f9638, 0x6fb0a0});
        crops(m, {spot.x - 3.8, spot.y - 3, 7.6, 6}, leaves, 1.2, 1.6,
              m.random.pick({0, red, orange, yellow}));
    }
    scarecrow(m, {20, 22.6});
}

void dairy(Lot& m) {
    paddock(m);
    m.patch({2, 2, 36, 18}, concrete());
    loadingBays(
        m, wing(m, {3, 3, 0, 21, 11, 6}, {plaster(white), Roof::Gable, corrugated(blue), noWindows}).south(),
        3, sky);
    for (const double x : {28.0, 34.0})
        m.lathe({x, 7, 0}, {{2.6, 0}, {2.6, 8}, {1.4, 10.5}, {1.4, 12}, {1.8, 12.4}, {0, 12.6}},
                metal(0xe6eaee));
    truck(m, {30, 16, 0}, blue, silver, Load::Tank);
    fence(m, {{0.5, 21}, {39.5, 21}}, Fence::Rail, white);
    cows(m, {3, 23, 34, 14}, 10);
}

void dairyFarm(Lot& m) {
    paddock(m);
    barn(m, {3, 3, 0, 12, 18, 5}, white);
    silo(m, {19, 6, 0}, 3, 16, 0x3f6fb0);
    silo(m, {25.5, 6, 0}, 2.6, 12, 0x3f6fb0);
    pond(m, {32, 14}, {5.5, 5});
    cows(m, {17, 19, 20, 18}, 9);
    bales(m, {{4, 28}, {7, 32}, {11, 29}});
}

void vineyard(Lot& m) {
    paddock(m, grass(0x9ab55a), Fence::Wall);
    cottage(m, {3, 3, 0, 15, 8, 6.4}, 0xf4dca8, tiles(0xd9733f));
    turret(m, {19, 9, 0}, 2.6, 9, stone(sandstone), tiles(0xd9733f), 3.4);
    vines(m, {2, 16, 15.5, 22}, 0x6a2f7a);
    vines(m, {22.5, 16, 15.5, 22}, 0x6a2f7a);
    footpath(m, {{20, 13}, {20, 40}}, 3);
    treeRow(m, {{26, 4}, {36, 4}}, 3.4, 9, Tree::Cypress);
    for (const double x : {26.0, 29.0, 32.0})
        m.rod({x, 10, 1.2}, {x, 12.6, 1.2}, 1.2, stripesY(timber, brown, 0.6));
}

/// Terraces around a knoll at the back, each planted along its rim. Gives the middle of the top.
Vec3 terraces(Lot& m, const Material& walls, Hex leaves, Hex fruit, double height) {
    constexpr int levels = 5;
    m.ground(grass());
    for (double level = 0; level < levels; ++level) {
        const double reach = 38.5 - level * 5.6, z = level * 1.8 + 1.8;
        Outline plan = arc(Vec2(reach * 0.45), Vec2(reach * 0.55), 0, 90, 10);
        plan.insert(plan.begin(), {reach, 0.5});
        plan.emplace_back(0.5, reach);
        for (const double back : {1.4, 3.8})
            for (const Place p : along(beside(raised(plan, z), back), 1.2))
                if (std::min(p.x, p.y) > 1.2 && level + 1 < levels) {
                    m.lump({p.x, p.y, z + height / 2}, {0.9, 0.9, height / 2}, foliage(leaves));
                    m.lump({p.x + 0.4, p.y + 0.6, z + height * 0.7}, Vec3(0.28), fruit);
                }
        plan.emplace_back(0.5, 0.5);
        m.prism(plan, z - 1.8, 1.8, walls);
        m.patchShape(plan, soil(0xa08458), z);
    }
    return {8, 8, levels * 1.8};
}

void hillsideVineyard(Lot& m) {
    const Vec3 top = terraces(m, stone(sandstone), 0x7fa83c, 0x7a2f6a, 1.9);
    cottage(m, centred(top, 9, 7, 5.6), cream);
    tree(m, top + Vec3(6, -4, 0), 9, Tree::Cypress);
}

void teaTerraces(Lot& m) {
    const Vec3 top = terraces(m, grass(0x5f9a3c), 0x2f9a44, 0x9fdc5a, 1.3);
    wing(m, centred(top, 6, 6, 3.4), {planks(maroon), Roof::Pagoda, slate(), sashWindows});
    tree(m, top + Vec3(-4, 5, 0), 6, Tree::Cherry);
}

void homestead(Lot& m) {
    paddock(m);
    footpath(m, {{20, 40}, {20, 24}, {25, 16}}, 3.4);
    veranda(m,
            wing(m, {3, 5, 0, 13, 9, 6.2}, {planks(white), Roof::Gable, slate(), shuttered(forest)}).south(),
            2.6, slate());
    barn(m, {20, 3, 0, 11, 13, 5});
    silo(m, {34.5, 7, 0}, 2.8, 15);
    crops(m, {2, 21, 15, 17}, 0x6fae3c, 2.4, 1.9, yellow);
    cows(m, {25, 24, 12, 13}, 4);
    tractor(m, {21, 22, 0, 110});
}

void harvestField(Lot& m) {
    paddock(m, stripesY(0xd9c078, 0xc9ac62, 1.2));
    grain(m, {1.5, 1.5, 37, 17});
    grain(m, {22, 18.5, 16.5, 8});
    bales(m, {{6, 32}, {14, 35}, {22, 31}, {32, 34}});
    const auto frame = m.at({15, 22.5, 0});
    m.box({-4, -1.8, 1, 7, 3.6, 3}, glossy(green));
    m.box(m.box({1.4, -1.2, 3, 2.2, 2.4, 1.9}, glass().lit(warmLight)).above(0.2, -0.15), yellow);
    m.rod({5.4, -3.8, 1.1}, {5.4, 3.8, 1.1}, 1.1, stripesY(yellow, charcoal, 0.5));
    m.rod({-2, 0, 4}, {-3, 5, 5}, 0.35, green);
    axle(m, 1.6, 4, 1.2);
}

void cattleRanch(Lot& m) {
    paddock(m, grass(0xb0b45a));
    wing(m, {3, 3, 0, 22, 8, 4}, {planks(0x9a6a40), Roof::Gable, corrugated(0xa85a3c), {}});
    m.disc({31, 12}, 6.6, sand(0xcdb084));
    fence(m, loop(regular({31, 12}, 6.6, 14)), Fence::Rail);
    herd(m, {3, 19, 33, 17}, 12, 0x8f4f2a, cream, 1.35);
    poleSign(m, {20, 39, 0}, 3.4, "RANCH", brown, cream);
    tree(m, {6, 15, 0}, 7, Tree::Acacia);
}

void irrigatedFarm(Lot& m) {
    paddock(m, soil(0xc0a070));
    for (double radius = 26; radius > 2; radius -= 2)
        for (const auto& [from, to, colour] :
             {std::tuple(20.0, 200.0, 0x4f9c38), {200.0, 290.0, straw}, {290.0, 380.0, 0x8fc048}})
            m.sweep(raised(arc({30, 30}, Vec2(radius), from, to, 24), 0),
                    {{-0.85, 0}, {-0.4, 1}, {0.4, 1}, {0.85, 0}}, foliage(colour));
    truss(m, {30, 30, 4}, {Vec2(30) + polar(27, 100), 4}, 1.2, silver);
    for (const double radius : {0.0, 9.0, 18.0, 27.0})
        truss(m, {Vec2(30) + polar(radius, 100), 0}, {Vec2(30) + polar(radius, 100), 4}, 2.4, white, 0.5);
    barn(m, {2, 2, 0, 8, 9, 4.4}, forest);
    tank(m, {54, 6, 0}, 3.4, 5);
    tractor(m, {53, 54, 0, -40, 1.3}, red);
}

void verticalFarm(Lot& m) {
    lawns(m, Tree::Fruit);
    m.cylinder({19, 18, 0}, 6, 40, glass(0x7fc8a8).lit(0xff90e0, 0.7));
    for (double floor = 0; floor < 8; ++floor) {
        const Vec3 deck = m.cylinder(Vec3(19, 18, 3 + floor * 4.6) + Vec3(polar(2, floor * 100), 0),
                                     12 - floor * 0.35, 0.7, white, 36);
        const Hex leaves = m.random.pick({green, lime, 0x5aa83c, straw});
        for (const double radius : {7.0, 9.0, 11.0})
            for (const Vec2 spot : regular(deck, radius - floor * 0.35, int(radius * 4)))
                m.lump({spot, deck.z + 0.6}, Vec3(0.85), foliage(leaves));
    }
    latticeDome(m, {19, 18, 40}, 6, 4);
}

} // namespace

void addFarms(Recipes& recipes) {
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
                    {"i12", hopFarm},
                    {"i2", mixedFarm},
                    {"i45", organicFarm},
                    {"i1", dairy},
                    {"f41", dairyFarm},
                    {"i16", vineyard},
                    {"f70", hillsideVineyard},
                    {"f24", teaTerraces},
                    {"f22", homestead},
                    {"f21", harvestField},
                    {"f23", cattleRanch},
                    {"f25", irrigatedFarm},
                    {"f26", verticalFarm},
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
    recipes.add({"f66", "f66", 51, 68, 18, 6, pumpOffset, 0.35,
                 [](Lot& m, int frame) { pumpWheel(m, loopPhase(frame, 2, 15)); }});
    // The game plays frames 13 down to 3 and then 1, in the place of 2.
    recipes.add({"i4", "i4", 30, 37, 15, 5, sailsOffset, 0.5,
                 [](Lot& m, int frame) { millSails(m, loopPhase(std::max(frame, 2), 2, 13)); }});
}

} // namespace art

/*
 * Draws farm lots and registers each under its key in addFarms. A recipe lays its ground first,
 * through paddock, lawns or terraces, then adds buildings, planting and animals at fixed
 * coordinates. wing returns the box it built, whose south wall is handed on to place doors,
 * verandas and loading bays. Small helpers carry the layouts that are used more than once.
 */
#include "art/buildings/parts/farmyard.hpp"
#include "art/buildings/parts/parts.hpp"

// Whole farms and vineyards.
namespace art {
namespace {

using namespace paint;

void vines(Model& m, Rect area, Hex grapes, double height = 2) {
    crops(m, area, 0x5a9c3c, height, 2.6, grapes);
    // The area is grown by 1 on each side to spread the posts wider in x; the clamp takes that
    // growth back in y. There is one row of posts per 2.6 of depth, the spacing of the crop,
    // rounded down: a depth of 22 gives int(8.46) = 8.
    for (const Vec2 post : grid(area.inset(-1), 4, int(area.d / 2.6)))
        m.cylinder({post.x, std::clamp(post.y, area.y, area.y + area.d), 0}, 0.14, height + 0.5, cream, 6);
}

void cottage(Model& m, Box box, Hex walls = white, const Material& roof = tiles()) {
    door(m, wing(m, box, {plaster(walls), Roof::Gable, roof, shuttered(forest)}).south().at());
    chimney(m, box.onTop(0.25), 4);
}

void cows(Model& m, Rect area, int count) {
    herd(m, area, count, Material(Pattern::Checks, white, charcoal, 0.9), charcoal, 1.35);
}

void hopFarm(Lot& m) {
    paddock(m);
    wing(m, {3, 3, 0, 14, 8, 5}, {brick(), Roof::Gable, tiles(0x8f4a38), {}});
    // Each shape stands on top of the one nested in its call: a drum of 6, a roof of 7 and a cap
    // of 2.2 reach 15.2.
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
        // Picked before the call, because C++ leaves the order of evaluating arguments open. With
        // both picks inside the call, the draws for leaves and fruit could swap between compilers.
        const Hex leaves = m.random.pick({green, lime, 0x7a4f8f, 0x4f9638, 0x6fb0a0});
        // The spot is the middle of the bed, so 3.8 and 3 must stay half of 7.6 and 6.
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
    // Barrels on their sides: the centre line is as high as the radius, 1.2, so they rest on the
    // ground.
    for (const double x : {26.0, 29.0, 32.0})
        m.rod({x, 10, 1.2}, {x, 12.6, 1.2}, 1.2, stripesY(timber, brown, 0.6));
}

/// Terraces around a knoll at the back, each planted along its rim. Gives the middle of the top.
Vec3 terraces(Lot& m, const Material& walls, Hex leaves, Hex fruit, double height) {
    constexpr int levels = 5;
    m.ground(grass());
    for (double level = 0; level < levels; ++level) {
        // Terrace 0 reaches 38.5 with its top at 1.8; terrace 4 reaches 16.1 with its top at 9.
        // Along the straight sides a rim lies 5.6 inside the one below, which leaves room for
        // plant rows at 1.4 and 3.8.
        const double reach = 38.5 - level * 5.6, z = level * 1.8 + 1.8;
        Outline plan = arc(Vec2(reach * 0.45), Vec2(reach * 0.55), 0, 90, 10);
        // These two ends carry the arc to the back edges but leave the line open, as planting
        // follows the rim. The corner {0.5, 0.5} closes the outline for the prism and is added
        // after planting; sooner, it would send plants along a back edge too.
        plan.insert(plan.begin(), {reach, 0.5});
        plan.emplace_back(0.5, reach);
        // Spots within 1.2 of the lot's back edges are skipped, and the top terrace stays bare for
        // the building.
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
    // From here to the end of the function, coordinates are relative to the harvester, so anything
    // placed on the field has to be drawn earlier.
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
    // Twelve rings, from radius 26 down to 4, each cut into sectors of 180, 90 and 90 degrees. The
    // last ends at 380 and not 20 so that its arc runs forwards. A ridge is 1.7 wide on a pitch of
    // 2, leaving furrows of 0.3. At least one entry must spell out std::tuple, since the bare
    // braces take their type from it.
    for (double radius = 26; radius > 2; radius -= 2)
        for (const auto& [from, to, colour] :
             {std::tuple(20.0, 200.0, 0x4f9c38), {200.0, 290.0, straw}, {290.0, 380.0, 0x8fc048}})
            m.sweep(raised(arc({30, 30}, Vec2(radius), from, to, 24), 0),
                    {{-0.85, 0}, {-0.4, 1}, {0.4, 1}, {0.85, 0}}, foliage(colour));
    // The arm is 27 long to span the outer ring, whose edge is at 26.85. The legs repeat its angle
    // of 100 and stop at its height of 4.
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
        // Decks rise by 4.6, from 3 to 35.2, each pushed 2 off the core in a direction 100 degrees
        // further round. The top deck has shrunk to radius 9.55, which still encloses the core of
        // radius 6, as 9.55 - 2 = 7.55. The plant rings shrink at the same rate, so the outer one
        // keeps 1 from the edge.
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
    recipes.addAll({{"i12", hopFarm},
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
                    {"f26", verticalFarm}});
}

} // namespace art

/*
 * Builds thirty small homes as models, one function each, and lists them under string ids at the
 * end. A builder usually lays its ground or garden first, then calls wing or block, whose returned
 * box anchors later parts: south() for doors and verandas, onTop() for chimneys, above() for a
 * further storey. Boxes give a corner before a size, and y grows towards the front. A builder's
 * only output is what it adds to the lot it receives, so each can be changed alone, but the
 * numbers inside one are often tied together.
 */
#include "art/buildings/parts/parts.hpp"

// Homes for one family on one tile.
namespace art {

using namespace paint;

namespace {

void caravan(Lot& m) {
    m.ground(grass(0x86b04e));
    m.patchShape(blob(m, {10, 11}, {9, 7.5}), gravel(0xcdbd9c));
    caravanBody(m, {9, 7, 0, 0, 1.15}, 9, glossy(white), teal);
    awning(m, {9, 9, 3.4}, 6, orange, white, 2.6);
    car(m, {15.5, 14.5, 0, 70}, red, Body::Pickup);
    campfire(m, {7, 15, 0}, 0.8);
    bushes(m, {{2.5, 11}, {17, 4}, {2.6, 17}});
}

void deluxeCaravan(Lot& m) {
    garden(m, {8, 16, Tree::Palm});
    caravanBody(m, {10, 6.5, 0, 0, 1.15}, 13, metal(0xd5dadf), red);
    // The deck spans x 4 to 13 and y 8.6 to 13 at height 0.5, so the parasol needs z 0.5 to stand
    // on it.
    jetty(m, {4, 8.6, 9, 4.4}, 0.5);
    parasol(m, {11, 11, 0.5}, red);
    dish(m, {13, 6.5, 4}, 0.9);
}

void logCabin(Lot& m) {
    garden(m, {9, 0, Tree::Fir, Fence::Rail});
    const Box cabin = wing(m, {4.5, 5, 0, 10, 7, 3},
                           {planks(0x96623a), Roof::Gable, tiles(0x4f6b4a), shuttered(forest), 2.4});
    door(m, cabin.south().at(0.47), brown);
    // The cabin's east wall is at 4.5 + 10 = 14.5, so this stack starts from the ground beside it
    // instead of from the roof.
    chimney(m, {15, 8.5, 0}, 6.4, stone(0x9d978c));
    logPile(m, {12, 13.4, 0}, 3.5, 2);
    tree(m, {17, 4, 0}, 7, Tree::Fir);
}

void bungalow(Lot& m) {
    garden(m, {8, 16, Tree::Fruit});
    const Box house =
        wing(m, {2.5, 4, 0, 11, 8.5, 3.4}, {plaster(0xf6dfa0), Roof::Hip, tiles(), shuttered(white)});
    door(m, house.south().at(), blue);
    chimney(m, house.onTop(0.65, 0.4), 3.6);
    canopy(m, {16, 6, 0}, 4.6, 6, 2.8, corrugated(0xd9dde0));
}

void largeBungalow(Lot& m) {
    garden(m, {9.5, 15.6, Tree::Maple});
    const Style style{brick(0xc27856), Roof::Hip, slate(0x66707c), sashWindows, 2.2};
    const Box house = wing(m, {3, 4, 0, 15, 7, 3.2}, style);
    wing(m, {2.6, 6, 0, 5.6, 8, 3.2}, style);
    // at() takes a fraction along the wall from the west, here 3 + 15 * 0.44 = 9.6. The front wing
    // covers the wall up to x 8.2, so a fraction below about 0.35 would bury the door.
    door(m, house.south().at(0.44), white);
    rollerDoor(m, house.south().at(0.84), 3.6, 2.4);
}

void largeCottage(Lot& m) {
    // The garden's first number follows the door's x, here 3 + 14 * 0.36 = 8.04, so move the two
    // together.
    garden(m, {8, 0, Tree::Cherry, Fence::Wall});
    const Style style{stone(0xdcc9a0), Roof::Gable, tiles(0x96573c), sashWindows, 3.2};
    const Box house = wing(m, {3, 5, 0, 14, 7, 3.8}, style);
    wing(m, {11, 7, 0, 6.2, 8, 3.8}, style);
    dormer(m, {7, 11.4, 4.5}, plaster(), style.roof);
    door(m, house.south().at(0.36), forest);
    chimney(m, house.onTop(0.5), 4.2, style.walls);
}

void smallHouse(Lot& m) {
    garden(m, {7.7, 15.5, Tree::Cherry});
    const Style style{plaster(cream), Roof::Gable, tiles(), shuttered(0x3f7a68)};
    const Box house = wing(m, {3, 4, 0, 9.5, 8, 6}, style);
    chimney(m, house.onTop(0.25, 0.35), 4.2);
    door(m, house.south().at(), red);
    // The garage is built inside the call, and its returned box supplies the wall for the roller
    // door. The style is const, so with() yields a variant and the house keeps its own roof and
    // windows.
    rollerDoor(m, wing(m, {12.5, 5, 0, 5.5, 6, 3}, style.with(Roof::Hip).with(noWindows)).south().at(0.55),
               3.4, 2.3);
    tree(m, {3.2, 2.4, 0}, 10.5, Tree::Poplar);
}

void thatchedCottage(Lot& m) {
    garden(m, {9.5, 0, Tree::Fruit, Fence::Rail});
    // A plain block is used because the thatch below is shaped by hand; wing would add a roof of
    // its own.
    const Box house =
        block(m, {3.5, 4.5, 0, 12.5, 7.5, 3.6}, plaster(white), {.bars = true, .shutters = sky});
    // The thatch is lofted through four outlines. The first two reach about 1 past the walls, from
    // z 3.1 to 3.8, which hides the wall top at 3.6 and gives the eaves a thick edge. The upper
    // two shrink to a ridge at 8.2. Their literal positions centre on (9.75, 8.25), the middle of
    // the house, so they must move with it.
    m.loft({raised(rounded(house.plan().inset(-1), 1.6), 3.1),
            raised(rounded(house.plan().inset(-0.9), 1.6), 3.8),
            raised(rounded({5.6, 7.3, 8.3, 1.9}, 0.9), 7.8), raised(rounded({6, 8, 7.5, 0.5}, 0.2), 8.2)},
           thatch());
    chimney(m, {13, 8.2, 5}, 4.2);
    door(m, house.south().at(), sky);
    flowerBed(m, {3.5, 12.6, 4.5, 1.4}, pink);
}

void farmhouse(Lot& m) {
    garden(m, {8, 0, Tree::Oak, Fence::Rail});
    const Style style{planks(white), Roof::Gable, corrugated(0x4c7f5e), shuttered(charcoal)};
    const Box house = wing(m, {2.5, 3, 0, 11.5, 8, 6.2}, style);
    veranda(m, house.south(), 2.6, style.roof);
    chimney(m, house.onTop(0.15), 4.4);
    tractor(m, {16.4, 11, 0, 90}, red);
}

// The house has no walls: a roof 10 high sits straight on a floor slab 0.6 thick, with its ridge
// along y so that the open gable faces the front.
void aFrameHouse(Lot& m) {
    garden(m, {9.5, 0, Tree::Fir, Fence::Rail});
    const Box floor = m.box({4, 2.5, 0, 11, 10, 0.6}, planks());
    gableRoof(m, floor, 10, slate(0x3f4a58), planks(0xd09a5c), Axis::Y, 0.6);
    // The slab ends at y 12.5, so the glass at 12.55 stands just in front of the gable, and the
    // beam at 12.6 just in front of the glass. With equal values the surfaces would coincide.
    m.face({{6.2, 12.55, 0.8}, {12.8, 12.55, 0.8}, {9.5, 12.55, 8.2}}, glass().lit(warmLight));
    m.beam({9.5, 12.6, 0.6}, {9.5, 12.6, 9}, 0.25, brown);
    balcony(m, {9.5, 12.5, 4}, 5.6, timber);
    jetty(m, {4, 12.5, 11, 3}, 0.6);
    trees(m, {{17, 4}, {17.4, 9}}, 9, Tree::Fir);
}

void alpineChalet(Lot& m) {
    garden(m, {9, 0, Tree::Fir, Fence::Rail});
    const Box base = block(m, {3.5, 2.5, 0, 11, 10, 3}, plaster(white), shuttered(red));
    // A negative inset widens the storey: it juts 0.3 past the base on each side and starts at the
    // base's top, z 3.
    const Box upper = block(m, base.above(3.2, -0.3), planks(0x9b6236), shuttered(red));
    gableRoof(m, upper, 3.2, tiles(0x6f6259), planks(0x9b6236), Axis::Y, 1.5);
    balcony(m, upper.south().at(), 11, brown, 1.4);
    // The y of 14.1 comes from the upper wall at 12.8 plus the balcony's 1.4, less 0.1, so the
    // flowers line the balcony's outer edge.
    flowerBed(m, {3.8, 14.1, 10.4, 0.6}, red, 3.6);
    chimney(m, upper.onTop(0.7, 0.3), 3.4, stone());
    door(m, base.south().at());
}

void familyHouse(Lot& m) {
    garden(m, {9.6, 15.6, Tree::Oak});
    const Style style{planks(0x9cc3e0), Roof::Gable, slate(), sashWindows};
    const Box house = wing(m, {4, 3, 0, 14, 7.5, 6}, style);
    wing(m, {2.2, 4.5, 0, 6.2, 9, 6}, style);
    rollerDoor(m, wing(m, {12.6, 9, 0, 5.8, 4, 3}, style.with(Roof::Hip).with(noWindows)).south().at(), 4,
               2.3);
    // The front wing ends at x 8.4 and the garage starts at 12.6. The door at 4 + 14 * 0.42 = 9.88
    // has to stay between them.
    door(m, house.south().at(0.42), yellow);
    chimney(m, house.onTop(0.8, 0.4), 4);
}

void detachedHouse(Lot& m) {
    garden(m, {8.5, 16.6, Tree::Birch, Fence::Wall});
    const Box house =
        wing(m, {2.5, 3, 0, 12, 9, 6.4}, {brick(), Roof::Hip, tiles(0x7a4a3a), sashWindows, 3.6});
    // Two bays mirror each other about the door at x 8.5. Each starts at y 11.5, sinking 0.5 into
    // the front wall at 12 and standing 1.5 proud of it.
    for (const double x : {3.2, 10.6})
        wing(m, {x, 11.5, 0, 3.2, 2, 3}, {plaster(white), Roof::Hip, slate(), {.bay = 1.5, .width = 0.7}});
    door(m, house.south().at(), navy);
    chimney(m, house.onTop(0.2), 4.2);
    glasshouse(m, {14.5, 4, 0, 3.6, 5, 2.4}, Roof::Gable, warmLight);
}

void semiDetached(Lot& m) {
    garden(m, {7.6, 16.5, Tree::Fruit, Fence::Boards});
    const Box pair =
        wing(m, {1.8, 3, 0, 16.4, 8, 6}, {brick(0xc98a5e), Roof::Hip, tiles(0xa8452f), sashWindows});
    // The fronts cover x 1.8 to 6.6 and 13.4 to 18.2, mirrored about the party line at x 10. The
    // doors at 0.37 and 0.63 and the hedge keep the same axis, so a change on one side needs its
    // twin on the other.
    for (const auto& [x, colour] : {std::pair(1.8, white), std::pair(13.4, 0xcfe3c4)})
        wing(m, {x, 7, 0, 4.8, 5.6, 6}, {plaster(colour), Roof::Gable, tiles(0xa8452f), wideWindows});
    door(m, pair.south().at(0.37), red);
    door(m, pair.south().at(0.63), green);
    chimney(m, pair.onTop(), 4);
    hedge(m, {{10, 11.5}, {10, 16}});
}

void ranchHouse(Lot& m) {
    m.ground(grass(0xa3b457));
    const Style style{planks(0xd9b380), Roof::Gable, corrugated(0xb0523c), shuttered(brown), 1.9};
    const Box house = wing(m, {1.8, 2.5, 0, 16.4, 7, 3.5}, style);
    veranda(m, house.south(), 2.8, style.roof);
    chimney(m, house.onTop(0.7, 0.5), 3.2, stone());
    // The track begins where the veranda ends, 9.5 + 2.8 = 12.3, and the pickup stands on its
    // centre line at x 14.5.
    m.patch({12, 12.3, 5, 7.7}, gravel(0xd2bb94));
    car(m, {14.5, 16, 0, 90}, teal, Body::Pickup);
    // loop closes the outline, giving the paddock its fourth side. It spans x 1 to 11 and y 13.6
    // to 19.2, with the animal inside it.
    fence(m, loop(Rect{1, 13.6, 10, 5.6}.outline()), Fence::Rail);
    animal(m, {6, 16.4, 0, 20, 1.3}, brown, charcoal);
}

void dutchBarnHouse(Lot& m) {
    garden(m, {8.5, 16.3, Tree::Maple});
    const Box house = wing(m, {3.5, 2, 0, 10, 11, 4.2},
                           {planks(0xb5483a), Roof::Gambrel, slate(0x4d545e), shuttered(white), 5.6});
    door(m, house.south().at(), white);
    // A turn of -90 swings the front from south to east, so both dormers look out over the east
    // wall at x 13.5.
    for (const double y : {4.8, 9.8})
        dormer(m, {13.3, y, 5, -90}, planks(white), slate());
    chimney(m, house.onTop(0.5, 0.2), 6.8);
}

void mediterraneanVilla(Lot& m) {
    garden(m, {6.5, 0, Tree::Cypress, Fence::Wall});
    const Style style{plaster(0xf7d9a8), Roof::Hip, tiles(0xd9733f), shuttered(teal), 1.8};
    wing(m, {2.5, 2.5, 0, 15, 7, 6}, style);
    wing(m, {2.2, 6, 0, 5.4, 5.4, 9}, style);
    arcade(m, {{7.6, 12, 0}, 0, 10, 3.3}, 4, 0.5, plaster(white));
    // This slab bridges the gap from the rear wing's wall at y 9.5 to the arcade at y 12. Its z of
    // 3.3 is the arcade's height, so the two change together.
    m.box({7.6, 9.5, 3.3, 10, 2.6, 0.25}, paving(terracotta, 1));
    pool(m, {10.5, 12.8, 7.5, 3.6});
}

void modernHouse(Lot& m) {
    garden(m, {8.6, 15.5, Tree::Birch, Fence::Glass});
    wing(m, {2.5, 3, 0, 10, 9, 3.3}, {planks(0xb98550), Roof::Terrace, white, wideWindows});
    wing(m, {6.5, 2.5, 3.3, 11.5, 7, 3.5}, {plaster(white), Roof::Terrace, white, wideWindows});
    // The upper floor reaches x 18 while the lower one stops at 12.5. This post stands under the
    // overhang and ends at its underside, z 3.3.
    m.beam({17.4, 9, 0}, {17.4, 9, 3.3}, 0.35, charcoal);
    parasol(m, {4.6, 9.6, 3.3}, orange);
    solarPanel(m, {12, 6, 6.8}, 7, 3);
}

void ecoHouse(Lot& m) {
    garden(m, {7.5, 0, Tree::Fruit, Fence::Rail});
    wing(m, {2.5, 2.5, 0, 10, 8, 5.6}, {planks(0xcfa468), Roof::Shed, solarCells(), wideWindows, 2.8});
    wing(m, {12.5, 4, 0, 5.6, 8, 3.2}, {plaster(white), Roof::Planted, timber, wideWindows});
    crops(m, {10, 13, 7.5, 3.4}, green, 0.8, 1.6, red);
    tank(m, {3.2, 12, 0}, 1, 2.2, green, forest);
}

void containerHome(Lot& m) {
    garden(m, {8, 0, Tree::Acacia, Fence::Boards});
    const Windows glazing{.bay = 4.5, .width = 0.6, .height = 0.7, .lit = 0.8};
    block(m, {2.5, 3, 0, 13, 4, 3}, corrugated(blue), glazing);
    block(m, {12, 7, 0, 4, 8, 3}, corrugated(yellow), glazing);
    block(m, {4, 2.5, 3, 4, 11, 3}, corrugated(0xe2602f), glazing);
    // The upper container runs on to y 13.5, well past the one beneath it, which ends at y 7. The
    // post carries its free end.
    m.beam({6, 13, 0}, {6, 13, 3}, 0.35, charcoal);
    // The glass fence stands at z 3, on the roof of the yellow container. It follows three edges
    // and leaves the north one open.
    fence(m, {{12, 8}, {12, 15}, {16, 15}, {16, 7}}, Fence::Glass, 0, 0, 3);
    parasol(m, {14, 12, 3}, teal);
}

void domeHouse(Lot& m) {
    garden(m, {8.5, 0, Tree::Palm, Fence::Wall});
    for (const auto& [foot, radius] : {std::pair(Vec3(8.5, 8, 0), 5.8), std::pair(Vec3(14.8, 9.5, 0), 3.7)}) {
        m.dome(foot, radius, radius * 1.15, plaster(0xf7efe0));
        // The windows are spheres sunk into the shell. For radius 5.8 they sit 4.18 out and 3.02
        // up with radius 1.39, so only their outer part shows. Sizes scale with the radius, which
        // keeps them right on both domes.
        for (const double angle : {0.0, 48.0, 130.0})
            m.sphere(foot + Vec3(polar(radius * 0.72, angle), radius * 0.52), radius * 0.24,
                     glass().lit(warmLight));
    }
    m.rod({8.5, 11, 1}, {8.5, 14.6, 1}, 1.9, plaster(0xf7efe0));
    archPanel(m, {8.5, 14.6, 0}, 1.8, 2.4, orange);
    // The large dome peaks at 5.8 * 1.15 = 6.67, so a lattice starting at z 6 grows out of its
    // crown without a gap.
    latticeDome(m, {8.5, 8, 6}, 2.3, 1.4, sky, warmLight);
}

void adobeHouse(Lot& m) {
    m.ground(sand(0xe6c998));
    const Style style{
        plaster(0xd99662), Roof::Terrace, plaster(0xe2a573), {.bay = 3.4, .width = 0.32, .frame = teal}};
    for (const Box box :
         {Box{2.5, 3, 0, 14.5, 8.5, 3.4}, Box{3, 3.5, 3.4, 7.5, 6, 3.2}, Box{12, 11, 0, 5.2, 4.4, 2.9}})
        for (const Place joist : along({wing(m, box, style).onTop(0.1, 1), box.onTop(0.9, 1)}, 1.4))
            m.rod({joist.x, joist.y, joist.z - 0.4}, {joist.x, joist.y + 0.8, joist.z - 0.4}, 0.16, brown);
    door(m, {8, 11.5, 0}, teal);
    trees(m, {{3.5, 16}, {17.5, 17.5}}, 4.5, Tree::Cactus);
    fence(m, {{0.8, 12}, {0.8, 19.2}, {6.5, 19.2}}, Fence::Wall, 0xd99662);
}

void craftsmanHouse(Lot& m) {
    garden(m, {8, 16.6, Tree::Maple, Fence::Wall});
    const Style style{planks(0x8fa678), Roof::Gable, tiles(0x74594a), sashWindows, 4};
    const Box house = wing(m, {2, 2.5, 0, 12.5, 9.5, 4.2}, style);
    // It starts at z 5, above the main wall top of 4.2, so this small upper storey appears to rise
    // through the main roof.
    wing(m, {5.5, 5, 5, 5.5, 6, 2.4},
         {planks(cream), Roof::Gable, style.roof, {.bay = 1.8, .width = 0.6}, 1.6});
    veranda(m, house.south(), 2.6, style.roof);
    chimney(m, {15, 6, 0}, 8.6, stone());
}

void colonialHouse(Lot& m) {
    garden(m, {10, 0, Tree::Oak});
    const Box house =
        wing(m, {2.5, 3, 0, 15, 8.5, 6.6}, {planks(white), Roof::Gable, slate(0x464d58), shuttered(navy)});
    portico(m, house.south().at(), 6, 5.6, 2.6, 4, white, slate());
    door(m, house.south().at(), red);
    for (const double end : {0.06, 0.94})
        chimney(m, house.onTop(end), 4.8);
}

void splitLevelHouse(Lot& m) {
    garden(m, {8, 14.5, Tree::Pine, Fence::Boards});
    door(m,
         wing(m, {2, 4, 0, 9, 8, 3.6}, {stone(0xb9a88f), Roof::Shed, slate(charcoal), wideWindows})
             .south()
             .at(0.67),
         orange);
    const Box base = m.box({11, 3, 0, 7, 9.5, 2.9}, plaster(white));
    wing(m, base.above(3.2, -0.4), {planks(0xe0b75c), Roof::Gable, slate(charcoal), wideWindows, 1.8});
    rollerDoor(m, base.south().at(), 5, 2.3, timber);
}

void courtyardHouse(Lot& m) {
    m.ground(grass());
    // The paving runs slightly under both side wings, which begin at x 6.2 and 14, so no strip of
    // grass shows along their walls.
    m.patch({6, 6, 9, 14}, paving(0xdcae88, 1));
    const Style style{plaster(white), Roof::Gable, tiles(0xd06a3c), shuttered(blue), 1.8};
    wing(m, {1.5, 1.5, 0, 17, 5.5, 6}, style);
    wing(m, {1.6, 6, 0, 4.6, 11.5, 3.3}, style);
    wing(m, {14, 6, 0, 4.4, 11.5, 3.3}, style);
    // The arcade closes the open front of the court: 6.2 + 7.8 = 14 joins the inner walls of the
    // wings at their south ends.
    arcade(m, {{6.2, 17.5, 0}, 0, 7.8, 2.8}, 3, 0.5, style.walls);
    tree(m, {10, 11, 0}, 5.5, Tree::Fruit);
    m.lamp({10, 14.5, 3});
}

void turretHouse(Lot& m) {
    garden(m, {7, 0, Tree::Willow, Fence::Iron});
    const Box house =
        wing(m, {2.5, 3, 0, 12, 9, 6.4}, {stone(0xc9bfb2), Roof::Gable, slate(0x4c5c86), sashWindows, 4.6});
    turret(m, {14.5, 11.6, 0}, 2.8, 9, stone(0xd9d0c2), slate(0x4c5c86), 5.5);
    dormer(m, {7, 11.2, 7.4}, white, slate(0x4c5c86));
    door(m, house.south().at(0.38), maroon);
}

void beachHut(Lot& m) {
    m.ground(sand());
    // The positions are written as doubles, 2.0 and not 2, because a braced list needs every pair
    // to have the same type. Huts 4.6 wide at 5.7 spacing leave gaps of 1.1.
    for (const auto& [x, colour] : {std::pair(2.0, red), std::pair(7.7, teal), std::pair(13.4, yellow)}) {
        const Box hut = wing(m, {x, 4, 0.6, 4.6, 6, 3},
                             {stripesX(colour, white, 0.66), Roof::Gable, planks(colour), noWindows});
        door(m, hut.south().at(), colour, 1.6);
    }
    jetty(m, {1.5, 3.5, 17, 9}, 0.6);
    parasols(m, {{7, 16}}, blue);
    m.patch({11, 15, 1.6, 3.2}, pink);
    tree(m, {17, 16, 0}, 7, Tree::Palm);
}

void stiltHouse(Lot& m) {
    // The deck height of 2.4 is also the z of the hut and the parasol. Change all three or they
    // float or sink.
    jetty(m, {2.5, 2.5, 14, 13}, 2.4);
    const Box hut = wing(m, {4, 3.5, 2.4, 9.5, 8, 3.2},
                         {corrugated(0xcfa468), Roof::Hip, thatch(), shuttered(teal), 4.4});
    door(m, hut.south().at(), teal);
    parasol(m, {14, 13, 2.4}, orange);
    motorBoat(m, {10, 17.8, 0}, yellow);
}

void houseboat(Lot& m) {
    jetty(m, {1, 2, 18, 3});
    lampPost(m, {16, 3.5, 1});
    // From here on positions are relative to (10, 10.5), which puts the hull's middle at the
    // origin. The frame variable is never read: it has to stay alive until the function ends for
    // the shift to hold.
    const auto frame = m.at({10, 10.5, 0});
    hull(m, 18, 7.5, 1.3, glossy(forest), planks());
    const Box cabin =
        wing(m, {-7, -2.7, 1.3, 10.5, 5.4, 3}, {planks(0xe8c25a), Roof::Planted, red, sashWindows});
    chimney(m, cabin.onTop(0.2, 0.3), 1.4, charcoal);
    parasol(m, {5.6, 0, 1.3}, red);
}

} // namespace

// The builders above are local to this source file, so this table is the only way to reach them. A
// new home needs an entry here with an unused id.
void addHouses(Recipes& recipes) {
    recipes.addAll({{"r1", caravan},           {"r2", deluxeCaravan},       {"r3", logCabin},
                    {"r4", bungalow},          {"r5", largeBungalow},       {"r8", largeCottage},
                    {"r105", smallHouse},      {"r6", thatchedCottage},     {"r7", farmhouse},
                    {"r9", aFrameHouse},       {"r10", alpineChalet},       {"r186", familyHouse},
                    {"r11", detachedHouse},    {"r12", semiDetached},       {"r13", ranchHouse},
                    {"r14", dutchBarnHouse},   {"r18", mediterraneanVilla}, {"r19", modernHouse},
                    {"r20", ecoHouse},         {"r21", containerHome},      {"r22", domeHouse},
                    {"r26", adobeHouse},       {"r290", craftsmanHouse},    {"r241", colonialHouse},
                    {"r242", splitLevelHouse}, {"r291", courtyardHouse},    {"r292", turretHouse},
                    {"r62", beachHut},         {"r27", stiltHouse},         {"r28", houseboat}});
}

} // namespace art

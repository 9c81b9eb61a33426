/*
 * Draws a small house, a corner shop and an office tower, and registers each under a code. A
 * recipe receives a lot and draws straight into it; the boxes returned by one call give later
 * calls the walls and roof points they attach to.
 */
#include "art/buildings/buildings.hpp"
#include "art/kit/kit.hpp"

namespace art {
namespace {

void smallHouse(Lot& m) {
    m.ground(grass());
    m.patch({13.5, 11, 4, 9}, paving());
    m.stroke({{7.5, 12}, {7.5, 20}}, 1.5, gravel(0xd9cdb4));

    const Material walls = plaster(0xf3e3c0);
    // South is the side of larger y: the house ends at y 4 + 8 = 12, where the gravel path begins.
    const Box house = block(m, {3, 4, 0, 9.5, 8, 6}, walls, {.bay = 3.1, .width = 0.4, .shutters = 0x3f7a68});
    gableRoof(m, house, 3.4, tiles(), walls);
    chimney(m, house.onTop(0.25, 0.35), 4.2);
    door(m, house.south().at(), 0xb5372e);

    const Box garage = m.box({12.5, 5, 0, 5.5, 6, 3}, walls);
    hipRoof(m, garage, 1.6, tiles());
    rollerDoor(m, garage.south().at(0.55), 3.4, 2.3);
    car(m, {15.5, 15.5, 0, 90});

    tree(m, {3.2, 16, 0}, 6.5, Tree::Cherry);
    flowerBed(m, {9, 12.6, 3.5, 1.2});
    hedge(m, {{19.2, 1}, {19.2, 19}});
    fence(m, {{0.5, 19.4}, {6.4, 19.4}});
    fence(m, {{8.6, 19.4}, {13, 19.4}});
}

void cornerShop(Lot& m) {
    m.ground(paving());
    const Box shop = m.box({2.5, 2.5, 0, 13, 12, 10.4}, brick());
    windows(m, shop.band(3.7, 10), {.bars = true});
    shopfront(m, shop.south(), 0x2f6b52);
    shopfront(m, shop.east(), 0x2f6b52);
    awning(m, shop.south().at(0.5, 3.2), 11, 0xd8433a);
    flatRoof(m, shop, concrete(0xe9e3d5));
    rooftopPlant(m, shop);
    parasol(m, {18, 7, 0}, 0xf0b030);
    lampPost(m, {18.5, 18.5, 0});
    crowd(m, {3, 17, 12, 2}, 3);
}

void officeTower(Lot& m) {
    m.ground(paving());
    const Box podium = block(m, {4, 4, 0, m.size - 10, m.size - 10, 7}, stone(), ribbonWindows());
    flatRoof(m, podium, concrete(), grass());
    // The tower takes the height that is left. Headroom is asked at a corner of the podium inset
    // by 4, the same inset the tower gets below, so the two must change together. The podium's top
    // and a margin of 1 are then taken off.
    const double height = m.headroom(podium.inset(4).plan().outline().front()) - podium.top() - 1;
    const Box tower = block(m, podium.above(height, 4), 0x35526b, curtainWall());
    flatRoof(m, tower, metal());
    helipad(m, tower.onTop());
    for (const Place spot : along({{5, m.size - 3, 0}, {m.size - 3, m.size - 3, 0}, {m.size - 3, 5, 0}}, 8))
        tree(m, {spot.x, spot.y, 0}, 6.5);
}

} // namespace

void addSamples(Recipes& recipes) {
    recipes.add("r105", smallHouse);
    recipes.add("c2", cornerShop);
    recipes.add("s188", officeTower);
}

} // namespace art

/*
 * Draws the festive lots and ties each to its code in the table at the end. Shared pieces such as
 * the snow ground, parcels, decorated tree, candy canes and pumpkin lanterns are small functions
 * which the recipes place around a main subject. Many colours are drawn from m.random as the parts
 * are built, so an extra draw can change the ones after it.
 */
#include "art/buildings/parts/parts.hpp"

// Decorations for the feasts of the year.
namespace art {
namespace {

using namespace paint;

void snowfield(Lot& m) {
    m.ground(Material(Pattern::Grass, snow, 0xdce8f4, 3));
}

void presents(Model& m, const Outline& spots) {
    for (const Vec2 spot : spots) {
        const Box parcel =
            m.box(centred({spot, 0}, 1.7, 1.7, 1.4), glossy(m.random.pick({red, blue, green, purple})));
        // The ribbon is a box poking 0.03 out of the parcel's sides and 0.05 above it, so that the
        // faces do not coincide. Its offset is (1.7 - 0.4) / 2 = 0.65, which centres it.
        m.box({parcel.x + 0.65, parcel.y - 0.03, 0, 0.4, 1.76, 1.45}, yellow);
    }
}

void decoratedTree(Model& m, Vec3 foot, double height) {
    // Tiers rise by 0.16 of the height but are 0.28 tall, so each overlaps the next; the fifth
    // ends at the full height, 0.08 + 0.64 + 0.28. The radius shrinks by 0.058 a tier and would
    // turn negative at a seventh.
    for (double tier = 0; tier < 5; ++tier)
        m.cone(foot + Vec3(0, 0, height * (0.08 + tier * 0.16)), height * (0.34 - tier * 0.058),
               height * 0.28, foliage(0x2a7a44).floodlit(0.25));
    // The baubles climb a spiral, 47 degrees apart, from 0.11 to about 0.91 of the height while
    // the radius falls from 0.33 to 0.04. The steps suit a count of 60; from the 69th on the
    // radius would be negative.
    for (double bauble = 0; bauble < 60; ++bauble)
        m.sphere(foot + Vec3(polar(height * (0.33 - bauble * 0.0049), bauble * 47),
                             height * (0.11 + bauble * 0.0135)),
                 height / 45, neon(m.random.pick({red, yellow, sky, white}), 2.5));
    star(m, foot + Vec3(0, 0, height * 1.04), height / 10, neon(yellow, 2.5));
}

void candyCane(Model& m, Vec3 foot) {
    m.tube(curve({foot, foot + Vec3(0, 0, 3.4), foot + Vec3(0.7, 0, 4.4), foot + Vec3(1.4, 0, 3.4)}), 0.32,
           stripesZ(red, white, 0.5).floodlit());
}

void christmasTree(Lot& m) {
    snowfield(m);
    decoratedTree(m, {9.5, 9.5, 0}, 18);
    presents(m, arc({9.5, 9.5}, {7.4, 7.4}, -20, 120, 5));
}

void snowman(Lot& m) {
    snowfield(m);
    const auto frame = m.at({10, 10, 0, -30});
    // Here x is a ball's radius and y the height of its centre. The lowest sinks 0.6 into the
    // ground, and the other two overlap the ball below them.
    for (const Vec2 ball : {Vec2(3.4, 2.8), Vec2(2.5, 7), Vec2(1.8, 10.4)})
        m.sphere({0, 0, ball.y}, ball.x, Material(snow).floodlit(0.3));
    m.cylinder(m.cylinder({0, 0, 11.7}, 2, 0.25, charcoal), 1.25, 2, charcoal);
    ring(m, {0, 0, 9}, 1.6, 0.45, red);
    m.rod({0, 1.6, 10.3}, {0, 3.6, 10.1}, 0.35, orange, 0.05);
    for (const double side : {-1, 1}) {
        m.sphere({side * 0.65, 1.6, 10.9}, 0.25, charcoal);
        m.sphere({0, 2.45, 7 + side * 0.6}, 0.28, charcoal);
        m.rod({side * 2, 0, 7.4}, {side * 5.4, 0, 9.4}, 0.2, brown);
    }
}

void gingerbreadHouse(Lot& m) {
    snowfield(m);
    const Box house = wing(
        m, {4.5, 3, 0, 10, 11, 4.4},
        {plaster(0xb8702f).floodlit(0.2), Roof::Gable, snow, {.lit = 1, .arched = true, .bars = true}, 6});
    door(m, house.south().at(), red, 1.8, 2.6);
    // The sweets follow one slope of the roof. The walls end at 4.4 and the roof adds 6 over a
    // half width of 5, so it falls 1.2 per unit from the ridge at x 9.5; starting from 10.8
    // instead of 10.4 keeps the sweets 0.4 above it. A new width or roof height needs new numbers
    // here.
    for (const Vec2 spot : grid({10, 3, 4.6, 11}, 3, 5))
        m.sphere({spot, 10.8 - (spot.x - 9.5) * 1.2}, 0.55,
                 neon(m.random.pick({red, green, yellow, pink}), 0.9));
    for (const double x : {5.6, 12.0})
        candyCane(m, {x, 17, 0});
    emblem(m, {17.2, 9, 0}, Emblem::Lollipop, 0.75);
}

void grotto(Lot& m) {
    snowfield(m);
    footpath(m, {{16, 17}, {17, 28}, {20, 40}}, 3.4);
    const Style style{planks(0xc0392f), Roof::Gable, snow, {.lit = 1, .bars = true}, 5};
    wing(m, {4, 4, 0, 23, 11, 5}, style);
    door(m, wing(m, {11.5, 8, 0, 9, 11, 5}, style).south().at(), forest, 2.2, 3);
    chimney(m, {7, 9, 5}, 7);
    festoon(m, {4, 15.8, 4.8}, {27, 15.8, 4.8});
    decoratedTree(m, {33, 12, 0}, 15);
    m.extrudeY({{21, 0.6}, {26, 0.6}, {27, 2.6}, {25, 1.8}, {23, 1.8}, {20.6, 3.6}}, 27, 30, glossy(red));
    person(m, {23.4, 28.5, 1.4, 0, 1.4}, {red, red, 0xf3c9a5, white});
    for (const Vec2 deer : grid({28, 26, 9, 5}, 2, 2))
        animal(m, {deer.x, deer.y, 0, 0, 1.3}, 0x9a6a40, brown);
    for (const double y : {24.0, 30.0, 36.0})
        candyCane(m, {13, y, 0});
    presents(m, {{7, 21}, {9, 23}, {6, 24}, {25, 19}});
}

void lantern(Model& m, Vec3 foot, double radius) {
    // The frame scales by the radius, so everything here is in units of it: lobes reach 0.35 +
    // 0.62 = 0.97 outwards. The face is extruded to 0.98, which leaves it just proud of them.
    const auto frame = m.at({foot.x, foot.y, foot.z, -35, radius});
    for (const Vec2 lobe : regular({0, 0}, 0.35, 8))
        m.ellipsoid({lobe, 0.75}, {0.62, 0.62, 0.78}, Material(orange).floodlit(0.5));
    m.rod({0, 0, 1.4}, {0.1, 0, 1.85}, 0.12, forest);
    for (const Outline& cut :
         {Outline{{-0.55, 0.9}, {-0.15, 0.9}, {-0.35, 1.2}}, Outline{{0.15, 0.9}, {0.55, 0.9}, {0.35, 1.2}},
          Outline{{-0.55, 0.66}, {-0.25, 0.36}, {0.25, 0.36}, {0.55, 0.66}, {0, 0.56}}})
        m.extrudeY(cut, 0.6, 0.98, Material(0x4a2408).lit(0xffd040, 2.5));
}

void jackOLanterns(Lot& m) {
    m.ground(grass(0x8f9448));
    lantern(m, {9, 9, 0}, 4.4);
    lantern(m, {5, 15.4, 0}, 2.3);
    lantern(m, {15.6, 8, 0}, 2.5);
    lantern(m, {14.5, 15, 0}, 1.7);
    tree(m, {4, 4, 0}, 10, Tree::Bare);
}

void hauntedHouse(Lot& m) {
    m.ground(grass(0x66784a));
    footpath(m, {{19, 20}, {16, 30}, {20, 40}}, 2.6);
    const Style style{planks(0x6a5f78),
                      Roof::Mansard,
                      slate(0x35323f),
                      {.glass = 0x6fd08a, .frame = 0xa8a4b0, .arched = true, .shutters = charcoal},
                      4};
    veranda(m, wing(m, {7, 6, 0, 24, 12, 9.6}, style).south(), 2.6, style.roof);
    {
        // The tilt of 4 degrees turns about the tower's own centre line at {19, 16}. The block
        // ends the frame, so the turret, trees and graves after it stand upright.
        const auto lean = m.turned(Axis::Y, 4, {19, 16, 0});
        m.taper(wing(m, {16, 13, 0, 6, 6, 19}, style.with(Roof::Terrace)).above(10, -0.6), Vec2(3.5),
                style.roof);
    }
    turret(m, {31, 18, 0}, 2.6, 12, style.walls, style.roof, 8);
    trees(m, {{5, 28}, {35, 8}, {34, 33}}, 11, Tree::Bare);
    for (const Vec2 grave : grid({22, 26, 10, 9}, 3, 2))
        m.box(centred({grave, 0}, 1.4, 0.4, 1.8), rock());
    lantern(m, {12, 33, 0}, 1.6);
    m.sphere(m.cone({9, 25, 3}, 1.5, 3, glowing(0xd8ffe8, 0.8), 0.9), 1, glowing(0xd8ffe8, 0.8));
    enclosure(m, m.area().inset(1), Fence::Iron, 5);
    m.lamp({22, 27, 5}, 18, 0x70f0a0, 0.7);
}

void easterEggs(Lot& m) {
    m.ground(grass(0x8cc454));
    // The third number is the egg's radius, not a height. The centre sits at 1.25 times it and the
    // half height is 1.35 times it, so the largest, 3.6, dips 0.36 into the grass.
    for (const auto& [egg, shell] : {std::pair(Vec3(8, 8, 3.6), stripesZ(pink, white, 1.2)),
                                     {Vec3(15, 9, 2.4), stripesZ(sky, yellow, 0.8)},
                                     {Vec3(6, 15, 2.3), checks(purple, cream, 1)}})
        m.ellipsoid({egg.x, egg.y, egg.z * 1.25}, Vec3(1, 1, 1.35) * egg.z, shell.floodlit());
    m.sphere({14, 15.5, 1.2}, 1.4, white);
    m.sphere({14.4, 16, 3}, 0.95, white);
    for (const double x : {13.9, 14.9})
        m.ellipsoid({x, 15.8, 4.6}, {0.3, 0.3, 1.2}, 0xfbe0e8);
    flowerBed(m, {8.5, 17, 3.4, 2}, yellow);
}

void maypole(Lot& m) {
    m.ground(grass());
    const Vec3 top = m.cylinder(m.centre(), 0.35, 14, stripesZ(white, blue, 0.9));
    ring(m, top - Vec3(0, 0, 1.4), 1.6, 0.5, Material(Pattern::Leaves, pink, green, 0.5));
    for (const Vec2 dancer : regular(m.centre(), 7.4, 12)) {
        m.beam(top - Vec3(0, 0, 1), {dancer, 1.6}, 0.22,
               neon(m.random.pick({red, yellow, sky, pink, purple}), 0.7));
        players(m, {dancer.x, dancer.y, 0, 0}, 1, white);
    }
}

void lanternFestival(Lot& m) {
    pavement(m, 0xb8a090);
    for (const double y : {4.0, 10.0, 16.0}) {
        for (const double x : {2.5, 17.5})
            m.cylinder({x, y, 0}, 0.25, 7.4, red, 6);
        m.beam({2.5, y, 7.2}, {17.5, y, 7.2}, 0.14, charcoal);
        for (const double x : {5.0, 8.3, 11.7, 15.0}) {
            m.ellipsoid({x, y, 6}, {1.1, 1.1, 0.95},
                        neon(m.random.pick({0xf0402a, 0xf0402a, 0xffa828}), 1.6));
            m.cylinder({x, y, 4.2}, 0.16, 1, yellow, 6);
        }
    }
    m.lamp({10, 12, 3.4}, 13, 0xff8050);
    crowd(m, {4, 5, 12, 11}, 6);
}

void sandcastle(Lot& m) {
    m.ground(sand());
    m.patchShape(rounded({1.5, 1.5, 16, 16}, 5), water(0x58c4dc));
    const Style style{sand(0xe6c47c), Roof::Battlements, cream, noWindows};
    const Box walls = wing(m, {5, 5, 0, 9, 9, 3}, style);
    for (const Vec2 corner : walls.plan().outline())
        m.cone({corner, 0}, 1.9, 4.8, style.walls, 1.3);
    // Read from the inside out: the keep stands on the walls, its cap on the keep's top, and the
    // flagpole on the cap's tip, since each cone returns the centre of its top.
    flagpole(m, m.cone(m.cone(walls.onTop(), 2.6, 4, style.walls, 2), 2, 2.4, style.walls, 0.2), 3, red, red);
    m.cone({17.4, 17, 0}, 0.9, 1.8, glossy(red), 1.2);
}

void icePalace(Lot& m) {
    snowfield(m);
    const Material ice = Material(Pattern::Courses, 0xa8dcf8, 0xe6f8ff, 1.2, 0.7).lit(0x4fb0f8, 0.45);
    const Box hall = setbacks(m, {8, 8, 0, 22, 20, 8}, {7}, 4.4,
                              {ice,
                               Roof::Battlements,
                               snow,
                               {.storey = 7, .bay = 4.4, .glass = 0x4f8fd8, .cool = true, .arched = true}});
    // The third number is the shaft's height; the spire ends at 1.7 times that, 23.8 for 14. Four
    // towers stand on the corners of the lowest storey box, and the fifth runs from the ground
    // through the middle of the hall to 42.5.
    for (const Vec3 tower : {Vec3(8, 8, 14), Vec3(30, 8, 14), Vec3(8, 28, 12), Vec3(30, 28, 12),
                             Vec3(hall.onTop().x, hall.onTop().y, 25)})
        m.lathe({tower.x, tower.y, 0}, {{2.6, 0}, {2.6, tower.z}, {3.2, tower.z}, {0, tower.z * 1.7}}, ice,
                6);
    m.patchShape(blob(m, {21, 34}, {9, 4.6}), glossy(0xbfe6fa));
    crowd(m, {16, 32, 10, 4}, 4);
}

} // namespace

void addSeasonal(Recipes& recipes) {
    recipes.addAll({{"s50", christmasTree},
                    {"s51", snowman},
                    {"s52", gingerbreadHouse},
                    {"s53", grotto},
                    {"s54", jackOLanterns},
                    {"s55", hauntedHouse},
                    {"s56", easterEggs},
                    {"s57", maypole},
                    {"s58", lanternFestival},
                    {"s59", sandcastle},
                    {"s60", icePalace}});
}

} // namespace art

/*
 * Builds old houses, manors and castles as still models and registers them as recipes. Small
 * helpers carry the shared looks: some return a style, some lay out a park, and others raise a
 * jettied house or a ring of walls that a builder then fills. Builders lay the ground first, then
 * stack wings and towers, using the boxes and points that come back to place doors, chimneys,
 * flags and domes. Positions are mostly plain numbers, so a part that sits on another's corner or
 * roof has to be moved along with it.
 */
#include "art/buildings/parts/parts.hpp"

// Old houses, manors and castles.
namespace art {
namespace {

using namespace paint;

/// A timber-framed house whose upper floor juts out.
Box tudor(Model& m, Box box, const Material& roof = tiles(0x96573c)) {
    const Windows leaded{.bay = 3, .width = 0.45, .height = 0.4, .frame = brown, .bars = true};
    block(m, box.band(0, 3), brick(0xb9664a), leaded);
    // Each floor is 3 high and juts out z / 9 on every side, so a third more than the one below.
    // Heights should be multiples of 3: for 9 this builds floors at 3 and 6, but for 8 the second
    // floor would still reach 9 and pierce the roof.
    for (double z = 3; z < box.h - 1; z += 3)
        halfTimbering(m, block(m, box.inset(-z / 9).band(z, z + 3), plaster(0xf6eedc), leaded));
    // The roof base is 0.03 wider than the top floor: at a height of 9 the floor is grown by 0.67
    // and the roof by 0.7.
    roofOver(m, box.inset(-box.h / 9 + 0.3),
             {plaster(0xf6eedc), Roof::Gable, roof, leaded, std::min(box.w, box.d) * 0.6});
    // The plain box, without the overhang, so a door placed by its south or east side lands on the
    // ground-floor wall.
    return box;
}

void tudorHouse(Lot& m) {
    garden(m, {7, 0, Tree::Fruit, Fence::Wall});
    // A share of 0.3 puts the door at x 6.9, clear of the second house, which crosses this one
    // from x 10.5.
    door(m, tudor(m, {3, 3.5, 0, 13, 7, 6}).south().at(0.3));
    tudor(m, {10.5, 5, 0, 6, 9, 6});
    chimney(m, {5, 7, 6}, 6);
}

void tudorStreet(Lot& m) {
    m.ground(cobbles());
    // Houses 7 wide and 8.6 apart leave 1.6 between them. Two neighbours of height 9 take 1.4 of
    // that with their jutting roofs, so a closer spacing would run them into each other.
    for (const double x : {3.0, 11.6, 20.2, 28.8})
        door(m, tudor(m, {x, 3, 0, 7, 11, m.random.pick({6.0, 9.0})},
                      m.random.pick({tiles(0x96573c), slate(), thatch()}))
                    .south()
                    .at());
    for (const double y : {19.0, 28.0})
        door(m, tudor(m, {3, y, 0, 11, 7, 6}, y < 20 ? thatch() : tiles()).east().at());
    fountain(m, {27, 27, 0}, 3);
    stall(m, {33, 21, 0}, maroon, orange);
    lamps(m, {{19, 19}, {20, 36}, {36, 33}});
    crowd(m, {19, 29, 14, 7}, 6);
}

void georgianTownhouse(Lot& m) {
    pavement(m);
    const Box house =
        wing(m, {2.5, 3, 0, 14.5, 10, 12.8}, {brick(0xb89868), Roof::Mansard, slate(), sashWindows, 2.6});
    // Grown by 0.15 so that the stone covers the brick wall already standing there.
    block(m, house.inset(-0.15).band(0, 3.4), stone(white), sashWindows);
    portico(m, house.south().at(), 3.6, 3, 1.6, 2, white, slate());
    door(m, house.south().at(), navy);
    for (const double end : {0.08, 0.92})
        chimney(m, house.onTop(end), 4.4);
    enclosure(m, {1.6, 2, 16.4, 14}, Fence::Iron, 3);
}

void victorianVilla(Lot& m) {
    garden(m, {9.5, 0, Tree::Willow, Fence::Iron});
    const Style style{planks(0xb89cd0), Roof::Mansard, slate(0x4a4f66), {.bay = 2.8, .arched = true}};
    veranda(m, wing(m, {2.5, 3, 0, 14, 9, 6.6}, style).south(), 2.4, style.roof);
    antenna(m, wing(m, {7.2, 8.4, 0, 4.6, 4.6, 13}, style).onTop() + Vec3(0, 0, 3), 2.4);
}

void yurtCamp(Lot& m) {
    m.ground(grass(0xa0b458));
    // The third number is the yurt's radius. The painted band is 0.05 wider than the wall so that
    // it shows, and the door is sunk 0.2 into the curve.
    for (const Vec3 yurt : {Vec3(6.5, 6.5, 4.4), Vec3(15, 6.5, 3.3), Vec3(5.5, 15, 3.1)}) {
        const Vec3 foot(yurt.x, yurt.y, 0);
        m.dome(m.cone(m.cylinder(foot, yurt.z, 2.6, plaster(white)), yurt.z + 0.1, 1.8, plaster(cream), 0.7),
               0.7, 0.4, red);
        m.cylinder(foot + Vec3(0, 0, 2), yurt.z + 0.05, 0.5, checks(red, blue, 0.5));
        door(m, {yurt.x, yurt.y + yurt.z - 0.2, 0}, orange, 1.2, 1.8);
    }
    campfire(m, {12.5, 13.5, 0}, 0.8);
    animal(m, {16, 16.5, 0, 160, 1.2}, brown, charcoal);
}

Style shoji(double rise) {
    return {plaster(white),
            Roof::Pagoda,
            slate(0x4a525c),
            {.bay = 2.2, .width = 0.7, .glass = 0xd9ceb0, .frame = brown, .lit = 0.8, .bars = true},
            rise};
}

void japaneseHouse(Lot& m) {
    garden(m, {9, 0, Tree::Cherry, Fence::Boards});
    jetty(m, {2.5, 2.5, 15, 11}, 0.6);
    wing(m, {4, 4, 0.6, 12, 8, 3}, shoji(3));
    // Centred over the lower floor, whose walls end at 3.6. This one starts at 4.6, and the lower
    // roof, which rises by 3, closes the gap between.
    wing(m, {6.5, 5.5, 4.6, 7, 5, 3}, shoji(2.6));
}

Style masonry(Hex colour = 0xb4aea0) {
    return {stone(colour).floodlit(0.15), Roof::Battlements, slate(), arrowSlits};
}

void towerHouse(Lot& m) {
    garden(m, {8.5, 0, Tree::Pine, Fence::Wall});
    const Box tower = wing(m, {4, 3.5, 0, 9, 9, 15}, masonry(0xc4b49c));
    wing(m, tower.above(2, 1.6), {stone(0xc4b49c), Roof::Gable, slate(), noWindows, 3.6});
    // Hangs on the tower's south-east corner, x 4 + 9 and y 3.5 + 9. It starts at 10 and its wall
    // ends at 16.4, above the tower's 15.
    turret(m, {13, 12.5, 10}, 1.5, 6.4, stone(0xc4b49c), slate(), 3);
    door(m, tower.south().at());
}

void parisianMansions(Lot& m) {
    forecourt(m);
    const Style style{stone(0xeee0c4),
                      Roof::Mansard,
                      slate(0x66748c),
                      {.height = 0.64, .bars = true, .ledges = 0x55595f},
                      4};
    // The two ranges cross at the south-east corner. They differ by 0.2 on both outer sides, so
    // their walls never share a plane there.
    for (const Box box : {Box{3, 21, 0, 30, 12, 19.7}, Box{21.2, 3, 0, 12, 29.8, 19.7}}) {
        store(m, box, style, maroon);
        // Chimneys are spread along the longer side, so the shares apply to the width of one range
        // and the depth of the other.
        for (const double share : {0.15, 0.5})
            chimney(m, box.w > box.d ? box.onTop(share) : box.onTop(0.5, share), 6, plaster(cream));
    }
    wing(m, {3, 3, 0, 18, 11, 16.5}, style);
    awning(m, {17, 33, 3.3}, 24, red);
    cupola(m, {29.5, 29.5, 21}, 3.4, plaster(cream), style.roof);
}

/// Lawns with a gravel sweep and parterres before a house that stands north of the middle.
void parkland(Lot& m, Tree kind = Tree::Oak) {
    lawns(m, kind);
    // Everything is scaled by the lot's size, so one layout serves both small and large estates.
    // At size 40 the sweep is centred on (20, 27.2) with a radius of about 6.2, between beds at x
    // 4 to 12 and 28 to 36, and a house has to end near y 21 to stay off it.
    const Vec2 sweep(m.size / 2, m.size * 0.68);
    m.disc(sweep, m.size / 6.5, gravel(0xe6dabc));
    fountain(m, {sweep, 0}, m.size / 16);
    for (const double x : {0.1, 0.7}) {
        const Rect bed{m.size * x, m.size * 0.68, m.size * 0.2, m.size * 0.14};
        hedge(m, loop(bed.outline()), 0.9, 0.8);
        flowerBed(m, bed.inset(1));
    }
}

void chimneys(Model& m, const Box& on, double height, const Material& material = brick()) {
    for (const double share : {0.1, 0.35, 0.65, 0.9})
        chimney(m, on.onTop(share), height, material);
}

void manorHouse(Lot& m) {
    parkland(m);
    const Style style{stone(0xdcc090), Roof::Gable, tiles(0x8a7a68), sashWindows, 5};
    chimneys(m, wing(m, {4, 4, 0, 32, 10, 7}, style), 7, style.walls);
    for (const double x : {3.6, 28.4})
        wing(m, {x, 8, 0, 8, 13, 7}, style);
    door(m,
         wing(m, {17.5, 9, 0, 5, 8, 7}, {style.walls, Roof::Gable, style.roof, sashWindows, 3}).south().at());
}

void tudorManor(Lot& m) {
    parkland(m, Tree::Topiary);
    chimneys(m, tudor(m, {4, 4, 0, 32, 9, 9}), 8);
    for (const double x : {4.5, 28.0})
        tudor(m, {x, 8, 0, 7.4, 12, 9});
    for (const double x : {17.0, 23.0})
        onionDome(m, m.cylinder({x, 15, 0}, 1.7, 13, brick(), 8), 1.7, metal(steel));
    door(m, wing(m, {17, 11, 0, 6, 5, 10}, {brick(), Roof::Battlements}).south().at(), brown, 2.2, 3);
}

void georgianManor(Lot& m) {
    parkland(m, Tree::Cypress);
    wing(m, {2, 8, 0, 36, 7, 4.6}, stately(cream, Roof::Hip, slate()));
    const Box house = wing(m, {9, 4, 0, 22, 13, 11}, {brick(), Roof::Hip, slate(), sashWindows});
    cornice(m, house, white);
    // The inset draws the outer chimneys in from the ends, where a hipped roof slopes away.
    chimneys(m, house.inset(2), 5.6);
    portico(m, house.south().at(), 10, 8, 3, 4, white, slate());
}

void gothicManor(Lot& m) {
    parkland(m, Tree::Fir);
    const Style style{stone(0x8f8c94), Roof::Gable, slate(0x3f4458), archedWindows, 8};
    chimneys(m, wing(m, {5, 4, 0, 29, 11, 10}, style), 9.6, style.walls);
    pinnacles(m, wing(m, {6, 9, 0, 9, 11, 10}, style), 5, 0xa8a4ac);
    steeple(m, {18, 12, 0, 6, 6, 21}, style.walls, style.roof, 9);
    turret(m, {33.5, 15.5, 0}, 3.4, 14, style.walls, style.roof, 9);
    // The middle of the tower's south face: x 18 + 3 and y 12 + 6.
    door(m, {21, 18, 0}, maroon, 2, 3);
}

void statelyHome(Lot& m) {
    parkland(m);
    const Style style = stately(0xe8cc98, Roof::Hip, slate(0x77808c));
    chimneys(m, wing(m, {6, 7, 0, 48, 12, 13.8}, style), 5, style.walls);
    for (const double x : {3.0, 45.0})
        cupola(m, wing(m, {x, 15, 0, 12, 17, 9.2}, style).onTop(0.5, 0.65), 2.6, cream, metal(verdigris));
    const Box centre = wing(m, {21, 5, 0, 18, 16, 16}, style.with(Roof::Terrace));
    grandEntrance(m, centre.south(), 16, 11, 6, style.roof);
    cupola(m, centre.onTop(), 5.4, cream, metal(verdigris));
}

void chateau(Lot& m) {
    parkland(m, Tree::Topiary);
    const Style style{stone(0xf4ecd8).floodlit(0.25), Roof::Mansard, slate(0x4c5c80), tallWindows, 5};
    chimneys(m, wing(m, {7, 10, 0, 46, 13, 13.8}, style), 9, style.walls);
    const Box keep = wing(m, {21, 6, 0, 18, 21, 18.4}, {style.walls, Roof::Hip, style.roof, tallWindows, 11});
    for (const Vec2 corner : Rect{7, 9, 46, 15}.outline())
        turret(m, {corner, 0}, 4.4, 16, style.walls, style.roof, 10);
    // These stand on the front corners of the central block, whose south wall is at y 6 + 21 = 27.
    for (const double x : {21.0, 39.0})
        turret(m, {x, 27, 0}, 2.4, 21, style.walls, style.roof, 8);
    door(m, keep.south().at(), navy, 3, 4);
}

/// Walls with a tower at each corner and a gatehouse in the south.
void curtain(Model& m, Rect area, double height, const Style& style, const Material& cones, double spire) {
    // The walls are 2 thick and centred on the edge of `area`, so they take 1 from the courtyard
    // and stand 1 outside it.
    for (const Box wall :
         {Box{area.x, area.y - 1, 0, area.w, 2, height}, Box{area.x - 1, area.y, 0, 2, area.d, height},
          Box{area.x + area.w - 1, area.y, 0, 2, area.d, height},
          Box{area.x, area.y + area.d - 1, 0, area.w, 2, height}})
        wing(m, wall, style.with(noWindows));
    // Towers grow with the wall: a height of 8 gives a radius of about 3.8 and 12.4 of wall, a
    // height of 11 gives 4.4 and 17. A `spire` of 0 is passed where the towers should end flat.
    for (const Vec2 corner : area.outline())
        turret(m, {corner, 0}, 2 + height / 4.5, height * 1.55, style.walls, cones, spire);
    const Box gate =
        wing(m, centred({area.centre().x, area.y + area.d, 0}, 10, 5, height * 1.35), style.with(noWindows));
    archPanel(m, gate.south().at(), 4.6, height * 0.8, checks(0x2a2420, brown, 0.6).lit(warmLight, 0.25));
    for (const double share : {0.12, 0.88})
        panel(m, gate.south().at(share, height * 0.5), 1.4, height * 0.65, red, 0.2);
    m.lamp({area.centre().x, area.y + area.d + 5, 4}, 13, 0xffb060);
}

void castle(Lot& m) {
    lawns(m);
    m.patch({8, 8, 42, 40}, cobbles());
    curtain(m, {8, 8, 42, 40}, 8, masonry(), tiles(0xb8452f), 7);
    const Box keep = wing(m, {15, 13, 0, 18, 16, 23}, masonry());
    for (const Vec2 corner : keep.plan().outline())
        turret(m, {corner, 0}, 2.4, 27, masonry().walls, slate(), 0);
    flagpole(m, keep.onTop(), 12, red, yellow);
    wing(m, {35, 12, 0, 11, 22, 9}, {stone(), Roof::Gable, tiles(0xb8452f), archedWindows});
}

void highlandCastle(Lot& m) {
    m.ground(grass(0x7f9f50));
    m.patch(m.taper({2, 2, 0, 35, 30, 3}, Vec2(3), rock(0xb0aaa0)).plan(), grass(), 3);
    for (const Place crag : along({{5, 30, 0}, {14, 30.5, 0}}, 3))
        boulder(m, {crag.x, crag.y, 0}, 2.6);
    // The boulders stop at x 14 and start again at 26, leaving the front open for the steps at x
    // 20. Those climb 3, the height of the crag that the castle stands on.
    for (const Place crag : along({{26, 30.5, 0}, {35, 30, 0}, {35.5, 6, 0}}, 3.4))
        boulder(m, {crag.x, crag.y, 0}, m.random.between(2, 3));
    const Style style{stone(0xc9a898), Roof::Gable, slate(), {.bay = 4, .width = 0.3}, 6};
    const Box tower = wing(m, {7, 7, 3, 11, 14, 19}, style);
    // These start at 16, part of the way up, and end at 23, just over the tower's top at 3 + 19 =
    // 22.
    for (const Vec2 corner : tower.plan().outline())
        turret(m, {corner, 16}, 1.6, 7, style.walls, slate(), 4.4);
    chimneys(m, wing(m, {18, 9, 3, 14, 10, 10}, style), 7, style.walls);
    turret(m, {31, 20, 3}, 3.2, 13, style.walls, slate(), 7);
    steps(m, {20, 29, 0}, 4, 3, stone());
    bushes(m, {{6, 35}, {10, 36}, {30, 35}, {34, 34}}, purple);
    flagpole(m, {22, 25, 3}, 9, blue);
}

void normanKeep(Lot& m) {
    m.ground(grass());
    m.cone({19, 19, 0}, 18, 5, grass(0x84b44c), 12.5, 32);
    // The fence runs from 100 to 440 degrees, which is 340 of the 360. The gap lies around 90, due
    // south, where the steps go up.
    fence(m, arc({19, 19}, {18, 18}, 100, 440, 30), Fence::Boards, brown, 2.4);
    const Box keep = wing(m, {11.5, 11.5, 5, 15, 15, 17}, masonry(0xd2c8b0));
    // Each corner tower stands 1 outside the keep. Its far corner is then about 12 from the
    // centre, just within the mound's flat top of 12.5, so there is little room to widen either.
    for (const Vec2 corner : keep.plan().inset(1).outline())
        wing(m, centred({corner, 5}, 4, 4, 21), masonry(0xd2c8b0));
    archPanel(m, keep.south().at(), 3, 4.4, planks(brown), 0.3);
    steps(m, {19, 31, 0}, 3, 5, stone());
    flagpole(m, keep.onTop(), 10, red, yellow);
}

void moatedCastle(Lot& m) {
    m.ground(grass());
    m.patchShape(rounded({1.5, 1.5, 57, 55}, 8), water(0x3a8cb0));
    m.patch({12, 12, 35, 32}, grass());
    curtain(m, {12, 12, 35, 32}, 11, masonry(0xd9c498), slate(), 0);
    wing(m, {15, 14, 0, 29, 9, 13}, {stone(0xd9c498), Roof::Gable, tiles(0x96573c), archedWindows});
    // The bridge is centred on the gatehouse at x 29.5 and starts at y 46, just under its front at
    // 46.5, then runs on past the moat's edge at 56.5.
    jetty(m, {27, 46, 5, 13}, 0.8);
    // Two opposite corners of the walls. The 17 is the top of their towers, 11 x 1.55, and has to
    // follow the wall height given above.
    flagpole(m, {12, 12, 17}, 8, blue, yellow);
    flagpole(m, {47, 44, 17}, 8, blue, yellow);
}

void fairytaleCastle(Lot& m) {
    lawns(m, Tree::Cherry);
    const Style style{stone(0xfae6e6).floodlit(0.4), Roof::Battlements, slate(0x4a78d0).floodlit(0.3),
                      archedWindows};
    curtain(m, {10, 10, 39, 37}, 7, style, style.roof, 9);
    wing(m, {17, 16, 0, 25, 20, 18}, style.with(Roof::Hip));
    wing(m, {24, 22, 0, 11, 17, 27}, {style.walls, Roof::Gable, style.roof, archedWindows, 9});
    for (const Vec3 tower :
         {Vec3(24, 19, 46), Vec3(37, 20, 35), Vec3(17, 36, 25), Vec3(42, 36, 25), Vec3(17, 22, 33)}) {
        // The spire of 12 here is the same 12 that lifts the flag below, so change them together.
        turret(m, {tower.x, tower.y, 0}, 3, tower.z, style.walls, style.roof, 12);
        flagpole(m, {tower.x, tower.y, tower.z + 12}, 3.4, pink, yellow);
    }
}

void samuraiCastle(Lot& m) {
    m.ground(gravel(0xdcd6c4));
    Box storey = m.taper({5, 5, 0, 29, 27, 7}, Vec2(3), stone(0x9a968c)).above(5);
    for (int level = 0; level < 4; ++level) {
        wing(m, storey,
             {plaster(white).floodlit(0.3),
              Roof::Pagoda,
              slate(0x4f7a78),
              {.storey = 5, .width = 0.36, .height = 0.3, .frame = charcoal},
              4.4});
        gableRoof(m,
                  centred({storey.onTop().x, storey.y + storey.d - 2, storey.top()}, storey.w * 0.4, 6, 0.4),
                  2.8, slate(0x4f7a78), white, Axis::Y);
        // The next storey starts at the top of these walls, set in by 2.3. Its foot is hidden by
        // the roof, which rises 4.4, so about 2 of its 6.4 show.
        storey = storey.above(6.4, 2.3);
    }
    // After the loop `storey` is the box above the last one built, and no walls are drawn for it.
    // It is used just to find the point 4.6 up, right above a roof that rises 4.4.
    m.sphere(storey.band(0, 4.6).onTop(), 0.8, gold());
    trees(m, {{5, 35}, {14, 36}, {36, 35}, {36.4, 8}, {36.4, 20}}, 7, Tree::Cherry);
}

void desertCitadel(Lot& m) {
    m.ground(sand());
    const Style style{plaster(0xdca468).floodlit(0.25), Roof::Battlements, cream, arrowSlits};
    curtain(m, {7, 7, 45, 43}, 8, style, cream, 0);
    const Box palace = setbacks(m, {12, 11, 0, 25, 20, 14}, {7}, 4, style.with(archedWindows));
    onionDome(m, palace.onTop(), 5.4, gold().floodlit());
    onionDome(m, m.cone({43, 16, 0}, 2.4, 29, style.walls, 1.6), 2.2, metal(teal));
    // The terrace roof gives the dome a flat base, in place of the battlements of the shared
    // style.
    for (const Vec2 spot : {Vec2(15, 39), Vec2(44, 28)})
        m.dome(wing(m, centred({spot, 0}, 8, 8, 9), style.with(Roof::Terrace)).onTop(), 3.2, 3, metal(teal));
    trees(m, {{27, 38}, {35, 40}, {42, 41}, {12, 56}, {56, 56}}, 12, Tree::Palm);
}

} // namespace

void addHistoricHomes(Recipes& recipes) {
    recipes.addAll({{"h1", tudorHouse},       {"h10", tudorStreet},     {"h2", georgianTownhouse},
                    {"h4", victorianVilla},   {"h5", yurtCamp},         {"h6", japaneseHouse},
                    {"h7", towerHouse},       {"h8", parisianMansions}, {"r41", manorHouse},
                    {"h23", tudorManor},      {"r140", georgianManor},  {"r102", gothicManor},
                    {"r39", statelyHome},     {"r229", chateau},        {"r54", castle},
                    {"r228", highlandCastle}, {"h9", normanKeep},       {"h66", moatedCastle},
                    {"s88", fairytaleCastle}, {"s327", samuraiCastle},  {"s329", desertCitadel}});
}

} // namespace art

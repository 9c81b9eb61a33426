/*
 * Models hotels, places of entertainment, trading halls and marinas, and enters them under short
 * keys. A builder usually raises its main block first and keeps the box or roof point that comes
 * back, then hangs signs, canopies and domes on it, so those calls cannot be reordered. Where a
 * coordinate is written out instead, it repeats a sum from an earlier part and must be changed
 * with it. The two marinas share berths, which picks the places and leaves the choice of boat to
 * the caller.
 */
#include "art/buildings/parts/parts.hpp"

// Hotels, nights out, marinas and the halls of trade.
namespace art {
namespace {

using namespace paint;

void motel(Lot& m) {
    pavement(m);
    carPark(m, {13, 15, 23, 6});
    const Style style{plaster(0xf8dcc0), Roof::Hip, tiles(teal), {.bay = 3.4}, 2};
    // The two wings form an L: the west one begins at y = 11, where the north one ends.
    const Box north = wing(m, {3, 3, 0, 33, 8, 6.4}, style), west = wing(m, {3.1, 11, 0, 8, 23, 6.4}, style);
    // Share 0.62 is x = 23.5, so a balcony 24 wide starts at about 11.5, just past the west wing's
    // wall at 11.1.
    balcony(m, north.south().at(0.62, 3.2), 24, red, 1.6);
    balcony(m, west.east().at(0.5, 3.2), 22, red, 1.6);
    pool(m, {16, 26, 12, 7});
    parasols(m, {{30.5, 30}}, red);
    poleSign(m, {34.5, 25, 0, -45}, 8, "MOTEL", red, yellow);
    trees(m, {{14, 35}, {35, 35}}, 8, Tree::Palm);
}

void boutiqueHotel(Lot& m) {
    forecourt(m, Tree::Topiary);
    const Box hotel =
        store(m, {4, 4, 0, 27, 18, 19.7},
              {stone(0xf0e6d4), Roof::Mansard, slate(0x3f4c66), {.bars = true, .balconies = charcoal}}, navy);
    // Share 0.3 of a front 27 wide from x = 4 is 12.1, the middle of the red carpet below.
    canopy(m, hotel.south().at(0.3), 5, 9, 3.4, maroon);
    m.patch({10.6, 22, 3, 18}, red);
    signboard(m, {17.5, 18, 23.4}, "HOTEL", 2.2, navy, 0xffe08a);
    parasols(m, grid({18, 25, 15, 8}, 3, 2), maroon);
}

void grandHotel(Lot& m) {
    lawns(m, Tree::Palm);
    const Style style{plaster(white), Roof::Mansard, tiles(0xb8402f), {.bars = true, .ledges = cream}};
    wing(m, {3, 5, 0, 33, 12, 22.4}, style);
    // The corner wings mirror about x = 19.5, the line of the portico and the sign. They swap the
    // mansard for a terrace so that the cupolas have a flat top to stand on.
    for (const double x : {2.5, 27.5})
        cupola(m, wing(m, {x, 14, 0, 9, 10, 22.4}, style.with(Roof::Terrace)).onTop(), 3.6, plaster(white),
               metal(0xb8402f));
    portico(m, {19.5, 17, 0}, 11, 6, 5, 4, white, style.roof);
    signboard(m, {19.5, 14, 26}, "GRAND", 2.2, maroon, 0xffe08a);
    fountain(m, {20, 29, 0}, 3.4);
    car(m, {12, 29, 0, 60}, charcoal);
}

void ringHotel(Lot& m) {
    forecourt(m, Tree::Palm);
    basin(m, {4, 24, 30, 10});
    wing(m, {5, 8, 0, 28, 14, 4}, {plaster(white), Roof::Planted, white, wideWindows});
    // The ring is built lying flat and tipped upright about this pivot, which is the middle of its
    // thickness, z 14 to 24. Once turned, it spans y 10 to 20, and what lay at z 14 becomes the
    // front. The guard lasts to the end, so rings, panes and facing are tipped with it.
    const auto upright = m.turned(Axis::X, 90, {19, 15, 19});
    shaft(m, {19, 15, 14}, 10, Skin{0x3f98c8, white, 0.14, 0.14, 0, false}, crescent(9, 17, -89, 269));
    for (const double radius : {9.0, 17.0})
        ring(m, {19, 15, 14}, radius, 0.5, neon(0xa8e4ff));
    // A pane is 0.16 of its radius wide, while 32 spokes leave about 0.196 of it, so the gaps grow
    // in proportion from the inner row to the outer.
    for (const Vec2 way : regular({0, 0}, 1, 32))
        for (const double radius : {10.8, 13.0, 15.2}) {
            const auto frame = m.at(
                {19 + way.x * radius, 15 + way.y * radius, 13.9, glm::degrees(std::atan2(way.y, way.x))});
            m.box(centred({0, 0, 0}, 1.8, radius * 0.16, 0.05), pane(m, 0x3f98c8, 0.5));
        }
    // Covers the front at 13.97, between the shaft's face at 14 and the panes at 13.9. The small
    // steps keep the layers from lying in one plane.
    m.lathe({19, 15, 13.97}, {{9, 0}, {17, 0}}, white, 48);
}

void bowlingAlley(Lot& m) {
    pavement(m);
    carPark(m, {2, 30, 34, 6});
    wing(m, {4, 3, 0, 29, 17, 5},
         {stripesZ(cream, teal, 1.25), Roof::Barrel, corrugated(silver), noWindows, 3.4});
    const Box front = store(m, {6, 20, 0, 25, 6, 6.6}, {plaster(red), Roof::Terrace, white, noWindows}, navy);
    lettering(m, front.south().at(0.5, 3.9), "BOWLING", 2.3, neon(0xfff0b0));
    emblem(m, front.onTop(0.75), Emblem::Pin, 1.9);
}

void cinema(Lot& m) {
    forecourt(m);
    wing(m, {3, 3, 0, 29, 19, 13}, {panels(0x7a2f3c), Roof::Flat, 0xe0b040, noWindows});
    const Box foyer =
        store(m, {5, 22, 0, 25, 7, 10}, {plaster(cream), Roof::Terrace, maroon, noWindows}, maroon);
    const Box hood = m.box({9, 29, 3.6, 17, 3.4, 2.6}, Material(white).lit(0xfff0c8));
    lettering(m, hood.south().at(0.5, 0.4), "CINEMA", 1.9, maroon);
    // Only the first entry spells out its type; the others are converted to it. The box repeats
    // the hall's figures, as the hall's own box was not kept, so the two must change together.
    for (const auto& [share, colour] : {std::pair(0.2, blue), {0.5, orange}, {0.8, teal}})
        panel(m, Box{3, 3, 0, 29, 19, 13}.east().at(share, 4), 4, 7,
              Material(Pattern::Mottled, colour, cream, 2).floodlit(1.2));
    // The reels stand 3.6 above the foyer roof with a radius of 3.4, which leaves 0.2 clear below;
    // the short dark rod behind fills in the spokes.
    for (const double x : {13.5, 21.5}) {
        wheel(m, {x, 26, foyer.top() + 3.6}, 3.4, 6, 0, Material(silver).floodlit());
        m.rod({x, 25.5, foyer.top() + 3.6}, {x, 25.8, foyer.top() + 3.6}, 3.3, charcoal);
    }
    crowd(m, {9, 32, 17, 3}, 8);
}

void driveInTheatre(Lot& m) {
    yard(m, asphalt(0x77736e));
    const Box screen = m.box({7, 3, 3, 26, 1, 13}, white);
    // The picture is built in thin layers on the screen's face at y = 4: sky to 4.1, then hills
    // and sun to 4.2, so that they show in front of it.
    m.box({7.8, 4, 3.8, 24.4, 0.1, 11.4}, glowing(0x78bdf0, 0.9));
    m.extrudeY({{7.8, 3.8}, {32.2, 3.8}, {32.2, 7}, {26, 11}, {21, 7}, {15, 12}, {7.8, 6}}, 4, 4.2,
               glowing(0x3f9a5c, 0.8));
    m.rod({28, 4, 13}, {28, 4.2, 13}, 1.3, glowing(yellow));
    for (const double x : {9.0, 31.0})
        truss(m, {x, 3, 0}, {x, 3, screen.z}, 1.2, steel);
    // Cars turn a degree for each unit off the middle, so that they face the screen: -90 at x =
    // 20, -78 at x = 8. About one place in five stays empty.
    for (const Vec2 spot : grid({4, 10, 32, 21}, 7, 3))
        if (m.random.chance(0.8))
            car(m, {spot.x, spot.y, 0, -90 + (20 - spot.x)});
    store(m, {27, 33, 0, 9, 4, 3.6}, {plaster(cream), Roof::Terrace, red}, red);
    m.lamp({20, 12, 10}, 26, 0xa8d0ff);
}

void seafoodRestaurant(Lot& m) {
    m.ground(sand());
    // The deck height, 0.8, is repeated in the parts that stand on it; if it changes, they must
    // follow or they will float or sink.
    jetty(m, {2, 2, 35, 34}, 0.8);
    const Style style{planks(0xe8f0f4), Roof::Gable, slate(0x3d6f9c), wideWindows};
    const Box house = wing(m, {4, 4, 0.8, 24, 13, 6.6}, style);
    awning(m, house.south().at(0.5, 3.4), 22, blue, white, 2.6);
    emblem(m, {16, 10.5, 12.4}, Emblem::Fish, 1.4);
    turret(m, {32, 9, 0.8}, 2.8, 12, stripesZ(white, red, 2.2), metal(red), 3);
    parasols(m, grid({4, 22, 31, 12}, 5, 2), blue, 0.8);
    lamps(m, {{3, 35}, {36, 35}, {36, 18}}, 0.8);
    festoon(m, {3, 35, 4.4}, {36, 35, 4.4});
}

void tvStudios(Lot& m) {
    forecourt(m);
    // The first pair fixes the type as a double and a C string, which the second is converted to.
    for (const auto& [x, number] : {std::pair(3.0, "1"), {15.0, "2"}}) {
        const Box stage =
            wing(m, {x, 15, 0, 11, 16, 8}, {plaster(sandstone), Roof::Barrel, corrugated(silver), noWindows});
        loadingBays(m, stage.south(), 1, maroon);
        lettering(m, stage.south().at(0.5, 5), number, 3.4, maroon);
    }
    const Box offices = wing(m, {3, 3, 0, 31, 11, 17}, glazed(0x4a7fb8, Roof::Terrace));
    signboard(m, offices.south().at(0.75, 12), "TV", 3.4, red);
    dish(m, {10, 8, 17, -30}, 4);
    truss(m, {28, 8, 17}, {28, 8, 36}, 3, stripesZ(red, white, 3), 0.5);
    truck(m, {31, 24, 0, 90}, white);
    // Rides on the truck parked just above, so the two move together.
    dish(m, {31, 23, 3.3}, 1.3);
}

void casino(Lot& m) {
    forecourt(m, Tree::Palm, 0xe0d2b8);
    // The tower is a crescent about (42, 42) that curls behind the gaming floor. The middle of its
    // band, radius 32.5 at 225 degrees, falls at (19, 19), where the sign stands on the roof.
    const Vec3 roof =
        shaft(m, {42, 42, 0}, 44, Skin{0xc99a3c, 0x7a4a2a, 0.22, 0.1, 0, false}, crescent(27, 38, 185, 265));
    const Box floor =
        wing(m, {12, 14, 0, 33, 24, 9}, {plaster(cream), Roof::Terrace, neon(0xff4f6a), archedWindows});
    signboard(m, {19, 19, roof.z, -45}, "CASINO", 3.6, maroon, 0xffe070);
    emblem(m, floor.onTop(0.75, 0.7), Emblem::Die, 1.5);
    m.dome(floor.onTop(0.35, 0.62), 6, 5, gold().floodlit());
    canopy(m, floor.south().at(), 14, 5, 5, neon(red, 0.8));
    basin(m, {12, 46, 34, 8});
    for (const double x : {19.0, 29.0, 39.0})
        fountain(m, {x, 50, 0}, 3.2);
    car(m, {50, 32, 0, 90, 1.2}, white);
}

void conventionCentre(Lot& m) {
    forecourt(m);
    const Box hall = wing(m, {4, 4, 0, 48, 36, 10.2}, glazed(0x58a0b8, Roof::Terrace));
    // The ripples grow with v, from none at the back to 2.4 at the front, over a hump that is
    // highest midway. The lowest dip is at the front edge, 3.2 - 2.4 = 0.8 above the hall, so the
    // roof never cuts into it.
    const auto wave = [&](double u, double v) {
        return Vec3(2.5 + u * 51, 2.5 + v * 41,
                    hall.top() + 3.2 + 2.4 * std::sin(u * 16) * v + 2 * std::sin(v * pi));
    };
    m.surface(48, 10, wave, stripesX(white, 0x8fc4dc, 3.4).floodlit(0.2));
    m.extrudeY(rounded({20, 0, 16, 8}, 1), 40, 43, glass(0x78b8d0).lit(warmLight, 0.35));
    signboard(m, {28, 43, 4}, "EXPO", 2.6, orange);
    for (const Place pole : along({{8, 50, 0}, {48, 50, 0}}, 5))
        flagpole(m, {pole.x, pole.y, 0}, 8, m.random.pick({red, blue, green, yellow}));
    crowd(m, {8, 43, 40, 5}, 22);
}

void stockExchange(Lot& m) {
    forecourt(m);
    const Style style{stone(limestone), Roof::Flat, limestone, piered(white)};
    setbacks(m, {8, 4, 0, 42, 17, 37}, {13.6}, 3, style);
    const Box hall = wing(m, {5, 19, 0, 48, 21, 19}, style.with(tallWindows));
    // The podium's height of 2.4 returns in the steps and in the foot of the portico, which stands
    // on top of it.
    m.box({11, 40, 0, 36, 6, 2.4}, stone());
    steps(m, {29, 46, 0}, 30, 2.4, stone());
    portico(m, hall.south().at(0.5, 2.4), 34, 13, 5.6, 8, Material(white).floodlit(), metal(verdigris));
    panel(m, hall.east().at(0.5, 12), 19, 4, charcoal, 0.4);
    // The hall's east wall is at x = 53 and the board is 0.4 thick, so 53.45 sets the letters just
    // in front of it.
    lettering(m, {53.45, 29.5, 12.6, -90}, "+42 $", 2.8, glowing(0x50f080));
    const auto frame = m.at({29, 53, 0.6, 20, 2.2});
    animal(m, {}, gold(), 0xd9a030);
}

void diamondExchange(Lot& m) {
    forecourt(m, Tree::Cypress);
    // The plan narrows from 29 to 20 on the way up, and its cut corners shrink from 7 to 5 with
    // it.
    const Vec3 roof = shaft(m, {19, 19, 0}, 20, Skin{0x2f5f8c, 0xd9dee4, 0.15, 0.2},
                            [](double up) { return chamfered(29 - 9 * up, 7 - 2 * up); });
    entrance(m, {19, 33, 0}, navy, 8);
    emblem(m, roof, Emblem::Gem, 3.6);
}

/// Pontoons along y with boats in their berths.
void berths(Lot& m, const std::function<void(Place)>& boat) {
    // The berths lie in two columns, 5 to either side of the pontoon, and the boats on the west
    // side are turned about. `boat` is called for about three places in four, so it must not count
    // on a fixed number.
    for (const double x : {10.5, 29.5}) {
        jetty(m, {x - 1, 10, 2, 28});
        lampPost(m, {x, 37, 1});
        for (const Vec2 berth : grid({x - 10, 13, 20, 25}, 2, 5))
            if (m.random.chance(0.75))
                boat({berth.x, berth.y, 0, berth.x < x ? 180.0 : 0.0});
    }
}

void marina(Lot& m) {
    jetty(m, {1, 1, 38, 10});
    const Box club = wing(m, {4, 2, 1, 16, 6.5, 6}, {planks(white), Roof::Hip, slate(navy), wideWindows});
    flagpole(m, club.onTop(), 7, navy);
    parasols(m, {{25, 6}, {30, 5}, {35, 6}}, navy, 1);
    // `place` is a copy, so shrinking it for a sailing boat affects that boat alone. The early
    // return works because motorBoat gives nothing back, which keeps the lambda's result void on
    // both paths.
    berths(m, [&](Place place) {
        if (m.random.chance(0.55))
            return motorBoat(m, place, m.random.pick({white, navy}));
        place.scale = 0.9;
        // White is listed twice to make it the likelier hull or sail colour.
        sailingBoat(m, place, white, m.random.pick({white, white, sky, 0xf8a890}));
    });
}

void speedboatMarina(Lot& m) {
    quay(m, {1, 1, 38, 10});
    loadingBays(m, wing(m, {21, 2, quayHeight, 16, 7, 5}, sheeted(sky, Roof::Barrel, white)).south(), 3);
    store(m, {3, 2, quayHeight, 9, 6, 3.8}, {plaster(white)}, red);
    lyingTank(m, {16.5, 5, quayHeight}, 6, 1.2, red);
    berths(m, [&](Place place) { motorBoat(m, place, m.random.pick({white, yellow, red, blue, orange})); });
}

void heliport(Lot& m) {
    yard(m, paving(0xb9b9b6, 4));
    const Vec3 pad = m.pointAt({0, -33}, 1.6);
    // Only x and y come from `pad`; the slab starts on the ground, and its height of 1.35 is
    // repeated as the level of the markings.
    m.cylinder({pad.x, pad.y, 0}, 11.5, 1.35, concrete(white), 8);
    helipad(m, {pad.x, pad.y, 1.35}, 10.5);
    m.lamp(pad + Vec3(0, 0, 8), 18, coolLight);
    // The inner call goes first, and the glazed cab is then set out from the top of the block it
    // returns.
    wing(m, wing(m, {2, 2, 0, 7, 7, 7}, {plaster(white), Roof::Terrace}).above(3, -0.5), glazed());
    store(m, {22, 1.5, 0, 14, 5.5, 4}, {plaster(white)}, blue);
    lyingTank(m, {6, 35, 0}, 7, 1.3, white);
    flagpole(m, {36, 12, 0}, 6, orange);
}

void waterHotel(Lot& m) {
    m.cylinder({20, 20, 0}, 17.5, 1.2, concrete(white), 48);
    m.disc({20, 20}, 16.8, planks(0xd9bd8c), 1.2);
    // The third figure is the length of the stem, not a level: the first pod's neck comes out at
    // 1.2 + 24 = 25.2. The funnel below it widens to 8 exactly at the neck, where the pod's floor
    // of radius 8 begins.
    for (const Vec3 pod : {Vec3(15, 15, 24), Vec3(28, 15, 14), Vec3(14, 28, 9)}) {
        const Vec3 neck = m.cone({pod.x, pod.y, 1.2}, 2.8, pod.z, white, 1.8);
        m.cone(neck - Vec3(0, 0, 2.5), 1.8, 2.5, white, 8);
        m.dome(shaft(m, neck, 6.8, Skin{0x2fa6c8, white, 0.2, 0.1, 0.6, false}, regular({0, 0}, 8, 20)), 7.4,
               2, metal(white));
    }
    pool(m, {22, 24, 9, 7}, 1.2);
    motorBoat(m, {35, 35, 0, -45});
}

void oceanResort(Lot& m) {
    mound(m, {19, 19, 0}, {19, 19}, 1, sand(), 0);
    wing(m, {11, 11, 0, 15, 12, 6.6}, {planks(cream), Roof::Hip, thatch(), wideWindows, 7});
    pool(m, {16, 25, 10, 5}, 0.8);
    trees(m, {{7, 20}, {29, 12}, {30, 21}, {12, 28}, {20, 7}}, 11, Tree::Palm);
    // The boardwalk is an arc of radius 25 about (22, 22), swept with a section 2 wide.
    m.sweep(raised(arc({22, 22}, {25, 25}, -25, 115, 20), 1), Rect{-1, 0, 2, 0.3}.outline(),
            planks(0xc9a674));
    // Links the island to the boardwalk: (40, 40) is 25.5 from the arc's centre, within the walk's
    // 24 to 26.
    m.beam({26, 26, 0.4}, {40, 40, 0.4}, 1.8, planks(0xc9a674));
    // The huts share the arc's centre at radius 30.5, so their decks, 4 to a side, begin just
    // beyond the boardwalk's outer edge.
    for (const Vec2 spot : arc({22, 22}, {30.5, 30.5}, -20, 110, 6)) {
        jetty(m, {spot.x - 4, spot.y - 4, 8, 8}, 1.4);
        wing(m, centred({spot, 1.4}, 5.4, 5.4, 3), {planks(0xd9b07a), Roof::Hip, thatch(), wideWindows, 3.4});
    }
    sailingBoat(m, {52, 52, 0, -30}, white, orange);
}

} // namespace

void addVenues(Recipes& recipes) {
    // The builders are in an unnamed namespace, so one left out of this table cannot be reached
    // from other source files.
    recipes.addAll({{"c26", motel},
                    {"c166", boutiqueHotel},
                    {"m25", grandHotel},
                    {"pr4", ringHotel},
                    {"c47", bowlingAlley},
                    {"c139", cinema},
                    {"c163", driveInTheatre},
                    {"c140", seafoodRestaurant},
                    {"c35", tvStudios},
                    {"c53", casino},
                    {"c165", conventionCentre},
                    {"c54", stockExchange},
                    {"s110", diamondExchange},
                    {"c25", marina},
                    {"c106", speedboatMarina},
                    {"c42", heliport},
                    {"s10", waterHotel},
                    {"s11", oceanResort}});
}

} // namespace art

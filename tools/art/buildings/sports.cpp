/*
 * Draws courts, pitches, pools and courses into a Lot, one function to a place, and addSports ties
 * each function to its string key. A function lays the ground, then the playing surface, and adds
 * buildings, stands, people and trees around it in fixed coordinates. The functions do not call
 * one another and share nothing but the parts library and the Lot they are given. Layers depend on
 * order: borders and kerbs go down before the narrower surface that covers their middle.
 */
#include "art/buildings/parts/parts.hpp"

// Courts, pitches, pools and courses.
namespace art {
namespace {

using namespace paint;

void streetBasketball(Lot& m) {
    pavement(m);
    basketballCourt(m, {2, 4, 16, 10.5});
    // Runs along the left and back edges only, leaving the front and right sides open to view.
    fence(m, {{0.8, 16}, {0.8, 2}, {19.2, 2}}, Fence::Wire, 0, 3.4);
    bench(m, {9, 17, 0, 180});
}

void clayCourt(Lot& m) {
    m.ground(grass());
    tennisCourt(m, {2.4, 5, 15.2, 9}, 0xd0703f);
    fence(m, {{0.8, 16}, {0.8, 3}, {19.2, 3}}, Fence::Wire, forest, 3);
    parasols(m, {{6, 17.4}}, green);
    bench(m, {12, 17.4, 0, 180});
    floodlight(m, {10, 2, 0}, 7, 18);
}

void skatePark(Lot& m) {
    pavement(m, 0xbfc2c4);
    // Cross-section of the half-pipe in x and z. The first arc falls from (2, 3.4) to (5.4, 0.2),
    // the second climbs from (13.6, 0.2) to (17, 3.4), and the last four points close it round the
    // underside. The points must stay in this order or the outline crosses itself.
    Outline pipe = arc({5.4, 3.4}, {3.4, 3.2}, 180, 270, 6);
    for (const Vec2 p : arc({13.6, 3.4}, {3.4, 3.2}, 270, 360, 6))
        pipe.push_back(p);
    pipe.insert(pipe.end(), {{18, 3.4}, {18, 0}, {1, 0}, {1, 3.4}});
    m.extrudeY(pipe, 2, 8.5, plaster(0x58b8d8));
    m.taper({3, 11, 0, 7, 5, 1.3}, {2.4, 0.8}, orange);
    m.tube({{12, 13, 0}, {12, 13, 1}, {17, 13, 1}, {17, 13, 0}}, 0.16, red);
    // The last argument lifts the skaters onto the pipe's floor, which is 0.2 thick.
    players(m, {6, 4, 7, 3}, 2, yellow, 0.2);
}

void beachVolleyball(Lot& m) {
    m.ground(sand());
    m.stroke(loop(Rect{3, 5, 14, 9}.outline()), 0.3, blue);
    for (const double y : {4.6, 14.4})
        m.cylinder({10, y, 0}, 0.2, 3.2, yellow, 6);
    // The net runs from post to post, y 4.6 to 14.4, and its top at 3.1 stays just below the
    // posts' 3.2.
    m.box({10, 4.6, 1.9, 0.08, 9.8, 1.2}, panels(white, 0.5));
    players(m, {4, 6, 4, 7}, 2, red);
    players(m, {12, 6, 4, 7}, 2, teal);
    trees(m, {{3, 2.5}, {17, 3}}, 8, Tree::Palm);
    parasols(m, {{6, 17}, {14, 17}}, orange);
}

void miniGolf(Lot& m) {
    m.ground(gravel(0xe2d3b0));
    for (const Outline& lane : {Outline{{3, 17}, {3, 10}, {8, 10}}, Outline{{7, 17}, {16, 17}, {16, 13}},
                                Outline{{3, 5}, {12, 5}, {12, 11}}}) {
        // The wide white stroke goes first; the green one over it leaves a 0.4 border along each
        // side. The lane's last point is the hole, where the flag stands.
        m.stroke(lane, 3.2, white);
        m.stroke(lane, 2.4, 0x2fb050);
        flagpole(m, {lane.back(), 0}, 2.8, red, red);
    }
    turret(m, {7.5, 5, 0}, 1.6, 4, plaster(pink), blue, 3);
    pond(m, {16.6, 5}, {2.8, 4});
    players(m, {5, 12, 8, 3}, 3, yellow);
    lampPost(m, {10, 14, 0});
}

void climbingWall(Lot& m) {
    pavement(m);
    m.patch({2, 2, 15, 14}, blue);
    // Points of the climbing face in y and z, from the ground up. Each neighbouring pair makes one
    // slab reaching back to y = 4, so four points give three slabs, and the colour array below
    // needs one entry for each slab.
    const std::array<Vec2, 4> face{{{9, 0}, {8, 5}, {10.5, 10}, {9.5, 14}}};
    for (std::size_t i = 0; i + 1 < face.size(); ++i) {
        m.extrudeX({face[i], face[i + 1], {4, face[i + 1].y}, {4, face[i].y}}, 3.5, 14.5,
                   panels(std::array{silver, orange, teal}[i]));
        // Dividing by 16 stops the holds at 15/16 of a slab, so none repeats the height at which
        // the next slab starts its own.
        for (int hold = 0; hold < 16; ++hold)
            m.lump({m.random.between(4, 14), glm::mix(face[i], face[i + 1], hold / 16.0)}, Vec3(0.32),
                   m.random.pick({red, yellow, purple, white}));
    }
    players(m, {5, 8.7, 8, 0}, 2, red, 4);
}

void bowlingGreen(Lot& m) {
    m.ground(gravel(0xe2d3b0));
    m.patch({2, 7.5, 16, 10.5}, stripesX(0x66c050, 0x58b046, 2));
    veranda(m,
            wing(m, {4, 1, 0, 11, 3.6, 3.4}, {planks(white), Roof::Hip, tiles(forest), sashWindows}).south(),
            1.8, tiles(forest));
    players(m, {3, 9, 3, 8}, 4, white);
    // Only x is jittered, so the bowls look scattered yet keep their rows.
    for (const Vec2 bowl : grid({11, 10, 5, 6}, 2, 3))
        m.sphere({bowl.x + m.random.spread(1), bowl.y, 0.3}, 0.3, charcoal);
    hedge(m, {{1, 19.2}, {19.2, 19.2}, {19.2, 1}}, 1);
}

void soccerGround(Lot& m) {
    m.ground(grass());
    soccerPitch(m, {3, 12, 34, 23});
    grandstand(m, {20, 9, 0}, 24, 5, blue);
    floodlights(m, m.area().inset(2.4));
}

void baseballField(Lot& m) {
    m.ground(grass());
    baseballDiamond(m, {33, 33}, 32);
    // A quarter circle from (1, 33) to (33, 1) round the corner given to baseballDiamond. Centre
    // and radius must match that call for the fence to follow the outfield's edge.
    fence(m, arc({33, 33}, {32, 32}, 180, 270), Fence::Boards, forest, 2.2);
    grandstand(m, {20, 35, 0, 180}, 14, 3, red);
    grandstand(m, {35, 20, 0, 90}, 14, 3, red);
    poleSign(m, {7, 7, 0, -45}, 4, "3-2", charcoal, yellow);
    floodlight(m, {3, 36, 0, -110}, 13, 36);
    floodlight(m, {36, 3, 0, 20}, 13, 36);
}

void swimmingPool(Lot& m) {
    forecourt(m, Tree::Palm, 0xeee4d0);
    wing(m, {3, 2, 0, 22, 6, 3.8}, {plaster(white), Roof::Planted, sky, wideWindows});
    pool(m, {4, 13, 29, 16});
    // Gives five ropes, at y 16, 18.6, 21.2, 23.8 and 26.4, inside a pool that spans 13 to 29.
    for (double y = 16; y < 28; y += 2.6)
        m.patch({5, y, 27, 0.3}, stripesX(red, white, 1), 0.2);
    m.box({29, 6, 0, 1.6, 1.6, 8}, white);
    // The higher board is shorter: they end at y 16.84 and 14.44, so both pass the pool's edge at
    // 13 and the lower one shows beneath the upper.
    for (const double z : {3.6, 7.6})
        m.box({28.6, 6, z, 2.4, 13 - z * 0.6, 0.35}, blue);
    parasols(m, grid({4, 30, 28, 4}, 6, 1), yellow);
    // The negative height sinks the swimmers into the water.
    players(m, {6, 15, 24, 12}, 8, orange, -1.1);
}

void leisureCentre(Lot& m) {
    forecourt(m);
    wing(m, {3, 3, 0, 19, 17, 7}, {panels(orange), Roof::Barrel, corrugated(white), clerestory});
    glasshouse(m, {22, 3, 0, 13, 21, 4.6}, Roof::Barrel, 0x8fe0ff);
    signboard(m, store(m, {4, 20, 0, 17, 5, 4.4}, {plaster(white)}, teal).south().at(0.5, 4.4), "SPORT", 2,
              teal);
    // The slide leaves the glasshouse near its front, swings out to y = 32 and comes back in low
    // at y = 23.
    m.tube(curve({{30, 23, 7.6}, {33, 28, 6}, {28, 32, 4.4}, {24, 28, 3}, {26, 23, 1.4}}), 0.9,
           glossy(yellow));
    carPark(m, {3, 29, 15, 6});
}

void iceRink(Lot& m) {
    pavement(m);
    // Used for both the ice and the boards, so the two keep the same edge. loop closes it for the
    // sweep.
    const Outline rink = rounded({4, 12, 31, 22}, 6);
    m.patchShape(rink, glossy(0xdff2fc).lit(0xbfe0ff, 0.45));
    // The red line is at the rink's middle, 4 + 31 / 2 = 19.5, with the blue ones 6.5 to either
    // side; subtracting 0.25 centres each stripe.
    for (const auto& [x, colour] : {std::pair(13.0, blue), {19.5, red}, {26.0, blue}})
        m.patch({x - 0.25, 12, 0.5, 22}, colour);
    m.sweep(raised(loop(rink), 0), Rect{-0.2, 0, 0.4, 1.1}.outline(), stripesX(white, red, 3));
    store(m, {8, 2, 0, 22, 7, 4}, {planks(), Roof::Gable, snow}, red);
    crowd(m, {7, 15, 25, 16}, 14);
    trees(m, {{4, 5}, {34.5, 5}}, 9, Tree::Fir);
    festoon(m, {8, 9.6, 4}, {30, 9.6, 4});
}

void ridingSchool(Lot& m) {
    m.ground(grass());
    m.patch({3, 15, 34, 22}, sand(0xdcc090));
    fence(m, loop(Rect{3, 15, 34, 22}.outline()), Fence::Rail, white);
    loadingBays(
        m, wing(m, {3, 3, 0, 28, 8, 4.4}, {planks(0x9a5a38), Roof::Gable, tiles(forest), noWindows}).south(),
        6, forest);
    for (const Vec2 spot : {Vec2(10, 21), Vec2(20, 31), Vec2(29, 22)}) {
        for (const double z : {0.7, 1.4})
            m.beam({spot.x + 4, spot.y - 2, z}, {spot.x + 4, spot.y + 2, z}, 0.3, stripesY(red, white, 0.7));
        animal(m, {spot.x, spot.y, 0, 0, 1.6}, m.random.pick({0x8a5632, white, 0x3a2f2a}), brown);
        // An area of no size puts the rider exactly at the horse's spot, and 1.7 lifts them to its
        // back.
        players(m, {spot.x, spot.y, 0, 0}, 1, red, 1.7);
    }
    trees(m, {{35.5, 6}}, 9);
}

void kartTrack(Lot& m) {
    m.ground(grass());
    // The first and last points are the same, which closes the lap.
    const Path lap = curve({{20, 35, 0},
                            {7, 34, 0},
                            {5, 20, 0},
                            {8, 12, 0},
                            {15, 15, 0},
                            {16, 25, 0},
                            {23, 25, 0},
                            {25, 8, 0},
                            {34, 7, 0},
                            {35, 22, 0},
                            {33, 34, 0},
                            {20, 35, 0}});
    // Building the outline from iterators drops z from the path. This checked stroke is 1.2 wider
    // than the asphalt laid over it, so 0.6 of kerb shows on each side.
    m.stroke({lap.begin(), lap.end()}, 5.6, checks(red, white, 1.2));
    m.stroke({lap.begin(), lap.end()}, 4.4, asphalt());
    for (const Place kart : along(lap, 17))
        car(m, {kart.x, kart.y, 0.03, kart.turn, 0.65}, m.random.pick({red, yellow, blue, orange}),
            Body::Sports);
    store(m, {4, 1.5, 0, 15, 5.5, 4}, {plaster(white)}, red);
    arcade(m, {{20, 38.5, 0}, -90, 7, 4.6}, 1, 0.6, checks(white, charcoal, 0.8), 0.8);
    floodlight(m, {10, 24, 0, -90}, 10, 30);
}

void athleticsTrack(Lot& m) {
    m.ground(grass());
    runningTrack(m, {2, 17, 56, 38}, 6.2);
    grandstand(m, {30, 14, 0}, 38, 8, orange);
    canopy(m, {30, 4, 0}, 40, 6, 9, corrugated(white));
    // The runway ends at x = 34, where the sand begins, and both are centred on y = 28.8.
    m.patch({18, 28, 16, 1.6}, 0xcc5a40);
    m.patch({34, 27, 7, 3.6}, sand());
    m.box({36, 39, 0, 6, 4, 0.9}, blue);
    floodlights(m, {3, 13, 54, 44}, 16);
}

void golfCourse(Lot& m) {
    m.ground(grass(0x5f9c40));
    for (const auto& [fairway, green] :
         {std::pair(Vec2(18, 44), Vec2(9, 42)), {Vec2(41, 17), Vec2(50, 13)}, {Vec2(44, 47), Vec2(50, 50)}}) {
        m.patchShape(blob(m, fairway, {16, 12}), stripesX(0x7cc452, 0x70b84a, 2.4));
        m.disc(green, 4.6, 0x98dc6c);
        // The bunker is placed relative to its green: a green at (9, 42) has sand at (10, 34.5).
        m.patchShape(blob(m, green + Vec2(1, -7.5), {4.4, 2.6}), sand(0xf6e8bc));
        flagpole(m, {green, 0}, 4.4, red, red);
        players(m, {fairway.x, fairway.y, 3, 3}, 2, white);
    }
    pond(m, {31, 31}, {9, 7});
    veranda(m, wing(m, {3, 3, 0, 19, 10, 6}, {planks(white), Roof::Hip, tiles(forest), sashWindows}).south(),
            3, tiles(forest));
    trees(m, {{6, 24}, {14, 27}, {53, 31}, {46, 32}, {28, 4}, {28, 56}}, 9, Tree::Pine);
    car(m, {18, 20, 0, 30, 0.7}, white, Body::Van);
}

void skiSlope(Lot& m) {
    m.ground(plaster(snow));
    // Ground height at a point, and the one source for whatever must stand on the slope. It is a
    // squared cosine about a summit of 27 at (17, 15): 22 units away it gives half, 13.5, and min
    // keeps it level from 44 outwards. The ramp factor depends on the distance to the nearer of
    // the x = 0 and y = 0 edges.
    const auto height = [](Vec2 p) {
        return 27 *
               std::pow(std::max(0.0, std::cos(std::min(1.0, glm::distance(p, {17, 15}) / 44) * pi / 2)), 2) *
               ramp(0, 13, float(std::min(p.x, p.y)));
    };
    m.surface(
        40, 40,
        [&](double u, double v) {
            return Vec3(u * 60, v * 60, height({u * 60, v * 60}));
        },
        plaster(snow).floodlit(0.2));
    for (const Vec2 spot : {Vec2(6, 34), Vec2(9, 42), Vec2(5, 50), Vec2(38, 7), Vec2(46, 9), Vec2(53, 6),
                            Vec2(50, 17), Vec2(14, 49)})
        tree(m, {spot, height(spot)}, 9, Tree::Fir);
    Path cable;
    for (double gate = 0; gate < 8; ++gate) {
        // cos(gate * pi) alternates between 1 and -1, so the poles zigzag: gate 0 is at x = 23,
        // gate 1 at 18.6 and gate 2 at 26.2. The masts follow a straight line of their own.
        const Vec2 pole(20 + gate * 1.6 + 3 * std::cos(gate * pi), 20 + gate * 4.4),
            mast(20 + gate * 4.4, 15 + gate * 2.6);
        flagpole(m, {pole, height(pole)}, 2.6, int(gate) % 2 == 0 ? red : blue);
        players(m, {pole.x + 3, pole.y + 1, 0, 0}, 1, orange, height(pole + Vec2(3, 1)));
        // The cable runs 6 above the ground, the masts' height. Even steps set a mast and odd ones
        // hang a cabin 2 below the point just added, so this line must come before the branch.
        cable.emplace_back(mast, height(mast) + 6);
        if (int(gate) % 2 == 0)
            m.cylinder({mast, height(mast)}, 0.3, 6, steel, 6);
        else
            m.box(centred(cable.back() - Vec3(0, 0, 2), 1.8, 1.8, 1.8), red);
    }
    m.tube(cable, 0.14, charcoal);
    for (const Vec2 spot : arc({17, 15}, {17, 19}, 95, 130, 3))
        tree(m, {spot, height(spot) - 0.5}, 7, Tree::Fir);
    // Setting the boulders 1 below the surface keeps their lower side from showing on a slope.
    for (const Vec2 spot : {Vec2(30, 9), Vec2(13, 22), Vec2(34, 13), Vec2(12, 54), Vec2(55, 26)})
        boulder(m, {spot, height(spot) - 1}, 2.6);
    // The base at 24 lies under the summit's 27, so the hut is dug into the peak and its walls end
    // 2 above it.
    wing(m, {14, 12.5, 24, 6, 6, 5}, {planks(0x9b6236), Roof::Hip, tiles(red), wideWindows});
    floodlight(m, {26, 56, 0, 180}, 12, 40);
    wing(m, {44, 44, 0, 10, 12, 5}, {planks(0x9b6236), Roof::Gable, snow, shuttered(red)});
}

void waterSlidePark(Lot& m) {
    forecourt(m, Tree::Palm, 0xeee4d0);
    m.patchShape(rounded({7, 17, 28, 18}, 6), water(0x45c2e6).lit(0x2fb8e8, 0.5));
    truss(m, {9, 8, 0}, {9, 8, 15}, 5, white);
    // The platform is built inside the call, and its top plus 2 gives the canopy's height.
    marquee(m, m.box(centred({9, 8, 15}, 6, 6, 0.4), planks()).onTop() + Vec3(0, 0, 2), 4.2, 0.6, 3, orange);
    for (const auto& [colour, through] :
         {std::pair(red, Path{{11, 8, 15}, {24, 5, 12}, {33, 10, 9}, {26, 14, 6}, {22, 9, 4}, {28, 21, 0.4}}),
          {yellow, Path{{9, 10, 15}, {10, 15, 10}, {12, 18, 7}, {14, 25, 0.4}}},
          {green, Path{{11, 10, 12}, {18, 15, 9}, {12, 21, 7}, {5, 20, 5}, {5, 28, 3}, {11, 30, 0.4}}}}) {
        m.tube(curve(through), 0.95, glossy(colour).floodlit());
        // A post stands under each point given to curve. The paths end at z 0.4 within the pool's
        // outline, so a moved pool needs new end points.
        for (const Vec3 p : through)
            m.beam({p.x, p.y, 0}, p, 0.35, white);
    }
    players(m, {16, 24, 16, 9}, 8, pink, -1);
}

} // namespace

void addSports(Recipes& recipes) {
    // A key must belong to a lot big enough for its function's fixed coordinates: streetBasketball
    // stays within 20 units, soccerGround within 40 and golfCourse within 60.
    recipes.addAll({{"g130", streetBasketball},
                    {"g131", clayCourt},
                    {"g132", skatePark},
                    {"g133", beachVolleyball},
                    {"g134", miniGolf},
                    {"g135", climbingWall},
                    {"g136", bowlingGreen},
                    {"g137", soccerGround},
                    {"g138", baseballField},
                    {"g139", swimmingPool},
                    {"g15", leisureCentre},
                    {"g140", iceRink},
                    {"g141", ridingSchool},
                    {"g142", kartTrack},
                    {"g143", athleticsTrack},
                    {"g145", golfCourse},
                    {"g148", skiSlope},
                    {"pr10", waterSlidePark}});
}

} // namespace art

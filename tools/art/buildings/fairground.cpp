/*
 * Models fairground lots, and for four of them also the moving part, frame by frame, for an
 * animation sheet. Cones, cylinders and marquees return the point at their top, so calls nest to
 * stack one shape on another. A still adds its ride at rest when m.full is set; the sheet's
 * callback draws that ride at the phase or height of its frame. Both place it with m.pointAt from
 * one shared offset and height, which keeps the two in line. addFairground registers stills and
 * sheets under the same keys.
 */
#include "art/buildings/parts/parts.hpp"

// Rides. What turns or drops is modelled by a function of its phase, for the animation sheets.
namespace art {
namespace {

using namespace paint;

void fairgroundLot(Lot& m) {
    pavement(m, 0xe0c9a8);
    stall(m, {6, m.size - 5.5, 0}, red, yellow);
    stall(m, {m.size - 5.5, 6, 0, -90}, blue, pink);
    crowd(m, {10, m.size - 7, m.size - 14, 4}, int(m.size / 5));
}

void circus(Lot& m) {
    m.ground(grass());
    m.disc({20, 20}, 18.5, sand());
    flagpole(m, marquee(m, {17, 17, 0}, 14, 5, 17, red), 4, yellow, yellow);
    marquee(m, {33, 28, 0}, 4.4, 3, 7, blue, yellow);
    const Box porch =
        wing(m, {13.5, 28, 0, 7, 5, 4}, {stripesX(yellow, red, 1), Roof::Gable, red, noWindows});
    archPanel(m, porch.south().at(), 3.6, 3.6, Material(charcoal).lit(warmLight));
    signboard(m, {17, 33.2, 4}, "CIRCUS", 1.5, navy, yellow);
    caravanBody(m, {34, 5, 0}, 7, glossy(yellow), red);
    animal(m, {6, 33, 0, 20, 2}, 0x9a9ca4, 0x8a8c94);
    festoon(m, {17, 17, 17}, {36, 37, 0.5});
    crowd(m, {20, 33, 9, 5}, 7);
}

constexpr Vec2 swingsOffset{8, -61};

// One unit of phase turns the ride by 60 degrees, two of its 12 spokes. The seats alternate blue
// and orange, so a turn of 30 would swap the colours, while 60 brings back the same picture and
// lets the sheet loop.
void swings(Lot& m, double phase) {
    const Vec3 hub = m.pointAt(swingsOffset, 9);
    const auto frame = m.at({hub.x, hub.y, 0, phase * 60, 1.35});
    m.cone({0, 0, 0.6}, 1.6, 14, stripesZ(white, teal, 1.4).floodlit(), 1.1);
    m.sphere(marquee(m, {0, 0, 14}, 7.5, 0.9, 5, red, yellow), 0.6, gold());
    for (int i = 0; i < 12; ++i) {
        const auto spoke = m.at({0, 0, 0, 30.0 * i});
        m.sphere({7.5, 0, 14.4}, 0.35, neon(0xfff0b0, 3));
        m.beam({7, 0, 14.5}, {11.5, 0, 7.5}, 0.14, silver);
        m.box(centred({11.6, 0, 6.6}, 1.2, 1.2, 1), Material(i % 2 == 0 ? blue : orange).floodlit());
        m.sphere({11.5, 0, 8}, 0.35, 0xf3c9a5);
    }
}

void funFair(Lot& m) {
    fairgroundLot(m);
    // Same offset and height as in swings, so that lawn, floor and fence stay centred under the
    // ride, even when it is left out.
    const Vec3 hub = m.pointAt(swingsOffset, 9);
    m.disc(hub, 15, grass());
    m.cylinder({hub.x, hub.y, 0}, 11, 0.6, checks(white, red, 1.5));
    // Runs 340 degrees, from 100 round to 440, which leaves an opening of 20 degrees centred on
    // 90.
    fence(m, arc(hub, {15, 15}, 100, 440, 28), Fence::Rail, white);
    const Box ghostTrain =
        wing(m, {4, 3, 0, 17, 9, 7}, {panels(purple), Roof::Battlements, yellow, noWindows});
    signboard(m, ghostTrain.south().at(0.5, 3.8), "BOO", 2, charcoal, lime);
    archPanel(m, ghostTrain.south().at(), 4, 3.4, glowing(lime, 0.6));
    for (const double x : {27.0, 33.0, 39.0, 45.0})
        stall(m, {x, 4.5, 0}, m.random.pick({red, blue, green}), yellow);
    for (const double y : {42.0, 48.0})
        stall(m, {5, y, 0, -90}, orange, pink);
    festoon(m, {2, 58, 4.2}, {21, 58.8, 4.2});
    crowd(m, {12, 36, 22, 8}, 14);
    m.lamp(hub + Vec3(4, 4, 0), 24);
    m.cone(m.cone({8, 32, 0}, 3.6, 15, stripesZ(white, red, 1.9).floodlit(), 2.2), 3, 4, blue);
    Path slide;
    // 49 points wind down nearly three turns (48 * 22 = 1056 degrees), from height 14 to 14 - 48 *
    // 0.28 = 0.56. The radius grows from 3.2 to 4.88 because the tower widens from 2.2 at the top
    // to 3.6 at the foot and the slide must stay outside it.
    for (double step = 0; step <= 48; ++step)
        slide.push_back(Vec3(8, 32, 14 - step * 0.28) + Vec3(polar(3.2 + step * 0.035, step * 22), 0));
    m.tube(slide, 0.6, yellow);
    marquee(m, {22, 50, 0}, 5, 3, 7.5, purple);
    marquee(m, {52, 20, 0}, 4.6, 3, 7, green);
    m.box({40, 44, 0, 14, 10, 0.5}, metal(steel));
    for (const Vec2 spot : grid({41, 45, 12, 8}, 3, 2))
        car(m, {spot.x, spot.y, 0.5, m.random.between(0, 360), 0.6});
    fence(m, loop(Rect{40, 44, 14, 10}.outline()), Fence::Rail, yellow, 0, 0.5);
    trees(m, {{5, 18}, {55, 32}}, 8);
    if (m.full)
        swings(m, 0);
}

constexpr Vec2 wheelOffset{2.5, -75};
constexpr double axleHeight = 24;

/// About its axle, like the wheel itself.
void wheelTrestles(Model& m) {
    for (const double side : {-1, 1})
        for (const double x : {-10, 10})
            m.beam({0, side * 2.2, 0}, {x, side * 5, -axleHeight}, 0.9, Material(white).floodlit());
    m.rod({0, -2.6, 0}, {0, 2.8, 0}, 1.2, neon(red));
    m.box({-8, -3, -axleHeight, 16, 6, 1.2}, checks(white, blue, 1.2));
}

// One unit of phase turns the wheel by one cabin, 360 / 16 = 22.5 degrees. The cabins look alike,
// so phase 1 matches phase 0. The caller must have set a frame with the axle at its origin.
void bigWheel(Model& m, double phase) {
    constexpr int cabins = 16;
    constexpr double radius = 19;
    const double turn = phase * 360 / cabins;
    for (const double y : {-1.3, 1.3})
        wheel(m, {0, y, 0}, radius, cabins, turn, Material(white).lit(0xbfe0ff, 0.7));
    hoop(m, {0, 1.3, 0}, radius * 0.6, 0.3, neon(0xff5fa8));
    for (int i = 0; i < cabins; ++i) {
        // The pivot goes round, but the cabin is built straight up from a floor 3 below it, so it
        // hangs level at any angle. Its three parts add up to 2.9 and end 0.1 under the pivot. The
        // lowest floor is at -19 - 3 = -22, just above the platform top at -24 + 1.2 = -22.8,
        // which limits the radius.
        const Vec2 pivot = polar(radius, turn + 360.0 * i / cabins);
        const Vec3 floor(pivot.x, 0, pivot.y - 3);
        m.dome(m.cylinder(m.cone(floor, 1, 1, red, 1.4), 1.3, 1, glass().lit(warmLight)), 1.5, 0.9, yellow);
    }
}

/// The frame of the wheel whose axle is drawn at `offset`, over a floor at height `floor`.
Model::Scope atAxle(Lot& m, Vec2 offset, double scale, double floor) {
    // Scaling works about the axle, so the axle's own height must be scaled too. On the pier it is
    // 2.4 + 24 * 0.7 = 19.2, and the trestle feet, 16.8 lower, land on the deck at 2.4. The caller
    // has to keep the returned scope in a variable, or the frame ends at once.
    const Vec3 axle = m.pointAt(offset, floor + axleHeight * scale);
    return m.at({axle.x, axle.y, axle.z, 0, scale});
}

void ferrisWheel(Lot& m) {
    fairgroundLot(m);
    flowerBed(m, {14, 28, 14, 2});
    const auto frame = atAxle(m, wheelOffset, 1, 0);
    wheelTrestles(m);
    if (m.full)
        bigWheel(m, 0);
}

void pleasurePier(Lot& m) {
    constexpr double deck = 2.4;
    jetty(m, {4, 6, 54, 34}, deck);
    jetty(m, {12, 40, 12, 18}, deck);
    const Box pavilion =
        wing(m, {6, 16, deck, 15, 20, 6}, {plaster(white), Roof::Hip, metal(verdigris), archedWindows, 2});
    cupola(m, pavilion.onTop() + Vec3(0, 0, 1), 4, plaster(white), metal(verdigris));
    marquee(m, {52, 35, deck}, 4, 2.8, 6.5, red);
    m.cone(m.cone({30, 12, deck}, 3.2, 12, stripesZ(white, red, 1.6).floodlit(), 2), 2.7, 3.4, blue);
    for (const double x : {38.0, 44.0, 50.0})
        stall(m, {x, 10, deck}, red, yellow);
    parasols(m, {{54, 17}, {54, 22}, {54, 27}}, teal, deck);
    for (const double x : {28.0, 34.0})
        stall(m, {x, 36.5, deck}, blue, pink);
    lamps(m, {{13, 44}, {23, 44}, {13, 56}, {23, 56}, {44, 39}}, deck);
    crowd(m, {14, 40, 8, 16}, 10, deck);
    sailingBoat(m, {42, 51, 0, 20}, white, red);
    const auto frame = atAxle(m, {23, -64}, 0.7, deck);
    wheelTrestles(m);
    if (m.full)
        bigWheel(m, 0);
}

constexpr Vec2 dropOffset{1, -96};

Vec3 dropMast(Lot& m) {
    const Vec3 foot(Vec2(m.pointAt(dropOffset, 35)), 0);
    const Vec3 top = m.cylinder(foot, 1.9, 62, stripesZ(white, blue, 4).floodlit(), 8);
    m.cone(m.cylinder(top, 3.6, 2, neon(red)), 3.8, 3.5, yellow);
    return foot;
}

// The profile lists radius and height about the centre. The inner radius of 2 leaves 0.1 around
// the mast of radius 1.9.
void dropCar(Model& m, Vec3 centre) {
    m.lathe(centre, {{2, 2.4}, {3.6, 2}, {3.6, 0}, {5.2, 0}, {5.2, -0.8}, {2, -0.8}},
            Material(orange).floodlit(0.8));
    for (const Vec2 seat : regular(centre, 4.4, 14))
        person(m, {seat.x, seat.y, centre.z - 0.3}, {red, navy, 0xf3c9a5, brown});
}

void dropTower(Lot& m) {
    fairgroundLot(m);
    const Vec3 foot = dropMast(m);
    m.cone(foot, 9, 1, checks(yellow, charcoal, 1.5), 8.4);
    m.cone(foot, 5, 7, metal(navy), 2);
    fence(m, arc(foot, {11, 11}, 110, 430, 24), Fence::Rail, red);
    trees(m, {{5, 22}, {5, 6}, {22, 4}}, 8, Tree::Palm);
    if (m.full)
        dropCar(m, foot + Vec3(0, 0, 10));
}

void dropFrame(Lot& m, int frame) {
    // A steady climb up to frame 11, then a free fall to the rest of frame 15.
    const double height =
        frame <= 11 ? (frame - 1) / 10.0 : std::max(0.0, 1 - std::pow((frame - 11) / 4.0, 2));
    // The mast hides what is behind it without showing in the frame. The lambda ends that role on
    // return, so the car is drawn normally.
    const Vec3 foot = [&] {
        const auto hidden = m.as(Role::Holdout);
        return dropMast(m);
    }();
    dropCar(m, foot + Vec3(0, 0, 10 + 47 * height));
}

constexpr Vec2 spiralOffset{4, -160};

Vec3 observationMast(Lot& m) {
    const Vec3 foot(Vec2(m.pointAt(spiralOffset, 70)), 0);
    m.lathe(foot, {{7, 0}, {3.6, 8}, {2.4, 30}, {2.2, 92}, {8, 96}}, concrete(white).floodlit(0.3));
    antenna(m,
            m.dome(shaft(m, foot + Vec3(0, 0, 96), 4, Skin{}, regular({0, 0}, 8, 20)), 7, 2.6, metal(white)),
            9);
    return foot;
}

// The three strands stand 120 degrees apart, so one unit of phase moves each onto the next. They
// climb from 46 to 90, and the sine swells their radius from 2.6 at the ends to 6.6 halfway, so
// they start and finish close to the mast.
void spiral(Model& m, Vec3 foot, double phase) {
    for (const double start : {0.0, 120.0, 240.0}) {
        Path strand;
        for (double step = 0; step <= 40; ++step)
            strand.push_back(foot +
                             Vec3(polar(2.6 + 4 * std::sin(step / 40 * pi), start + phase * 120 + step * 12),
                                  46 + step * 1.1));
        m.tube(strand, 0.45, neon(0x3fc8e8));
    }
}

void observationTower(Lot& m) {
    forecourt(m, Tree::Cherry);
    const Vec3 foot = observationMast(m);
    m.cone(shaft(m, foot, 4, Skin{}, regular({0, 0}, 12, 28)), 12.6, 1.4, white, 6);
    if (m.full)
        spiral(m, foot, 0);
}

void rollerCoaster(Lot& m) {
    m.ground(grass());
    pond(m, {30, 32}, {10, 8});
    const Path track = curve({{20, 52, 3},
                              {8, 50, 4},
                              {6, 34, 16},
                              {7, 14, 30},
                              {16, 6, 29},
                              {32, 7, 6},
                              {46, 7, 19},
                              {54, 16, 16},
                              {46, 26, 6},
                              {32, 19, 12},
                              {19, 22, 16},
                              {19, 38, 7},
                              {36, 42, 11},
                              {50, 38, 5},
                              {53, 48, 6},
                              {42, 53, 3},
                              {20, 52, 3}},
                             8);
    for (const double side : {-0.8, 0.8})
        m.tube(beside(track, side), 0.35, neon(red, 0.9));
    m.sweep(track, Rect{-0.7, -0.4, 1.4, 0.2}.outline(), yellow);
    // Posts stop 0.4 below the track, at the underside of the yellow spine, and widen with height:
    // 1.18 at height 3, 2.8 at height 30.
    for (const Place post : along(track, 5))
        truss(m, {post.x, post.y, 0}, {post.x, post.y, post.z - 0.4}, 1 + post.z * 0.06, white, 1);
    // A train of five cars. The indexes count points sampled along the curve, so changing the
    // curve moves the train, and the track must reach index 39. A car covers 85 percent of its
    // stretch to leave a gap.
    for (std::size_t i = 34; i < 39; ++i)
        m.beam(track[i] + Vec3(0, 0, 1), glm::mix(track[i], track[i + 1], 0.85) + Vec3(0, 0, 1), 1.7,
               glossy(blue));
    store(m, {22, 49, 0, 14, 7, 5.6}, {planks(cream), Roof::Gable, stripesX(blue, white, 1.4), noWindows},
          red);
    trees(m, {{12, 43}, {55, 30}, {44, 46}, {13, 16}}, 7, Tree::Pine);
    crowd(m, {22, 57, 18, 2}, 8);
}

} // namespace

void addFairground(Recipes& recipes) {
    recipes.addAll({{"c41", circus},
                    {"c43", funFair},
                    {"s38", ferrisWheel},
                    {"s230", pleasurePier},
                    {"s40", dropTower},
                    {"s297", observationTower},
                    {"s30", rollerCoaster}});
    recipes.add({"c43", "c43", 178, 175, 6, 3, swingsOffset, 0.5,
                 [](Lot& m, int frame) { swings(m, loopPhase(frame, 2, 6)); }});
    recipes.add({"s40", "s40", 95, 230, 16, 8, dropOffset, 0.5, dropFrame});
    recipes.add({"s38", "s38", 162, 242, 6, 3, wheelOffset, 0.5, [](Lot& m, int frame) {
                     const auto axle = atAxle(m, wheelOffset, 1, 0);
                     bigWheel(m, loopPhase(frame, 2, 6));
                     // Declared after the wheel is drawn, since the role holds to the end of the
                     // callback: the trestles mask the wheel but do not appear themselves.
                     const auto hidden = m.as(Role::Holdout);
                     wheelTrestles(m);
                 }});
    recipes.add({"s297", "s297", 80, 221, 24, 12, spiralOffset, 0.5, [](Lot& m, int frame) {
                     // Repeats the offset and height 70 of observationMast, because the foot is
                     // needed before the mast is drawn. The two must agree.
                     spiral(m, Vec3(Vec2(m.pointAt(spiralOffset, 70)), 0), loopPhase(frame, 1, 23));
                     const auto hidden = m.as(Role::Holdout);
                     observationMast(m);
                 }});
}

} // namespace art

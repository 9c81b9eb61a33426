/*
 * Builds mines, oil sites, metalworks and chemical plants from shared parts and registers them as
 * recipes. Most lots are still models, but winding wheels, a bucket wheel and a pump's beam also
 * have sheets of their own, drawn frame by frame. A lot and its sheet stay aligned because both
 * work out the moving part's place from the same constants. Where such a part moves, the lot draws
 * it only if the model is full, at the pose where its motion starts or ends.
 */
#include "art/buildings/parts/parts.hpp"

// Mines, oil, metal and chemicals.
namespace art {
namespace {

using namespace paint;

void flare(Model& m, Vec3 foot, double height) {
    truss(m, foot, foot + Vec3(0, 0, height), 2.4, stripesZ(red, white, 4), 0.7);
    // The profile lists radius and height, from a narrow root through a bulge at 1.2 to a point at
    // 3.8, so the flame adds 3.8 to the mast's height.
    m.lathe(foot + Vec3(0, 0, height), {{0.3, 0}, {0.9, 1.2}, {0, 3.8}}, glowing(0xff9a28, 2.5));
}

void cementWorks(Lot& m) {
    yard(m, concrete(0xc9c5ba));
    for (const Vec2 spot : {Vec2(21, 7), Vec2(30, 7)})
        m.cone(m.cylinder({spot, 0}, 4.2, 19, concrete(0xe2dfd6)), 4.2, 1.5, concrete(), 1);
    truss(m, {8, 9, 0}, {8, 9, 26}, 8, steel);
    // Each vessel is 6.4 tall and they stand 7 apart, which leaves a gap of 0.6 between them
    // inside the frame of 26.
    for (const double z : {4.0, 11.0, 18.0})
        m.lathe({8, 9, z}, {{0.6, 0}, {3, 3.4}, {3, 6}, {0, 6.4}}, metal(0xd9b98a));
    workingStack(m, {14.5, 4, 0}, 1.2, 31);
    m.rod({8, 19, 5}, {31, 19, 3.4}, 2, stripesX(0x8a6450, steel, 3));
    wing(m, {29, 15, 0, 8, 9, 7}, sheeted(0x9aa6ad));
    m.box({6, 14, 0, 5, 8, 7}, concrete());
    heap(m, {9, 31, 0}, 6, 0xdcd8cc);
    truck(m, {25, 31, 0, 20}, orange, white, Load::Tank);
}

// The furnace scales with `height`, but the parts around it don't: the pipe comes down 7 to the
// east and the glowing pool reaches about 14 to the south, so callers must leave that room. For a
// height of 22 the body is widest at 5.5, closes with a flat lid at 18.7, and the pipe peaks at
// 22.
void blastFurnace(Model& m, Vec3 foot, double height) {
    m.lathe(foot,
            {{3.6, 0}, {4.4, height * 0.25}, {3, height * 0.75}, {1.4, height * 0.85}, {0, height * 0.85}},
            metal(0x8a5a44));
    truss(m, foot, foot + Vec3(0, 0, height * 0.8), 8.4, charcoal, 5.5);
    pipe(m,
         {foot + Vec3(0, 0, height * 0.8), foot + Vec3(0, 0, height), foot + Vec3(7, 0, height * 0.7),
          foot + Vec3(7, 0, 0)},
         0.9, metal(steel));
    // The channel starts inside the body, whose foot has a radius of 3.6, and runs 9 south to the
    // pool's centre at y + 12. It is laid at ground level whatever `foot.z` is, so the furnace has
    // to stand at 0.
    m.box({foot.x - 0.8, foot.y + 3, 0, 1.6, 9, 0.5}, glowing(0xff7a1c, 2));
    m.cylinder({foot.x, foot.y + 12, 0}, 2.2, 0.6, glowing(0xffa830, 2));
    m.lamp(foot + Vec3(0, 9, 3), 15, 0xff8030, 1.4);
}

void smeltery(Lot& m) {
    yard(m, concrete(0x96918a));
    blastFurnace(m, {10, 13, 0}, 22);
    loadingBays(m, wing(m, {21, 6, 0, 15, 20, 10}, sheeted(0x9a6248, Roof::Gable, steel)).south(), 2, orange);
    workingStack(m, {19, 3.5, 0}, 1.6, 29, brick(0x7a4438), 0);
    heap(m, {8, 33, 0}, 4.6, 0x8a4f3a);
    for (const Vec2 spot : grid({23, 30, 14, 7}, 3, 2))
        m.taper(centred({spot, 0}, 3.6, 2, 1.3), Vec2(0.3), metal());
}

void steelworks(Lot& m) {
    yard(m, concrete(0x8f8b86));
    for (const double x : {10.0, 26.0})
        blastFurnace(m, {x, 22, 0}, 32);
    for (const double x : {8.0, 15.0, 22.0})
        silo(m, {x, 8, 0}, 3, 24, 0x8f98a0);
    workingStack(m, {31, 6, 0}, 2.2, 42);
    loadingBays(m, wing(m, {39, 4, 0, 18, 36, 13}, sheeted(0x4f7396, Roof::Gable, steel)).south(), 3, orange);
    heap(m, {9, 44, 0}, 6, 0x2c2c30);
    heap(m, {21, 44, 0}, 5.5, 0x9a563c);
    for (const Vec2 spot : grid({36, 44, 20, 5}, 5, 1))
        m.rod({spot.x, spot.y - 1.2, 1.6}, {spot.x, spot.y + 1.2, 1.6}, 1.6, metal());
    siding(m, {1, 54, 0}, 57, 5, 0x8a4a38, 0x35353a);
}

void chemicalPlant(Lot& m) {
    yard(m);
    // The third number is the column's height, not its foot, which is why the call below puts a 0
    // in its place.
    for (const Vec3 column : {Vec3(6, 7, 23), Vec3(12, 6, 17), Vec3(7, 14, 13)})
        processColumn(m, {column.x, column.y, 0}, 1.8, column.z);
    workingStack(m, {19, 5, 0}, 1.4, 25, concrete(white), green);
    sphereTank(m, {30, 9, 0}, 5, 0xb8e0a0);
    pipeRack(m, {4, 20, 0}, 32);
    clarifier(m, {10, 30, 0}, 6, 0x8fdc3c);
    for (const double y : {26.0, 32.0})
        lyingTank(m, {29, y, 0}, 13, 2, y < 30 ? white : orange);
}

void oilRefinery(Lot& m) {
    yard(m);
    for (const Vec3 column :
         {Vec3(8, 9, 32), Vec3(15, 7, 25), Vec3(9, 18, 20), Vec3(18, 16, 28), Vec3(25, 17, 15)})
        processColumn(m, {column.x, column.y, 0}, 2, column.z);
    workingStack(m, {26, 6, 0}, 1.8, 37);
    flare(m, {54, 7, 0}, 27);
    wing(m, {32, 6, 0, 15, 14, 9}, sheeted(0x8fa0ad, Roof::Flat, white));
    pipeRack(m, {4, 26, 0}, 52, 5);
    for (const double x : {11.0, 27.0})
        tank(m, {x, 40, 0}, 7, 8, white, orange);
    for (const double y : {35.0, 48.0})
        tank(m, {49, y, 0}, 5.4, 7, silver, navy);
    truck(m, {22, 53, 0, 0, 1.2}, red, silver, Load::Tank);
}

void petrochemicalWorks(Lot& m) {
    yard(m);
    for (const double x : {9.0, 18.0})
        truss(m, {x, 10, 0}, {x, 10, 27}, 9, 0x4f8f7c);
    // The first two columns stand at the centres of the two frames above and rise out of them, by
    // 9 and by 4, as the frames are 27 high.
    for (const Vec3 column : {Vec3(9, 10, 36), Vec3(18, 10, 31), Vec3(7, 21, 22), Vec3(14, 21, 17)})
        processColumn(m, {column.x, column.y, 0}, 2.3, column.z);
    workingStack(m, {29, 6, 0}, 2, 42);
    coolingTower(m, {45, 13, 0}, 10, 22);
    for (const double y : {28.0, 33.0})
        pipeRack(m, {4, y, 0}, 52, y < 30 ? 7 : 4);
    for (const double x : {10.0, 23.0, 36.0})
        sphereTank(m, {x, 44, 0}, 5.2);
    flare(m, {52, 44, 0}, 22);
    siding(m, {1, 55, 0}, 57, 4, navy);
}

constexpr double pumpMiddle = 12; ///< The height of the middle of a pump's frames.
constexpr Vec2 wellOffset{-1.5, -52};

// Finds the point that appears at `offset` when it is at pumpMiddle's height, then drops it to the
// ground, so a pump is placed by the middle of its picture. Callers have to keep the returned
// scope in a named variable while they model the pump, or the frame ends at once.
Model::Scope atPump(Lot& m, Vec2 offset) {
    const Vec3 middle = m.pointAt(offset, pumpMiddle);
    return m.at({middle.x, middle.y, 0});
}

void pumpStand(Model& m) {
    m.box({-11, -2.6, 0, 21, 5.2, 0.7}, concrete());
    truss(m, {0, 0, 0.7}, {0, 0, 11}, 4, navy, 1);
    m.box({-9.4, -1, 0.7, 3.6, 2, 3.6}, navy);
    m.cylinder({9, 0, 0.7}, 0.6, 2.2, red);
}

/// `stroke` runs from 0, with the head down, to 1.
void pumpBeam(Model& m, double stroke) {
    // In degrees: 17 at stroke 0, level at 0.5 and -17 at 1. The cosine slows the beam towards
    // both ends, as on a real crank.
    const double tilt = 17 * std::cos(stroke * pi);
    const Vec3 pivot(0, 0, 11.6);
    // The crank turns half a circle, from straight up to straight down, while the tail sinks. At
    // stroke 0 the tail is about 2.2 above the pivot and the crank pin is at 3.6 + 2.3 = 5.9; at
    // stroke 1 the tail is 2.2 below it and the pin is at 1.3.
    const Vec2 tail = polar(-7.5, -tilt), crank = polar(2.3, 90 - 180 * stroke);
    m.beam({9, 0, 2.8}, {9, 0, 11.6}, 0.22, silver);
    m.beam({tail.x, 1.4, pivot.z + tail.y}, {crank.x - 7.5, 1.4, 3.6 + crank.y}, 0.45, silver);
    m.beam({-7.5, 1.3, 3.6}, {crank.x - 7.5, 1.3, 3.6 + crank.y}, 1.3, red);
    // Only what follows rocks about the pivot. The rods and the crank are drawn before this
    // because their ends already allow for the tilt, or stay upright, and would otherwise be
    // turned a second time.
    const auto rocking = m.turned(Axis::Y, tilt, pivot);
    m.box({-8, -0.6, 11, 15.6, 1.2, 1.3}, Material(yellow).floodlit(0.3));
    m.extrudeY({{7, 13}, {8.4, 14.2}, {9.1, 12}, {9, 10}, {8.3, 8.4}, {7, 11}}, -0.8, 0.8,
               Material(red).floodlit(0.3));
}

void pumpjack(Lot& m, Vec2 offset, double stroke) {
    const auto frame = atPump(m, offset);
    pumpStand(m);
    // A model that isn't full gets the stand alone. The animated recipe calls pumpBeam itself and
    // doesn't depend on this.
    if (m.full)
        pumpBeam(m, stroke);
}

void oilWell(Lot& m) {
    yard(m, sand(0xc9b088));
    m.patchShape(blob(m, {29, 27}, {5, 4}), glossy(0x1f2024));
    pumpjack(m, wellOffset, 0);
    tank(m, {7, 7, 0}, 4, 6, charcoal, yellow);
    tank(m, {17, 6, 0}, 3.4, 5, silver, red);
    wing(m, {4, 30, 0, 9, 5, 3}, sheeted(white, Roof::Shed));
    clutter(m, {26, 32, 10, 5}, 9);
}

void oilField(Lot& m) {
    yard(m, soil(0xa88c68));
    // The two pumps stand at opposite ends of the stroke, so they don't look like copies.
    pumpjack(m, {13, -59.5}, 0);
    pumpjack(m, {-14.75, -45.5}, 1);
    lyingTank(m, {20, 20, 0}, 12, 1.4, charcoal);
    pipe(m, {{29, 29, 0.8}, {35, 29, 0.8}, {35, 10, 0.8}, {29, 10, 0.8}}, 0.45, glossy(red));
    clutter(m, {4, 34, 9, 4}, 6);
}

/// Legs and a deck, with a derrick and quarters on it.
void platform(Model& m, Rect deck, double height, double derrick) {
    // `height` is the top of the deck, whose slab hangs 1.6 below it. Callers that add their own
    // gear must repeat that number as its foot, 10 for the small rig and 14 for the large one.
    for (const Vec2 leg : deck.inset(3).outline()) {
        m.cylinder({leg, 0}, deck.w / 15, height, stripesZ(orange, yellow, height / 3));
        m.beam({leg, 1}, {deck.centre(), height}, 0.7, yellow);
    }
    m.box({deck.x, deck.y, height - 1.6, deck.w, deck.d, 1.6}, corrugated(steel));
    m.patch(deck, paving(0x7f9488, 3), height);
    fence(m, loop(deck.outline()), Fence::Rail, yellow, 0, height);
    // The layout is in fractions of the deck, so it suits both sizes: the derrick towards the
    // north-west, quarters and containers from 62% of the width eastwards. The south-west is left
    // free, and that is where the callers put their cranes and tanks.
    const Vec3 well(deck.x + deck.w * 0.35, deck.y + deck.d * 0.33, height);
    truss(m, well, well + Vec3(0, 0, derrick), deck.w / 4, stripesZ(white, red, derrick / 5).floodlit(), 1.5);
    wing(m, {deck.x + deck.w * 0.62, deck.y + 2, height, deck.w * 0.33, deck.d * 0.45, 9.6},
         {panels(white), Roof::Flat, orange, {}});
    flare(m, {deck.x + deck.w - 1.5, deck.y + 1, height}, derrick * 0.6);
    containerStack(m, {deck.x + deck.w * 0.62, deck.y + deck.d * 0.66, deck.w * 0.33, deck.d * 0.26}, 2,
                   height);
    m.lamp({deck.centre() + Vec2(2, 5), height + 9}, deck.w * 0.8);
}

void oilRig(Lot& m) {
    platform(m, {6, 6, 28, 28}, 10, 26);
    towerCrane(m, {11, 28, 10, 60}, 13, 11);
    lyingTank(m, {18, 27, 10}, 7, 1.6, white);
}

void deepSeaOilRig(Lot& m) {
    platform(m, {16, 14, 52, 48}, 14, 46);
    // The pad is placed by where it appears in the picture, at height 17, and its ground position
    // follows from that. The truss and the column are reckoned from `pad`, so they move with it;
    // the truss's other end, at 13, lies within the deck's slab, which spans 12.4 to 14.
    const Vec3 pad = m.pointAt({-95, -88}, 17);
    helipad(m, pad - Vec3(0, 0, 0.25), 7.5);
    truss(m, pad - Vec3(0, 0, 1.6), {19, 59, 13}, 2.6, white);
    m.cylinder({pad.x, pad.y, 0}, 1.6, 16.6, stripesZ(orange, yellow, 4.7));
    for (const double x : {22.0, 28.0})
        processColumn(m, {x, 45, 14}, 1.8, x - 8);
    for (const double x : {24.0, 33.0})
        tank(m, {x, 55, 14}, 3.6, 5);
    towerCrane(m, {43, 56, 14, 30}, 22, 20);
    const auto frame = m.at({54, 71, 0, 0, 2.2});
    motorBoat(m, {}, red);
}

/// The tower under a winding wheel, and its back stay.
void headframe(Model& m, Vec3 hub, double radius, Hex colour) {
    // Both trusses rise 2.4 behind the hub, which leaves the wheel free in front of them. The
    // stay's foot and the rope's lower end move out with the hub's height: for a hub at 19 the
    // stay starts 10.45 to the east.
    truss(m, {hub.x, hub.y - 2.4, 0}, hub - Vec3(0, 2.4, 0), radius * 1.2, colour, 3);
    truss(m, {hub.x + hub.z * 0.55, hub.y - 2.4, 0}, hub - Vec3(0, 2.4, 0), 2, colour);
    // 0.7 is close to the cosine of 45 degrees, so the rope leaves the wheel at the upper right of
    // its rim.
    m.beam(hub + Vec3(radius * 0.7, 0, radius * 0.7), {hub.x + hub.z * 0.8 + radius, hub.y - 1, 3}, 0.2,
           charcoal);
    m.lamp(hub + Vec3(2, 5, 0), hub.z + 6);
}

void coalMine(Lot& m) {
    yard(m, gravel(0x77726c));
    headframe(m, {10, 14, 19}, 4, red);
    // This wheel has no sheet, so it is drawn whether or not the model is full. Its hub and radius
    // must repeat those of the headframe.
    wheel(m, {10, 14, 19}, 4, 8, 0, silver);
    wing(m, {24, 5, 0, 13, 11, 8}, {brick(0x8f4a3a), Roof::Gable, slate(), archedWindows});
    heap(m, {9, 26, 0}, 7, 0x26272b);
    heap(m, {20, 26, 0}, 4.6, 0x2f3034);
    hopper(m, {31, 24, 0}, 6, 11, steel);
    conveyor(m, {12, 16, 3}, {31, 24, 10});
    siding(m, {1, 35.5, 0}, 38, 3, 0x8a4a38, 0x26272b);
}

/// Benches of rock that step up towards the back corner, around a floor at the front.
void benches(Model& m, double reach, int count, const Material& material) {
    for (int bench = 0; bench < count; ++bench) {
        // Each bench is shallower and shorter than the one below. With a reach of 57 and 4 benches
        // the depths are about 23.9, 18, 12 and 6, and the lengths 57, 54.5, 52 and 49.5. Every
        // bench is 3.6 high, so the top lies at 14.4.
        const double depth = reach * 0.42 * (count - bench) / count, length = reach - bench * 2.5;
        Outline plan{{0.5, 0.5}, {length, 0.5}};
        for (const Place p : along(curve({{length, depth * 0.6, 0},
                                          {reach * 0.6, depth, 0},
                                          {depth * 1.25, depth * 1.25, 0},
                                          {depth, reach * 0.6, 0},
                                          {depth * 0.6, length, 0}}),
                                   3))
            plan.push_back({p.x + m.random.spread(0.6), p.y + m.random.spread(0.6)});
        plan.emplace_back(0.5, length);
        m.prism(plan, bench * 3.6, 3.6, material);
        m.patchShape(plan, bench + 1 == count ? grass(0x8aa850) : gravel(lighter(material.colour, 0.15)),
                     bench * 3.6 + 3.6);
        // Boulders go just on the open front edge, as points within 3 of the back sides are
        // skipped. Taking 1.0 from both coordinates moves a boulder back from the brink onto its
        // bench.
        for (const Vec2 edge : plan)
            if (std::min(edge.x, edge.y) > 3 && m.random.chance(0.3))
                boulder(m, {edge - 1.0, bench * 3.6 + 3.6}, m.random.between(0.5, 1.2), material);
    }
    treeRow(m, {{2.6, reach * 0.62}, {2.8, 2.8}, {reach * 0.62, 2.6}}, 5.5, 7, Tree::Fir, count * 3.6);
}

void quarry(Lot& m) {
    m.ground(gravel(0xd6cdb8));
    benches(m, 57, 4, rock(0xd9cdb0));
    for (const Vec2 spot : grid({24, 46, 14, 10}, 3, 2))
        m.box(centred({spot, 0}, 3.4, 3, m.random.between(2, 4)), concrete(0xf0e8d6));
    m.patchShape(blob(m, {33, 35}, {6, 6}), water(0x4fc0c0));
    excavator(m, {26, 42, 0, 180, 1.5}, orange);
    truck(m, {44, 27, 0, 0, 1.4}, yellow, yellow, Load::Tipper);
    // 7.2 is the top of the second bench, 2 x 3.6, so the crane's foot depends on the bench height
    // and on the shape of the plan at this spot.
    towerCrane(m, {30, 14, 7.2, 60}, 17, 15, red);
    heap(m, {50, 50, 0}, 6, 0xbfb8a8);
    conveyor(m, {52, 32, 1}, {50, 48, 8}, orange);
    floodlight(m, {22, 56, 0, -150});
}

void goldMine(Lot& m) {
    m.ground(sand(0xd0b080));
    mound(m, {16, 14, 0}, {15, 13}, 22, rock(0xb9895a), 0.7);
    const Box adit = m.box({12, 17, 0, 7, 9, 6}, planks(0x8a5a34));
    panel(m, adit.south().at(), 4.6, 4.6, Material(0x1c1612).lit(0xffb040, 0.5));
    signboard(m, adit.south().at(0.5, 5), "GOLD", 1.6, brown, yellow);
    wing(m, {29, 14, 0, 8, 12, 6}, {planks(), Roof::Shed, corrugated(0xa85a3c), {}});
    for (const Vec2 spot : grid({22, 29, 13, 7}, 3, 2))
        m.taper(centred({spot, 0}, 3.4, 2, m.random.between(1, 2.4)), Vec2(0.4), gold().floodlit(0.9));
    lamps(m, {{10, 28}, {21, 27}});
    // Swaps the axes, so the track's start at (26, 15.5) becomes x 15.5, y 26: the middle of the
    // adit's mouth, from where it runs south. It comes last because it would swap anything placed
    // after it.
    const auto swapped = m.flipped();
    siding(m, {26, 15.5, 0}, 13, 1, steel, 0xf6c635);
}

void diamondMine(Lot& m) {
    m.ground(gravel(0x9aa2ad));
    benches(m, 57, 5, rock(0x7f8aa0));
    m.patchShape(blob(m, {35, 35}, {8, 8}), water(0x3fc8c8));
    // The heights are multiples of the benches' 3.6, so each cluster of rods springs from the top
    // of a step.
    for (const Vec3 seam : {Vec3(24, 24, 3.6), Vec3(37, 17, 7.2), Vec3(15, 36, 7.2), Vec3(14, 15, 14.4)})
        for (int i = 0; i < 6; ++i)
            m.rod(seam, seam + m.random.direction() * 2.6 + Vec3(0, 0, 3.6), 0.9,
                  metal(0xa8ecff).lit(0x7fd8ff), 0.1);
    emblem(m, wing(m, {44, 42, 0, 12, 13, 6}, sheeted(white, Roof::Terrace, blue)).onTop(), Emblem::Gem, 1.5);
    excavator(m, {27, 48, 0, -130, 1.6});
    truck(m, {49, 30, 0, -70, 1.4}, yellow, yellow, Load::Tipper);
}

/// A wheel that is an animation sheet. Its pattern repeats once over the frames from `first` to `last`.
struct MineWheel {
    const char* sheet;
    const char* building;
    int frameWidth, frameHeight, first, last;
    Vec2 offset;
    double height, radius;
    bool buckets = false;

    Vec3 hub(const Lot& m) const { return m.pointAt(offset, height); }

    void model(Lot& m, int frame) const {
        // The wheel is drawn with 8 spokes, so after 45 degrees it looks as it did at the start.
        // An eighth of a turn is therefore enough for a loop without a jump.
        const double turn = 45 * loopPhase(frame, first, last);
        wheel(m, hub(m), radius, 8, turn, Material(buckets ? yellow : white).floodlit());
        for (int i = 0; i < 8 && buckets; ++i) {
            // Each bucket is built at the top of the wheel and swung round the hub to its place.
            // The scope closes with every pass, so the turns don't add up.
            const auto round = m.turned(Axis::Y, -turn - 45 * i, hub(m));
            m.box(centred(hub(m) + Vec3(0, 0, radius - 0.8), 1.8, 1.8, 1.5), orange);
        }
    }
};

constexpr MineWheel ironWheel{"i84", "i84", 67, 68, 2, 8, {-39, -68.5}, 15, 5};
constexpr MineWheel deepWheel{"i85-1", "i85", 79, 83, 1, 8, {-18, -102.5}, 29, 6.5};
constexpr MineWheel bucketWheel{"i85-2", "i85", 82, 64, 2, 8, {-45, -49}, 5.6, 4.4, true};

void ironMine(Lot& m) {
    yard(m, soil(0xa8735a));
    mound(m, {17, 16, 0}, {16, 15}, 20, rock(0xa05a40), 0.6);
    headframe(m, ironWheel.hub(m), ironWheel.radius, forest);
    wing(m, {35, 38, 0, 13, 11, 7}, {brick(), Roof::Gable, slate(), millWindows});
    wing(m, {38, 5, 0, 18, 14, 15}, sheeted(0x9a6248, Roof::Shed, steel));
    conveyor(m, {22, 40, 3}, {42, 18, 13});
    heap(m, {50, 28, 0}, 6.5, 0x8f4630);
    siding(m, {1, 55, 0}, 57, 5, steel, 0x9a4a30);
    // The wheel is posed at frame 2, the `first` of its loop. The headframe above takes its hub
    // and radius from the same constant, so moving the wheel moves the tower too.
    if (m.full)
        ironWheel.model(m, 2);
}

void deepMine(Lot& m) {
    yard(m, gravel(0x8a857c));
    headframe(m, deepWheel.hub(m), deepWheel.radius, blue);
    wing(m, {42, 24, 0, 14, 15, 10}, sheeted(0xdfe3e6, Roof::Gable, blue));
    heap(m, {14, 14, 0}, 12, 0x55524f);
    for (const double x : {36.0, 44.0, 52.0})
        silo(m, {x, 10, 0}, 3.6, 19);
    conveyor(m, {16, 15, 10}, {36, 10, 19});
    const Vec3 hub = bucketWheel.hub(m);
    heap(m, {hub.x - 8, hub.y - 2, 0}, 6, 0x35353a);
    truss(m, hub - Vec3(0, 1.8, 0), {38, hub.y - 1.8, 6}, 2, yellow);
    // The inner call lays the base and returns its box; the cab on it is 5 high and set in by 1.
    m.box(m.box({33, hub.y - 5, 0, 10, 7, 1.6}, charcoal).above(5, 1), corrugated(yellow));
    truck(m, {50, 50, 0, 90, 1.3}, orange, orange, Load::Tipper);
    if (m.full) {
        deepWheel.model(m, 1);
        bucketWheel.model(m, 2);
    }
}

} // namespace

void addHeavyIndustry(Recipes& recipes) {
    recipes.addAll({{"i11", cementWorks},
                    {"i14", smeltery},
                    {"i32", steelworks},
                    {"i26", chemicalPlant},
                    {"i18", oilRefinery},
                    {"i114", petrochemicalWorks},
                    {"i71", oilWell},
                    {"i72", oilField},
                    {"i34", oilRig},
                    {"i115", deepSeaOilRig},
                    {"i21", coalMine},
                    {"i30", quarry},
                    {"i33", goldMine},
                    {"s1", diamondMine},
                    {"i84", ironMine},
                    {"i85", deepMine}});
    // The lambda copies `part`, because the list being looped over is gone by the time a frame is
    // drawn and a reference would dangle.
    for (const MineWheel& part : {ironWheel, deepWheel, bucketWheel})
        recipes.add({part.sheet, part.building, part.frameWidth, part.frameHeight, 9, 3, part.offset, 0.5,
                     [part](Lot& m, int frame) { part.model(m, frame); }});
    recipes.add({"i71i72", "i71", 140, 158, 21, 7, wellOffset, 0.5, [](Lot& m, int frame) {
                     const auto pump = atPump(m, wellOffset);
                     // Frame 18 reaches the end of the stroke, and the clamp holds the beam there:
                     // frame 21 would otherwise give about 1.18 and start back up the cosine.
                     pumpBeam(m, std::min(1.0, (frame - 1) / 17.0));
                     // A holdout hides what is behind it without appearing itself, so the beam is
                     // cut where the stand covers it. The role must be set after the beam is
                     // drawn, or the beam would vanish as well.
                     const auto hidden = m.as(Role::Holdout);
                     pumpStand(m);
                 }});
}

} // namespace art

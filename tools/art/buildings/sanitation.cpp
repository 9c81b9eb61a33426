/*
 * Draws the water works and refuse sites, one function to a recipe, and ties each to its code in a
 * table at the end. A recipe lays the ground first, then adds buildings, pipes, heaps and vehicles
 * in the lot's coordinates. Calls that return a box or a top point feed the next call, so stacked
 * parts follow when a lower one changes, while literal positions do not.
 */
#include "art/buildings/parts/parts.hpp"

// Water supply and refuse.
namespace art {
namespace {

using namespace paint;

void well(Lot& m) {
    m.ground(grass());
    m.disc({10, 10}, 6.4, cobbles());
    footpath(m, {{10, 15}, {10, 20}});
    // The profile lists radius and height: up the outside, across the rim and down the inner face
    // to 1. The water below has radius 2.5 against an inner radius of 2.4, so its edge is hidden
    // in the stone.
    m.lathe({10, 10, 0}, {{3.2, 0}, {3.2, 2}, {2.4, 2}, {2.4, 1}}, stone());
    m.disc({10, 10}, 2.5, water(), 1.4);
    for (const double x : {7.2, 12.8})
        m.beam({x, 10, 2}, {x, 10, 6}, 0.5, brown);
    m.rod({7, 10, 4.4}, {13.6, 10, 4.4}, 0.35, timber);
    gableRoof(m, {6.8, 8.2, 5.8, 6.4, 3.6, 0.1}, 1.7, tiles(), planks());
    bushes(m, {{3, 15}, {16, 4}, {17, 16}, {4, 4}}, pink);
    lampPost(m, {14.5, 14.5, 0});
}

void waterTower(Lot& m) {
    yard(m, grass());
    truss(m, {10, 10, 0}, {10, 10, 13}, 8, silver, 5.5);
    m.cylinder({10, 10, 0}, 0.6, 13, blue);
    // Each cylinder returns the centre of its top, so the calls stack from the inside out: the
    // plate ends at 13.3, the tank at 19.3, and the cone starts there. The white band drawn next
    // is 0.05 wider than the tank, or it would vanish inside it.
    const Vec3 lid =
        m.cylinder(m.cylinder({10, 10, 13}, 5.6, 0.3, steel), 4.8, 6, metal(0x6fb4e4).floodlit(0.25));
    m.cylinder({10, 10, 15.4}, 4.85, 1.8, white);
    antenna(m, m.cone(lid, 5.2, 2.4, metal(white), 0.2), 1.6);
}

void largeWaterTower(Lot& m) {
    lawns(m);
    m.lathe({9.5, 9.5, 0}, {{3.4, 0}, {1.9, 4}, {1.6, 16}, {2.6, 20}, {6, 23}},
            concrete(white).floodlit(0.25));
    m.ellipsoid({9.5, 9.5, 25.5}, {7.6, 7.6, 5}, stripesZ(0x3f94dc, white, 2.95).floodlit(0.3));
    antenna(m, {9.5, 9.5, 30.3}, 2);
    door(m, {9.5, 12.6, 0}, blue);
}

void waterPump(Lot& m) {
    yard(m, paving());
    wing(m, {2, 2, 0, 13, 7.5, 6}, {brick(0xc98a5e), Roof::Hip, slate(0x3f6f9c), archedWindows});
    basin(m, {2, 13.5, 16, 5});
    for (const double x : {4.5, 8.5, 12.5}) {
        pipe(m, {{x, 9, 2.6}, {x, 15.5, 2.6}, {x, 15.5, 0}}, 0.75, glossy(blue));
        ring(m, {x, 12, 3.9}, 0.7, 0.15, red);
    }
    tank(m, {17, 6, 0}, 1.7, 5);
}

void reservoir(Lot& m) {
    m.ground(grass());
    m.lathe({20, 20, 0}, {{19.4, 0}, {16.6, 3.4}}, grass(0x86b84e), 48);
    // Grass bank and concrete lining share the point {16.6, 3.4}, which must stay equal in both or
    // the crest splits open. At the water level of 2.4 the lining's radius is about 14.3, so the
    // 14.6 disc runs into it.
    m.lathe({20, 20, 0}, {{16.6, 3.4}, {15, 3.4}, {14, 2}}, concrete(0xe2dfd6), 48);
    m.disc({20, 20}, 14.6, water(0x2f94cc), 2.4);
    turret(m, {17, 17, 2}, 2.6, 7, stone(), metal(verdigris), 3.4);
    jetty(m, {16, 19, 2, 16}, 3.8);
    trees(m, {{4, 4}, {35.5, 4.5}, {4.5, 35.5}, {36, 36}}, 6, Tree::Fir);
}

void waterTreatmentPlant(Lot& m) {
    yard(m, grass());
    m.patch({2, 17.5, 36, 3}, paving());
    clarifier(m, {10, 29, 0}, 7.6, 0x4fa8a0);
    clarifier(m, {29, 29, 0}, 7.6, 0x3fa9e0);
    wing(m, {3, 3, 0, 14, 12, 7}, {panels(white), Roof::Flat, blue, ribbonWindows()});
    for (const double x : {20.0, 26.0, 32.0})
        basin(m, {x, 3, 5.4, 13}, 0, mix(0x6f9a6a, 0x3fa9e0, (x - 20) / 12));
    pipe(m, {{10, 15, 3}, {10, 19, 3}, {29, 19, 3}, {29, 23, 3}}, 0.6, glossy(blue));
}

void desalinationPlant(Lot& m) {
    yard(m, concrete(0xd6d0c0));
    wing(m, {3, 3, 0, 34, 16, 10}, sheeted(white, Roof::Barrel, 0x3f94dc));
    for (const double y : {11.0, 28.0})
        tank(m, {48, y, 0}, 7.4, 11);
    for (const Vec2 spot : grid({3, 22, 34, 16}, 2, 4))
        lyingTank(m, {spot, 0}, 15, 1.6, 0x8fc8ec);
    basin(m, {3, 46, 32, 11}, 0, 0x2f9cc0);
    for (const double x : {8.0, 19.0, 30.0})
        pipe(m, {{x, 38, 2.6}, {x, 50, 2.6}, {x, 50, 0}}, 1, glossy(blue));
    heap(m, {44, 49, 0}, 6, white);
    heap(m, {52, 44, 0}, 4.4, white);
}

void cloudHarvester(Lot& m) {
    forecourt(m, Tree::Willow);
    clarifier(m, {19, 19, 0}, 14, 0x3fb4e8);
    // Gives a point on the flaring funnel for a share of its height from 0 to 1. The cube keeps
    // the waist narrow: radius 3 at the foot, 4.25 halfway up and 13 at z 36, where the neon ring
    // closes the rim.
    const auto rib = [](double angle, double up) {
        return Vec3(Vec2(19) + polar(3 + 10 * up * up * up, angle), 36 * up);
    };
    // Twelve starts with two directions give 24 strands. Each turns 8 degrees a step for 12 steps,
    // 96 in all, so the opposing strands cross as a lattice.
    for (double start = 0; start < 360; start += 30)
        for (const double way : {-1, 1}) {
            Path line;
            for (double step = 0; step <= 12; ++step)
                line.push_back(rib(start + way * step * 8, step / 12));
            m.tube(line, 0.25, white);
        }
    m.cylinder({19, 19, 0}, 2, 33, glowing(0x4fc0ff, 0.8));
    ring(m, {19, 19, 36}, 13, 0.7, neon(sky));
    for (const Vec2 puff : regular({19, 19}, 5.5, 7))
        m.sphere({puff, 37 + m.random.spread(1.2)}, m.random.between(3, 4.6), Material(snow).floodlit(0.25));
}

void skip(Model& m, Vec3 foot, Hex colour) {
    // Negative insets widen the body upwards, by 0.3 and 0.6 a side. The fill is then built on the
    // box that taper returns, so it follows the rim and not the foot.
    const Box rim = m.taper(centred(foot, 3, 4.6, 2.2), {-0.3, -0.6}, corrugated(colour));
    m.taper(rim.above(0.6, 0.25), Vec2(0.9),
            Material(Pattern::Speckled, lighter(colour, 0.6), charcoal, 0.5));
}

void recyclingBins(Lot& m) {
    forecourt(m, Tree::Birch);
    fence(m, {{1, 14}, {1, 1}, {16, 1}}, Fence::Boards, forest, 2.4);
    // Only the first entry names std::pair; the list takes its type from it and the braced ones
    // convert. Keep its number a double, since 7.2 could not narrow to an int.
    for (const auto& [x, colour] : {std::pair(3.6, green), {7.2, blue}, {10.8, yellow}, {14.4, red}}) {
        m.dome(m.cylinder({x, 4.5, 0}, 1.5, 2, glossy(colour)), 1.5, 1.3, glossy(colour));
        m.sphere({x + 0.3, 5.7, 2.2}, 0.45, charcoal);
    }
    skip(m, {5, 11.5, 0}, green);
    skip(m, {10, 11.5, 0}, orange);
}

void compostYard(Lot& m) {
    m.ground(soil(0xa08660));
    enclosure(m, m.area().inset(0.6), Fence::Boards, 6);
    // The centres lie at z 0, so only the upper half of each heap shows, 2.4 high. Colours pass
    // from dark brown to green along the row.
    for (const auto& [y, colour] : {std::pair(4.0, 0x4a3424), {9.0, 0x6a5430}, {14.0, 0x6f8238}})
        m.ellipsoid({7.5, y, 0}, {5.6, 2, 2.4}, gravel(colour));
    wing(m, {14, 2, 0, 4.6, 6, 3}, {planks(forest), Roof::Gable, corrugated(), noWindows});
    tractor(m, {16, 13.5, 0, 110});
}

void landfill(Lot& m) {
    yard(m, soil(0x9a8464));
    rubbish(m, {14, 13, 0}, {12, 11}, 8);
    rubbish(m, {30, 12, 0}, {7.5, 8}, 5);
    rubbish(m, {10, 29, 0}, {7, 6.5}, 4);
    excavator(m, {25, 26, 0, -130, 1.3});
    truck(m, {22, 34, 0, -70}, green, green, Load::Tipper);
    wing(m, {31, 31, 0, 6, 5, 3}, sheeted(white, Roof::Shed));
}

void recyclingCentre(Lot& m) {
    yard(m);
    const Box hall = wing(m, {3, 3, 0, 32, 15, 8}, {corrugated(0x4faa5a), Roof::Terrace, white, noWindows});
    loadingBays(m, hall.south(), 4);
    for (const double angle : {0.0, 120.0, 240.0}) {
        // The frame shifts and turns the drawing that follows for as long as it lives. Held in the
        // loop body, it ends with each pass, so the three arrows stand at 0, 120 and 240 degrees
        // instead of adding up their turns.
        const auto frame = m.at({19, 10.5, hall.top(), angle});
        m.stroke(arc({0, 0}, {4.6, 4.6}, 10, 85), 1.7, neon(0x2f9a48, 0.8));
        m.patchShape({polar(2.6, 85), polar(6.6, 85), polar(4.8, 118)}, neon(0x2f9a48, 0.8));
    }
    for (const auto& [x, colour] : {std::pair(5.0, blue), {9.6, yellow}, {14.2, red}})
        skip(m, {x, 30, 0}, colour);
    for (const Vec2 spot : grid({28, 23, 9, 13}, 3, 4))
        m.box(centred({spot, 0}, 2.5, 2.5, m.random.pick({2.0, 4.0})),
              Material(Pattern::Speckled, m.random.pick({sky, timber, silver}), white, 0.5));
    truck(m, {22, 26, 0, 90}, white, green);
}

void incinerator(Lot& m) {
    yard(m, concrete(0xa8a49c));
    const Box furnace =
        wing(m, {4, 5, 0, 16, 17, 18}, {corrugated(0x7f8a96), Roof::Shed, corrugated(orange), noWindows});
    panel(m, furnace.south().at(0.5, 2), 10, 3.4, stripesX(0xff8a28, charcoal, 0.9).lit(0xff7020));
    loadingBays(m, wing(m, {20, 9, 0, 16, 14, 8}, sheeted(0xd98a48)).south(), 3);
    workingStack(m, {25, 4.5, 0}, 2, 35);
    pipe(m, {{19, 6, 15}, {25, 6, 15}}, 1.2);
    rubbish(m, {9, 31, 0}, {6, 5}, 3.6);
    truck(m, {28, 29, 0, 90}, green, green, Load::Tipper);
}

void wasteSortingPlant(Lot& m) {
    yard(m);
    wing(m, {3, 3, 0, 38, 19, 13}, sheeted(0x58a89c, Roof::Sawtooth));
    loadingBays(m, wing(m, {41, 5, 0, 16, 22, 8}, sheeted(white, Roof::Barrel, green)).south(), 3, green);
    // Lanes are 10 apart. The belt leaves the hall's south wall at y 22 and drops from 11 to 7
    // towards the heap at y 40; each dividing wall sits 5 to the side, halfway to the neighbouring
    // lane.
    for (const auto& [x, colour] : {std::pair(8.0, blue), {18.0, yellow}, {28.0, green}, {38.0, red}}) {
        conveyor(m, {x, 22, 11}, {x, 38, 7}, colour);
        heap(m, {x, 40, 0}, 4.6, lighter(colour, 0.3));
        m.box({x - 5, 34, 0, 0.6, 12, 2.6}, concrete());
        skip(m, {x, 52, 0}, colour);
    }
    rubbish(m, {51, 49, 0}, {6, 7}, 4);
    truck(m, {49, 33, 0, 90, 1.2}, green, green, Load::Tipper);
}

void plasmaGasifier(Lot& m) {
    forecourt(m);
    const Vec3 foot(13, 13, 0);
    // The last two points bring the radius from 2 to 0 at the same height, which closes the top
    // with a flat cap. The rings that follow sit on the waist, which keeps radius 6 from z 5 to
    // 17.
    m.lathe(foot, {{8, 0}, {6, 5}, {6, 17}, {8, 20}, {7, 25}, {2, 28}, {0, 28}}, metal(0xe2e6ea));
    for (const double z : {8.0, 11.5, 15.0})
        ring(m, foot + Vec3(0, 0, z), 6.2, 0.8, glowing(0xb070ff));
    pipe(m, {{13, 13, 27}, {13, 13, 31}, {28, 9, 31}, {28, 9, 10}}, 1);
    sphereTank(m, {28, 9, 0}, 5, 0xb8a8e8);
    loadingBays(m, wing(m, {5, 23, 0, 28, 8, 6}, {panels(0x4d5662), Roof::Planted, white, noWindows}).south(),
                4, purple);
}

} // namespace

void addSanitation(Recipes& recipes) {
    recipes.addAll({{"u4", well},
                    {"u8", waterTower},
                    {"u22", largeWaterTower},
                    {"u21", waterPump},
                    {"u23", reservoir},
                    {"u29", waterTreatmentPlant},
                    {"u30", desalinationPlant},
                    {"u31", cloudHarvester},
                    {"u32", recyclingBins},
                    {"u33", compostYard},
                    {"u16", landfill},
                    {"u17", recyclingCentre},
                    {"u19", incinerator},
                    {"u34", wasteSortingPlant},
                    {"u35", plasmaGasifier}});
}

} // namespace art

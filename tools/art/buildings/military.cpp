/*
 * Builds models of camps, bases and naval docks from shared parts such as wings, trusses and
 * vehicles. Functions that take a lot place their parts in lot units, with x running east, y
 * running south and z running up, while those that take a Model are smaller pieces drawn by the
 * others. Solids hand back their top or their box, and nested calls use that to stack one thing on
 * another, innermost first. addMilitary ties string keys to these functions, and navalDock makes
 * the dock entries by joining a half of the lot, a set of fittings and a size.
 */
#include "art/buildings/parts/parts.hpp"

// Camps, bases and naval docks.
namespace art {
namespace {

using namespace paint;

constexpr Hex khaki = 0xb0a274;
constexpr Hex warshipGrey = 0x8d98a3;

Material camouflage() {
    return {Pattern::Leaves, 0x8f9458, 0x475432, 2};
}

void camp(Lot& m) {
    yard(m, gravel(0xb9ae8a));
}

// Drawn around the tank's own origin with the barrel along local +x, so a turn of 90 makes it face
// south. The frame is never read, but it has to stay a named local: the coordinates below it are
// relative to the place.
void battleTank(Model& m, Place place) {
    const auto frame = m.at(place);
    for (const double y : {-1.8, 1.0})
        m.extrudeY(rounded({-3.2, 0, 6.4, 1.2}, 0.55), y, y + 0.8, charcoal);
    // The hull spans z 0.8 to 1.7 and the turret starts at exactly 1.7, so a change of hull height
    // has to be carried over to the turret and barrel.
    m.taper({-3, -1.6, 0.8, 6, 3.2, 0.9}, {0.6, 0.2}, camouflage());
    m.cone({-0.3, 0, 1.7}, 1.5, 0.9, camouflage(), 1.1, 8);
    m.rod({0.5, 0, 2.2}, {4.8, 0, 2.5}, 0.2, olive);
}

// Lays two courses along the line. The height comes from the loop, not from bag.z, and the upper
// course is 0.5 higher, which is less than two bag heights, so the courses sink into each other.
void sandbags(Model& m, const Outline& line) {
    for (const double z : {0.3, 0.8})
        for (const Place bag : along(raised(line, z), 1))
            m.lump({bag.x, bag.y, z}, {0.65, 0.65, 0.35}, 0xd2c090);
}

// Files count across x and ranks across y. The turn of 90 makes the people face south, the side
// where the doors of the barracks are.
void parade(Model& m, Rect area, int files, int ranks) {
    for (const Vec2 spot : grid(area, files, ranks))
        person(m, {spot.x, spot.y, 0, 90}, {olive, 0x4f5a34, 0xdba77c, 0x3f4a2c});
}

Style quarters(Roof shape = Roof::Gable) {
    return {plaster(khaki), shape, corrugated(0x5f6f44), {.frame = cream}};
}

void watchtower(Lot& m) {
    camp(m);
    truss(m, {9, 9, 0}, {9, 9, 11}, 5.4, olive, 3.6);
    // Heights stack from the truss: the cabin starts at 11 where the truss ends, the lit band at
    // 12.4 and the roof at 14. The band is set in by 0.9, and inset(-0.9) undoes that, so the roof
    // is as wide as the cabin again.
    const Box cabin = m.box(centred({9, 9, 11}, 5.4, 5.4, 1.4), planks(khaki));
    hipRoof(m, m.box(cabin.above(1.6, 0.9), Material(charcoal).lit(warmLight, 0.6)).inset(-0.9), 1.6,
            corrugated(olive));
    m.sphere(cabin.onTop(1, 1), 0.6, neon(white, 4));
    m.lamp({15, 15, 8}, 13, coolLight);
    // Angles run from +x towards +y, so -10 to 100 wraps the south-east corner and reaches 10
    // degrees past it at both ends.
    sandbags(m, arc({9, 9}, {7, 7}, -10, 100));
}

void bunker(Lot& m) {
    m.ground(grass(0x8fa058));
    mound(m, {9, 7.5, 0}, {8.6, 7}, 4.6, camouflage(), 0);
    // Read from the inside out: a concrete drum up to z 1.6, a narrower dark lit band up to 2.3,
    // then a cap that starts at radius 5 and so overhangs the band.
    m.cone(m.cylinder(m.cylinder({10.5, 11, 0}, 4.8, 1.6, concrete(), 8), 4.3, 0.7,
                      Material(0x1c1e20).lit(warmLight, 0.4), 8),
           5, 1.2, concrete(), 3.6, 8);
    // The gun starts inside the dark band and runs out through it. Its z of 2 to 2.2 has to stay
    // within the band's 1.6 to 2.3.
    m.rod({11, 14, 2}, {12, 18.5, 2.2}, 0.22, charcoal);
    sandbags(m, {{2, 14}, {4, 17.6}, {8, 18}});
    for (const Vec2 trap : {Vec2(17, 14), Vec2(17.4, 8)})
        truss(m, {trap, 0}, {trap, 1.5}, 1.6, charcoal, 0.1);
}

void armyTents(Lot& m) {
    camp(m);
    for (const Vec2 pitch : {Vec2(4.5, 5), Vec2(10, 5), Vec2(15.5, 5), Vec2(4.5, 13.5)})
        tent(m, {pitch.x, pitch.y, 0, 0, 1.2}, olive);
    campfire(m, {11, 13, 0}, 0.8);
    car(m, {16, 14.5, 0, 90}, olive, Body::Pickup);
}

void nissenHuts(Lot& m) {
    camp(m);
    for (const double x : {5.5, 14.0}) {
        // In extrudeY the outline's two numbers are x and z, so this half ring is 7.4 wide and 4
        // high and runs from y 2 to 14. The end panel and door use the same y 14.
        m.extrudeY(arc({x, 0}, {3.7, 4}, 0, 180, 14), 2, 14, stripesY(0x75834f, 0x647244, 0.8));
        archPanel(m, {x, 14, 0}, 6.6, 3.7, brick(khaki));
        door(m, {x, 14, 0}, forest);
        // The shell is about 3.66 high at 1.5 from its middle, so starting the chimney at 3 hides
        // its foot under the skin.
        chimney(m, {x + 1.5, 5, 3}, 1.6, charcoal);
    }
}

void barracks(Lot& m) {
    camp(m);
    door(m, wing(m, {2, 2, 0, 16, 8, 6.4}, quarters()).south().at());
    parade(m, {4, 13, 9, 4}, 5, 2);
    flagpole(m, {15.5, 14, 0}, 8, forest, yellow);
}

void largeBarracks(Lot& m) {
    camp(m);
    wing(m, {3, 3, 0, 33, 9, 9.6}, quarters(Roof::Hip));
    // Starts at y 12, where the first wing ends, so that the two form an L around the parade
    // ground.
    wing(m, {3.2, 12, 0, 9, 23, 6.4}, quarters(Roof::Hip));
    m.patch({15, 15, 22, 21}, asphalt(0x77797e));
    parade(m, {17, 18, 12, 9}, 7, 4);
    truck(m, {33, 27, 0, 90}, olive, khaki);
    flagpole(m, {22, 33, 0}, 10, forest, yellow);
}

void officersQuarters(Lot& m) {
    lawns(m, Tree::Cypress);
    const Box house =
        wing(m, {2.5, 2.5, 0, 15, 8.5, 6.4}, {brick(0xb98a62), Roof::Hip, slate(0x56664a), sashWindows});
    veranda(m, house.south(), 2.4, corrugated(olive));
    star(m, house.onTop() + Vec3(0, 0, 4.4), 1.7, gold());
}

void militaryHousing(Lot& m) {
    garden(m, {5.5, 16, Tree::Pine, Fence::Wire});
    // Each house is 7.6 wide, which gives 1.8 to 9.4 and 10.4 to 18, with a gap of 1 between them.
    for (const double x : {1.8, 10.4})
        door(m, wing(m, {x, 2.5, 0, 7.6, 10, 6}, quarters()).south().at(), forest);
    flagpole(m, {11, 15, 0}, 7, forest, yellow);
}

void officersHousing(Lot& m) {
    lawns(m);
    for (const Vec2 corner : {Vec2(3, 3), Vec2(23, 3), Vec2(3, 20), Vec2(24, 20)})
        veranda(m,
                wing(m, {corner.x, corner.y, 0, 12, 8, 6.2},
                     {planks(0xe2d8b4), Roof::Hip, slate(0x56664a), shuttered(olive)})
                    .south(),
                2, corrugated(olive));
    flagpole(m, {20, 17, 0}, 12, forest, yellow);
    car(m, {20, 27, 0, 90}, olive, Body::Estate);
}

void headquarters(Lot& m) {
    lawns(m, Tree::Cypress);
    const Box block = wing(m, {3, 4, 0, 33, 13, 13.8}, stately(0xc9bc94, Roof::Hip, metal(0x66764e)));
    grandEntrance(m, block.south(), 13, 9, 4, metal(0x66764e));
    star(m, block.onTop() + Vec3(0, 0, 5.4), 3, gold().floodlit());
    for (const double x : {10.0, 30.0})
        battleTank(m, {x, 28, 0, 90});
    parade(m, {18, 27, 4, 6}, 2, 4);
}

void commandCentre(Lot& m) {
    lawns(m);
    helipad(m, {47, 49, 0}, 6);
    battleTank(m, {19, 53, 0, 90});
    // What comes before this line is in lot units. What follows is relative to the middle of the
    // pentagon, which is why the flagpole at {0, 0, 0} stands in the inner court.
    const auto frame = m.at({29, 28, 0, 45});
    // Radii are measured to the corners. Each ring is 4.6 deep there, so the outer one ends at
    // 21.4 and the next begins at 20, leaving a lane of 1.4. A depth of 6 or more would close the
    // lanes.
    for (const double radius : {26.0, 20.0, 14.0}) {
        const Outline outer = regular({0, 0}, radius, 5), inner = regular({0, 0}, radius - 4.6, 5);
        for (std::size_t i = 0; i < 5; ++i) {
            // Walks along the outer edge and back along the inner one, so the four corners make a
            // simple outline that does not cross itself. The remainder joins corner 4 back to
            // corner 0.
            const Outline side{outer[i], outer[(i + 1) % 5], inner[(i + 1) % 5], inner[i]};
            prismBlock(m, side, 0, 9.6, stone(0xd9ceb0), piered(limestone));
            m.prism(side, 9.6, 0.4, concrete(radius == 20 ? 0xc9c2b0 : 0x8a9490));
        }
    }
    flagpole(m, {0, 0, 0}, 19, forest, yellow);
}

void radarStation(Lot& m) {
    camp(m);
    const Vec3 top = m.cylinder({7.5, 7.5, 0}, 3.6, 7, concrete(khaki), 8);
    // The profile is radius against height. It begins at -50 degrees, with radius 3.21 and z 6.57,
    // just inside and below the tower top at 7, so no gap shows; it ends at 90 degrees on the
    // axis, which closes the dome.
    m.lathe(top + Vec3(0, 0, 3.4), arc({0, 0}, {5, 5}, -50, 90, 6), Material(white).floodlit(0.25), 12);
    // The wing is built while the dish's place is being worked out, because its top gives the dish
    // its height.
    dish(m, {15, 13, wing(m, {11.5, 10, 0, 6.5, 7, 3}, quarters(Roof::Terrace)).top()}, 2.2);
    antenna(m, {4, 16, 0}, 11);
}

void missileBattery(Lot& m) {
    camp(m);
    for (const Vec2 spot : {Vec2(6, 8), Vec2(13.5, 11)}) {
        m.box(centred({spot, 0}, 4, 5, 1.6), camouflage());
        for (const double x : {-1.3, 0.0, 1.3}) {
            // The rockets rise 4.5 over a run of 5 towards the north. The red tip carries on at
            // nearly the same slope, 1.2 over 1.3, so both need changing together.
            const Vec3 tail(spot.x + x, spot.y + 2.4, 1.9), nose(spot.x + x, spot.y - 2.6, 6.4);
            m.rod(tail, nose, 0.5, white);
            m.rod(nose, nose + Vec3(0, -1.3, 1.2), 0.5, red, 0.05);
        }
    }
    sandbags(m, {{2, 13}, {5, 17}, {17, 17}});
}

void militaryHelipad(Lot& m) {
    camp(m);
    helipad(m, m.pointAt({1, -16}, 0), 7.6);
    clutter(m, {1.5, 1.5, 4, 3}, 4);
    m.lamp({10, 10, 7}, 13, coolLight);
}

void tankDepot(Lot& m) {
    camp(m);
    loadingBays(
        m,
        wing(m, {3, 3, 0, 33, 12, 6}, {camouflage(), Roof::Sawtooth, corrugated(olive), noWindows}).south(),
        5, khaki);
    for (const Vec2 bay : grid({3, 17, 27, 20}, 4, 2))
        battleTank(m, {bay.x, bay.y, 0, 90, 1.1});
    truck(m, {34, 26, 0, 90}, olive, olive, Load::Tank);
}

void assaultCourse(Lot& m) {
    yard(m, grass(0x8fa058));
    m.stroke({{4, 33}, {33, 33}, {33, 20}, {7, 20}, {7, 7}, {35, 7}}, 6, soil(0xa8845a));
    for (const Vec2 tyre : grid({6, 31, 9, 4}, 5, 2))
        ring(m, {tyre, 0.3}, 0.7, 0.28, charcoal);
    // Dividing x by 7 makes the second wall taller: about 2.9 at x 20 and 3.7 at x 26. Both span y
    // 30.4 to 35.6, nearly the full width of the track.
    for (const double x : {20.0, 26.0})
        m.box({x, 30.4, 0, 0.6, 5.2, x / 7}, planks());
    m.extrudeY({{20, 0}, {24, 6.4}, {28, 0}}, 17.4, 22.6, checks(timber, brown, 0.8));
    m.patchShape(blob(m, {13, 20}, {4, 3}), water(0x6f8f7a));
    truss(m, {10, 7, 0}, {10, 7, 12}, 4, timber);
    // The far post is built inside the call, and its returned top, at z 3.4, is where the rope
    // from the 12 high tower ends.
    m.beam({10, 7, 12}, m.cylinder({35, 7, 0}, 0.3, 3.4, brown), 0.15, charcoal);
    parade(m, {29, 24, 6, 8}, 2, 3);
}

void fighterShelter(Lot& m) {
    yard(m, paving(0x9a9e94, 5));
    // The shells are 17.2 wide, so they span 2.4 to 19.6 and 20.4 to 37.6. A half width above 9
    // would make them meet.
    for (const double x : {11.0, 29.0}) {
        m.extrudeY(arc({x, 0}, {8.6, 7.4}, 0, 180, 16), 2, 19, camouflage());
        archPanel(m, {x, 19, 0}, 16, 7, concrete());
        // The dark opening shares its place with the concrete front and is 3.6 narrower, which
        // leaves a frame of 1.8 at either side.
        archPanel(m, {x, 19, 0}, 12.4, 5.4, Material(0x1f2326).lit(warmLight, 0.4), 0.1);
        m.patch({x - 0.2, 19, 0.4, 20}, yellow);
        fighterJet(m, {x, 28, 0, 90, 1.2});
    }
}

// Each naval dock comes in two sizes of ship; the quay lies along x from the origin, 39 by 19.5, and is
// turned or moved to whichever half of the lot the ship leaves free.

void dockside(Model& m, bool large) {
    quay(m, {0.5, 0.5, 39, 19.5});
    flagpole(m, {37, 3, quayHeight}, large ? 11 : 8, navy);
    m.lamp({20, 15, 10}, 24, coolLight);
}

void commandQuay(Model& m, bool large) {
    const Box office = wing(m, {3, 3, quayHeight, 17, 9, large ? 10.2 : 6.8},
                            {panels(warshipGrey), Roof::Terrace, navy, ribbonWindows()});
    if (large)
        m.sphere(office.onTop(0.3) + Vec3(0, 0, 2.6), 3, white);
    antenna(m, office.onTop(0.8), 7);
    // mount is the top of the dome. The gun starts 1.2 below it, inside the dome, so its inner end
    // is hidden.
    const Vec3 mount =
        m.dome(m.cylinder({28, 9, quayHeight}, 3.2, 1.6, concrete()), 2.6, 2.4, metal(warshipGrey));
    m.rod(mount - Vec3(0, 0, 1.2), mount + Vec3(2, 5, 1), 0.3, steel);
}

void supplyQuay(Model& m, bool large) {
    loadingBays(m,
                wing(m, {3, 2, quayHeight, large ? 24.0 : 16.0, 10, 5.4},
                     sheeted(warshipGrey, large ? Roof::Sawtooth : Roof::Barrel, navy))
                    .south(),
                3);
    // The shed ends at x 27 when large and at 19 when small, so containers at x 32 clear both.
    for (const double y : {6.0, 9.0, 12.0})
        container(m, {32, y, quayHeight}, olive);
    clutter(m, {4, 13.5, 18, 4}, 9, quayHeight);
}

void repairBerth(Model& m, bool large) {
    wing(m, {3, 3, quayHeight, 13, 12, 5}, sheeted(0x6f8296));
    if (large)
        gantryCrane(m, {20, 6, 15, 6}, 12, yellow, quayHeight);
    else
        towerCrane(m, {26, 10, quayHeight, 160}, 18, 13);
    // This height is measured from the ground, not from quayHeight as in the lines above, so it
    // does not follow if the quay is raised.
    m.rod({22, 9, 2.6}, {33, 9, 2.6}, 1.2, metal(0xc9964f));
}

void fuelJetty(Model& m, bool large) {
    for (const double x : {7.0, 17.0, 27.0})
        if (large)
            sphereTank(m, {x, 11, quayHeight}, 4, warshipGrey);
        else
            tank(m, {x, 11, quayHeight}, 4, 5, warshipGrey, yellow);
    pipeRack(m, {3, 3.4, quayHeight}, 30, 1.6);
}

// The order matters: navalDock uses the value as an index into its list of frames.
enum class Half { North, West, East, South };

// Captures by copy, because the recipe runs after this call has returned. The quay and its
// fittings are drawn in the same frame, so fittings are written once for a quay along x.
Recipe navalDock(Half half, void (*fittings)(Model&, bool), bool large) {
    return [=](Lot& m) {
        // A turn of -90 takes (x, y) to (y, -x). For West the quay's 0.5 to 39.5 along x therefore
        // becomes y 39.5 down to 0.5 after the shift of 40, and its depth runs along lot x. East
        // adds 19.5 to x; South needs just the shift.
        const std::array frames{Place{}, Place{0, 40, 0, -90}, Place{19.5, 40, 0, -90}, Place{0, 19.5}};
        const auto frame = m.at(frames.at(std::size_t(half)));
        dockside(m, large);
        fittings(m, large);
    };
}

void aircraftCarrier(Lot& m) {
    constexpr double deck = 6;
    // Off the middle of its lot, so that the raised deck lies where the jets come down.
    const auto frame = m.at({57, 40, 0, 90});
    // The hull stops at 5.5 while the deck slab spans 5.4 to 6, so they overlap by 0.1 and no seam
    // opens between them.
    hull(m, 77, 19, deck - 0.5, panels(warshipGrey, 3), steel);
    const Outline flightDeck{{-38, -9}, {-30, -15}, {14, -15}, {22, -9},  {39, -7},
                             {39, 7},   {20, 10},   {12, 15},  {-30, 14}, {-38, 9}};
    m.prism(flightDeck, deck - 0.6, 0.6, warshipGrey);
    m.patchShape(scaled(flightDeck, 0.98), asphalt(0x4d535a), deck);
    m.patch({-36, -0.3, 72, 0.6}, stripesY(white, 0x4d535a, 3), deck);
    for (const double y : {-5.5, 5.5}) {
        m.patch({-36, y, 72, 0.3}, yellow, deck);
        // Stops at x 32, since the next step lands on 38 and fails the test: 12 lights to a row.
        for (double x = -34; x < 38; x += 6)
            m.sphere({x, y, deck}, 0.25, neon(0xffe0a0, 4));
    }
    const Box island = setbacks(m, {-12, 8, deck, 16, 6, 6}, {3.4}, 1,
                                {panels(warshipGrey), Roof::Terrace, silver, ribbonWindows()});
    truss(m, island.onTop(), island.onTop() + Vec3(0, 0, 9), 2, silver, 0.4);
    m.sphere(island.onTop(0.1) + Vec3(0, 0, 1.4), 1.7, white);
    // The jets park on the negative y side, where the deck reaches -15, across the runway from the
    // island.
    for (const double x : {-24.0, -14.0, -4.0, 6.0})
        fighterJet(m, {x, -10.6, deck, 55, 0.8}, silver);
    m.lamp({0, 0, 18}, 36, coolLight, 0.7);
}

} // namespace

// Plain functions and the closures from navalDock go into the same list. From m91 to m98 the odd
// key is the small ship and the next even key the large one with the same half and fittings.
void addMilitary(Recipes& recipes) {
    recipes.addAll({{"m39", watchtower},
                    {"m40", bunker},
                    {"m33", armyTents},
                    {"m34", nissenHuts},
                    {"m35", barracks},
                    {"m37", largeBarracks},
                    {"m38", officersQuarters},
                    {"r15", militaryHousing},
                    {"r70", officersHousing},
                    {"r16", headquarters},
                    {"m36", commandCentre},
                    {"m41", radarStation},
                    {"m42", missileBattery},
                    {"m32", militaryHelipad},
                    {"m43", tankDepot},
                    {"m44", assaultCourse},
                    {"m45", fighterShelter},
                    {"m99", aircraftCarrier},
                    {"m91", navalDock(Half::North, commandQuay, false)},
                    {"m92", navalDock(Half::North, commandQuay, true)},
                    {"m93", navalDock(Half::West, supplyQuay, false)},
                    {"m94", navalDock(Half::West, supplyQuay, true)},
                    {"m95", navalDock(Half::East, repairBerth, false)},
                    {"m96", navalDock(Half::East, repairBerth, true)},
                    {"m97", navalDock(Half::South, fuelJetty, false)},
                    {"m98", navalDock(Half::South, fuelJetty, true)}});
}

} // namespace art

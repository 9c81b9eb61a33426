/*
 * Models airport buildings, launch sites and a balloon field as recipes, functions that place
 * parts on a lot, and registers them by code at the end. The concourse tiles come from one maker
 * that takes the arms and a finishing touch, while larger buildings have functions of their own
 * and share the terminal style, the jet bridges and the baggage trains. Many parts return their
 * box or top, and the next part is placed from that. Towers and launch sites work the other way
 * round: they start from a fixed offset and height, turn these into a point on the lot, and build
 * underneath it.
 */
#include "art/buildings/parts/parts.hpp"
#include "art/kit/spacecraft.hpp"

// Terminals, towers and hangars, and the sites from which balloons and rockets rise.
namespace art {
namespace {

using namespace paint;

void apron(Lot& m) {
    // The apron covers the whole ground, and the lamp is placed by shares of the lot's size. On a
    // lot of 20 it stands at 12, 17, still 9 high.
    m.ground(paving(0xb9bab8, 5));
    m.lamp({m.size * 0.6, m.size * 0.85, 9}, m.size * 0.8, coolLight, 0.6);
}

// Passenger buildings share this one look and differ in the roof. The last value depends on it
// too: 2.0 for a barrel roof and 0 for any other.
Style terminal(Roof shape = Roof::Barrel) {
    return {0x3a6684,
            shape,
            corrugated(0xeef1f4),
            {.storey = 3.4,
             .bay = 2.5,
             .width = 1,
             .height = 0.82,
             .glass = 0x5aa0c8,
             .border = 0,
             .lit = 0.9,
             .piers = white},
            shape == Roof::Barrel ? 2.0 : 0};
}

// The one-tile pieces join up: every concourse has the same section, in the middle of a side.
constexpr Box concourseX{0.3, 5.5, 0, 19.4, 9, 6.8}, concourseY{5.5, 0.3, 0, 9, 19.4, 6.8};

/// Reaches south from `root` on a wall.
void jetBridge(Model& m, Place root, double length = 5) {
    // Coordinates below are relative to the root for as long as this variable lives, so it must be
    // kept although nothing reads it.
    const auto frame = m.at(root);
    block(m, {-1.1, 0, 2.6, 2.2, length - 1, 2.4}, panels(white), ribbonWindows());
    // The cab overlaps the tunnel so that no gap shows. With a length of 5 the tunnel ends at 4
    // and the cab runs from 3.8 to 5.
    m.box({-1.4, length - 1.2, 2.4, 2.8, 1.2, 2.8}, yellow);
    m.beam({0, length - 1.6, 0}, {0, length - 1.6, 2.6}, 0.6, steel);
}

void baggageTrain(Model& m, Place place) {
    const auto frame = m.at(place);
    car(m, {0, 0, 0, 0, 0.6}, yellow, Body::Pickup);
    // The inner call draws the cart and returns its box, from which the box of the load on top is
    // derived.
    for (const double x : {-4.0, -6.6})
        m.box(m.box({x, -0.7, 0.3, 2.2, 1.4, 0.3}, steel).above(0.8, 0.15),
              m.random.pick({red, navy, timber}));
}

/// A piece of concourse, and what `extra` adds to it.
Recipe concourse(std::vector<Box> arms, std::function<void(Lot&)> extra) {
    // The recipe runs after concourse() has returned, so it must own its arms and its extra. The
    // extra comes last because it may stand on or cut through the finished wings.
    return [arms = std::move(arms), extra = std::move(extra)](Lot& m) {
        apron(m);
        for (const Box& arm : arms)
            wing(m, arm, terminal());
        extra(m);
    };
}

void crossingTower(Lot& m) {
    // Wider than the arms by 0.7 on either side and 3.4 higher, so it hides the place where they
    // meet.
    wing(m, {4.8, 4.8, 0, 10.4, 10.4, 10.2}, terminal(Roof::Hip));
}

void rotunda(Lot& m) {
    latticeDome(m, shaft(m, {10, 10, 0}, 10.2, Skin{0x5aa0c8, white}, regular({0, 0}, 7.6, 18)), 7.4, 3.6,
                sky, warmLight);
}

void lounge(Lot& m) {
    // Starts at 6.8, the height of the concourse below, and so forms a second storey. The parasols
    // take both their plan and their height from the returned box.
    const Box deck = wing(m, {4, 3, 6.8, 12, 14, 3.4}, terminal(Roof::Terrace));
    parasols(m, grid(deck.plan(), 2, 2), navy, deck.top());
}

void kerbside(Lot& m) {
    canopy(m, {10, 14.5, 0}, 15, 2.6, 4, blue);
    signboard(m, {10, 14.9, 5}, "AIRPORT", 1.7, navy, yellow);
    car(m, {6, 18.4, 0}, yellow);
    car(m, {13, 18.4, 0}, yellow);
}

void winterGarden(Lot& m) {
    glasshouse(m, {5, 2, 0, 10, 14, 8}, Roof::Gable);
    m.patch({1, 16, 18, 3.4}, grass());
    treeRow(m, {{3.5, 17.6}, {17, 17.6}}, 4.4, 6, Tree::Palm);
}

void regionalTerminal(Lot& m) {
    apron(m);
    wing(m, {3, 3, 0, 27, 11, 6.8}, terminal(Roof::Shed));
    // Reads from the inside out: a plaster shaft 11 high, a glazed cabin over it, and the antenna
    // on the cabin's top.
    antenna(m, wing(m, m.box({31, 6, 0, 5, 5, 11}, plaster(white)).above(3.4, -0.9), glazed()).onTop(), 3);
    airliner(m, {21, 27, 0}, green);
    baggageTrain(m, {12, 16.5, 0});
}

Recipe hall(std::string_view name, Hex colour, bool vaulted) {
    // The copy of the name is a view and does not hold the characters, so the caller must pass
    // text that outlives the recipe, such as a literal.
    return [=](Lot& m) {
        forecourt(m, Tree::Palm);
        m.patch({0, 27, 36, 7}, asphalt());
        // The step decides how many wings there are. Vaulted halls get four, at 3, 11, 19 and 27,
        // each 7.9 wide; otherwise the step of 32 leads to 35, past the limit, and one wing fills
        // the width.
        for (double x = 3; x < 33; x += vaulted ? 8 : 32)
            wing(m, {x, 3, 0, vaulted ? 7.9 : 32, 19, 10.2}, terminal(vaulted ? Roof::Barrel : Roof::Shed));
        canopy(m, {19, 22, 0}, 30, 4.4, 4.4, colour);
        signboard(m, {19, 22.6, 6}, name, 2.2, colour);
        bus(m, {9, 30, 0}, colour);
        for (const double x : {19.0, 25.0, 31.0})
            car(m, {x, 29, 0}, yellow);
    };
}

void satelliteTerminal(Lot& m) {
    apron(m);
    const Vec3 roof =
        shaft(m, {15, 15, 0}, 7.4, Skin{0x5aa0c8, white, 0.2, 0.1, 0.8, false}, regular({0, 0}, 11, 26));
    latticeDome(m, m.cone(roof, 11, 2, white, 5), 5, 2.4, sky, warmLight);
    // The roots lie on the shaft's radius of 11, and taking 90 from the angle turns each bridge
    // outwards. At angle 0 the root is at 26, 15 and the bridge, which by itself reaches south,
    // points east.
    for (const double angle : {0.0, 45.0, 90.0})
        jetBridge(m, {15 + polar(11, angle).x, 15 + polar(11, angle).y, 0, angle - 90}, 6);
    airliner(m, {29, 30, 0, -45, 0.85}, red);
}

void cargoTerminal(Lot& m) {
    apron(m);
    const Box shed = wing(m, {2, 2, 0, 35, 13, 8}, sheeted(0xe8b830, Roof::Flat, red).with(noWindows));
    // The bays and the lettering are placed from the shed's south wall, so they follow if its box
    // is changed.
    loadingBays(m, shed.south(), 6);
    lettering(m, shed.south().at(0.5, 4.8), "AIR CARGO", 2.4, neon(red, 0.8));
    airliner(m, {24, 28, 0, 0, 1.1}, orange, 4);
    clutter(m, {3, 19, 8, 16}, 12);
    forklift(m, {13, 19, 0, 60});
}

void passengerTerminal(Lot& m) {
    apron(m);
    wing(m, {3, 3, 0, 54, 16, 10.2}, terminal());
    // The pier begins at 19, where the main hall ends (3 + 16). Its east wall is at 25.5 + 9 =
    // 34.5, which is where the jet bridges are rooted.
    wing(m, {25.5, 19, 0, 9, 35, 6.8}, terminal());
    signboard(m, {45, 19.4, 7}, "AIRPORT", 2.4, navy, yellow);
    for (const double y : {30.0, 47.0})
        jetBridge(m, {34.5, y, 0, -90});
    airliner(m, {47, 42, 0, 180, 1.1}, blue);
    airliner(m, {13, 42, 0, 0, 1.1}, red);
    baggageTrain(m, {50, 25, 0});
}

void internationalTerminal(Lot& m) {
    apron(m);
    wing(m, {5, 4, 0, 50, 22, 13.6}, terminal(Roof::Terrace));
    m.surface(
        36, 10,
        [](double u, double v) {
            // The roof overhangs the walls by 2 at either end, and its front edge bulges from 28
            // to 31 in the middle. The absolute sine makes three vaults side by side, and the
            // highest point is 14.4 + 3 + 2.4 = 19.8.
            return Vec3(3 + 54 * u, 2 + v * (26 + 3 * std::sin(u * pi)),
                        14.4 + 3 * std::sin(v * pi) + 2.4 * std::abs(std::sin(u * pi * 3)));
        },
        stripesX(white, 0xa8cce0, 2.8).floodlit(0.25));
    for (const auto& [x, livery] : {std::pair(16.0, teal), {44.0, purple}}) {
        jetBridge(m, {x + 3.4, 26, 0}, 9);
        airliner(m, {x, 45, 0, -90, 1.3}, livery, 4);
    }
}

// The still tower and its turning radar both use this offset and the height below. If one of them
// used other values, the radar would part from the tower.
constexpr Vec2 largeRadarOffset{0.5, -197};
constexpr double largeRadarHeight = 91;

void radar(Model& m, Vec3 middle, double scale, double phase) {
    // The phase is a share of a full turn, so 0.25 becomes 90 degrees. The origin is the middle of
    // the radar, and the mast hangs below it.
    const auto frame = m.at({middle.x, middle.y, middle.z, phase * 360, scale});
    m.cylinder({0, 0, -3.4}, 0.6, 3, steel);
    m.surface(
        8, 3,
        [](double u, double v) {
            // A hollow dish: the depth is 0 in the centre and 1.25 + 0.5 = 1.75 at the corners.
            // The beam below reaches out of the hollow side.
            return Vec3(10 * u - 5, 5 * (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) * 2, 3.4 * v - 1.4);
        },
        Material(orange).floodlit());
    m.beam({0, 0, -1.4}, {0, 3, 0}, 0.35, white);
}

void controlTower(Lot& m, Vec2 offset, double height, double scale) {
    const Vec3 middle = m.pointAt(offset, height);
    const Vec3 foot(middle.x, middle.y, 0);
    // Worked out downwards from the radar: 3.4 for its mast, scaled with it, and 6 for the cabin
    // of 4 and the roof of 1.7. The floor must stay above 8, or the shaft's points below would no
    // longer rise in order.
    const double radius = 7.5 * scale, floor = height - 3.4 * scale - 6;
    m.lathe(foot,
            {{radius * 0.62, 0}, {radius * 0.4, floor * 0.5}, {radius * 0.4, floor - 4}, {radius, floor}},
            stripesZ(white, 0xdfe3e6, 3).floodlit(0.2));
    m.cylinder(foot + Vec3(0, 0, floor - 0.6), radius + 0.3, 0.8, red);
    const Vec3 roof = shaft(m, foot + Vec3(0, 0, floor), 4, Skin{0x2f8c94, white, 0.1}, [=](double up) {
        return regular({0, 0}, radius * (0.9 + 0.2 * up), 12);
    });
    m.cone(roof, radius, 1.7, white, 1.2);
    // A still radar belongs to the full model alone. The large tower's turning one is drawn frame
    // by frame in the animation registered at the end.
    if (m.full)
        radar(m, middle, scale, 0);
}

void smallControlTower(Lot& m) {
    apron(m);
    wing(m, {2, 3, 0, 14, 9, 3.6}, {plaster(white), Roof::Flat, red, ribbonWindows()});
    controlTower(m, {0.5, -78}, 34, 0.6);
    car(m, {7, 16, 0}, yellow, Body::Pickup);
}

void largeControlTower(Lot& m) {
    lawns(m);
    shaft(m, {20, 20, 0}, 6.8, Skin{0x5aa0c8, white, 0.3, 0.1, 0.6}, regular({0, 0}, 12, 26));
    controlTower(m, largeRadarOffset, largeRadarHeight, 1);
    // The point is taken at the radar's height and then lowered to 64, which keeps this ring
    // centred on the tower.
    shaft(m, Vec3(Vec2(m.pointAt(largeRadarOffset, largeRadarHeight)), 64), 6.8, Skin{0x2f8c94, white, 0.4},
          regular({0, 0}, 5.6, 14));
}

void storageBuilding(Lot& m) {
    apron(m);
    loadingBays(
        m,
        wing(m, {2, 2, 0, 11, 11, 5.6}, {checks(white, red, 2.8), Roof::Gable, corrugated(), noWindows, 2})
            .south(),
        2);
    tank(m, {16.4, 6, 0}, 2.4, 5);
    baggageTrain(m, {14, 16.5, 0});
}

void hangar(Lot& m) {
    apron(m);
    m.extrudeY(arc({20, 0}, {17, 13}, 0, 180, 20), 2, 23, stripesY(0xd5dade, 0xb9c0c7, 1.5));
    // The door is 26 by 10 and closes the front of a vault 34 wide and 13 high, so a rim of the
    // arch stays visible.
    archPanel(m, {20, 23, 0}, 26, 10, panels(0x39414a, 3).floodlit(2.5));
    airliner(m, {20, 27, 0, 90, 1.1}, blue);
}

void maintenanceHangar(Lot& m) {
    apron(m);
    const Box shed = wing(m, {3, 2, 0, 33, 19, 12}, sheeted(0x4f86c0, Roof::Terrace, white).with(noWindows));
    panel(m, shed.south().at(), 27, 9, panels(0x39414a, 3).floodlit(2.5));
    for (const double y : {4.0, 12.0, 20.0})
        truss(m, {3, y, 13.4}, {36, y, 13.4}, 2, red);
    airliner(m, {19, 28, 0, -90, 1.1}, yellow, 4);
    truss(m, {25, 35, 0}, {25, 35, 6}, 2, yellow);
}

/// Scrub, a concrete pad around `centre`, and the tanks that fuel what stands on it.
void launchSite(Lot& m, Vec2 centre) {
    yard(m, grass(0x9aae62));
    // Runs from the centre to the south edge of a lot of 60, so the centre must lie north of that
    // edge. The pad is laid afterwards and covers the road's end.
    m.patch({centre.x - 4, centre.y, 8, 60 - centre.y}, gravel(0xd2c8b0));
    m.patchShape(regular(centre, 19, 8), paving(0xc4c2bb, 4));
    sphereTank(m, {52, 8, 0}, 4.4);
    sphereTank(m, {8, 52, 0}, 4.4);
    m.lamp({centre + Vec2(12, 14), 16}, 42, coolLight);
}

void serviceTower(Model& m, Vec3 foot, double width, double height, double reach) {
    truss(m, foot, foot + Vec3(0, 0, height), width, Material(red).floodlit(0.3));
    m.box(centred(foot, width * 0.4, width * 0.4, height), steel);
    // Gives four platforms, at 0.3, 0.5, 0.7 and 0.9 of the height. For a tower of 38 that is
    // 11.4, 19, 26.6 and 34.2.
    for (double z = height * 0.3; z < height; z += height / 5) {
        m.box(centred(foot + Vec3(0, 0, z), width + 1, width + 1, 0.4), silver);
        truss(m, foot + Vec3(0, 0, z), foot + Vec3(reach, 0, z), 1.2, silver);
        m.sphere(foot + Vec3(width / 2, width / 2, z + 1), 0.35, neon(white, 4));
    }
    antenna(m, foot + Vec3(0, 0, height), 7);
}

void launchPad(Lot& m) {
    constexpr double middleHeight = 19.6;
    // The same height goes to pointAt() here and to spacecraftAtRest() below, so that the pad ends
    // up under the craft. Change it in the constant, not in one of the calls.
    const Vec3 middle = m.pointAt({-8, -71.5}, middleHeight);
    launchSite(m, middle);
    m.taper(centred({middle.x - 3, middle.y, 0}, 26, 19, 3), Vec2(1.5), concrete(0x9a9ca0));
    // The arms reach 6 towards the craft from a tower 11 to its west, so they stop 5 short of its
    // middle.
    serviceTower(m, {middle.x - 11, middle.y + 1, 3}, 5.5, 38, 6);
    wing(m, {4, 4, 0, 20, 10, 6}, {panels(white), Roof::Flat, navy, ribbonWindows()});
    if (m.full)
        spacecraftAtRest(m, middleHeight);
}

void spacePad(Lot& m) {
    constexpr double middleHeight = 18;
    const Vec3 middle = m.pointAt({-10.25, -89.5}, middleHeight);
    launchSite(m, Vec2(middle) + Vec2(6, 0));
    // The ramp lies under the craft, which leans to the west.
    for (const double y : {middle.y - 4, middle.y + 4}) {
        // The rails climb 28 over a run of 28, which is a slope of 45 degrees.
        const Vec3 low(middle.x + 12, y, 0.6), high(middle.x - 16, y, 28.6);
        truss(m, low, high, 1.8, Material(blue).floodlit(0.3));
        for (const double share : {0.4, 0.7, 1.0})
            truss(m, glm::mix(low, high, share) * Vec3(1, 1, 0), glm::mix(low, high, share), 2, silver);
    }
    m.extrudeY({{middle.x + 17, 0}, {middle.x + 23, 7}, {middle.x + 24, 0}}, middle.y - 8, middle.y + 8,
               concrete(0x77797e));
    latticeDome(m, {47, 48, 0}, 7.5, 6, sky, coolLight);
    if (m.full)
        spacecraftAtRest(m, middleHeight);
}

void rocketLaunchSite(Lot& m) {
    constexpr double middleHeight = 48;
    const Vec3 middle = m.pointAt({-6.75, -142}, middleHeight);
    launchSite(m, middle);
    m.box(centred({middle.x - 4, middle.y, 0}, 28, 19, 3.6), panels(0x8f949a));
    serviceTower(m, {middle.x - 13, middle.y, 3.6}, 7, 84, 8);
    dish(m,
         {47, 47,
          wing(m, {40, 42, 0, 15, 11, 4}, {concrete(white), Roof::Terrace, white, ribbonWindows()}).top()},
         3.4);
    if (m.full)
        spacecraftAtRest(m, middleHeight);
}

void balloonRides(Lot& m) {
    m.ground(grass());
    enclosure(m, m.area().inset(0.6), Fence::Rail, 8, white);
    footpath(m, {{30, 60}, {29, 42}, {22, 26}, {14, 15}}, 3);
    footpath(m, {{29, 42}, {15, 42}}, 3);
    for (const auto& [offset, pattern] : {std::pair(Vec2(-1.25, -96.25), 1), {Vec2(-48.5, -72.75), 2}}) {
        // The point is found at the height of the balloon's middle and then set to the ground, so
        // the landing disc lies straight below the balloon. Without the full model the disc
        // remains and the balloon is left out.
        const Vec3 foot(Vec2(m.pointAt(offset, balloonMiddle)), 0);
        m.disc(foot, 6.5, white);
        m.disc(foot, 5.8, sand());
        if (m.full)
            hotAirBalloon(m, foot, pattern);
    }
    m.ellipsoid({45, 14, 1}, {10, 6.5, 3.4}, stripesX(purple, yellow, 2.4));
    m.box({32, 13, 0, 2.2, 2.2, 1.6}, thatch(timber));
    flagpole(m, marquee(m, {46, 36, 0}, 6.4, 3.4, 8.5, teal), 3, red);
    parasols(m, grid({36, 46, 20, 9}, 4, 2), red);
    lamps(m, {{26, 50}, {26, 28}});
    crowd(m, {20, 32, 16, 12}, 12);
}

} // namespace

// The table holds functions, so no model is built until a recipe is called with a lot.
void addAirport(Recipes& recipes) {
    recipes.addAll(
        {{"m67", concourse({concourseX},
                           [](Lot& m) {
                               baggageTrain(m, {13, 17.5, 0});
                           })},
         {"m68", concourse({concourseY},
                           [](Lot& m) {
                               truck(m, {17.4, 10, 0, 90}, white, yellow, Load::Tank);
                           })},
         {"m69", concourse({{5.5, 5.5, 0, 14.2, 9, 6.8}, {5.5, 6, 0, 9, 13.7, 6.8}}, crossingTower)},
         {"m70", concourse({concourseX, concourseY}, crossingTower)},
         {"m71", concourse({concourseX},
                           [](Lot& m) {
                               // The root sits on the south wall of the concourse, at 5.5 + 9 =
                               // 14.5.
                               jetBridge(m, {10, 14.5, 0});
                           })},
         {"m72", concourse({concourseY},
                           [](Lot& m) {
                               jetBridge(m, {14.5, 10, 0, -90});
                           })},
         {"m73", concourse({concourseX}, lounge)},
         {"m74", concourse({concourseX}, rotunda)},
         {"m75", concourse({concourseX}, kerbside)},
         {"m76", concourse({concourseX}, winterGarden)},
         {"m77", regionalTerminal},
         {"m78", hall("ARRIVALS", green, true)},
         {"m79", hall("DEPARTURES", blue, false)},
         {"m80", satelliteTerminal},
         {"m81", cargoTerminal},
         {"m15", passengerTerminal},
         {"m82", internationalTerminal},
         {"m13", smallControlTower},
         {"m14", largeControlTower},
         {"m12", storageBuilding},
         {"m16", hangar},
         {"m83", maintenanceHangar},
         {"m28", launchPad},
         {"m29", spacePad},
         {"m152", rocketLaunchSite},
         {"c143", balloonRides}});
    recipes.add({"m14", "m14", 66, 52, 21, 7, largeRadarOffset, 0.5, [](Lot& m, int frame) {
                     // Draws the radar alone. Its scale of 1 must match the one that
                     // largeControlTower() passes on.
                     radar(m, m.pointAt(largeRadarOffset, largeRadarHeight), 1, loopPhase(frame, 1, 17));
                 }});
}

} // namespace art

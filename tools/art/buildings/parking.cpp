/*
 * Draws car parks, from painted bays to stacked decks, and registers them by id through
 * addParking. Each recipe lays its ground first and then adds bays, structure and signs.
 * parkingDecks is shared by the two buildings with open decks, and parkingSign by most of the
 * others; the point a cylinder or wing returns is often used directly as the sign's foot.
 */
#include "art/buildings/parts/parts.hpp"

// Car parks.
namespace art {
namespace {

using namespace paint;

/// Empty bays: the game parks the cars.
void parkingLot(Lot& m) {
    m.ground(asphalt(0x6a6d74));
    // Repeats the same markings around the centre of each tile, so one recipe serves lots of
    // different sizes; addParking uses it for two ids.
    for (const Vec2 tile : grid(m.area(), m.row.tiles(), m.row.tiles())) {
        // Seven lines from -9.8 to 9.7 mark six bays on each side. The lines cover x from -9.6 to
        // -3.6 and 3.6 to 9.6, which leaves an aisle 7.2 wide for the arrow.
        for (double y = -9.8; y < 10; y += 3.25)
            for (const double x : {-9.6, 3.6})
                m.patch({tile.x + x, tile.y + y, 6, 0.22}, white);
        m.patchShape(shifted({{-0.3, -3}, {0.3, -3}, {0.3, 0}, {1, 0}, {0, 2}, {-1, 0}, {-0.3, 0}}, tile),
                     white);
        m.lamp({tile, 7}, 15, coolLight, 0.8);
    }
}

void parkingSign(Model& m, Vec3 foot) {
    const Vec3 top = m.cylinder(foot, 0.15, 3.4, silver, 6);
    signboard(m, {top.x, top.y, top.z, -45}, "P", 1.9, blue);
}

void shadedParking(Lot& m) {
    m.ground(grass());
    carPark(m, {1, 4.5, 18, 14.5}, 0.75);
    treeRow(m, {{3.5, 2.6}, {16.5, 2.6}}, 4.4, 7.5);
    parkingSign(m, {18.5, 12, 0});
    lampPost(m, {2, 12, 0});
}

void solarParking(Lot& m) {
    m.ground(paving());
    carPark(m, {1, 2, 18, 17}, 0.85);
    for (const double x : {5.4, 14.6}) {
        m.beam({x, 3.4, 0}, {x, 3.4, 4.4}, 0.4, white);
        solarPanel(m, {x, 3.6, 2.8}, 8.8, 5.6);
    }
    m.lamp({10, 11, 6}, 13, coolLight);
}

void undergroundParking(Lot& m) {
    lawns(m, Tree::Cherry);
    m.patch({7, 6, 6, 14}, asphalt());
    // The opening is 6 wide at the middle of the front, x = 7 to 13, which matches the asphalt and
    // the barrier. The asphalt starts at y = 6, under the portal, so no gap shows at the door.
    const Box portal = wing(m, {3, 3, 0, 14, 7, 3.8}, {concrete(), Roof::Planted, white, noWindows});
    panel(m, portal.south().at(), 6, 3, Material(0x1f2226).lit(warmLight, 0.3));
    m.beam({7, 12, 1}, {13, 12, 1}, 0.28, stripesX(red, white, 0.8));
    car(m, {11, 15.4, 0, -90});
    parkingSign(m, {14.6, 11.6, 0});
}

/// Open decks with cars on each.
void parkingDecks(Model& m, Rect area, int decks, Hex trim) {
    // Counts the ground as deck 0, so decks = 2 gives three levels of cars, the highest at 6.8.
    for (int deck = 0; deck <= decks; ++deck) {
        // Holds the raised frame for one pass, so the calls below can use heights from their own
        // deck. The posts after the loop are outside it and are measured from the ground.
        const auto level = m.at({0, 0, deck * 3.4});
        carPark(m, area.inset(0.5), 0.7);
        m.sweep(raised(loop(area.outline()), 0), Rect{-0.2, -0.4, 0.4, 1.3}.outline(),
                deck % 2 == 0 ? concrete(white) : Material(trim));
        m.lamp({area.centre() + Vec2(0, area.d * 0.3), 2.6}, area.w * 0.8, coolLight);
    }
    for (const Place post : along(raised(loop(area.inset(0.3).outline()), 0), 5.5))
        m.box(centred({post.x, post.y, 0}, 0.6, 0.6, decks * 3.4), concrete());
}

void parkingDeck(Lot& m) {
    pavement(m);
    parkingDecks(m, {2, 2, 15, 15}, 2, yellow);
    parkingSign(m, {17, 17, 6.8});
}

void parkingTower(Lot& m) {
    forecourt(m);
    m.cylinder({9.5, 9.5, 0}, 1.8, 25, Material(steel).lit(coolLight, 0.7));
    for (double z = 0; z < 24; z += 3) {
        m.cylinder({9.5, 9.5, z}, 7, 0.4, white, 32);
        // Nine cars, 40 degrees apart, each turned to its own angle so that it points along the
        // radius. The 0.4 is the thickness of the floor they stand on.
        for (double angle = 0; angle < 360; angle += 40)
            car(m, {9.5 + polar(4.5, angle).x, 9.5 + polar(4.5, angle).y, z + 0.4, angle});
    }
    for (const Vec2 post : regular({9.5, 9.5}, 6.9, 9))
        m.beam({post, 0}, {post, 24}, 0.3, neon(sky, 0.8));
    parkingSign(m, m.cylinder({9.5, 9.5, 24}, 7.2, 0.5, blue, 32));
}

void parkAndRide(Lot& m) {
    forecourt(m);
    carPark(m, {2, 2, 33, 23}, 0.8);
    m.patch({2, 30, 33, 5}, asphalt());
    shelter(m, {14, 26.4, 0}, 12, green);
    bus(m, {14, 32.4, 0}, green);
    poleSign(m, {30, 27, 0}, 4, "P+R", blue);
    streetLight(m, {18, 9, 0}, 9);
}

void multiStoreyCarPark(Lot& m) {
    forecourt(m);
    parkingDecks(m, {3, 3, 26, 29}, 4, teal);
    Path ramp;
    // 96 steps of 15 degrees make four full turns that climb 13.6, one turn for each 3.4 deck.
    // Change the decks passed above and both the steps and the 13.6 have to follow.
    for (double step = 0; step <= 96; ++step)
        ramp.emplace_back(Vec2(31, 10) + polar(3.8, step * 15), step * 13.6 / 96);
    m.sweep(ramp, Rect{-1.6, 0, 3.2, 0.9}.outline(), concrete(white));
    parkingSign(m, wing(m, {27, 28, 0, 5, 5, 17}, glazed(teal, Roof::Terrace)).onTop());
}

void airportParking(Lot& m) {
    yard(m, asphalt());
    carPark(m, {2, 2, 36, 31}, 0.9);
    for (const Vec2 peak : grid({2, 1.5, 36, 6}, 6, 1))
        marquee(m, m.cylinder({peak, 0}, 0.15, 3, white, 6), 3.3, 0.5, 2.2, white, silver);
    bus(m, {10, 36, 0}, sky);
    poleSign(m, {32, 37, 0}, 3, "FLY-P", blue, yellow);
}

} // namespace

void addParking(Recipes& recipes) {
    recipes.addAll({{"g45", parkingLot},
                    {"g46", parkingLot},
                    {"g68", shadedParking},
                    {"g69", solarParking},
                    {"g70", undergroundParking},
                    {"g71", parkingDeck},
                    {"g72", parkingTower},
                    {"g73", parkAndRide},
                    {"g67", multiStoreyCarPark},
                    {"m17", airportParking}});
}

} // namespace art

/*
 * Draws police, fire and health buildings and ties each to its code in the table at the end. Three
 * vehicle helpers share one signature, so a recipe can park them by hand or pick them from a
 * table. The recipes lay the ground, then raise wings whose returned boxes carry signs, bays and
 * helipads, and mostly park the vehicles last. Vehicles and some signs use literal positions,
 * which must be worked out again when a building moves.
 */
#include "art/buildings/parts/parts.hpp"

// Police, fire and health. Each service keeps to its colours, so that it can be told at a glance.
namespace art {
namespace {

using namespace paint;

void policeCar(Model& m, Place place) {
    // The frame moves the origin to the given place until the function returns, so car, stripe and
    // light bar are given around zero and take on its turn and scale together. It must stay a
    // named variable; a temporary would end at once.
    const auto frame = m.at(place);
    car(m, {}, white);
    m.box({-1.9, -1.03, 0.5, 3.8, 2.06, 0.35}, blue);
    lightBar(m, {-0.2, 0, 1.6});
}

void fireEngine(Model& m, Place place) {
    const auto frame = m.at(place);
    truck(m, {}, red, red, Load::Ladder);
    lightBar(m, {2.7, 0, 2.8});
}

void ambulance(Model& m, Place place) {
    const auto frame = m.at(place);
    car(m, {0, 0, 0, 0, 1.2}, white, Body::Van);
    m.box({-2.5, -1.24, 0.9, 4.4, 2.48, 0.4}, red);
    lightBar(m, {0.6, 0, 2.6});
}

void chequeredBand(Model& m, const Box& box) {
    // A box grown by 0.2 wraps the walls from 1.2 to 0.05 below their top, z 7.2 to 8.35 on the
    // station, so the checks lie in front of the panels.
    m.box(box.inset(-0.2).band(box.h - 1.2, box.h - 0.05), checks(blue, white, 0.8));
}

void policePost(Lot& m) {
    forecourt(m);
    const Box post =
        wing(m, {3, 3, 0, 11, 8, 4}, {plaster(0xe2ecf6), Roof::Hip, slate(0x2f5fa8), sashWindows});
    door(m, post.south().at(), navy);
    signboard(m, {8.5, 11.6, 3.2}, "POLICE", 1.4, blue);
    m.sphere(post.onTop() + Vec3(0, 0, 3.4), 0.7, neon(0x3f7fff, 3));
    policeCar(m, {10, 15, 0});
}

void policeStation(Lot& m) {
    pavement(m);
    m.patch({1.5, 12.5, 16, 5.6}, asphalt());
    const Box station =
        wing(m, {2, 2, 0, 15, 9.5, 8.4}, {panels(0xdde6f0), Roof::Flat, blue, ribbonWindows(0x2f5588)});
    chequeredBand(m, station);
    signboard(m, {9.5, 11.2, 8.8}, "POLICE", 2, navy);
    entrance(m, station.south().at(0.22), blue);
    antenna(m, station.onTop(0.85, 0.25), 7);
    for (const double x : {11.0, 15.0})
        policeCar(m, {x, 15.3, 0, 90});
}

void policeHeadquarters(Lot& m) {
    forecourt(m);
    m.patch({18, 22, 17, 13}, asphalt());
    const Box tower =
        wing(m, {3, 3, 0, 30, 16, 23.8}, {panels(0xdde6f0), Roof::Terrace, blue, ribbonWindows(0x2f5588)});
    chequeredBand(m, tower);
    helipad(m, tower.onTop(0.3), 6.5);
    // This is the helipad's centre worked out by hand: x 3 + 0.3 * 30 = 12 and y 3 + 16 / 2 = 11,
    // raised 0.3 off the roof. Move the pad and the helicopter has to follow.
    helicopter(m, {12, 11, tower.top() + 0.3, 30}, navy);
    dish(m, {28, 8, tower.top()}, 2.4);
    const Box lobby = wing(m, {3.5, 19, 0, 13, 11, 7}, glazed(0x2f5fa8));
    entrance(m, lobby.south().at(), white);
    signboard(m, tower.south().at(0.7, 13), "POLICE", 2.8, navy);
    star(m, lobby.onTop() + Vec3(0, 2, 3.4), 3.2, gold().floodlit());
    for (const Vec2 bay : grid({19, 22, 15, 13}, 4, 2))
        policeCar(m, {bay.x, bay.y, 0, 90});
}

void prison(Lot& m) {
    m.ground(concrete(0xb0aea6));
    const Style cells{stone(0xa8a49a),
                      Roof::Gable,
                      slate(),
                      {.bay = 2.2, .width = 0.36, .height = 0.34, .frame = charcoal, .lit = 0.8}};
    wing(m, {8, 14, 0, 44, 10, 10}, cells);
    wing(m, {25, 7, 0, 10, 32, 10}, cells);
    // The hub sits where the wings cross: the long one is centred on y 19, the other on x 30. It
    // begins at their wall height of 10, and its roof overhangs by 0.6.
    m.cone(m.cylinder({30, 19, 10}, 6.4, 6, cells.walls, 8), 7, 4, slate(), 0, 8);
    m.patch({38, 29, 14, 20}, 0xb8704f);
    m.stroke(loop(Rect{39, 30, 12, 18}.outline()), 0.3, white);
    for (const Vec2 spot : grid({9, 30, 14, 18}, 3, 3))
        person(m, {spot.x + m.random.spread(2), spot.y + m.random.spread(2), 0},
               {orange, orange, 0xdba77c, charcoal});
    fence(m, loop(m.area().inset(3).outline()), Fence::Wall, 0xc4c0b6, 5);
    // The wire follows the same loop from a base of 4.4, so it starts 0.6 below the top of the 5
    // high wall and ends at 5.8.
    fence(m, loop(m.area().inset(3).outline()), Fence::Wire, 0, 1.4, 4.4);
    for (const Vec2 corner : m.area().inset(3.6).outline()) {
        wing(m, m.box(centred({corner, 0}, 3.2, 3.2, 9), concrete()).above(2.8, -0.6),
             {white, Roof::Hip, slate(), ribbonWindows()});
        m.lamp({glm::mix(corner, Vec2(30), 0.2), 10}, 22, coolLight);
    }
    loadingBays(
        m, wing(m, {24, 53, 0, 12, 5, 7}, {stone(0xa8a49a), Roof::Battlements, white, noWindows}).south(), 1,
        navy);
}

void volunteerFireHouse(Lot& m) {
    m.ground(grass());
    m.patch({3, 10, 10, 10}, concrete());
    const Box house = wing(m, {3, 2, 0, 9.5, 10, 4.8}, {planks(0xc9402f), Roof::Gable, slate(), noWindows});
    loadingBays(m, house.south(), 2, white);
    wing(m, {6.6, 7.5, 8, 2.3, 2.3, 2.4}, {white, Roof::Hip, red, {.arched = true}, 2});
    fireEngine(m, {10.2, 16, 0, 90});
    trees(m, {{16.5, 5}, {16.8, 13}}, 7);
}

void fireStation(Lot& m) {
    pavement(m);
    m.patch({2, 11, 12, 9}, asphalt());
    const Style style{brick(0xc0432f), Roof::Flat, white, sashWindows};
    const Box hall = wing(m, {2, 2, 0, 12, 9.5, 8}, style.with(noWindows));
    loadingBays(m, hall.south(), 2, white);
    signboard(m, hall.south().at(0.5, 4.6), "FIRE", 2, white, red);
    wing(m, {14, 4, 0, 4, 5, 14}, {style.walls, Roof::Hip, slate(), sashWindows, 2.4});
    fireEngine(m, {5, 15.7, 0, 90});
    fireEngine(m, {11, 15.7, 0, 90});
}

void fireHeadquarters(Lot& m) {
    pavement(m);
    m.patch({2, 18, 29, 20}, asphalt());
    m.stroke(loop(Rect{3, 30, 27, 6}.outline()), 0.35, yellow);
    const Box hall = m.box({3, 4, 0, 27, 15, 5}, panels(red));
    loadingBays(m, hall.south(), 5, white);
    wing(m, hall.above(6.8), {panels(white), Roof::Flat, red, ribbonWindows()});
    signboard(m, {16.5, 18.5, 12.2}, "FIRE", 3, red);
    antenna(m,
            wing(m, {30.5, 5, 0, 6, 7, 24}, {concrete(), Roof::Terrace, red, {.bay = 6, .balconies = red}})
                .onTop(),
            5);
    // Five bays share 27 units, 5.4 each, which puts their centres at 5.7, 11.1, 16.5, 21.9 and
    // 27.3. The middle one is left empty.
    for (const double x : {5.7, 11.1, 21.9, 27.3})
        fireEngine(m, {x, 24.5, 0, 90, 1.15});
    trees(m, {{35, 20}, {35, 29}});
}

void fireLookout(Lot& m) {
    m.ground(grass(0x6a9f45));
    footpath(m, {{10, 10}, {11, 20}});
    truss(m, {10, 10, 0}, {10, 10, 17}, 7, timber, 4);
    const Box deck = m.box(centred({10, 10, 17}, 8, 8, 0.3), planks());
    // The last argument lifts the railing to the deck's top at 17.3. The cabin is inset by 1.3
    // from the deck's edge, which leaves a walkway of that width behind the rail.
    fence(m, loop(deck.plan().outline()), Fence::Rail, white, 0, deck.top());
    wing(m, deck.above(3.2, 1.3), {red, Roof::Hip, corrugated(red), {.bay = 1.8, .width = 0.8, .lit = 1}});
    trees(m, {{3.5, 5}, {16.5, 4.5}, {4, 15.5}}, 9, Tree::Fir);
    car(m, {15.5, 15.5, 0, 70}, red, Body::Pickup);
}

void redCross(Model& m, Place centre, double size) {
    // A panel's place marks its lower edge while centre is the middle of the cross, so the panel
    // starts half its own height, 0.62 of the size, further down. A cross of 5 gets a panel of 6.2
    // starting 3.1 below.
    panel(m, {centre.x, centre.y, centre.z - size * 0.62, centre.turn}, size * 1.24, size * 1.24,
          neon(white, 0.5), 0.3);
    crossSign(m, centre, size, 0xe8302a);
}

void clinic(Lot& m) {
    lawns(m, Tree::Cherry);
    wing(m, {2.5, 3, 0, 14.5, 8.5, 4}, {plaster(white), Roof::Hip, tiles(0x58b0a0), wideWindows});
    const Box porch = wing(m, {7.4, 9, 0, 5.2, 4, 7}, {plaster(white), Roof::Terrace, red, noWindows});
    redCross(m, porch.south().at(0.5, 5), 2.6);
    door(m, porch.south().at(), sky, 2);
}

void medicalCentre(Lot& m) {
    pavement(m);
    const Box centre =
        wing(m, {2, 2, 0, 15, 10.5, 10.2}, {panels(white), Roof::Flat, red, ribbonWindows(0x3fa0a8)});
    redCross(m, centre.south().at(0.25, 7.4), 3.6);
    redCross(m, centre.east().at(0.5, 7.4), 3.6);
    entrance(m, centre.south().at(0.25), red);
    ambulance(m, {12.5, 15.6, 0});
}

void ambulanceStation(Lot& m) {
    forecourt(m);
    m.patch({3, 16, 32, 19}, asphalt());
    loadingBays(
        m,
        wing(m, {3, 5, 0, 22, 12, 5.4}, {panels(white), Roof::Barrel, corrugated(0x4fae8c), noWindows, 2.4})
            .south(),
        4, yellow);
    redCross(m,
             wing(m, {25, 3, 0, 10, 16, 10.2}, {panels(white), Roof::Flat, red, ribbonWindows()})
                 .south()
                 .at(0.5, 6.6),
             4.4);
    // Four bays of 5.5 have their centres near 5.8, 11.3, 16.8 and 22.3. The third stays empty,
    // and the fourth ambulance stands out in the yard, turned by 15.
    for (const Place place :
         {Place{5.8, 21.5, 0, 90}, Place{11.3, 21.5, 0, 90}, Place{22.2, 21.5, 0, 90}, Place{19, 30, 0, 15}})
        ambulance(m, place);
}

void hospital(Lot& m) {
    forecourt(m);
    const Style style{panels(white), Roof::Terrace, 0x58b8c0, ribbonWindows(0x3f9cb0)};
    wing(m, {3, 3, 0, 32, 13, 20.4}, style.with(Roof::Flat));
    helipad(m, wing(m, {3.2, 16, 0, 14, 16, 10.2}, style).onTop(), 6);
    const Box core = wing(m, {19, 12, 0, 9, 7, 26}, style.with(noWindows));
    // The white panel around the cross reaches from about 17.7 to 24.3, which fits between the
    // window band ending at 16 and the core's top at 26.
    redCross(m, core.south().at(0.5, 21), 5.4);
    windows(m, core.south().band(4, 16), curtainWall());
    entrance(m, core.south().at(), red, 9);
    m.patch({19, 23, 16, 12}, asphalt());
    ambulance(m, {24, 26.5, 0});
    ambulance(m, {30, 31, 0});
}

void teachingHospital(Lot& m) {
    lawns(m);
    const Style style{panels(white), Roof::Flat, 0x58b8c0, ribbonWindows(0x3f9cb0)};
    wing(m, {4, 4, 0, 51, 13, 23.8}, style);
    wing(m, {4.2, 17, 0, 13, 27, 17}, style.with(Roof::Planted));
    helipad(m, wing(m, {40, 17, 0, 14.8, 20, 13.6}, style.with(Roof::Terrace)).onTop(), 6.8);
    helicopter(m, {47.4, 27, 13.9, 60}, red);
    const Box core = wing(m, {21, 8, 0, 16, 15, 40.8}, glazed(0x3f9cb0));
    redCross(m, core.south().at(0.5, 35), 7);
    redCross(m, core.east().at(0.5, 35), 7);
    latticeDome(m, shaft(m, {29, 27, 0}, 6.8, Skin{0x58b8c0}, regular({0, 0}, 8, 18)), 7.6, 3);
    carPark(m, {35, 40, 18, 13});
    ambulance(m, {22, 42, 0, 90});
}

void emergencyCentre(Lot& m) {
    pavement(m);
    m.patch({2, 22, 35, 15}, asphalt());
    // The addresses of the three helpers fit one tuple type, which is taken from the first entry;
    // a helper with other parameters would not compile here. Steps of 11 leave 0.2 between houses
    // 10.8 wide.
    for (const auto& [x, colour, vehicle] :
         {std::tuple(3.0, blue, &policeCar), {14.0, red, &fireEngine}, {25.0, green, &ambulance}}) {
        loadingBays(
            m, wing(m, {x, 13, 0, 10.8, 10, 6}, {panels(colour), Roof::Terrace, white, noWindows}).south(), 2,
            white);
        vehicle(m, {x + 2.8, 28.5, 0, 90});
        vehicle(m, {x + 8, 28.5, 0, 90});
    }
    const Box control =
        wing(m, {3, 3, 0, 33, 10, 17}, {panels(white), Roof::Terrace, orange, ribbonWindows()});
    signboard(m, control.south().at(0.5, 11), "SOS", 3.6, orange);
    truss(m, control.onTop(0.15), control.onTop(0.15) + Vec3(0, 0, 14), 2.6, stripesZ(red, white, 2.5), 0.4);
    dish(m, {30, 8, control.top()}, 2.8);
}

} // namespace

void addServices(Recipes& recipes) {
    // Nothing else in the file is visible outside it, so a recipe must be listed here to be used.
    recipes.addAll({{"g93", policePost},
                    {"g1", policeStation},
                    {"g44", policeHeadquarters},
                    {"g18", prison},
                    {"g94", volunteerFireHouse},
                    {"g2", fireStation},
                    {"g43", fireHeadquarters},
                    {"g5", fireLookout},
                    {"g95", clinic},
                    {"g3", medicalCentre},
                    {"g110", ambulanceStation},
                    {"g10", hospital},
                    {"g111", teachingHospital},
                    {"g59", emergencyCentre}});
}

} // namespace art

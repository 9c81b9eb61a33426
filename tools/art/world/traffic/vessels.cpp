/*
 * Models ships and boats, and lists them as movers. Larger vessels start from a hull and stack
 * deckhouses on it, where a part returns the box or point on which the next one stands, so heights
 * follow from the parts below. Cargo ships share one freighter and differ in the function that
 * loads the deck. The list converts heights given in points on the screen into heights in the
 * model.
 */
#include "art/kit/kit.hpp"
#include "art/world/traffic/traffic.hpp"

#include <fmt/core.h>

#include <array>

namespace art {
namespace {

constexpr Hex white = 0xf7f8f8;
constexpr Hex navyGrey = 0x8f9aa4;

/// A hull with a coloured waterline.
void shipHull(Model& m, double length, double beam, double height, Hex colour, const Material& deck,
              Hex waterline = 0xb23a2c) {
    // The waterline is a second, lower hull within the first. For a freighter 33 long, 7.6 wide
    // and 2.6 high it measures about 31.5 by 7.1 by 0.57.
    hull(m, length, beam, height, glossy(colour), deck);
    hull(m, length * 0.955, beam * 0.93, height * 0.22, waterline, waterline);
}

/// A storey of superstructure with a ribbon of windows.
Box deckhouse(Model& m, Box box, Hex colour = white) {
    block(m, box, colour,
          {.storey = 1.7,
           .bay = 1.1,
           .width = 0.75,
           .height = 0.42,
           .glass = 0x2a4560,
           .border = 0,
           .lit = 0.85});
    // The result is the roof slab, which overhangs the walls, and not the storey itself. Whatever
    // is stacked on it must start from the top of the slab, 0.15 above the walls.
    return m.box(box.above(0.15, -0.15), colour);
}

void mast(Model& m, Vec3 foot, double height) {
    const Vec3 top = m.cylinder(foot, 0.13, height, white, 6);
    // The crossbar hangs 30 percent of the height below the top, which is 0.9 on a mast of 3.
    m.beam(top + Vec3(0, -0.9, -height * 0.3), top + Vec3(0, 0.9, -height * 0.3), 0.14, white);
    m.sphere(top, 0.2, neon(0xffffff, 5));
}

void funnel(Model& m, Vec3 foot, double radius, double height, Hex colour) {
    // The inner call returns the top of the stack, where the dark rim is set.
    m.cylinder(m.cylinder(foot, radius, height, glossy(colour).floodlit()), radius, 0.45, 0x24262a);
}

void freighter(Model& m, Hex colour, Hex deck, void (*cargo)(Model&)) {
    shipHull(m, 33, 7.6, 2.6, colour, deck);
    // The first storey ends at 6.0 and its slab at 6.15. The upper one, drawn in by 0.3, runs from
    // there to 7.75.
    const Box bridge = deckhouse(m, deckhouse(m, {-13.5, -2.7, 2.6, 3.8, 5.4, 3.4}).above(1.6, 0.3));
    mast(m, bridge.onTop(0.7), 2.2);
    funnel(m, {-14.4, 0, 2.6}, 0.8, 5.2, colour);
    mast(m, {13.5, 0, 2.6}, 3);
    m.lamp({0, 0, 9}, 16, warmLight, 0.6);
    // Cargo is modelled in the ship's own axes and has to find room between the bridge, which ends
    // at x = -9.7, and the foremast at 13.5. The deck is at 2.6, a height that the cargo functions
    // repeat.
    cargo(m);
}

void containers(Model& m) {
    // The stack is measured before scaling. At 0.72 its 26 by 8.2 become about 18.7 by 5.9,
    // starting at x = -8.9, which clears the bridge and stays within the beam of 7.6.
    const auto frame = m.at({0, 0, 2.6, 0, 0.72});
    containerStack(m, {-12.4, -4.1, 26, 8.2}, 3);
}

void oilTanks(Model& m) {
    for (const double y : {-0.5, 0.5})
        pipe(m, {{-9, y, 3}, {11, y, 3}}, 0.2, 0xe4e6e8);
    for (const Vec2 hatch : grid({-8.5, -3.6, 18, 7.2}, 4, 2))
        m.dome({hatch, 2.6}, 1.1, 0.7, metal(0xe4e6e8), 14);
    m.box({0.2, -3, 3.2, 0.6, 6, 0.4}, 0xf2b824);
}

void bulkHolds(Model& m) {
    for (const double x : {-5.5, 0.8, 7.1}) {
        m.box(centred({x, 0, 2.6}, 4.8, 4.8, 0.8), corrugated(0xc2513a));
        // The crane post stands in the gap behind its hold. The first hold ends at -3.1 and the
        // second begins at -1.6, with a post at -2.3 between them.
        const Vec3 head = m.cylinder({x - 3.1, 0, 2.6}, 0.45, 3.4, 0xf2c544, 8);
        m.beam(head, head + Vec3(4.6, 0, 1.2), 0.35, 0xf2c544);
    }
}

void cutter(Model& m) {
    shipHull(m, 21, 5.2, 2, white, 0x8d979f);
    // The stripe is 5.24 wide on a beam of 5.2, so it stands out a little on both sides. It ends
    // at 1.98, just under the deck.
    m.box({3, -2.62, 0.4, 1.7, 5.24, 1.58}, 0xe8432c);
    // The lower bound of 0.15 is the thickness of the slab, so the bridge starts on top of it and
    // is 1.7 high.
    const Box bridge = deckhouse(m, deckhouse(m, {-4.5, -1.8, 2, 8, 3.6, 1.7}).band(0.15, 1.85).inset(0.7));
    mast(m, bridge.onTop(0.4), 3.2);
    lightBar(m, bridge.onTop(0.8), 0x2f6bff, 0x2f6bff);
    m.ellipsoid({-7.2, 0, 2.4}, {1.9, 0.9, 0.45}, 0xf07a22);
}

void gunTurret(Model& m, Place place) {
    const auto frame = m.at(place);
    m.taper(centred({0, 0, 0}, 2.2, 2, 1.1), Vec2(0.35), metal(navyGrey));
    m.rod({0.6, 0, 0.65}, {3.2, 0, 1.1}, 0.16, 0x4e565e);
}

void destroyer(Model& m) {
    shipHull(m, 32, 5.8, 2.2, navyGrey, 0x5f6870, 0x33373c);
    // The taper returns a box to build on, and the bridge and the funnels take their height from
    // its top.
    const Box citadel = m.taper({-7, -2.2, 2.2, 13, 4.4, 2}, Vec2(0.4), metal(navyGrey));
    const Box bridge = deckhouse(m, {1.5, -1.6, citadel.top(), 3.6, 3.2, 1.7}, navyGrey);
    const Box tower = m.taper(centred(bridge.onTop(0.35), 2, 2, 3.2), Vec2(0.6), metal(navyGrey));
    m.sphere(tower.onTop(), 0.75, 0xdde1e4);
    mast(m, tower.onTop(), 2.4);
    for (const double x : {-1.2, -4.6})
        m.box(m.taper(centred({x, 0, citadel.top()}, 2.2, 1.9, 1.9), Vec2(0.3), metal(navyGrey)).above(0.25),
              0x2c2f33);
    gunTurret(m, {9, 0, 2.2});
    // The circle is drawn 0.02 above the deck, so that the two surfaces do not coincide.
    m.stroke(arc({-11.3, 0}, Vec2(1.7), 0, 360, 20), 0.25, white, 2.22);
}

void submarine(Model& m) {
    const Material steel = metal(0x3a4047);
    fuselage(m,
             {{-14, 0.1, 0},
              {-10, 1.3, 0},
              {-5, 2.2, 0},
              {-4, 2.2, 0},
              {9, 2.2, 0},
              {11.5, 1.9, 0},
              {13.2, 1.1, 0},
              {13.8, 0.1, 0}},
             steel);
    // The tower starts at 1.8, inside the hull of radius 2.2, so no gap shows beneath it. It ends
    // at 1.8 + 3.2 = 5, where the mast stands.
    m.prism(rounded({2, -0.75, 4.4, 1.5}, 0.7), 1.8, 3.2, steel);
    wings(m, {5.4, 0, 3.8}, 1.5, {5, 2.4, 3.8}, 0.9, steel);
    mast(m, {3.6, 0, 5}, 1.8);
    m.extrudeY({{-10.5, 0}, {-12, 3}, {-13, 3}, {-13, 0}}, -0.15, 0.15, steel);
    for (const Vec2 hatch : grid({-6, -1, 7, 2}, 5, 2))
        m.cylinder({hatch, 2}, 0.38, 0.24, 0x69727b, 8);
}

void trawler(Model& m, Hex colour, double wheelhouseX) {
    shipHull(m, 15, 4.8, 1.8, colour, planks(0xc4a373), white);
    const Box wheelhouse = deckhouse(m, centred({wheelhouseX, 0, 1.8}, 3.4, 2.9, 2.2));
    mast(m, wheelhouse.onTop(), 2.6);
    // The working deck takes the end that the wheelhouse leaves free. A wheelhouse at 2 puts the
    // hold at -3.6 and the post at -2, and one at -3.5 puts them at 1.8 and 3.4.
    const double hold = wheelhouseX > 0 ? -3.6 : 1.8;
    const Vec3 head = m.cylinder({hold + 1.6, 0, 1.8}, 0.16, 5.2, 0xf0922a, 6);
    // The booms reach 3.2 to either side, past the half beam of 2.4, and a line from the head of
    // the post meets the end of each.
    for (const double y : {-3.2, 3.2}) {
        m.beam({hold + 1.6, 0, 2.4}, {hold, y, 5.6}, 0.18, 0xf0922a);
        m.beam(head, {hold, y, 5.6}, 0.08, 0x33363b);
    }
    m.lump({hold - 0.6, 0, 2.1}, {1.4, 1.2, 0.6}, thatch(0x3f8f7a));
    m.lamp({hold, 0, 5.5}, 8);
}

void catamaran(Model& m) {
    for (const double y : {-2.5, 2.5}) {
        // The shift ends with each turn of the loop, so the second hull is not moved on top of the
        // first, and the cabin sits in the middle.
        const auto frame = m.at({0, y});
        hull(m, 22, 2.4, 1.9, glossy(0x1f5fb0), white);
    }
    const Box saloon = deckhouse(m, m.box({-10, -3.6, 1.6, 16, 7.2, 0.6}, white).above(1.7, 0.3));
    m.extrudeY({{5.6, 1.9}, {9, 1.9}, {5.6, 3.9}}, -3.2, 3.2, glossy(0x2a4560).lit(warmLight, 0.8));
    const Box bridge = deckhouse(m, {-2, -2.3, saloon.top(), 6, 4.6, 1.6});
    // The open deck ends at x = -2.5, just behind the bridge, which begins at -2. The crowd stands
    // within it.
    m.patch({-9.5, -3, 7, 6}, 0x4aa3c9, saloon.top());
    crowd(m, {-9, -2.5, 6, 5}, 4, saloon.top());
    mast(m, bridge.onTop(0.3), 1.8);
}

void speedboat(Model& m, Hex colour) {
    hull(m, 6.5, 2.4, 0.8, glossy(colour), glossy(white));
    m.box({-2.4, -0.75, 0.8, 2.8, 1.5, 0.05}, 0xc9a26f);
    m.box({0.9, -0.25, 0.8, 1.8, 0.5, 0.04}, colour);
    m.extrudeY({{0.3, 0.8}, {0.95, 0.8}, {0.2, 1.4}}, -0.85, 0.85, glass(0x3d6d8f));
    m.box({-3.5, -0.3, 0.3, 0.6, 0.6, 0.9}, 0x2b2d31);
    m.sphere({2.9, 0, 0.9}, 0.15, neon(0xffffff, 6));
    // The feet are 0.7 below the deck at 0.8, so that the figure sits in the boat rather than
    // standing on it.
    person(m, {-0.5, 0.3, 0.1, 0, 0.9});
}

} // namespace

void cruiseShip(Model& m) {
    shipHull(m, 35, 7.6, 3, white, planks(0xd8b98a), 0x1f4f8f);
    // One box runs right across the hull and makes the windows of both sides.
    for (const Place port : along({{-13, 0, 0}, {5, 0, 0}}, 1.2))
        m.box(centred({port.x, 0, 1.9}, 0.45, 7.42, 0.4), Material(0x2a4560).lit(warmLight, 2));
    // The box is empty and merely gives the loop its first height, that of the hull's deck at 3.
    Box deck{0, 0, 3, 0, 0, 0};
    // Storeys step in by 1.5 at both ends and 0.15 at both sides, so they stay centred on one
    // another. With 1.6 of wall and 0.15 of slab, their tops lie at 4.75, 6.5 and 8.25.
    for (int level = 0; level < 3; ++level)
        deck = deckhouse(m, {-15 + level * 1.5, -3.1 + level * 0.15, deck.top(), 25 - level * 3.0,
                             6.2 - level * 0.3, 1.6});
    m.patch(deck.plan().inset(0.4), planks(0xd8b98a), deck.top());
    pool(m, {-2.5, -1.7, 5, 3.4}, deck.top());
    funnel(m, {-7.5, 0, deck.top()}, 1.4, 2.6, 0xd8382e);
    mast(m, deckhouse(m, {3.6, -2, deck.top(), 2.8, 4, 1.3}).onTop(), 2);
    for (const Vec2 boat : grid({-11, -6.9, 16, 13.8}, 5, 2))
        m.ellipsoid({boat, 4.7}, {1.1, 0.45, 0.4}, 0xf0862a);
}

void yacht(Model& m, int kind) {
    constexpr std::array<Hex, 5> hulls{white, 0x1f3f73, 0xb5302a, white, 0x27303a};
    constexpr std::array<Hex, 3> jibs{0xe8483a, 0xffffff, 0xf7c93c};
    // Kinds 1 to 3 are sailing boats and have a jib colour, while 4 and 5 are motor yachts. A kind
    // outside 1 to 5 throws std::out_of_range from the hull colours.
    if (kind <= 3)
        return sailingBoat(m, {.scale = 1.35}, hulls.at(kind - 1), jibs.at(kind - 1));
    shipHull(m, 14, 4, 1.5, hulls.at(kind - 1), planks(0xd8b98a), 0x1f4f8f);
    Box deck{-4.8, -1.6, 1.5, 8.4, 3.2, 0};
    // A storey has 1.1 of dark glass and a white slab of 0.25, so the tops lie at 2.85 and 4.2.
    for (int level = 0; level < 2; ++level)
        deck = m.box(m.taper(deck.above(1.1, 0.15), {0.9, 0.15}, glossy(0x263c52).lit(warmLight, 0.9))
                         .above(0.25, -0.2),
                     glossy(white));
    m.sphere(deck.onTop(0.25) + Vec3(0, 0, 0.3), 0.4, white);
    mast(m, deck.onTop(), 1.4);
}

Movers vessels() {
    Movers movers;
    // `raised` is how many points above the water the game draws the middle of the sprite.
    const auto add = [&](std::string name, double scale, double raised, std::function<void(Model&)> build) {
        // The scale drops out here, since the height is given in points on the screen: the zoom of
        // 0.5 / scale times the scale leaves 0.5, hence the factor 2. The sign turns the negative
        // y of an upward step into a positive height.
        movers.push_back({std::move(name), scale, raised * 2 / -project({0, 0, 1}).y, std::move(build)});
    };
    add("ship1", 0.4, 2, [](Model& m) { freighter(m, 0x1f4f8f, 0x7b858c, containers); });
    add("ship2", 0.4, 2, [](Model& m) { freighter(m, 0x2a2d33, 0xa8493a, oilTanks); });
    add("ship3", 0.4, 2, [](Model& m) { freighter(m, 0x2c7a55, 0x8d9488, bulkHolds); });
    add("ship4", 0.4, 0, cruiseShip);
    add("ship5", 0.4, 2, cutter);
    add("ship6", 0.4, 2, destroyer);
    add("ship7", 0.4, 2, submarine);
    int number = 8;
    for (const Hex colour : {0xc9402f, 0x2b6cb0, 0x2f8f68, 0xeab42c}) {
        // Ships 8 and 10 have the wheelhouse forward, and 9 and 11 have it aft. The function
        // copies the number, so the increment is kept in a statement of its own after this call.
        add(fmt::format("ship{}", number), 0.4, 5,
            [=](Model& m) { trawler(m, colour, number % 2 == 0 ? 2 : -3.5); });
        ++number;
    }
    add("cat", 0.4, 5, catamaran);
    number = 1;
    for (const Hex colour : {0xdf3029, 0x2a72d8, 0xf8c826, 0x2fae78, 0xf08426, 0x2a2d33})
        add(fmt::format("boat{}", number++), 0.45, 1.6, [=](Model& m) { speedboat(m, colour); });
    for (int kind = 1; kind <= 5; ++kind)
        add(fmt::format("yacht{}", kind), 0.5, 9.6, [=](Model& m) { yacht(m, kind); });
    return movers;
}

} // namespace art

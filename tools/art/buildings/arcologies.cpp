/*
 * Builds very large structures as chains: a shaft returns the centre of its roof, skyGarden turns
 * that point into a planted deck and returns the deck's centre, and this carries the next shaft,
 * dome or mast. Tiers that don't use the returned point compute their height from a fixed step
 * instead. The functions are local to the file and reach the outside through addArcologies.
 */
#include "art/buildings/parts/parts.hpp"

// Whole towns in one structure.
namespace art {
namespace {

using namespace paint;

constexpr Skin homes{0x4aa0c0, white, 0.2, 0.1, 0.4, false};

/// A round deck with a park on it.
Vec3 skyGarden(Model& m, Vec3 foot, double radius, Tree kind = Tree::Oak) {
    // The cone widens upwards from radius - 2.4 to radius, so the deck overhangs whatever carries
    // it. Everything after it uses the returned deck point, 1.8 above foot.
    const Vec3 deck = m.cone(foot, radius - 2.4, 1.8, white, radius, 40);
    m.disc(deck, radius - 0.5, grass(), deck.z);
    ring(m, deck, radius, 0.3, neon(0xb8f0ff, 1));
    treeRow(m, arc(deck, Vec2(radius - 2.8), -70, 160, 16), 5, 5.4, kind, deck.z);
    return deck;
}

void gardenArcology(Lot& m) {
    forecourt(m);
    Vec3 floor(28, 28, 0);
    // Radii run 21, 17.6, 14.2, 10.8 and 7.4. Each tier adds 13.6 of shaft and 1.8 of deck, so the
    // dome stands at 5 * 15.4 = 77. Only 14.2 falls in the range for cherry trees.
    for (double radius = 21; radius > 6; radius -= 3.4)
        floor = skyGarden(m, shaft(m, floor, 13.6, homes, regular({0, 0}, radius, int(radius * 2.4))),
                          radius + 4, radius > 12 && radius < 16 ? Tree::Cherry : Tree::Oak);
    latticeDome(m, floor, 6, 8);
}

void pyramidArcology(Lot& m) {
    forecourt(m, Tree::Palm);
    for (double tier = 0; tier < 6; ++tier) {
        // From 50 down to 11. A tier narrows by 4.4 on its way up and the next starts 7.8 smaller,
        // which leaves a ledge of 1.7 on each side. Its 10.2 of height leaves 0.3 of the 10.5 step
        // for the roof.
        const double side = 50 - tier * 7.8;
        const Vec3 roof = shaft(m, {28, 28, tier * 10.5}, 10.2, Skin{0x2f6fa8, 0xb8c8d8, 0.2, 0.08},
                                [=](double up) { return oblong(side - 4.4 * up, side - 4.4 * up); });
        roofOver(m, centred(roof, side - 4.6, side - 4.6, 0.1), glazed(teal, Roof::Planted));
    }
    for (const Vec2 corner : oblong(52, 52))
        m.beam({corner + 28.0, 0.8}, {28, 28, 74}, 1.8, neon(white, 0.7));
    m.taper(centred({28, 28, 64}, 8, 8, 11), Vec2(3.95), glowing(0xffd060));
}

void biodomeArcology(Lot& m) {
    lawns(m, Tree::Palm);
    // Here z holds the radius of the dome, not a height.
    for (const Vec3 dome : {Vec3(23, 23, 20), Vec3(47, 30, 10), Vec3(27, 47, 9.5)})
        latticeDome(m,
                    shaft(m, {dome.x, dome.y, 0}, dome.z > 15 ? 13.6 : 6.8, homes,
                          regular({0, 0}, dome.z, int(dome.z * 2.2))),
                    dome.z - 0.5, dome.z * 0.9, 0x7fd0a8);
    antenna(m, skyGarden(m, shaft(m, {23, 23, 28}, 20.4, homes, regular({0, 0}, 4.4, 12)), 9), 14);
}

void oceanArcology(Lot& m) {
    const Vec3 deck = skyGarden(m, {30, 30, 0}, 28, Tree::Palm);
    m.disc(deck, 19, water(0x45c2e6).lit(0x2fb8e8, 0.4), deck.z);
    // Three legs, 120 degrees apart, twist by 110 degrees on the way up and are thinnest halfway,
    // at 7 - 2.5 = 4.5. Their height of 68 is repeated as the offset of the top garden.
    for (const double turn : {45.0, 165.0, 285.0})
        shaft(m, deck, 68, homes, [=](double up) {
            return shifted(regular({0, 0}, 7 - 2.5 * std::sin(up * pi), 16),
                           polar(15 - 8 * std::sin(up * 2.2), turn + up * 110));
        });
    skyGarden(m, deck + Vec3(0, 0, 33), 15);
    latticeDome(m, skyGarden(m, deck + Vec3(0, 0, 68), 18, Tree::Palm), 10, 9, sky, coolLight);
    motorBoat(m, {53, 53, 0, -45});
}

void orchardArcology(Lot& m) {
    lawns(m, Tree::Fruit);
    const Vec3 crown =
        shaft(m, {19, 19, 0}, 51, Skin{0x58a890, 0xd9b888, 0.25, 0.2, 0, false}, [](double up) {
            return regular({0, 0}, 5 + 4 * std::pow(1 - up, 3), 14);
        });
    // Steps of 144 degrees take the five pods twice round the trunk and leave them 72 degrees
    // apart, at heights from 13 to 41.
    for (double bough = 0; bough < 5; ++bough) {
        const Vec3 pod(Vec2(19) + polar(10, 100 + bough * 144), 13 + bough * 7);
        m.rod({19, 19, pod.z - 8}, pod, 1.4, 0xd9b888);
        skyGarden(m, shaft(m, pod, 3.4, homes, regular({0, 0}, 5.6, 14)), 7, Tree::Fruit);
    }
    tree(m, skyGarden(m, crown, 10, Tree::Fruit), 11, Tree::Cherry);
}

} // namespace

void addArcologies(Recipes& recipes) {
    recipes.addAll({{"s358", gardenArcology},
                    {"s37", pyramidArcology},
                    {"s39", biodomeArcology},
                    {"s41", oceanArcology},
                    {"pr12", orchardArcology}});
}

} // namespace art

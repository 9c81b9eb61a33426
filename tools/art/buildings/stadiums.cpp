/*
 * Models sports buildings and enters them in a table of recipes under short keys. The builders lay
 * the ground first, then the field of play, then stands and roof, mostly at literal coordinates
 * that must be kept in step by hand. Roofs over open seating are hung on the rim that seating
 * returns, so the seats have to be built first. Curved shells are functions of u, the share of a
 * full turn, and v, the share of the way across, which surface samples.
 */
#include "art/buildings/parts/parts.hpp"

// Arenas and stadiums.
namespace art {
namespace {

using namespace paint;

/// A ring of roof that leans in over the seats from their rim.
void ringRoof(Model& m, const Path& rim, Vec2 centre, double reach,
              const std::function<Material(std::size_t)>& material) {
    // Moves a rim point level by `reach` towards the centre and up by 4.4. The outer edge sits
    // only 2.6 above the rim, so a panel climbs 1.8 on its way in. No rim point may lie on the
    // centre, as it would have no direction to normalize.
    const auto inner = [&](Vec3 p) { return p + Vec3(glm::normalize(centre - Vec2(p)) * reach, 4.4); };
    const Vec3 up(0, 0, 2.6);
    // Neighbouring points make a bay, so the ring closes only if the path ends where it began.
    // Adding to i, not subtracting from the unsigned size, keeps an empty rim from wrapping round.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        m.face({rim[i] + up, rim[i + 1] + up, inner(rim[i + 1]), inner(rim[i])}, material(i));
        m.beam({Vec2(rim[i]), 0}, rim[i] + up, 0.7, white);
        m.beam(inner(rim[i]), inner(rim[i + 1]), 0.45, neon(white));
        windows(m, wallBetween(rim[i + 1], rim[i], 1, rim[i].z - 2), ribbonWindows());
    }
}

Material sailcloth(std::size_t bay) {
    return Material(bay % 2 == 0 ? white : 0xdfe3e8).floodlit(0.3);
}

void tennisArena(Lot& m) {
    pavement(m);
    m.patch({9, 9, 21, 21}, 0x3f8f5a);
    tennisCourt(m, {11.5, 14, 16, 9}, 0x3f78c8);
    ringRoof(m, seating(m, shifted(lobed(12, 4, -0.08), {19.5, 19.5}), {19.5, 19.5}, 5, teal), {19.5, 19.5},
             2, sailcloth);
}

void velodrome(Lot& m) {
    forecourt(m);
    // At v = 0.4, where the riders are, the radii are 16.4 and 12.4 and the height is 0.1 + 0.4 *
    // 2.6 = 1.14.
    const auto bank = [](double u, double v) {
        return Vec3(Vec2(29) + polar(1, u * 360) * glm::mix(Vec2(14, 10), Vec2(20, 16), v), 0.1 + v * 2.6);
    };
    m.patchShape(ellipse({29, 29}, {15, 11}), Material(0x3f8fd0).floodlit());
    m.surface(48, 2, bank, plaster(0xe6b878).floodlit());
    for (double rider = 0; rider < 6; ++rider)
        players(m, {bank(0.6 + rider * 0.03, 0.4).x, bank(0.6 + rider * 0.03, 0.4).y, 0, 0}, 1, red, 1);
    // Held to the end of the function, so it governs the arches too: their ends at z -2 cancel
    // this 2 and meet the ground. Change the two together.
    const auto raisedSeats = m.at({0, 0, 2});
    const Path rim = seating(m, ellipse({29, 29}, {20, 16}, 36), {29, 29}, 4, navy);
    m.sweep(rim, Rect{-0.3, -5.7, 0.6, 6.4}.outline(), planks(0xc98f56));
    for (const double side : {-1, 1})
        m.tube(curve({{4, 29, -2},
                      {15, 29 + side * 11, 12},
                      {29, 29 + side * 14, 16},
                      {43, 29 + side * 11, 12},
                      {54, 29, -2}}),
               0.6, neon(white, 0.8));
}

void soccerStadium(Lot& m) {
    pavement(m);
    m.patch({10, 13, 39, 33}, grass());
    soccerPitch(m, {14, 19, 31, 21});
    Outline edge;
    for (const Place p : along(raised(loop(rounded({11.5, 16, 36, 27}, 6)), 0), 3.6))
        edge.emplace_back(p.x, p.y);
    // The loop is closed, so the walk ends on the point it started from; that duplicate goes
    // before the outline is reversed for seating.
    edge.pop_back();
    std::ranges::reverse(edge);
    ringRoof(m, seating(m, edge, {29.5, 29.5}, 8, red), {29.5, 29.5}, 3.6, sailcloth);
    floodlights(m, m.area().inset(6), 21);
}

void ballpark(Lot& m) {
    pavement(m);
    m.patch({3, 3, 50, 50}, grass());
    // Everything below is laid out from (60, 60) with a half turn, so the diamond's corner at (44,
    // 44) comes out at (16, 16).
    const auto facing = m.at({60, 60, 0, 180});
    baseballDiamond(m, {44, 44}, 40);
    fence(m, arc({44, 44}, {40, 40}, 180, 270), Fence::Boards, forest, 2.4);
    for (const Place front : {Place{27, 46.5, 0, 180}, Place{46.5, 27, 0, 90}, Place{46, 46, 0, 135}}) {
        const double width = front.turn == 135 ? 15 : 34;
        grandstand(m, front, width, 9, forest, 0.8);
        // Lasts for one pass of the loop. The grandstand takes `front` itself and so must come
        // before this, or it would be placed twice over.
        const auto stand = m.at(front);
        wing(m, {-width / 2, -11.6, 0, width, 1.6, 11}, {brick(), Roof::Terrace, forest, archedWindows});
        m.box({-width / 2, -11.6, 11.6, width, 5, 0.4}, corrugated(forest));
    }
    floodlight(m, {8, 52, 0, -130}, 21, 50);
    floodlight(m, {52, 8, 0, 40}, 21, 50);
}

void indoorArena(Lot& m) {
    forecourt(m);
    // The walls lean out from radius 21 at the foot to 24 at the top, which the neon ring matches
    // and the dome, at 23.4, stays just within.
    const Vec3 roof = shaft(m, {28, 28, 0}, 13.6, Skin{0x4a78b8, silver, 0.3}, [](double up) {
        return regular({0, 0}, 21 + 3 * up, 44);
    });
    ring(m, roof, 24, 0.9, neon(0xb070ff));
    m.dome(roof, 23.4, 7, metal(0xeef1f4), 16);
    for (const Vec2 way : regular({0, 0}, 1, 8))
        m.rod(roof + Vec3(way * 14.0, 4), roof + Vec3(way * 18.0, 17), 0.5, yellow, 0.2);
    signboard(m, {45, 45, 6, -45}, "ARENA", 2.6, purple);
}

// The bowl's floor is 9 above a plinth of 0.6, hence the flame's start at 9.6; a change to either
// height must be carried over.
void cauldron(Model& m, Vec3 foot) {
    m.lathe(m.cylinder(foot, 3.4, 0.6, white), {{1, 0}, {0.6, 7}, {2.4, 9.4}, {0, 9}}, metal(white));
    m.lathe(foot + Vec3(0, 0, 9.6), {{1.6, 0}, {1.9, 1.2}, {0, 4.6}}, glowing(0xff5a14, 1.6));
}

void aquaticsCentre(Lot& m) {
    forecourt(m);
    const Box cube = m.box({5, 5, 0, 46, 32, 14}, glass(0x3f98dc).lit(0x2f80f0, 0.5));
    // The glow follows noise at the bubble's position, so neighbours shine alike, while size and
    // tint are drawn at random.
    const auto bubble = [&](Vec3 centre, Vec3 radii) {
        m.ellipsoid(centre, radii * m.random.between(0.8, 1.15),
                    glossy(m.random.pick({0x7fc4f0, 0xa8dcf8, 0x5fb0e8}))
                        .lit(0x3f90ff, 0.1 + 0.7 * noise(centre * 0.2)));
    };
    for (const Vec2 p : grid(cube.plan(), 11, 8))
        bubble({p, 14}, {2.2, 2.2, 0.7});
    // These grids lie upright: the second coordinate is a height. The planes y = 37 and x = 51 are
    // the cube's far faces, 5 + 32 and 5 + 46.
    for (const Vec2 p : grid({5, 0.5, 46, 13}, 11, 3))
        bubble({p.x, 37, p.y}, {2.2, 0.7, 2.2});
    for (const Vec2 p : grid({5, 0.5, 32, 13}, 8, 3))
        bubble({51, p}, {0.7, 2.2, 2.2});
    pool(m, {8, 41, 32, 12});
    cauldron(m, {47, 47, 0});
}

void olympicArena(Lot& m) {
    forecourt(m);
    // On the rim the height is 13 + 6 * cos(2 * angle): 19 at the two ends along x, 7 at the two
    // along y.
    const auto saddle = [](double u, double v) {
        const Vec2 p = polar(v, u * 360);
        return Vec3(Vec2(28, 27) + p * Vec2(25, 22), 13 + 6 * (p.x * p.x - p.y * p.y));
    };
    m.surface(48, 8, saddle, stripesX(white, 0xdfe3e8, 3).floodlit(0.3));
    m.surface(
        48, 1,
        [&](double u, double v) {
            // Multiplying by (1, 1, 0) flattens the inner curve to one level, 3.6, the top of the
            // base below; the wall then leans out to the wavy roof edge.
            return glm::mix(saddle(u, 0.86) * Vec3(1, 1, 0) + Vec3(0, 0, 3.6), saddle(u, 1), v);
        },
        stripesZ(0xc98f56, 0xb07844, 0.7));
    shaft(m, {28, 27, 0}, 3.6, Skin{}, ellipse({0, 0}, {21, 18.4}, 44));
    cauldron(m, {50, 50, 0});
}

/// An athletics bowl that fills four tiles. Gives its rim.
Path olympicBowl(Lot& m, Hex seats) {
    forecourt(m);
    m.patchShape(ellipse({39, 39}, {25, 20}), 0xcc5a40);
    runningTrack(m, {16, 24, 46, 30}, 4.9);
    m.lamp({39, 39, 16}, 34, coolLight);
    return seating(m, ellipse({39, 39}, {24, 19}, 44), {39, 39}, 10, seats, 1.1);
}

void olympicParkStadium(Lot& m) {
    const Path rim = olympicBowl(m, blue);
    ringRoof(m, rim, {39, 39}, 5, sailcloth);
    // A hoop uses three rim points, so the loop stops while i + 2 is still within the path.
    for (std::size_t i = 0; i + 2 < rim.size(); i += 4) {
        const Vec3 peak = glm::mix(rim[i + 1], Vec3(39, 39, 60), 0.18);
        m.tube({rim[i] + Vec3(0, 0, 3), peak, rim[i + 2] + Vec3(0, 0, 3)}, 0.35, white);
        m.sphere(peak, 0.9, neon(white, 3));
    }
    cauldron(m, {70, 70, 0});
}

void olympicStadium(Lot& m) {
    olympicBowl(m, red);
    // The wall bulges by 4.4 near v = 0.6, then the second term draws it in over the seats: at v =
    // 1 it stands 5.7 inside its foot, 17 up.
    const auto shell = [](double u, double v) {
        const double out = std::sin(v * 2.6) * 4.4 - std::max(0.0, v - 0.6) * 20;
        return Vec3(Vec2(39) + polar(1, u * 360) * (Vec2(34.4, 29.4) + out), 17 * std::sin(v * pi / 2));
    };
    // Scaling by 0.97 works from the origin and would shift the centre to 37.83; adding 1.2 brings
    // it back to about 39.
    m.surface(
        64, 2,
        [&](double u, double v) { return shell(u, v * 0.45) * Vec3(0.97, 0.97, 1) + Vec3(1.2, 1.2, 0); },
        Material(0xc0392f).lit(0xff5030, 0.6));
    // Even twigs lean one way round and odd ones the other, so they cross into a mesh. Running
    // past a full turn does no harm, as the angle just comes round again.
    for (double twig = 0; twig < 90; ++twig) {
        const double lean = (int(twig) % 2 == 0 ? 1 : -1) * m.random.between(0.04, 0.1);
        Path line;
        for (double step = 0; step <= 10; ++step)
            line.push_back(shell(twig / 90 + lean * step / 10, step / 10));
        m.tube(line, 0.42, metal(0xdfe3e8).floodlit(0.3));
    }
    m.surface(
        64, 4, [&](double u, double v) { return shell(u, 0.72 + 0.28 * v) - Vec3(0, 0, 0.4); },
        Material(0xd9dde2).floodlit(0.3));
    cauldron(m, {71, 71, 0});
}

void diamondStadium(Lot& m) {
    forecourt(m);
    m.disc({39, 39}, 24, grass());
    soccerPitch(m, {22, 27, 34, 24});
    m.lamp({39, 39, 15}, 32, coolLight);
    seating(m, regular({39, 39}, 22, 40), {39, 39}, 8, navy, 1.2);
    // Radius and height of the rings of nodes, from the ground up. Successive rings are turned by
    // half a step, 9 degrees, so the skin falls into triangles.
    const std::array<Vec2, 4> section{{{32, 0}, {37, 9}, {34, 17}, {26, 19}}};
    const auto node = [&](std::size_t level, double i) {
        return Vec3(Vec2(39) + polar(section[level].x, (i + 0.5 * double(level)) * 18), section[level].y);
    };
    for (std::size_t level = 0; level + 1 < section.size(); ++level)
        for (double i = 0; i < 20; ++i)
            for (const Path& facet : {Path{node(level, i), node(level, i + 1), node(level + 1, i)},
                                      Path{node(level, i + 1), node(level + 1, i + 1), node(level + 1, i)}}) {
                const Hex tint = m.random.pick({0xbfe6fa, 0x8fcaf0, 0xe6f6ff, 0x6fb0e8});
                m.face(facet, metal(tint).lit(m.random.pick({0x3f7fff, 0x5fc8ff, 0x9f7fff}),
                                              m.random.between(0.1, 0.7)));
                // Facets list their corners so that 0 to 2 is a slanting edge; both slants of a
                // bay get a beam, with none drawn twice.
                m.beam(facet[0], facet[2], 0.25, white);
            }
}

} // namespace

void addStadiums(Recipes& recipes) {
    recipes.addAll({{"g146", tennisArena},
                    {"g147", velodrome},
                    {"g144", soccerStadium},
                    {"g149", ballpark},
                    {"g150", indoorArena},
                    {"g112", aquaticsCentre},
                    {"g113", olympicArena},
                    {"g114", olympicParkStadium},
                    {"s36", olympicStadium},
                    {"s35", diamondStadium}});
}

} // namespace art

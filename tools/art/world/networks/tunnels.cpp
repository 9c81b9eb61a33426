/*
 * Draws the tunnel mouths as they look above ground and the bores beneath them, and adds both to
 * an atlas under fixed names. Each shape is modelled facing one way and turned to the side wanted.
 * A mouth's portal and bore share a number, 1 to 4 for south, west, north and east.
 */
#include "art/kit/nature.hpp"
#include "art/world/networks/networks.hpp"

namespace art {
namespace {

/// The bore as the subway view shows it: ribs over a floor, `depth` below the ground.
void bore(Model& m, Sides sides, Sides mouth) {
    constexpr double depth = 3.5;
    for (const Sides side : eachOf(sides)) {
        const auto frame = m.at({0, 0, 0, turnTo(side)});
        // Towards the mouth the floor climbs from -3.5 in the middle to 0 at the tile's edge,
        // where that arm ends. Other arms stay level and run on into the next tile.
        const auto floor = [&](double y) { return side == mouth ? -depth * (1 + y / halfTile) : -depth; };
        const double end = side == mouth ? -halfTile : -pieceReach;
        const Path line{{0, end, floor(end)}, {0, 0, -depth}};
        // The thickness differs a little by side, so that floors overlapping in the middle do not
        // lie in one plane.
        m.sweep(line, Rect{-kerbLine, -0.3, 2 * kerbLine, 0.3 + side * 0.002}.outline(), 0x4a4f59);
        const double wallEnd = sides == allSides ? -kerbLine : 0;
        for (const double x : {-kerbLine, kerbLine})
            m.sweep({line[0], {0, wallEnd, floor(wallEnd)}}, Rect{x - 0.3, 0, 0.6, 1}.outline(), 0xf08a34);
        for (double y = -7.5; y < wallEnd; y += 5) {
            Path rib;
            for (const Vec2 p : arc({0, floor(y)}, {kerbLine, depth}, 0, 180))
                rib.emplace_back(p.x, y, p.y);
            m.tube(rib, 0.3, 0xd9dde2);
        }
    }
}

} // namespace

void tunnelPortal(Model& m, Sides side) {
    const auto frame = m.at({0, 0, 0, turnTo(side) + 180});
    constexpr double face = 4;
    // A grassy bank over the bore, which falls away to the far side of the tile and hides the road there.
    const auto bank = [](double u, double v) {
        const double across = 2 * u - 1;
        const double height =
            6.1 * std::sqrt(1 - std::pow(std::abs(across), 3)) * std::pow(std::cos(v * pi / 2), 0.8);
        return Vec3(across * (halfTile + 0.4), std::lerp(face, -halfTile - 0.45, v), height);
    };
    // The clamp keeps the cosine clear of zero, where rounding could make it negative and the
    // fractional power would give NaN. At 0.9999 the bank is still only about 0.005 high.
    m.surface(
        24, 12, [&](double u, double v) { return bank(u, std::min(v, 0.9999)); }, grass());
    const Outline opening = arc({0, 1.4}, {kerbLine + 0.3, 3.6}, 180, 0, 14);
    // The outline goes over the arch and back round the outside, so the opening is a notch in the
    // lower edge and the wall needs no hole.
    Outline wall = opening;
    wall.insert(wall.end(), {{kerbLine + 0.3, 0},
                             {9.9, 0},
                             {9.9, 3},
                             {7.4, 6.3},
                             {-7.4, 6.3},
                             {-9.9, 3},
                             {-9.9, 0},
                             {-kerbLine - 0.3, 0}});
    m.extrudeY(wall, face - 0.2, face + 0.9, stone(0xcfc8b8));
    Path ring;
    for (const Vec2 p : opening)
        ring.emplace_back(p.x, face + 0.9, p.y);
    m.tube(ring, 0.38, 0xece7da);
    m.box({-7.6, face - 0.4, 6.3, 15.2, 1.5, 0.35}, 0xece7da);
    m.patch({-8, -4, 16, face + 3.5}, 0x1a1b1f, 0.2);
    for (const Vec2 spot : {Vec2(0.3, 0.35), {0.72, 0.5}, {0.5, 0.7}, {0.14, 0.6}})
        bush(m, bank(spot.x, spot.y), 1.1);
}

void addTunnelFrames(Atlas& atlas) {
    int number = 0;
    for (const Sides side : {south, west, north, east}) {
        const std::string suffix = std::to_string(++number);
        atlas.add(tileSprite([&](Model& m) { tunnelPortal(m, side); }, 84, 53, "tunnel" + suffix));
        atlas.add(tileSprite([&](Model& m) { bore(m, (side & alongY) != 0 ? alongY : alongX, side); }, 84, 40,
                             "tunnelunder" + suffix));
    }
    // A mouth of 0 matches no side, which leaves these floors level throughout.
    for (const auto& [name, sides] : {std::pair("tunnelunderleftright", alongX),
                                      {"tunnelunderupdown", alongY},
                                      {"tunnelundercross", allSides}})
        atlas.add(tileSprite([joined = sides](Model& m) { bore(m, joined, 0); }, 84, 40, name));
}

} // namespace art

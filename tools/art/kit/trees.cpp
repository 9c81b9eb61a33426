/*
 * Grows trees from rods, lumps and masses of leaves. A table pairs each kind with a usual colour
 * and a function; the public entry sets a frame that moves and scales, then calls that function
 * with the chosen colour. The growers therefore work around the origin with fixed sizes and know
 * nothing of the final height. Random draws make two trees of one kind differ, so the order of the
 * draws affects the result.
 */
#include "art/kit/nature.hpp"

#include <array>

// Every kind is modelled 10 metres tall and scaled to the height that is asked for.
namespace art {
namespace {

constexpr Hex bark = 0x6e5039;

/// A trunk that forks into boughs, each with a mass of leaves, around one at the top.
void broadleaf(Model& m, Hex leaves, Hex wood, double spread, double fork) {
    // The trunk ends at 7, hidden by the leaves of the crown at 7.8, whose top comes to about 10.
    m.rod({0, 0, 0}, {0, 0, 7}, 0.42, wood, 0.18);
    const double start = m.random.between(0, 360);
    for (int i = 0; i < 5; ++i) {
        // For an oak, with spread 3.9 and fork 2.9, a bough ends 1.76 to 2.26 out and 4.8 to 6 up.
        // The random start turns the whole ring, and the steps of 72 degrees keep the five apart.
        const Vec3 end(polar(spread * m.random.between(0.45, 0.58), start + i * 72),
                       fork + m.random.between(1.9, 3.1));
        // Starts half a metre below the fork, inside the trunk, so that no joint shows.
        m.rod({0, 0, fork - 0.5}, end, 0.22, wood, 0.1);
        crown(m, end, Vec3(0.52, 0.52, 0.46) * spread, leaves);
    }
    crown(m, {m.random.spread(0.4), m.random.spread(0.4), 7.8}, {spread * 0.64, spread * 0.64, 2.3}, leaves);
}

void oak(Model& m, Hex leaves) {
    broadleaf(m, leaves, bark, 3.9, 2.9);
}

void fruit(Model& m, Hex colour) {
    oak(m, 0x4c9338);
    // Strews fruit over an ellipsoid around the middle of the oak's crown, from 3.1 to 9.5 high.
    for (int i = 0; i < 46; ++i)
        m.lump(Vec3(0, 0, 6.3) + m.random.direction() * Vec3(3.7, 3.7, 3.2), Vec3(0.36), colour);
}

void birch(Model& m, Hex leaves) {
    broadleaf(m, leaves, 0xe9e6dc, 2.6, 3.2);
}

void spindle(Model& m, Hex leaves, double radius) {
    m.rod({0, 0, 0}, {0, 0, 4}, 0.3, bark);
    // Each pair is a height and a share of the radius. The masses are closer together than they
    // are tall, so they merge into one column over the short trunk.
    for (const Vec2 tier : {Vec2(3.1, 0.92), {5, 1}, {6.8, 0.8}, {8.4, 0.5}})
        crown(m, {0, 0, tier.x}, {radius * tier.y, radius * tier.y, 1.9}, leaves);
}

void fir(Model& m, Hex leaves) {
    m.rod({0, 0, 0}, {0, 0, 5}, 0.32, bark);
    constexpr int tiers = 8;
    for (int tier = 0; tier < tiers; ++tier) {
        // A tier is 1.6 high but the next starts 1.02 above it, so they overlap like shingles. The
        // last starts at 8.44 and ends at 10.04.
        const double z = 1.3 + tier * 1.02;
        const double radius = 2.9 - tier * 0.335;
        const double start = m.random.between(0, 360);
        Path skirt, neck;
        for (int i = 0; i < 22; ++i) {
            // Eleven tips alternate with notches, which lie further in and a little higher.
            // `skirt` and `neck` take the same angles in the same order, so the loft's sides run
            // straight up.
            const bool tip = i % 2 == 0;
            skirt.emplace_back(
                polar(radius * (tip ? m.random.between(0.88, 1.08) : 0.66), start + i * 360.0 / 22),
                z + (tip ? m.random.spread(0.15) : 0.35));
            // The topmost tier closes almost to a point; the others leave a neck that the tier
            // above covers.
            neck.emplace_back(polar(tier + 1 == tiers ? 0.02 : radius * 0.25, start + i * 360.0 / 22),
                              z + 1.6);
        }
        m.loft({skirt, neck}, foliage(mix(leaves, lighter(leaves, 0.12), double(tier) / tiers)));
    }
}

void pine(Model& m, Hex leaves) {
    m.rod({0, 0, 0}, {0, 0, 9}, 0.34, 0x8a5a3a, 0.14);
    const double start = m.random.between(0, 360);
    for (int i = 0; i < 6; ++i) {
        // Steps of 137 degrees, near the golden angle, keep the six boughs from standing above one
        // another, while they shorten from 1.7 to 0.85.
        const Vec3 end(polar(1.7 - i * 0.17, start + i * 137), 4.6 + i * 0.7);
        m.rod({0, 0, end.z - 0.8}, end, 0.13, 0x8a5a3a);
        crown(m, end, {1.6, 1.6, 0.8}, leaves);
    }
    crown(m, {0, 0, 9.1}, {1.4, 1.4, 0.95}, leaves);
}

void frond(Model& m, Hex leaves, double length, double lift) {
    // An arch that rises by `lift` and then sags. With a lift of 0.2 the tip ends 0.42 of the
    // length below the root; with 1.11 it ends 0.49 above.
    const auto spine = [&](double t) { return Vec3(length * t, 0, length * (lift * t - 0.62 * t * t)); };
    constexpr int leaflets = 8;
    for (int i = 0; i < leaflets; ++i) {
        const double t = double(i) / leaflets;
        // The sine is kept off its zeros, so leaflets narrow towards both ends without vanishing.
        // `side` carries the sign while the droop uses `width`, so both halves hang down.
        const double width = length * 0.22 * std::sin(pi * (0.15 + 0.8 * t));
        for (const double side : {-width, width})
            m.face({spine(t), spine(t + 1.3 / leaflets),
                    spine(t + 1.2 / leaflets) + Vec3(0, side, -width * 0.45),
                    spine(t + 0.5 / leaflets) + Vec3(0, side, -width * 0.45)},
                   leaves);
    }
}

void palm(Model& m, Hex leaves) {
    const Vec3 top(polar(m.random.between(0.3, 1.1), m.random.between(0, 360)), 8.6);
    // The middle point takes only 0.3 of the lean, so the trunk starts nearly upright and bends
    // further up.
    m.tube(curve({{0, 0, 0}, {top.x * 0.3, top.y * 0.3, 4.5}, top}, 3), 0.27,
           stripesZ(0xa3835b, 0x866844, 0.4));
    m.lump(top - Vec3(0, 0, 0.3), Vec3(0.5), 0x6b4c2a);
    // Later fronds are shorter and lift more: the first hang and the last stand up in the middle,
    // with the paler colour from the ninth on.
    for (int i = 0; i < 14; ++i) {
        const auto frame = m.at({top.x, top.y, top.z, i * 137.5});
        frond(m, i > 7 ? mix(leaves, 0xe6f080, 0.2) : leaves, 3.6 - i * 0.07, 0.2 + i * 0.07);
    }
}

void willow(Model& m, Hex leaves) {
    m.rod({0, 0, 0}, {0, 0, 7}, 0.55, bark, 0.25);
    crown(m, {0, 0, 7.6}, {3.5, 3.5, 2.4}, leaves);
    for (int i = 0; i < 70; ++i) {
        const double radius = m.random.between(2.3, 3.9);
        // Strands further out hang lower: their middle is at about 6.5 for a radius of 2.3 and at
        // 4.3 for 3.9.
        m.lump({polar(radius, i * 137.5), 9.6 - radius * 1.35}, {0.42, 0.42, m.random.between(1.6, 2.6)},
               foliage(i % 3 == 0 ? lighter(leaves, 0.12) : leaves));
    }
}

void acacia(Model& m, Hex leaves) {
    m.rod({0, 0, 0}, {0, 0, 4}, 0.4, bark, 0.3);
    const double start = m.random.between(0, 360);
    for (int i = 0; i < 5; ++i) {
        // The first bough goes almost straight up and fills the middle; the other four spread at
        // right angles.
        const Vec3 end(polar(i == 0 ? 0.3 : 2.5, start + i * 90), i == 0 ? 9.1 : m.random.between(7.4, 8.4));
        m.rod({0, 0, 3.8}, end, 0.24, bark, 0.1);
        crown(m, end, {2.4, 2.4, 0.85}, leaves);
    }
}

void topiary(Model& m, Hex leaves) {
    m.rod({0, 0, 0}, {0, 0, 6}, 0.3, bark);
    // The solid ball inside the leaves closes the gaps between them.
    m.sphere({0, 0, 6.9}, 2.75, foliage(leaves));
    crown(m, {0, 0, 6.9}, Vec3(3.15), leaves);
}

void cactus(Model& m, Hex skin) {
    // The ball rounds off the open end of the tube. The line must have at least one point.
    const auto limb = [&](const Path& line, double radius) {
        m.tube(line, radius, corrugated(skin));
        m.sphere(line.back(), radius, skin);
    };
    limb({{0, 0, 0}, {0, 0, 9.2}}, 0.85);
    // Set after the stem, so that it turns only the arms.
    const auto frame = m.at({0, 0, 0, m.random.between(-75, -15)});
    for (const double side : {-1, 1}) {
        const double z = m.random.between(3, 5);
        limb(curve({{0, 0, z}, {side * 1.7, 0, z + 0.2}, {side * 2.3, 0, z + 1.2}, {side * 2.3, 0, z + 3.2}},
                   3),
             0.6);
    }
}

void bamboo(Model& m, Hex leaves) {
    for (int i = 0; i < 12; ++i) {
        const Vec3 foot(polar(m.random.between(0.2, 1.3), i * 137.5), 0);
        // The tip lies 1.9 times as far out as the foot, so the canes splay from the middle.
        const Vec3 tip(Vec2(foot) * 1.9, m.random.between(7, 9.6));
        m.rod(foot, tip, 0.13, stripesZ(0xa9c04f, 0x86a23c, 0.7));
        for (int tuft = 0; tuft < 9; ++tuft)
            m.lump(glm::mix(foot, tip, m.random.between(0.45, 1)) + m.random.direction() * 0.45,
                   {0.5, 0.5, 0.22}, foliage(leaves));
    }
}

// Calls itself for three thinner, shorter forks at the tip until `forks` runs out: 4 gives 1 + 3 +
// 9 + 27 + 81 = 121 rods, and one more would triple the last term. `reach` must not be zero, as it
// is normalised.
void branch(Model& m, Hex wood, Vec3 from, Vec3 reach, double radius, int forks) {
    m.rod(from, from + reach, radius, wood, radius * 0.68);
    for (int i = 0; i < 3 && forks > 0; ++i) {
        const Vec3 heading =
            glm::normalize(glm::normalize(reach) + Vec3(polar(0.7, i * 120 + m.random.between(0, 90)), 0.25));
        branch(m, wood, from + reach, heading * glm::length(reach) * 0.72, radius * 0.64, forks - 1);
    }
}

// `grow` is a plain function pointer, so a lambda in the table can't capture anything.
struct Species {
    Hex leaves;
    void (*grow)(Model&, Hex);
};

/// In the order of `Tree`.
constexpr auto species = std::to_array<Species>({
    {0x529a36, oak},
    {0xdb7a28, oak},
    {0x8dbb45, birch},
    {0x66a63c, [](Model& m, Hex leaves) { spindle(m, leaves, 1.9); }},
    {0x2f6e3c, [](Model& m, Hex leaves) { spindle(m, leaves, 1.25); }},
    {0x2e7445, fir},
    {0x3c7d42, pine},
    {0x479a3a, palm},
    {0x86b44c, willow},
    {0xf5a9c6, [](Model& m, Hex leaves) { broadleaf(m, leaves, 0x54392f, 4.2, 3.2); }},
    {0x7a9c3c, acacia},
    {0xe03a2c, fruit},
    {0x3f8a38, topiary},
    {0x5b9a55, cactus},
    {0x7ab648, bamboo},
    {0x75604c,
     [](Model& m, Hex wood) {
         branch(m, wood, {0, 0, 0}, {0, 0, 3.7}, 0.5, 4);
     }},
});
// Catches a missing or extra row, provided that `Bare` stays the last kind, but not two rows
// swapped.
static_assert(species.size() == std::size_t(Tree::Bare) + 1);

} // namespace

void tree(Model& m, Vec3 foot, double height, Tree kind, Hex leaves) {
    // The scale covers thickness and spread as well: a height of 6 gives 0.6 of everything.
    const auto frame = m.at({foot.x, foot.y, foot.z, 0, height / 10});
    const Species& grown = species[std::size_t(kind)];
    // A colour of 0 picks the kind's own. For `Bare` this colour goes to the wood, as it has no
    // leaves.
    grown.grow(m, leaves != 0 ? leaves : grown.leaves);
}

} // namespace art

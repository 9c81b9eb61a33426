/*
 * Models natural scenery as recipes that are each run on a lot. Most of the high ground is a
 * Relief, a height function over the lot, which terrain samples on a grid and colours facet by
 * facet through a Cover. Trees, animals and lava are then set on the same Relief through pointOn,
 * so a recipe must use one function for both or they float or sink. Low scenes such as the marsh
 * and the iceberg use flat patches and solid lumps instead. Random draws share m.random, so adding
 * or reordering them can change later ones.
 */
#include "art/buildings/parts/parts.hpp"

// Hills, rocks and what erupts from them. These lay no ground, so they suit whatever the map is painted with.
namespace art {
namespace {

using namespace paint;

/// The height over a point, which is given from -1 to 1 across the lot; nothing is modelled below 0.
using Relief = std::function<double(Vec2)>;
/// What covers the ground at a height, where it is `level` (1) or sheer (0).
using Cover = std::function<Material(double height, double level)>;

/// From 0 in the gullies to 1 on the ridges.
double crags(Vec2 p, double seed) {
    // Folding the noise at its middle makes sharp crests: 0.5 gives 1, while 0 and 1 both give 0.
    const auto ridged = [&](double scale) {
        return 1 - std::abs(2 * noise(Vec3(p * scale + 9.0, seed)) - 1);
    };
    // The weights add up to 1, so the blend stays in the range of a single layer, and finer layers
    // count for less.
    return 0.55 * ridged(2.4) + 0.3 * ridged(5.3) + 0.15 * ridged(12);
}

Vec3 pointOn(const Lot& m, const Relief& relief, Vec2 p) {
    return {(p + 1.0) * m.size / 2.0, std::max(-0.1, relief(p))};
}

// Each cell becomes two triangles, both wound anticlockwise as seen from above, so the normal
// points up and its z is 1 on flat ground. A facet is kept if one corner rises above 0, which lets
// the edge of a hill dip into the ground without a gap. The cover gets the highest corner plus a
// random offset, so colour bands have ragged borders.
void terrain(Lot& m, const Relief& relief, const Cover& cover) {
    // Rounding down keeps cells at least 1.1 wide: a lot of 20 gives 18 steps of about 1.11.
    const int steps = int(m.size / 1.1);
    const auto node = [&](int x, int y) { return pointOn(m, relief, Vec2(x, y) * (2.0 / steps) - 1.0); };
    for (int y = 0; y < steps; ++y)
        for (int x = 0; x < steps; ++x)
            for (const Path& facet : {Path{node(x, y), node(x + 1, y), node(x, y + 1)},
                                      Path{node(x + 1, y), node(x + 1, y + 1), node(x, y + 1)}})
                if (const double top = std::max({facet[0].z, facet[1].z, facet[2].z}); top > 0)
                    m.face(facet,
                           cover(top + m.random.spread(1),
                                 glm::normalize(glm::cross(facet[1] - facet[0], facet[2] - facet[0])).z));
}

/// Trees wherever the ground lies between 0 and `treeLine`.
void wood(Lot& m, const Relief& relief, int tries, double treeLine, Tree kind, double height) {
    // The number of tries is an upper limit: a spot outside the height range is given up, not
    // drawn again. Roots go 0.3 under the surface so that trunks on a slope don't hang free.
    for (int i = 0; i < tries; ++i)
        if (const Vec3 foot = pointOn(m, relief, Vec2{m.random.spread(0.82), m.random.spread(0.82)});
            foot.z > 0 && foot.z < treeLine)
            tree(m, foot - Vec3(0, 0, 0.3), height * m.random.between(0.7, 1), kind);
}

/// 1 in the middle and 0 at the edge of a rounded square that fills the lot.
double inland(Vec2 p) {
    // The factor 1.03 brings the value just below 0 at the border: (1, 0) gives -0.03 and the
    // corner (1, 1) about -0.3.
    return 1 - std::cbrt(std::pow(std::abs(p.x), 3) + std::pow(std::abs(p.y), 3)) * 1.03;
}

/// A main summit with shoulders around it.
Relief peak(double height, double seed) {
    return [=](Vec2 p) {
        double rise = 0;
        // Each entry is a cone: x, y and relative height. Taking the highest cone instead of their
        // sum leaves valleys where they meet. The seed turns the shoulders about the middle: 3
        // puts them at 150 and 300 degrees.
        for (const Vec3 summit : {Vec3(-0.12, -0.1, 1), Vec3(polar(0.45, seed * 50), 0.66),
                                  Vec3(polar(0.5, seed * 50 + 150), 0.52)})
            rise = std::max(rise, summit.z - 1.15 * glm::distance(p, Vec2(summit)));
        // The ramp brings the height to 0 at the border and the last 0.05 pushes it below, where
        // terrain draws nothing. The 0.04 keeps some ground beyond the reach of the cones. Crags
        // scale the result by 0.5 to 1.1, so a summit can slightly pass `height`.
        return height * ramp(0, 0.3F, float(inland(p))) * (0.04 + rise) * (0.5 + 0.6 * crags(p, seed)) - 0.05;
    };
}

Relief knoll(double height, double seed) {
    return [=](Vec2 p) {
        // This ramp ends at 0.95, almost in the middle, so the hill is one long swell and not a
        // plateau with a steep rim.
        return height * ramp(0, 0.95F, float(inland(p))) * (0.6 + 0.6 * noise(Vec3(p * 1.7 + 5.0, seed))) -
               0.05;
    };
}

Cover alpine(double grassLine, double snowLine) {
    return [=](double height, double level) {
        // Snow lies lower on level ground: a snow line of 20 whitens flat facets above 11 but
        // sheer ones only above 31. At 99 even flat ground must pass 54, which keeps the lower
        // hills bare.
        if (height > snowLine * (1.55 - level))
            return plaster(snow);
        return height < grassLine && level > 0.55 ? grass(0x6a9f45) : rock(level > 0.5 ? 0xb4aea2 : 0x9c9ca4);
    };
}

Cover allOver(const Material& material) {
    // The capture copies the material, so the cover stays valid after a temporary passed in is
    // gone.
    return [=](double, double) { return material; };
}

void boulders(Lot& m) {
    // The third number is the size of the stone, not its height above the ground.
    for (const Vec3 stone :
         {Vec3(8, 8, 4), Vec3(14, 10, 2.8), Vec3(8, 14.5, 2.4), Vec3(13.5, 15, 1.3), Vec3(14, 4.5, 1.5)})
        boulder(m, {stone.x, stone.y, 0}, stone.z);
    bushes(m, {{4, 11}, {11.5, 13}});
}

void outcrop(Lot& m) {
    terrain(m, peak(15, 3), alpine(2, 99));
    trees(m, {{4, 15}, {16, 5}}, 7, Tree::Pine);
    boulder(m, {15, 15, 0}, 1.8);
}

void meadow(Lot& m) {
    m.patchShape(rounded(m.area(), 4), grass(0x8fba4c));
    for (const Vec2 spot : grid(m.area().inset(1), 20, 20)) {
        const Vec3 head(spot.x + m.random.spread(0.5), spot.y + m.random.spread(0.5),
                        m.random.between(0.4, 1));
        // The noise changes slowly from spot to spot, so neighbours tend to share a palette and
        // the flowers grow in drifts.
        m.lump(head, Vec3(0.3),
               noise(Vec3(spot * 0.3, 1)) > 0.5 ? m.random.pick({red, red, lime, white})
                                                : m.random.pick({yellow, 0x7f8fe8, lime, green}));
    }
}

void marsh(Lot& m) {
    m.patchShape(rounded(m.area(), 5), grass(0x7f9a48));
    m.patchShape(blob(m, {10, 10}, {9, 9}), water(0x4f94a0));
    for (const Vec2 clump :
         {Vec2(4, 6), Vec2(12, 3.5), Vec2(16.5, 9), Vec2(4.5, 14), Vec2(9, 9), Vec2(14, 16)})
        for (int i = 0; i < 22; ++i) {
            // The zero flattens the random direction, so the reeds scatter about the clump but
            // root at height 0.
            const Vec3 foot = Vec3(clump, 0) + m.random.direction() * Vec3(2.2, 2.2, 0),
                       tip = foot + Vec3(0.3, 0, m.random.between(1.8, 3.2));
            m.rod(foot, tip, 0.13, m.random.pick({0x8fae48, 0xb8b860}));
            m.rod(tip, tip + Vec3(0, 0, 0.5), 0.17, brown);
        }
}

void grassyHill(Lot& m) {
    const Relief relief = knoll(10, 1);
    terrain(m, relief, allOver(grass(0x7cb44a)));
    tree(m, pointOn(m, relief, {0, 0}), 9);
    // The last value turns with p.x, giving 40, 180 and -120, so the three animals don't stand
    // alike.
    for (const Vec2 p : {Vec2(0.1, 0.5), Vec2(0.45, 0.3), Vec2(-0.3, 0.55)})
        animal(m, {pointOn(m, relief, p).x, pointOn(m, relief, p).y, relief(p), p.x * 400}, white, charcoal);
}

void woodedHill(Lot& m) {
    const Relief relief = knoll(13, 4);
    terrain(m, relief, allOver(grass(0x5f9a40)));
    // A tree line of 99 is far above this hill, so only the lower limit of 0 rejects a spot.
    wood(m, relief, 22, 99, Tree::Oak, 8);
    wood(m, relief, 14, 99, Tree::Fir, 9);
}

void dunes(Lot& m) {
    terrain(
        m,
        [](Vec2 p) {
            // The dunes are sharp where the sine crosses 0 and round in the troughs, since the
            // absolute value folds it there. The inner sine bends the crest lines. The bracket
            // runs from 0.15 to 1.15, so the sand between crests stays above ground until the
            // border ramp takes over.
            return 6.5 * ramp(0, 0.4F, float(inland(p))) *
                       (1.15 - std::abs(std::sin(p.y * 3.6 + p.x * 1.4 + std::sin(p.x * 4) * 0.5))) -
                   0.05;
        },
        allOver(plaster(0xecca84)));
    trees(m, {{34, 33}, {30, 35}}, 8, Tree::Palm);
}

void mesa(Lot& m) {
    terrain(
        m,
        [](Vec2 p) {
            // The noise is multiplied by inland, so it frays the cliff line but fades out towards
            // the border.
            const auto reach = float(inland(p) + 0.3 * (noise(Vec3(p * 3.4 + 7.0, 2)) - 0.5) * inland(p) * 2);
            // Two ramps add up: a gentle apron of 7, then a cliff of 13 within a narrow band. Past
            // 0.47 both are full, which leaves a flat top at 19.95.
            return 7 * ramp(0, 0.42F, reach) + 13 * ramp(0.38F, 0.47F, reach) - 0.05;
        },
        [](double, double level) {
            return level > 0.6 ? sand(0xdc9a62) : stripesZ(0xc9683c, 0xb4552f, 1.7);
        });
    trees(m, {{35, 34}, {5, 34}}, 5, Tree::Cactus);
}

Recipe mountain(double height, double snowLine, double seed) {
    return [=](Lot& m) {
        const Relief relief = peak(height, seed);
        terrain(m, relief, alpine(height * 0.2, snowLine));
        // Trees stop at 0.16 of the height, below the grass line of 0.2: for 54 that is 8.6
        // against 10.8.
        wood(m, relief, int(m.size * 1.3), height * 0.16, Tree::Fir, 7);
    };
}

void mountainRange(Lot& m) {
    const Relief relief = [](Vec2 p) {
        double rise = 0;
        // These cones fall off faster than those in peak, 1.6 against 1.15, so five summits stay
        // separate on one lot.
        for (const Vec3 summit : {Vec3(-0.2, -0.25, 1), Vec3(0.42, -0.42, 0.8), Vec3(-0.48, 0.38, 0.78),
                                  Vec3(0.2, 0.15, 0.5), Vec3(0.55, 0.35, 0.3)})
            rise = std::max(rise, summit.z - 1.6 * glm::distance(p, Vec2(summit)));
        return 62 * ramp(0, 0.25F, float(inland(p))) * (0.04 + rise) * (0.5 + 0.6 * crags(p * 1.5, 11)) -
               0.05;
    };
    terrain(m, relief, alpine(13, 23));
    wood(m, relief, 420, 11, Tree::Fir, 7);
}

void craterLake(Lot& m) {
    const Relief relief = [](Vec2 p) {
        // The rim is 1 at a radius of 0.58 and fades to 0 at about 0.2 and 0.96.
        const double rim = std::max(0.0, 1 - std::abs(glm::length(p) - 0.58) * 2.6);
        // The far side is the higher, so that the camera sees the water.
        return ramp(0, 0.2F, float(inland(p))) *
                   (2 + rim * (16 - 9 * (p.x + p.y)) * (0.55 + 0.6 * crags(p, 4))) -
               0.05;
    };
    terrain(m, relief, alpine(10, 99));
    // A radius of 0.29 of the lot is 0.58 in relief units, so the water reaches to the crest line
    // of the rim. Change the two together.
    m.disc(m.centre(), m.size * 0.29, water(0x2f8cc8), 8.4);
    // The islet starts at 8, under the water level of 8.4, so no gap shows at its shore.
    mound(m, m.centre() + Vec3(-6, 2, 8), {5, 5}, 4, grass(), 0.3);
    tree(m, m.centre() + Vec3(-6, 2, 11), 6, Tree::Fir);
    for (double angle = 0; angle < 360; angle += 4)
        tree(m, pointOn(m, relief, polar(m.random.between(0.76, 0.93), angle)), m.random.between(5, 7.5),
             Tree::Fir);
}

void seaStack(Lot& m) {
    terrain(
        m,
        [](Vec2 p) {
            // The narrow ramp makes the cliff, and the second term adds low rocks around it.
            // Taking 0.4 off sinks the weaker ones below 0, so they break up into separate
            // skerries.
            return (17 * ramp(0.35F, 0.62F, float(inland(p) + 0.16 * crags(p, 5) - 0.1)) +
                    3 * inland(p) * crags(p, 8)) -
                   0.4;
        },
        [](double height, double level) { return height > 15 && level > 0.6 ? grass() : rock(0xb8a890); });
    boulder(m, {16, 14, 0}, 2);
}

void desertIsland(Lot& m) {
    m.patchShape(blob(m, {20, 20}, {20, 20}), water(0x6fd4dc));
    mound(m, {20, 20, 0}, {15, 15}, 2.4, sand(0xf2e0ac), 0.1);
    trees(m, {{17, 17}, {23, 18}, {18, 23}}, 12, Tree::Palm, 1.4);
    bushes(m, {{20, 19}, {15, 20}}, red, 1.8);
    barrelRoof(m, m.box({24, 24, 0.8, 2.6, 1.8, 1.3}, planks(brown)), 0.6, gold(), brown);
    boulder(m, {29, 14, 0}, 2.6);
}

void iceberg(Lot& m) {
    m.patchShape(blob(m, {20, 20}, {19, 19}), water(0x8fdcec));
    // The third number is the size. The centre sits at only half of it while the block is
    // stretched upwards by 1.3, so the foot sinks below the water.
    for (const Vec3 block :
         {Vec3(17, 17, 11), Vec3(25, 19, 7), Vec3(17, 26, 6), Vec3(31, 30, 2), Vec3(9, 28, 2)})
        m.lump({block.x, block.y, block.z * 0.5}, Vec3(0.85, 0.85, 1.3) * block.z,
               Material(Pattern::Mottled, snow, 0xa8dcf4, 5, 0.4), Shading::Flat);
}

void waterfall(Lot& m) {
    // The game throws up spray at a fixed place, where the fall must land.
    const Vec3 pool = m.emitterAt({20, -30}, 0);
    constexpr double height = 19;
    const Relief relief = [&](Vec2 p) {
        // Converts to lot units for comparison with the pool. The 30 is half the lot, so this
        // matches pointOn only on a lot 60 across.
        const Vec2 at = (p + 1.0) * 30.0;
        const auto aside = float(std::abs(at.x - pool.x));
        // Positive behind the cliff edge and negative in front of it. The edge swings forward by
        // up to 11 at the sides, forming a bay around the fall. Crags start only 3 from the
        // middle, which leaves a smooth channel for the river.
        const auto brink =
            float(pool.y - 3 + 11 * ramp(4, 22, aside) + 3 * crags(p, 2) * ramp(3, 6, aside) - at.y);
        return (height + 5 * ramp(3, 7, aside) * crags(p, 6)) * ramp(-1, 2, brink) *
                   ramp(0, 0.2F, float(inland(p))) -
               0.1;
    };
    terrain(m, relief, alpine(99, 99));
    pond(m, {pool.x - 2, pool.y + 14}, {16, 20});
    // The profile is given as y and z: along the river, over the lip, down to the pool and back
    // underneath.
    m.extrudeX({{7, height + 0.3},
                {pool.y - 3.4, height + 0.3},
                {pool.y - 1.4, height - 3},
                {pool.y, 0},
                {pool.y - 4, 0},
                {7, height - 2}},
               pool.x - 3.2, pool.x + 3.2, Material(Pattern::Mottled, 0xf4fcff, 0x58b4e4, 1.4).floodlit(0.3));
    // Lies 0.02 above the top of the extruded water, so the two surfaces don't coincide.
    m.patch({pool.x - 3.2, 7, 6.4, pool.y - 11}, water(0x3c9cc4), height + 0.32);
    for (const Vec2 spot : {Vec2(-8, 5), Vec2(7, 6), Vec2(-16, 14), Vec2(-6, 30), Vec2(9, 24)})
        boulder(m, pool + Vec3(spot, 0), 2.4);
    // Near-white bushes serve as foam where the water lands.
    for (const double x : {-3.0, 0.0, 3.0})
        bush(m, pool + Vec3(x, 1, 0), 2.2, 0xf0faff);
    m.emitFrom({pool.x, pool.y - 3, height});
    for (const Vec2 p : {Vec2(-0.5, -0.4), Vec2(-0.2, -0.6), Vec2(0.62, -0.45), Vec2(-0.65, 0.6),
                         Vec2(-0.4, -0.1), Vec2(0.8, 0.4), Vec2(-0.75, 0.3)})
        tree(m, pointOn(m, relief, p), 9, Tree::Fir);
}

Recipe volcano(double height, double seed) {
    return [=](Lot& m) {
        constexpr double crater = 0.24;
        const Relief relief = [=](Vec2 p) {
            // The flank is 1 throughout the crater and 0 from radius 1 outwards; at 0.62 it is
            // 0.5.
            const double r = glm::length(p), flank = std::max(0.0, 1 - std::max(r, crater)) / (1 - crater);
            // The crags are sampled mainly by bearing, so gullies run downhill, and they deepen
            // towards the foot. The lower bound of 0.01 avoids dividing by zero in the centre. The
            // last term scoops out the bowl.
            return height * (std::pow(flank, 1.5) *
                                 (0.88 + (0.1 + 0.7 * (1 - flank)) *
                                             (crags(p / std::max(r, 0.01) * (0.6 + r * 0.5), seed) - 0.4)) -
                             1.2 * std::max(0.0, crater - r)) -
                   0.05;
        };
        terrain(m, relief, [=](double z, double) {
            return z < height * 0.1 ? grass(0x5f9440) : rock(z < height * 0.5 ? 0x77655a : 0x554a48);
        });
        const Material lava = glowing(0xff5a14, 1.8);
        const Vec3 vent = m.centre() + Vec3(0, 0, height * 0.86);
        // The radius is about 0.2 in relief units, within the crater's 0.24.
        m.disc(vent, m.size * crater * 0.42, lava, vent.z);
        m.patchShape(blob(m, vent, Vec2(m.size * crater * 0.3)), glowing(0xffc030, 2), vent.z);
        m.lamp(vent + Vec3(0, 0, 7), 22, 0xff6020, 1.5);
        m.emitFrom(vent);
        // The first entry fixes the type of the list, so it must spell out std::pair and use
        // doubles; the others can be bare braces.
        for (const auto& [angle, length] : {std::pair(75.0, 0.75), {20.0, 0.55}, {120.0, 0.45}}) {
            Path flow;
            for (double r = crater; r < length; r += 0.025)
                flow.push_back(pointOn(m, relief, polar(r, angle + 7 * std::sin(r * 19 + angle))));
            for (std::size_t i = 0; i + 1 < flow.size(); ++i) {
                // Rises from 0 at the crater to nearly 1 at the tip, making the flow thinner,
                // redder and dimmer as it goes.
                const double spent = double(i) / double(flow.size());
                m.rod(flow[i], flow[i + 1], m.size / 60 * (1.1 - spent),
                      glowing(mix(0xff8a1c, 0xd8240c, spent), 1.7 - spent));
            }
        }
        wood(m, relief, int(m.size), height * 0.07, Tree::Palm, 7);
    };
}

/// Terraces of sinter around a hot pool, among `kind` of trees.
Recipe geyser(const Material& ground, Hex crust, Tree kind) {
    return [=](Lot& m) {
        const double radius = m.size / 2;
        m.patchShape(rounded(m.area(), radius * 0.7), ground);
        double z = 0;
        for (const auto& [share, colour] :
             {std::pair(0.85, crust), {0.66, lighter(crust, 0.4)}, {0.48, 0xf0ead8}}) {
            // Each terrace stands on the one before, so z must grow only after the prism is drawn.
            // With a radius of 20 they are 1 thick and the pool lies at 3.
            m.prism(blob(m, m.centre(), Vec2(radius * share)), z, radius / 20, rock(lighter(colour, 0.2)));
            z += radius / 20;
        }
        m.patchShape(blob(m, m.centre(), Vec2(radius * 0.36)), water(0x38c0d8).lit(0x30b8d8, 0.4), z);
        const Vec3 mouth =
            m.cone(m.centre() + Vec3(0, 0, z), radius / 6, radius / 6, rock(0xe2d6bc), radius / 14);
        m.emitFrom(mouth);
        // Later puffs rise higher, stray further and swell. With a radius of 20 the last one is
        // about 11 above the mouth.
        for (double puff = 0; puff < 40; ++puff)
            m.lump(mouth + Vec3(0, 0, puff * radius / 70) + m.random.direction() * puff * radius / 300.0,
                   Vec3(radius / 28 + puff * radius / 1200), Material(0xeaf6fc).floodlit(0.3));
        for (const Vec2 spot : arc(m.centre(), Vec2(radius * 0.86), 150.0, 300.0, int(radius / 4))) {
            tree(m, {spot, 0}, 6.5, kind);
            // Mirrors the tree's spot through the centre, so the stones fill the side without
            // trees.
            boulder(m, Vec3(m.size, m.size, 0) - Vec3(spot, 0), 1.2, rock(crust));
        }
    };
}

} // namespace

void addLandscape(Recipes& recipes) {
    // Each geyser recipe is built once and registered under two codes.
    const Recipe forestGeyser = geyser(grass(0x7fa050), 0xe0a040, Tree::Fir),
                 desertGeyser = geyser(sand(), 0xd0683c, Tree::Cactus),
                 snowGeyser = geyser(plaster(snow), 0x9fb8c8, Tree::Bare);
    recipes.addAll({{"l1", boulders},
                    {"l2", outcrop},
                    {"l3", meadow},
                    {"l4", marsh},
                    {"l5", grassyHill},
                    {"l6", woodedHill},
                    {"l7", dunes},
                    {"l8", mesa},
                    {"l9", mountain(36, 99, 2)},
                    {"l10", mountain(54, 20, 7)},
                    {"l15", mountainRange},
                    {"l16", craterLake},
                    {"l11", seaStack},
                    {"l12", desertIsland},
                    {"l13", iceberg},
                    {"l14", waterfall},
                    {"l33", volcano(28, 1)},
                    {"l34", volcano(44, 5)},
                    {"l39", forestGeyser},
                    {"l40", forestGeyser},
                    {"l75", desertGeyser},
                    {"l76", desertGeyser},
                    {"l77", snowGeyser},
                    {"l78", snowGeyser}});
}

} // namespace art

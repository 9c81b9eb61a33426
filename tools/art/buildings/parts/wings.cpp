/*
 * Builds the stock bodies of buildings, such as walled blocks, towers, domes and porches, by
 * adding geometry to a Model. The central path is `wing`, which raises walls and windows and then
 * hands the box to `roofOver`, where the style's shape picks the roof; `setbacks` stacks wings,
 * and `store` shares the roof step. The box that these three return is the walled body without its
 * roof, so a caller can stack or attach more. Attic windows, shopfronts and clocks go on the south
 * and east sides, towards larger y and larger x.
 */
#include "art/buildings/parts/wings.hpp"

#include "art/buildings/parts/grounds.hpp"
#include "art/kit/nature.hpp"
#include "art/kit/roofs.hpp"
#include "art/kit/street.hpp"

namespace art {
namespace {

void atticWindow(Model& m, const Box& box, double rise, const Style& style) {
    // The frame ends 0.4 + 1.5 = 1.9 above the wall top, so a gable lower than 2.6 has no room for
    // it.
    if (rise < 2.6 || style.windows.storey == 0 || style.windows.cool)
        return;
    // The choice of wall must match the ridge axis in `roofOver`: a ridge along x ends in a gable
    // on the east, one along y on the south.
    const Place sill = (box.w >= box.d ? box.east() : box.south()).at(0.5, box.h + 0.4);
    archPanel(m, sill, 1.3, 1.5, paint::white, 0.04);
    archPanel(m, {sill.x, sill.y, sill.z + 0.15, sill.turn}, 0.95, 1.2, pane(m, 0x44708f, 0.4), 0.07);
}

void roofGarden(Model& m, const Box& box) {
    const Box rim = box.inset(1.4);
    // The bushes follow the south edge and then the east one, with a gap at about one place in
    // four.
    for (const Place p : along({rim.onTop(0, 1), rim.onTop(1, 1), rim.onTop(1, 0)}, 3))
        if (m.random.chance(0.75))
            bush(m, {p.x, p.y, p.z}, 1.1, 0x4a8f3a, m.random.pick({0, 0, paint::pink, paint::yellow}));
    if (std::min(box.w, box.d) < 14)
        return;
    m.stroke(loop(box.plan().inset(3.4).outline()), 1.3, paving(0xe2dac8, 1.3), box.top());
    // The garden grows with the shorter side: under 14 it has bushes alone, from 14 a path as
    // well, and from 40 also trees.
    if (std::min(box.w, box.d) < 40)
        return;
    const Box walk = box.inset(6.4);
    for (const Place p : along({walk.onTop(0, 1), walk.onTop(1, 1), walk.onTop(1, 0)}, 9))
        tree(m, {p.x, p.y, p.z}, 5.5, m.random.pick({Tree::Oak, Tree::Cherry}));
}

} // namespace

Style glazed(Hex tint, Roof shape) {
    return {darker(tint, 0.3), shape, metal(0xdde2e6), curtainWall(tint, lighter(tint, 0.6))};
}

Style sheeted(Hex walls, Roof shape, Hex roof) {
    // A fixed rise keeps gabled sheds low: left at 0, a shed 20 deep would get 0.42 * 20 = 8.4
    // from `roofOver`.
    return {corrugated(walls), shape, corrugated(roof), clerestory, shape == Roof::Gable ? 2.4 : 0};
}

void roofOver(Model& m, const Box& box, const Style& style) {
    const Axis ridge = box.w >= box.d ? Axis::X : Axis::Y;
    // A positive `style.rise` is an absolute height, while 0 scales the pitch by the shorter side:
    // a 12 by 9 gable rises 0.42 * 9 = 3.78. Flat, terrace, planted, sawtooth and battlement roofs
    // ignore it.
    const auto rise = [&](double pitch) {
        return style.rise > 0 ? style.rise : pitch * std::min(box.w, box.d);
    };
    switch (style.shape) {
    case Roof::Flat:
        flatRoof(m, box, style.roof, felt(m.random.pick({0x85878b, 0x9a9a98, 0x777d85})));
        // One piece of plant for every full 45 of area plus one, capped at 10: a 28 by 10 roof
        // gives 6 + 1 = 7.
        return rooftopPlant(m, box, std::min(10, int(box.w * box.d / 45) + 1));
    case Roof::Terrace: return flatRoof(m, box, style.roof, felt(0xaaa8a2));
    case Roof::Planted: flatRoof(m, box, style.roof, grass(), 0.4); return roofGarden(m, box);
    case Roof::Gable:
        // The window takes the same rise as the gable behind it, so a change of pitch has to be
        // made in both calls.
        atticWindow(m, box, rise(0.42), style);
        return gableRoof(m, box, rise(0.42), style.roof, style.walls, ridge);
    case Roof::Hip: return hipRoof(m, box, rise(0.33), style.roof);
    case Roof::Gambrel:
        atticWindow(m, box, rise(0.5), style);
        return gambrelRoof(m, box, rise(0.5), style.roof, style.walls, ridge);
    case Roof::Mansard: mansardRoof(m, box, style.rise > 0 ? style.rise : 3.2, style.roof); return;
    case Roof::Shed: return shedRoof(m, box, rise(0.22), style.roof, style.walls, ridge);
    case Roof::Barrel: return barrelRoof(m, box, rise(0.3), style.roof, style.walls, ridge);
    case Roof::Sawtooth:
        // About one tooth for each 5.5 of width, and at least two: 22 wide gives four.
        return sawtoothRoof(m, box, std::max(2, int(box.w / 5.5)), 2.6, style.roof, style.walls);
    case Roof::Pagoda: return pagodaRoof(m, box, rise(0.45), style.roof);
    case Roof::Battlements:
        m.patch(box.plan(), paving(darker(style.walls.colour, 0.2)), box.top());
        return battlements(m, box, style.walls);
    }
}

Box wing(Model& m, Box box, const Style& style) {
    m.box(box, style.walls);
    if (style.windows.storey > 0)
        windows(m, box, style.windows);
    // The plinth stands 0.1 proud of the walls so that the faces don't coincide. Only a box that
    // starts at ground level gets one, so the upper tiers of `setbacks` go without.
    if (box.z == 0)
        m.box(box.inset(-0.1).band(0, 0.35), concrete(mix(style.walls.colour, 0x77736c, 0.6)));
    roofOver(m, box, style);
    return box;
}

Box store(Model& m, Box box, const Style& style, Hex fascia) {
    constexpr double groundFloor = 3.7;
    m.box(box, style.walls);
    shopfront(m, box.south(), fascia);
    shopfront(m, box.east(), fascia);
    // Upper windows start above the shopfronts and need more than 2.4 of wall there, so a store up
    // to 6.1 high has none.
    if (box.h > groundFloor + 2.4 && style.windows.storey > 0)
        windows(m, box.band(groundFloor, box.h), style.windows);
    roofOver(m, box, style);
    return box;
}

Box setbacks(Model& m, Box base, std::initializer_list<double> heights, double setBack, const Style& style) {
    // Lower tiers get a bare terrace, since a flat roof would put plant where the next tier
    // stands. A planted style is kept, which gives each step its garden.
    const Style lower = style.shape == Roof::Planted ? style
                                                     : Style{style.walls, Roof::Terrace,
                                                             lighter(style.walls.colour, 0.4), style.windows};
    // Each pass builds the current tier and then moves `base` on top of it, so n heights make n +
    // 1 tiers. An empty list leaves a single wing with the full style.
    for (const double height : heights)
        base = wing(m, base, lower).above(height, setBack);
    return wing(m, base, style);
}

void halfTimbering(Model& m, const Box& box) {
    constexpr Hex oak = 0x3d2c22;
    for (const Wall& wall : {box.south(), box.east()}) {
        const auto frame = m.at(wall.at(0));
        // Bays are stretched to fill the wall exactly: a wall 10 wide gets three of 3.33, and a
        // very narrow one still gets one.
        const int bays = std::max(1, int(std::lround(wall.width / 3)));
        const double bay = wall.width / bays;
        for (int i = 0; i <= bays; ++i)
            m.beam({bay * i, 0, 0}, {bay * i, 0, wall.height}, 0.34, oak);
        // Braces lean in pairs towards the odd posts: bay 0 rises from post 0 to post 1, and bay 1
        // from post 2 back to post 1.
        for (int i = 0; i < bays; ++i)
            m.beam({bay * (i + i % 2), 0, 0}, {bay * (i + 1 - i % 2), 0, 0.9}, 0.24, oak);
        for (const double z : {0.1, 0.9, wall.height - 0.2})
            m.beam({0, 0, z}, {wall.width, 0, z}, 0.28, oak);
    }
}

void glasshouse(Model& m, const Box& box, Roof shape, Hex glow) {
    // The section is extruded along x, so a deeper box is built with x and y swapped inside a
    // flipped frame. The swap makes w the larger, so the call recurses once at most.
    if (box.d > box.w) {
        const auto swapped = m.flipped();
        return glasshouse(m, {box.y, box.x, box.z, box.d, box.w, box.h}, shape, glow);
    }
    const Vec2 middle(box.y + box.d / 2, box.top());
    // Points here are (y, z). Two arc segments give eaves, ridge and eaves, hence a gable, and
    // eight give a barrel; both rise 0.36 of the depth.
    Outline section = arc(middle, {box.d / 2, box.d * 0.36}, 0, 180, shape == Roof::Barrel ? 8 : 2);
    // The arc starts at the larger y, so that foot goes in front and the other at the end, or the
    // outline would cross itself.
    section.insert(section.begin(), {box.y + box.d, box.z});
    section.emplace_back(box.y, box.z);
    // The counters are doubles so that the bay edges divide without truncation. Each bay is its
    // own solid in order to glow at its own strength.
    for (double bay = 0, bays = std::round(box.w / 2); bay < bays; ++bay)
        m.extrudeX(section, box.x + box.w * bay / bays, box.x + box.w * (bay + 1) / bays,
                   glass(0x86c4bf).lit(glow, m.random.between(0.2, 0.6)));
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        for (const Place rib : along({{box.x, 0, 0}, {box.x + box.w, 0, 0}}, 2))
            m.beam({rib.x, section[i]}, {rib.x, section[i + 1]}, 0.22, paint::white);
        m.beam({box.x, section[i]}, {box.x + box.w, section[i]}, 0.2, paint::white);
        m.beam({box.x + box.w, section[i]}, {box.x + box.w, section[i].x, box.z}, 0.18, paint::white);
    }
}

void entrance(Model& m, Place foot, Hex colour, double width) {
    panel(m, foot, width * 0.8, 2.9, paint::charcoal, 0.26);
    panel(m, foot, width * 0.8 - 0.5, 2.6, glass(0x78aec9).lit(warmLight), 0.3);
    canopy(m, foot, width, 2.4, 3, colour);
}

Style stately(Hex walls, Roof shape, const Material& roof) {
    return {stone(walls).floodlit(0.15), shape, roof, tallWindows, shape == Roof::Hip ? 2.6 : 0};
}

void grandEntrance(Model& m, const Wall& wall, double width, double height, int columns,
                   const Material& roof) {
    const auto frame = m.at(wall.at());
    // The platform reaches 4 from the wall, where the steps begin, and its height of 1.6 is also
    // the portico's floor, so these numbers change together.
    m.box({-width / 2, 0, 0, width, 4, 1.6}, stone(paint::limestone));
    steps(m, {0, 4, 0}, width, 1.6, concrete(paint::limestone));
    portico(m, {0, 0, 1.6}, width, height, 3.8, columns, Material(paint::white).floodlit(0.2), roof);
}

void veranda(Model& m, const Wall& wall, double reach, const Material& roof) {
    const auto frame = m.at(wall.at(0));
    m.box({0, 0, 0, wall.width, reach, 0.4}, planks(0xcaa877));
    for (const Place post : along({{0.2, reach - 0.2, 0}, {wall.width - 0.2, reach - 0.2, 0}}, 2.8))
        m.box(centred({post.x, post.y, 0}, 0.3, 0.3, 2.6), paint::white);
    m.extrudeX({{0, 3.2}, {reach + 0.2, 2.55}, {reach + 0.2, 2.75}, {0, 3.4}}, -0.2, wall.width + 0.2, roof);
    m.lamp({wall.width / 2, reach / 2, 2.2}, wall.width / 2 + 3, warmLight, 0.7);
}

void loadingBays(Model& m, const Wall& wall, int doors, Hex colour) {
    for (int i = 0; i < doors; ++i) {
        const auto frame = m.at(wall.at((i + 0.5) / doors));
        // Each door leaves 1 of its share of the wall free, so the wall must be wider than the
        // number of doors: 12 for two doors gives 6 - 1 = 5, cut to 4.
        rollerDoor(m, {}, std::min(4.0, wall.width / doors - 1), 3.5, colour);
        m.lamp({0, 1.5, 4}, 7, coolLight, 0.6);
    }
}

void turret(Model& m, Vec3 foot, double radius, double height, const Material& walls, const Material& roof,
            double spire) {
    const Vec3 top = m.cylinder(foot, radius, height, walls);
    // Windows are set from the top down, so the highest keeps its distance from the rim: a height
    // of 12 puts them at 8.6 and 3.6.
    for (double z = height - 3.4; z > 1; z -= 5)
        for (const double angle : {15.0, 80.0})
            archPanel(
                m, {foot.x + polar(radius, angle).x, foot.y + polar(radius, angle).y, foot.z + z, angle - 90},
                0.8, 1.7, pane(m, 0x2b3a48, 0.6));
    m.lathe(top, {{radius, -1.1}, {radius + 0.4, -0.6}, {radius + 0.4, 0.05}, {0, 0.05}}, walls);
    if (spire > 0) {
        m.lathe(top, {{radius + 0.7, 0}, {radius * 0.6, spire * 0.33}, {0.05, spire}}, roof);
        m.sphere(top + Vec3(0, 0, spire), 0.25, gold());
        return;
    }
    for (const Place merlon : along(raised(arc(foot, Vec2(radius + 0.1), 0, 360, 24), top.z), 1.9)) {
        const auto frame = m.at(merlon);
        m.box({-0.5, -0.3, 0, 1, 0.6, 1}, walls);
    }
}

void steeple(Model& m, const Box& box, const Material& walls, const Material& roof, double spire) {
    m.box(box, walls);
    // `belfry` is the height above the foot where the clock stage begins: a tower 20 high and 6
    // wide gives 20 - 5.1 = 14.9.
    const double belfry = box.h - box.w * 0.85;
    for (const Wall& wall : {box.south(), box.east()}) {
        clockFace(m, wall.at(0.5, belfry + box.w * 0.4), box.w * 0.27);
        if (belfry > 7)
            windows(m, wall.band(3.5, belfry - 0.5),
                    {.storey = 5, .bay = 3.4, .width = 0.32, .arched = true});
    }
    cornice(m, box.band(0, belfry), paint::limestone, 0.2, 0.35);
    cornice(m, box, paint::limestone);
    // The spire overhangs the tower by 0.2 a side, and the taper takes half the width plus 0.1
    // from each side, leaving a tip 0.2 across.
    const Box tip = m.taper(box.above(spire, -0.2), Vec2(box.w, box.d) / 2.0 + 0.1, roof);
    m.sphere(tip.onTop(), 0.35, gold());
}

void pinnacles(Model& m, const Box& on, double height, Hex colour) {
    // Shaft and cone share out `height` as 0.4 and 0.6, so the point ends exactly `height` above
    // the box.
    for (const Vec2 corner : on.plan().outline())
        m.cone(m.cylinder({corner, on.z}, 0.7, on.h + height * 0.4, stone(colour), 8), 0.85, height * 0.6,
               colour, 0, 8);
}

void cupola(Model& m, Vec3 foot, double radius, const Material& walls, const Material& roof) {
    // Each stage stands on the top point returned by the one before, so the order of calls is the
    // order of the stack.
    const Vec3 floor = m.cylinder(foot, radius * 1.16, radius * 0.25, walls, 32);
    const Vec3 neck = m.cylinder(floor, radius * 0.92, radius * 0.7,
                                 Material(darker(walls.colour, 0.3)).lit(warmLight, 0.5));
    for (const Vec2 spot : regular(foot, radius * 1.03, 16))
        m.cylinder({spot, floor.z}, radius * 0.085, radius * 0.7, walls, 8);
    const Vec3 spring = m.cylinder(neck, radius * 1.14, radius * 0.16, walls, 32);
    const Vec3 crest = m.dome(spring, radius, radius * 1.05, roof.floodlit(0.3), 32);
    for (const Vec2 way : regular({0, 0}, 1, 12)) {
        Path rib;
        // The ribs use the dome's own radii to lie on its surface, and stop at 85 degrees, where
        // they are already under the lantern.
        for (const Vec2 p : arc({0, 0}, {radius, radius * 1.05}, 0, 85, 6))
            rib.push_back(spring + Vec3(way * p.x, p.y));
        m.tube(rib, radius * 0.03, lighter(roof.colour, 0.3));
    }
    const Vec3 lantern =
        m.cylinder(crest - Vec3(0, 0, 0.2), radius * 0.17, radius * 0.36, walls.floodlit(), 8);
    m.cone(lantern, radius * 0.21, radius * 0.4, gold(), 0, 8);
}

void colonnade(Model& m, const Path& line, double height, double spacing, const Material& material) {
    for (const Place p : along(line, spacing))
        column(m, {p.x, p.y, p.z}, height, std::min(height / 14, spacing / 4), material);
    m.sweep(line, Rect{-0.7, height, 1.4, 0.8}.outline(), material);
}

void latticeDome(Model& m, Vec3 foot, double radius, double height, Hex tint, Hex glow) {
    const int rings = radius > 10 ? 6 : 4;
    const int sides = radius > 10 ? 20 : 12;
    // Ring 0 is the foot and the last ring shrinks to the apex. Each ring is turned half a side
    // against the one below, which makes the cells triangles.
    const auto node = [&](int ring, int i) {
        const Vec2 p = polar(1, 90.0 * ring / rings);
        return foot + Vec3(polar(radius * p.x, 360 * (i + ring * 0.5) / sides), height * p.y);
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < sides; ++i) {
            const Vec3 a = node(ring, i), b = node(ring, i + 1), c = node(ring + 1, i);
            for (const Path& facet : {Path{a, b, c}, Path{b, node(ring + 1, i + 1), c}})
                m.face(facet, glass(m.random.pick({tint, lighter(tint, 0.15), darker(tint, 0.12)}))
                                  .lit(glow, 0.62 - 0.5 * ring / rings));
            // Three edges a cell are enough, as its remaining edges are drawn by the neighbouring
            // cell and the ring above.
            for (const auto& [from, to] : {std::pair(a, b), std::pair(a, c), std::pair(b, c)})
                if (glm::distance(from, to) > 0.01)
                    m.beam(from, to, 0.14 + radius * 0.008, paint::white);
        }
}

} // namespace art

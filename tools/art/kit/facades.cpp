/*
 * Dresses walls with windows, doors, awnings, porticos and the like, in a wall's own frame: x
 * along the wall, y out from it, z up. The central path is windows, which fits storeys and bays to
 * a wall and fills them through window, pane and balcony; block and prismBlock run it for the
 * sides of a building. Flat parts on one wall lie at slightly different y, so that the nearer
 * covers the farther and they don't share a plane. Those small depths therefore have to keep their
 * order across functions.
 */
#include "art/kit/facades.hpp"

#include "art/kit/roofs.hpp"

namespace art {
namespace {

/// A rectangle on the wall of the current frame, by the middle of its foot.
void sheet(Model& m, Vec3 foot, double width, double height, const Material& material, bool arched = false) {
    const double radius = width / 2;
    // The arch takes at most 0.6 of the height. A sheet 2 wide and 3 high ends in a half circle;
    // one 4 wide and 2 high gets a flattened arch, 1.2 tall instead of 2.
    const double rise = std::min(radius, height * 0.6);
    Path corners{foot + Vec3(-radius, 0, 0), foot + Vec3(radius, 0, 0)};
    for (const Vec2 p : arched ? arc({0, height - rise}, {radius, rise}, 0, 180, 8)
                               : Outline{{radius, height}, {-radius, height}})
        corners.push_back(foot + Vec3(p.x, 0, p.y));
    m.face(corners, material);
}

void window(Model& m, Vec2 foot, double width, double height, const Windows& style) {
    const double border = style.border;
    sheet(m, {foot.x, 0.05, foot.y}, width, height, pane(m, style.glass, style.lit, style.cool),
          style.arched);
    // The frame is a larger sheet behind the glass, so only its border shows. The box below is the
    // sill.
    if (border > 0) {
        sheet(m, {foot.x, 0.03, foot.y - border}, width + 2 * border, height + 2 * border, style.frame,
              style.arched);
        m.box({foot.x - width / 2 - border, 0, foot.y - border, width + 2 * border, 0.22, border},
              style.frame);
    }
    if (style.bars) {
        sheet(m, {foot.x, 0.07, foot.y}, 0.13, height, style.frame);
        sheet(m, {foot.x, 0.08, foot.y + height * 0.55}, width, 0.12, style.frame);
    }
    // A colour of 0 means none, here and for balconies, ledges and piers, so pure black can't be
    // asked for.
    if (style.shutters != 0)
        for (const double side : {-1, 1})
            sheet(m, {foot.x + side * (width / 2 + 0.33), 0.1, foot.y}, 0.5, height, style.shutters);
}

} // namespace

Windows ribbonWindows(Hex glass) {
    return {.storey = 3.4,
            .bay = 2.2,
            .width = 0.94,
            .height = 0.5,
            .glass = glass,
            .border = 0,
            .lit = 0.5,
            .cool = true};
}

Windows curtainWall(Hex glass, Hex mullions) {
    return {.storey = 3.4,
            .bay = 2.2,
            .width = 1,
            .height = 0.8,
            .glass = glass,
            .border = 0,
            .lit = 0.42,
            .cool = true,
            .piers = mullions};
}

Material pane(Model& m, Hex glassColour, double lit, bool cool) {
    const Material unlit = glass(
        m.random.pick({glassColour, glassColour, darker(glassColour, 0.12), lighter(glassColour, 0.08)}));
    // An unlit pane leaves before the further draws, so a change to `lit` also shifts the random
    // choices that follow.
    if (!m.random.chance(lit))
        return unlit;
    const Hex light =
        cool ? m.random.pick({0xb9dcff, 0xffe7ad, 0xffd98e}) : m.random.pick({0xffcf80, 0xffbb5e, 0xffdd9a});
    return unlit.lit(light, m.random.pick({0.5, 0.75, 0.95}));
}

void windows(Model& m, const Wall& wall, const Windows& style) {
    if (!m.shows(wall))
        return;
    const auto frame = m.at(wall.at(0));
    // Rounding finds whole storeys and bays, which are then stretched to fill the wall: 10 high at
    // 3.4 a storey gives 3 of 3.33. The minimum of 1 keeps the divisions valid on small walls.
    const int storeys = std::max(1, int(std::lround(wall.height / style.storey)));
    const int bays = std::max(1, int(std::lround(wall.width / style.bay)));
    const double storey = wall.height / storeys;
    const double bay = wall.width / bays;
    for (int floor = 0; floor < storeys; ++floor) {
        // Of the height that a window leaves free, 55 per cent goes below it: with a share of 0.5
        // the sill lies 0.275 of a storey up.
        const double sill = storey * (floor + (1 - style.height) * 0.55);
        for (int i = 0; i < bays; ++i) {
            window(m, {bay * (i + 0.5), sill}, bay * style.width, storey * style.height, style);
            // The ground floor gets no balconies. Above it they go on every other bay, or on each
            // one if windows take more than 0.7 of its width.
            if (style.balconies != 0 && floor > 0 && (i % 2 == 0 || style.width > 0.7))
                balcony(m, {bay * (i + 0.5), 0, storey * floor}, bay * 0.86, style.balconies);
        }
        if (style.ledges != 0 && floor > 0)
            m.box({0, 0, storey * floor - 0.18, wall.width, 0.2, 0.36}, style.ledges);
    }
    // The lower limit matters for curtainWall, whose windows leave no gap: its piers become
    // mullions 0.18 wide. Piers end 0.01 below the wall's top to stay out of that plane.
    const double pier = std::clamp(bay * (1 - style.width) * 0.45, 0.18, 0.9);
    for (int i = 0; i <= bays && style.piers != 0; ++i)
        m.box({bay * i - pier / 2, 0, 0, pier, 0.12 + pier * 0.3, wall.height - 0.01}, style.piers);
}

void windows(Model& m, const Box& box, const Windows& style) {
    for (const Wall& wall : box.walls())
        windows(m, wall, style);
}

Box block(Model& m, Box box, const Material& walls, const Windows& style) {
    windows(m, box, style);
    return m.box(box, walls);
}

void prismBlock(Model& m, const Outline& plan, double z, double height, const Material& walls,
                const Windows& style) {
    m.prism(plan, z, height, walls);
    const auto next = [&](std::size_t i) { return plan[(i + 1) % plan.size()]; };
    // Twice the signed area; its sign tells which way the plan turns. The ends of each wall are
    // ordered to match, so windows face outwards either way: the square (0,0), (1,0), (1,1), (0,1)
    // gives 2 and has its ends swapped.
    double winding = 0;
    for (std::size_t i = 0; i < plan.size(); ++i)
        winding += plan[i].x * next(i).y - next(i).x * plan[i].y;
    for (std::size_t i = 0; i < plan.size(); ++i)
        windows(m,
                winding < 0 ? wallBetween(plan[i], next(i), z, height)
                            : wallBetween(next(i), plan[i], z, height),
                style);
}

void panel(Model& m, Place foot, double width, double height, const Material& material, double proud) {
    const auto frame = m.at(foot);
    m.box({-width / 2, 0, 0, width, proud, height}, material);
}

// Unlike panel, this adds a bare sheet at `proud` from the wall, without sides.
void archPanel(Model& m, Place foot, double width, double height, const Material& material, double proud) {
    const auto frame = m.at(foot);
    sheet(m, {0, proud, 0}, width, height, material, true);
}

void door(Model& m, Place foot, Hex colour, double width, double height) {
    const auto frame = m.at(foot);
    // The empty Place stays in the frame just entered. The leaf stands 0.03 further out than this
    // surround, which shows as a border of 0.2.
    panel(m, {}, width + 0.4, height + 0.2, 0xf6f3ec, 0.24);
    panel(m, {}, width, height, glossy(colour), 0.27);
    m.box({-width / 2 - 0.3, 0, 0, width + 0.6, 0.9, 0.18}, concrete());
    m.lamp({0, 1.2, height + 0.2}, 4.5, warmLight, 0.7);
}

void rollerDoor(Model& m, Place foot, double width, double height, Hex colour) {
    panel(m, foot, width + 0.4, height + 0.2, darker(colour, 0.45), 0.24);
    panel(m, foot, width, height, planks(colour), 0.27);
}

void shopfront(Model& m, const Wall& wall, Hex fascia, double height) {
    panel(m, wall.at(), wall.width, height, darker(fascia, 0.35), 0.02);
    // A storey as high as the whole front yields a single row of panes in this lower band: for a
    // height of 4, 3.1 / 4 rounds to 1.
    windows(m, wall.part(0.03, 0.97).band(0.2, height - 0.7),
            {.storey = height,
             .bay = 2.4,
             .width = 0.88,
             .height = 0.9,
             .glass = 0x5f97b3,
             .border = 0,
             .lit = 1});
    panel(m, wall.at(0.5, height - 0.7), wall.width, 0.75, fascia, 0.25);
    const auto frame = m.at(wall.at());
    m.lamp({0, 2, 2}, wall.width / 2 + 3, warmLight, 0.6);
}

void awning(Model& m, Place top, double width, Hex colour, Hex stripe, double reach) {
    const auto frame = m.at(top);
    // The count is odd so that both ends carry `colour`: a width of 6 gives 9 strips.
    const int strips = int(width / 1.4) * 2 + 1;
    const double drop = reach * 0.45;
    for (int i = 0; i < strips; ++i)
        m.extrudeX({{0, 0}, {reach, -drop}, {reach, -drop - 0.35}, {reach - 0.1, -drop}, {0, -drop}},
                   width * i / strips - width / 2, width * (i + 1) / strips - width / 2,
                   i % 2 == 0 ? colour : stripe);
}

void canopy(Model& m, Place foot, double width, double reach, double height, const Material& material) {
    const auto frame = m.at(foot);
    m.box({-width / 2, 0, height, width, reach, 0.35}, material);
    for (const Place post : along({{0.3 - width / 2, reach - 0.3, 0}, {width / 2 - 0.3, reach - 0.3, 0}}, 4))
        m.box(centred({post.x, post.y, 0}, 0.28, 0.28, height), 0xeeeeea);
    m.lamp({0, reach / 2, height - 0.4}, height + width / 2 + 1);
}

void balcony(Model& m, Place floor, double width, Hex colour, double reach) {
    const auto frame = m.at(floor);
    m.box({-width / 2, 0, -0.05, width, reach, 0.22}, 0xe6e3dc);
    // The railing follows three sides and stays open towards the wall.
    m.sweep({{-width / 2, 0, 0}, {-width / 2, reach, 0}, {width / 2, reach, 0}, {width / 2, 0, 0}},
            Rect{-0.05, 0.25, 0.1, 0.75}.outline(), colour);
}

void clockFace(Model& m, Place centre, double radius) {
    const auto frame = m.at(centre);
    m.rod({0, 0, 0}, {0, 0.15, 0}, radius * 1.18, 0x3b3a38);
    m.rod({0, 0, 0}, {0, 0.2, 0}, radius, Material(0xfbf6e4).lit(0xffeec2));
    m.beam({0, 0.22, 0}, {0, 0.22, radius * 0.85}, radius * 0.16, 0x222222);
    m.beam({0, 0.22, 0}, {radius * 0.55, 0.22, -radius * 0.25}, radius * 0.18, 0x222222);
}

void cornice(Model& m, const Box& box, const Material& material, double reach, double height) {
    // The negative inset widens the box, and the top stays 0.01 lower so as not to share the
    // roof's plane.
    m.box(box.inset(-reach).band(box.h - height, box.h - 0.01), material);
}

void battlements(Model& m, const Box& box, const Material& material, double size) {
    for (const Wall& wall : box.walls()) {
        const auto frame = m.at(wall.at(0, box.h));
        const int merlons = std::max(2, int(wall.width / size / 2));
        // Dividing by `merlons`, not by one less, leaves the far corner free for the next wall's
        // first merlon. A wall of 10 with size 1 has 5, at 0, 1.8, 3.6, 5.4 and 7.2.
        for (int i = 0; i < merlons; ++i)
            m.box({(wall.width - size) * i / merlons, -size * 0.6, 0, size, size * 0.6, size}, material);
    }
}

void steps(Model& m, Place foot, double width, double height, const Material& material) {
    const auto frame = m.at(foot);
    // Rounding down, a height of 1.2 gives 3 steps of 0.4, the tallest against the wall. Anything
    // lower than 0.35 is a single step.
    const int count = std::max(1, int(height / 0.35));
    for (int i = 0; i < count; ++i)
        m.box({-width / 2, 0.55 * i, 0, width, 0.55, height * (count - i) / count}, material);
}

void column(Model& m, Vec3 foot, double height, double radius, const Material& material) {
    m.cone(foot, radius, height, material, radius * 0.82, 14);
    // The upper block ends exactly at `height`, where portico lays its lintel.
    for (const double z : {0.0, height - radius * 0.7})
        m.box(centred(foot + Vec3(0, 0, z), radius * 2.5, radius * 2.5, radius * 0.7), material);
}

void portico(Model& m, Place foot, double width, double height, double reach, int columns,
             const Material& material, const Material& roof) {
    const auto frame = m.at(foot);
    const double radius = std::min(height / 15, width / columns / 4);
    // There must be at least 2 columns, as the spacing divides by columns - 1. Their centres stay
    // 1.5 radii inside the lintel's edges, which leaves room for the blocks, 1.25 radii to each
    // side.
    for (int i = 0; i < columns; ++i)
        column(m, {(width - 3 * radius) * (double(i) / (columns - 1) - 0.5), reach - 1.5 * radius, 0}, height,
               radius, material);
    const Box lintel = m.box({-width / 2, 0, height, width, reach, height * 0.13}, material);
    gableRoof(m, lintel, width * 0.2, roof, material, Axis::Y, 0.3);
    m.lamp({0, reach + 2, 1}, height + width / 2, warmLight, 0.8);
}

void arcade(Model& m, const Wall& wall, int arches, double thickness, const Material& material,
            double opening) {
    const auto frame = m.at(wall.at(0));
    const double bay = wall.width / arches;
    const double radius = bay * opening / 2;
    const double crown = wall.height * 0.85;
    const double rise = std::min(radius, crown * 0.8);
    for (int i = 0; i < arches; ++i) {
        const double middle = bay * (i + 0.5);
        // Each bay is one outline, over the arch and back around the piers and the top, so the
        // opening needs no hole. A wall 12 wide and 6 high with 3 arches and an `opening` of 0.7
        // has a radius of 1.4, a crown at 5.1 and arches that spring from 3.7.
        Outline section = arc({middle, crown - rise}, {radius, rise}, 180, 0, 10);
        section.insert(section.end(), {{middle + radius, 0},
                                       {bay * (i + 1), 0},
                                       {bay * (i + 1), wall.height},
                                       {bay * i, wall.height},
                                       {bay * i, 0},
                                       {middle - radius, 0}});
        m.extrudeY(section, -thickness, 0, material);
    }
}

} // namespace art

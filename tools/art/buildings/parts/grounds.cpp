/*
 * Dresses whole lots and supplies the pieces they are made of. The lot functions lay the ground
 * first, then add paving, fences, plants, lamps and people, mostly at distances measured back from
 * the lot's size; the garden uses fixed coordinates instead. The smaller helpers repeat one item
 * over a list of spots, along a line or over a grid, and some vary size or position through the
 * model's random source.
 */
#include "art/buildings/parts/grounds.hpp"

#include "art/kit/vehicles.hpp"

namespace art {

void garden(Lot& m, const Garden& plan) {
    m.ground(grass(m.random.pick({0x74ad45, 0x7db44a, 0x6ca845})));
    m.stroke({{plan.path, 9}, {plan.path, 20}}, 1.6, paving(0xdcd2bd, 1));
    double fenceEnd = 19.4;
    if (plan.drive > 0) {
        m.patch({plan.drive - 2, 9, 4, 11}, paving(0xbdb9b2));
        car(m, {plan.drive, 16.3, 0, 90});
        // Stops the front fence 0.2 short of the drive, which is 4 wide. The drive must lie more
        // than 3.6 east of the path, or the flower bed's width below falls to zero or less. With
        // path 8 and drive 15 the fence ends at 12.8 and the bed gets its full 3.
        fenceEnd = plan.drive - 2.2;
    } else {
        bushes(m, {{17.4, 17.2}, {15.6, 17.8}}, m.random.pick({paint::pink, paint::white, paint::yellow}));
    }
    // The two front runs leave an opening of 2.2 for the path, which is 1.6 wide.
    fence(m, {{0.6, 1}, {0.6, 19.4}, {plan.path - 1.1, 19.4}}, plan.fence, 0, 1.1);
    fence(m, {{plan.path + 1.1, 19.4}, {fenceEnd, 19.4}}, plan.fence, 0, 1.1);
    hedge(m, {{19.3, 1.4}, {19.3, 19}}, 1.1);
    flowerBed(m, {plan.path + 1.2, 16.8, std::min(3.0, fenceEnd - plan.path - 1.4), 1.6});
    tree(m, {3, 16.8, 0}, 6, plan.tree);
}

void pavement(Lot& m, Hex colour) {
    const double edge = m.size - 1.2;
    m.ground(paving(colour));
    for (const Place spot : along({{2, edge, 0}, {edge, edge, 0}, {edge, 2, 0}}, 18))
        lampPost(m, {spot.x, spot.y, 0});
    crowd(m, {3, edge - 1.5, edge - 5, 1.5}, int(m.size / 7));
}

void forecourt(Lot& m, Tree kind, Hex colour) {
    pavement(m, colour);
    const double edge = m.size - 2.2;
    for (double along = 5; along < edge - 2; along += 8)
        for (const Vec2 spot : {Vec2(along, edge), Vec2(edge, along)})
            if (spot.x == edge || std::abs(along - m.size / 2) > 4) {
                m.patch({spot.x - 1.3, spot.y - 1.3, 2.6, 2.6}, grass());
                tree(m, {spot, 0}, 5.5, kind);
            }
}

void lawns(Lot& m, Tree kind) {
    const double middle = m.size / 2, edge = m.size - 3.4;
    const double width = m.size / 8;
    m.ground(grass());
    m.patch({middle - width / 2, middle, width, middle}, paving(0xddd4c0));
    for (const double side : {-1, 1}) {
        lampPost(m, {middle + side * (width / 2 + 0.6), m.size - 1.5, 0});
        // Starts 1.5 beyond the path's edge, leaving room for the lamp at 0.6, and ends 1.2 from
        // the side of the lot.
        hedge(m,
              {{middle + side * (width / 2 + 1.5), m.size - 0.8},
               {middle + side * (middle - 1.2), m.size - 0.8}},
              1);
    }
    trees(m, {{3.6, edge}, {edge, 3.6}}, m.size > 20 ? 7.5 : 5.5, kind);
    // Nothing tall stands at the front corner, where it would hide the building.
    const Hex blossom = m.random.pick({paint::pink, paint::yellow, paint::white, paint::red});
    bushes(m, {{edge + 0.8, edge + 0.4}, {edge - 1.4, edge + 0.8}, {edge + 1.2, edge - 1.8}}, blossom);
    for (double y = 11; y < edge - 6 && m.size > 40; y += 7.5)
        tree(m, {m.size - 2.6, y, 0}, 6, kind);
    // Both beds are 1.6 wide and lie 0.6 from the path. At size 40 they run from y = 34 to 37.6,
    // short of the front hedge.
    for (const double x : {middle - width / 2 - 2.2, middle + width / 2 + 0.6})
        if (m.size > 20)
            flowerBed(m, {x, m.size * 0.85, 1.6, m.size * 0.15 - 2.4}, blossom);
    crowd(m, {middle - width / 3, m.size - 5, width * 0.66, 4}, int(m.size / 15));
}

void yard(Lot& m, const Material& surface) {
    m.ground(surface);
    enclosure(m, m.area().inset(0.5), Fence::Wire, m.size * 0.3);
    for (double along = 6; along < m.size; along += 22) {
        streetLight(m, {along - 2, m.size - 1.2, 0, 180});
        streetLight(m, {m.size - 1.2, along + 6, 0, 90});
    }
}

void quay(Model& m, Rect area) {
    m.box({area.x, area.y, 0, area.w, area.d, quayHeight}, concrete(0x8f8d88));
    m.patch(area, Material(0xe9c43c), quayHeight);
    // The inset leaves a yellow strip 0.4 wide round the deck, so this patch has to follow the
    // yellow one.
    m.patch(area.inset(0.4), paving(0xc2bfb7, 4), quayHeight);
    const Vec2 far(area.x + area.w, area.y + area.d);
    // Follows only the south and east edges. Each stop gets a fender that juts 0.25 over the edge
    // and a bollard further in on the deck.
    for (const Place p : along({{area.x + 1.5, far.y, 0}, {far, 0}, {far.x, area.y + 1.5, 0}}, 4.5)) {
        m.cylinder({p.x - 0.2, p.y - 0.2, 0}, 0.45, 1.1, 0x24272b, 8);
        m.cylinder({p.x - 0.8, p.y - 0.8, quayHeight}, 0.28, 0.6, paint::charcoal, 8);
    }
}

void jetty(Model& m, Rect area, double height) {
    m.box({area.x, area.y, height - 0.25, area.w, area.d, 0.25}, planks(0xc9a674));
    // The outline is closed first so that the fourth side gets piles too. They rise 0.35 above the
    // deck, whose top is at `height`.
    for (const Place pile : along(raised(loop(area.inset(0.1).outline()), 0), 3.5))
        m.cylinder({pile.x, pile.y, 0}, 0.22, height + 0.35, paint::brown, 6);
}

void footpath(Model& m, const Outline& through, double width) {
    const Path line = curve(raised(through, 0));
    m.stroke({line.begin(), line.end()}, width, gravel(0xe2d3b0));
}

void basin(Model& m, Rect area, double z, Hex colour) {
    m.box({area.x, area.y, z, area.w, area.d, 0.35}, concrete(paint::limestone));
    // The water lies level with the top of the rim, 0.35 above `z`, and leaves 0.5 of stone
    // showing all round.
    m.patch(area.inset(0.5), water(colour).lit(colour, 0.2), z + 0.35);
}

void trees(Model& m, const Outline& spots, double height, Tree kind, double z) {
    for (const Vec2 spot : spots)
        tree(m, {spot, z}, height * m.random.between(0.85, 1), kind);
}

void treeRow(Model& m, const Outline& line, double spacing, double height, Tree kind, double z) {
    for (const Place spot : along(raised(line, z), spacing))
        tree(m, {spot.x, spot.y, z}, height, kind);
}

void grove(Model& m, Rect area, double spacing, double height, Tree kind, Hex leaves) {
    // Whole cells are counted, at least one each way, so an area narrower than the spacing still
    // gets a tree. A width of 10 at spacing 4 gives two columns.
    for (const Vec2 spot :
         grid(area, std::max(1, int(area.w / spacing)), std::max(1, int(area.d / spacing)))) {
        // The shift grows with the spacing, and the zero factor keeps the foot on the ground.
        const Vec3 foot = Vec3(spot, 0) + m.random.direction() * Vec3(0.2, 0.2, 0) * spacing;
        tree(m, foot, height * m.random.between(0.75, 1), kind, leaves);
    }
}

void bushes(Model& m, const Outline& spots, Hex blossom, double z) {
    for (const Vec2 spot : spots)
        bush(m, {spot, z}, m.random.between(0.9, 1.3), 0x4a8f3a, blossom);
}

void lamps(Model& m, const Outline& spots, double z) {
    for (const Vec2 spot : spots)
        lampPost(m, {spot, z});
}

void parasols(Model& m, const Outline& spots, Hex colour, double z) {
    for (const Vec2 spot : spots)
        parasol(m, {spot, z}, colour);
}

void floodlights(Model& m, Rect area, double height) {
    for (const Vec2 corner : area.outline()) {
        const Vec2 inwards = area.centre() - corner;
        // Turns each mast from its corner towards the centre; the 90 is taken off because a turn
        // of 0 faces +y. From the corner (0, 0) of a square the bearing is 45, giving -45. The
        // reach grows with both distance and height.
        floodlight(m, {corner.x, corner.y, 0, glm::degrees(std::atan2(inwards.y, inwards.x)) - 90}, height,
                   glm::length(inwards) * 0.7 + height * 0.6);
    }
}

void herd(Model& m, Rect area, int count, const Material& coat, Hex head, double scale) {
    // Picks columns to suit the area's proportions. The count is approximate, since rows are
    // rounded down but never below one: 10 animals on 20 by 10 give 5 columns and 2 rows, while 7
    // on a square give 3 by 2. `count` must be at least 1, or the division below has no columns to
    // divide by.
    const int columns = int(std::ceil(std::sqrt(count * area.w / area.d)));
    for (const Vec2 spot : grid(area, columns, std::max(1, count / columns)))
        animal(m,
               {spot.x + m.random.spread(1), spot.y + m.random.spread(1), 0, m.random.between(0, 360), scale},
               coat, head);
}

// Works on its own copy, so the caller's outline stays open. It needs at least one point, because
// `front` has no meaning on an empty outline.
Outline loop(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

} // namespace art

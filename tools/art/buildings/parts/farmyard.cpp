/*
 * Furnishes farm scenes with fenced ground, crops, bales, a barn and a scarecrow, varying some
 * sizes, angles and colours through the model's random source.
 */
#include "art/buildings/parts/farmyard.hpp"

#include "art/buildings/parts/wings.hpp"

namespace art {

using namespace paint;

void paddock(Lot& m, const Material& ground, Fence kind) {
    m.ground(ground);
    enclosure(m, m.area().inset(0.5), kind, 3.5);
}

void grain(Model& m, Rect area) {
    m.patch(area, soil(darker(straw, 0.35)));
    // Rows 1.15 wide every 1.25 leave gaps of 0.1. A depth of 5 gets four rows; the last may
    // overrun the area by less than 0.15.
    for (double y = area.y; y + 1 < area.y + area.d; y += 1.25)
        m.taper({area.x, y, 0, area.w, 1.15, m.random.between(1.1, 1.3)}, {0.1, 0.25},
                thatch(m.random.pick({straw, lighter(straw, 0.12)})));
}

void bales(Model& m, const Outline& spots) {
    for (const Vec2 spot : spots)
        m.rod({spot, 1.1}, Vec3(spot + polar(1.8, m.random.between(0, 120)), 1.1), 1.1, thatch(straw));
}

void barn(Model& m, Box box, Hex colour) {
    wing(m, box, {planks(colour), Roof::Gambrel, corrugated(0x8f98a0), noWindows});
    // Moves the origin to the south wall, so the door parts are placed relative to it. The
    // coloured door, 0.15 thick, stands proud of its white surround at 0.1.
    const auto frame = m.at(box.south().at());
    panel(m, {}, 4.6, 4, white, 0.1);
    panel(m, {}, 4, 3.7, planks(darker(colour, 0.15)), 0.15);
    for (const double side : {-2, 2})
        m.beam({side, 0.15, 0}, {-side, 0.15, 3.7}, 0.28, white);
    panel(m, {0, 0, box.h + 0.6}, 1.6, 1.6, Material(white).lit(warmLight));
    m.lamp({0, 2, 4.4}, 8);
}

void scarecrow(Model& m, Vec2 spot) {
    m.beam({spot, 0}, {spot, 3.4}, 0.2, brown);
    m.beam({spot.x - 1.3, spot.y, 3}, {spot.x + 1.3, spot.y, 3}, 0.45, red);
    m.box(centred({spot, 1.9}, 0.9, 0.5, 1.3), blue);
    m.sphere({spot, 3.7}, 0.42, cream);
    m.cone({spot, 3.9}, 0.8, 0.7, straw);
}

} // namespace art

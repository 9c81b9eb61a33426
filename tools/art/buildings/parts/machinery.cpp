/*
 * Adds industrial plant to a Model out of boxes, beams, cylinders and other primitives. Most of
 * the functions offset their shapes from a foot or an area in the caller's coordinates, while the
 * forklift and the crane jib take a frame from m.at and model about its origin. dockCrane builds a
 * fixed tower and, when m.full is set, has craneJib put the jib on it. Those two choose heights
 * and colours by the same Jib kind, so a change to one needs the same change in the other.
 */
#include "art/buildings/parts/machinery.hpp"

#include "art/kit/kit.hpp"

namespace art {

using namespace paint;

void processColumn(Model& m, Vec3 foot, double radius, double height) {
    const Vec3 top =
        m.dome(m.cylinder(foot, radius, height, metal(0xd5dade)), radius, radius * 0.7, metal(0xd5dade));
    // Galleries start 5 up and repeat every 5.5 while they stay below the top: a height of 20
    // gives them at 5, 10.5 and 16, and one of 5 or less gives none.
    for (double z = 5; z < height; z += 5.5) {
        m.cylinder(foot + Vec3(0, 0, z), radius + 0.7, 0.3, yellow);
        m.sphere(foot + Vec3(polar(radius + 0.5, 50), z + 1), 0.25, neon(0xffe0a0, 4));
    }
    // The pipe's centre line comes down at radius + 0.9, which is 0.2 outside the edge of the
    // galleries.
    pipe(m, {top, top + Vec3(0, 0, 0.8), top + Vec3(0, radius + 0.9, 0.8), foot + Vec3(0, radius + 0.9, 0)},
         0.28);
}

void pipeRack(Model& m, Vec3 foot, double length, double height) {
    for (const Place trestle : along({foot, foot + Vec3(length, 0, 0)}, 5))
        m.box({trestle.x - 0.2, foot.y - 1.2, foot.z, 0.4, 2.4, height}, steel);
    // The pipes have a radius of 0.38 but are centred 0.35 above the trestles, so they sink in by
    // 0.03 and no gap shows. Their spacing of 0.85 leaves 0.09 between neighbours.
    for (const auto& [y, colour] : {std::pair(-0.85, silver), {0.0, red}, {0.85, yellow}})
        m.rod(foot + Vec3(-0.5, y, height + 0.35), foot + Vec3(length + 0.5, y, height + 0.35), 0.38,
              glossy(colour));
}

void hopper(Model& m, Vec3 foot, double size, double height, Hex colour) {
    // For a height of 10 the bin fills 6 to 10, the funnel 3 to 6, and the lowest 3 stay open
    // between the legs.
    const Box bin =
        m.box(centred(foot + Vec3(0, 0, height * 0.6), size, size, height * 0.4), corrugated(colour));
    // The funnel starts as a 1 by 1 mouth, and the negative inset widens it to the bin: for a size
    // of 4 it is -1.5 on each side, and 1 + 2 * 1.5 = 4.
    m.taper(centred(foot + Vec3(0, 0, height * 0.3), 1, 1, height * 0.3), Vec2(0.5 - size / 2),
            darker(colour, 0.15));
    hipRoof(m, bin, 1, corrugated(steel), 0.2);
    for (const Vec2 leg : bin.plan().outline())
        m.beam({leg, foot.z}, {leg, bin.z}, 0.4, steel);
}

void gantryCrane(Model& m, Rect area, double height, Hex colour, double z) {
    for (const Vec2 leg : area.outline())
        m.beam({leg, z}, {leg, z + height}, 0.9, colour);
    for (const double y : {area.y, area.y + area.d})
        m.box({area.x - 1.5, y - 0.5, z + height, area.w + 3, 1, 1.4}, colour);
    for (const double x : {area.x, area.x + area.w})
        m.box({x - 0.6, area.y - 1, z + 0.3, 1.2, area.d + 2, 1}, colour);
    // The trolley reaches from one girder to the other and starts 0.4 below their tops, so it sits
    // in them.
    const Box trolley = m.box({area.x + area.w * 0.55, area.y, z + height + 1, 3.4, area.d, 1.8}, white);
    m.beam(trolley.onTop(), trolley.onTop() - Vec3(0, 0, 6), 0.25, charcoal);
    m.lamp({area.centre(), z + height - 1}, height * 1.7, coolLight);
}

void clarifier(Model& m, Vec3 foot, double radius, Hex colour) {
    m.lathe(foot, {{radius, 0}, {radius, 2}, {radius - 0.6, 2}, {radius - 0.6, 1}}, concrete(0xdcdad2), 36);
    // The water lies at 1.5, above the point where the inner wall's profile stops at 1, and
    // reaches 0.1 into that wall, so that neither the wall's lower edge nor a gap shows.
    m.disc(foot, radius - 0.5, water(colour), foot.z + 1.5);
    const Vec3 hub = m.cylinder(foot, 0.9, 2.4, white);
    m.beam(hub, hub + Vec3(polar(radius, m.random.between(0, 180)), 0), 0.7, yellow);
}

void forklift(Model& m, Place place) {
    const auto frame = m.at(place);
    m.box({-1.2, -0.7, 0.3, 2, 1.4, 0.9}, orange);
    // The inner call returns the cab's box, from which the roof is derived: 0.15 thick and 0.1
    // wider on each side.
    m.box(m.box({-0.6, -0.6, 1.2, 1.2, 1.2, 1}, glass(charcoal)).above(0.15, -0.1), orange);
    m.box({0.9, -0.5, 0.1, 0.2, 1, 2.8}, charcoal);
    m.box({1.1, -0.6, 0.6, 1.2, 1.2, 1.1}, planks(0xd0a868));
}

void siding(Model& m, Vec3 start, double length, int wagons, Hex colour, Hex load) {
    m.patch({start.x, start.y - 1.6, length, 3.2}, stripesX(0x8a8378, 0x5f4c3c, 0.6), start.z);
    for (const double y : {-0.8, 0.8})
        m.beam(start + Vec3(0, y, 0.1), start + Vec3(length, y, 0.1), 0.22, silver);
    // Wagons are 7 long at a pitch of 7.6. Three of them end at 2 + 15.2 + 7 = 24.2, so the caller
    // has to choose a length that holds its wagons.
    for (int i = 0; i < wagons; ++i) {
        // A load of 0 selects the taller van with a roof, so black cannot be used as the colour of
        // a load.
        const Box body =
            m.box({start.x + 2 + 7.6 * i, start.y - 1.3, start.z + 0.8, 7, 2.6, load == 0 ? 2.6 : 1.7},
                  corrugated(colour));
        m.box({body.x + 0.6, body.y + 0.3, start.z, 5.8, 2, 0.8}, charcoal);
        if (load == 0)
            barrelRoof(m, body, 0.4, silver, colour);
        else
            m.taper(body.above(0.8, 0.15), Vec2(1), gravel(load));
    }
}

void rubbish(Model& m, Vec3 foot, Vec2 radii, double height) {
    m.ellipsoid(foot, {radii * 0.95, height}, Material(Pattern::Speckled, 0x8f8570, 0x4f4a40, 0.6));
    // The number of lumps follows the area: radii of 3 and 2 give 24.
    for (int i = 0; i < radii.x * radii.y * 4; ++i) {
        Vec3 way = m.random.direction();
        // Folding the direction upwards keeps the lumps off the buried half of the ellipsoid.
        way.z = std::abs(way.z);
        const Hex colour =
            m.random.pick({white, 0x2f3338, 0x4f86c0, 0xc9583f, 0x8a6a48, 0xd9c36a, 0x5f8f5a, silver});
        m.lump(foot + way * Vec3(radii * 0.95, height), Vec3(m.random.between(0.3, 0.65)), colour,
               Shading::Flat);
    }
}

void dockCrane(Lot& m, Jib kind, Vec2 offset, double height, double deck) {
    const Vec3 middle = m.pointAt(offset, height);
    // The tower ends at the height where craneJib puts its origin, 1 above `height` or 3 below it,
    // so that the two meet.
    const double top = kind == Jib::Level ? height + 1 : height - 3;
    const Hex colour = kind == Jib::Level ? yellow : red;
    m.box(centred({middle.x, middle.y, deck}, 4.4, 4.4, 0.8), charcoal);
    truss(m, {middle.x, middle.y, deck}, {middle.x, middle.y, top}, 3.2, colour, 2);
    m.cylinder({middle.x, middle.y, top - 0.5}, 1.5, 0.5, charcoal);
    m.lamp(middle + Vec3(3, 3, 0), height + 8);
    if (m.full)
        craneJib(m, kind, middle, 0);
}

void craneJib(Model& m, Jib kind, Vec3 middle, double slew) {
    const bool level = kind == Jib::Level;
    // The smoothstep eases the turn at both ends: a slew of 0 gives 90 degrees, 0.25 about 76, 0.5
    // gives 45 and 1 gives 0.
    const auto frame = m.at(
        {middle.x, middle.y, middle.z + (level ? 1 : -3), std::lerp(90, 0, slew * slew * (3 - 2 * slew))});
    const Hex colour = level ? yellow : red;
    const Vec3 tip = level ? Vec3(12.5, 0, 3.4) : Vec3(12.5, 0, 16);
    m.box({-3.2, -1.3, 0, 4.4, 2.6, 2.2}, corrugated(level ? yellow : white));
    m.box({1.2, -1, 0.3, 1.2, 2, 1.6}, glass().lit(warmLight));
    truss(m, {level ? -4 : 1, 0, 2.4}, tip, 1.6, colour, 0.8);
    m.tube({{-2.8, 0, 2.2}, {-0.5, 0, 5}, tip}, 0.14, charcoal);
    m.beam({-0.5, 0, 2.2}, {-0.5, 0, 5}, 0.4, colour);
    // The crate hangs at the tip's x less 0.6, and its rope has to use the same x to stay upright.
    const Box crate = m.box(centred({tip.x - 0.6, 0, level ? -1.4 : 4}, 2, 2, 1.7), planks(0xd0a868));
    m.beam(crate.onTop(), {tip.x - 0.6, 0, tip.z}, 0.15, charcoal);
    m.sphere(tip, 0.3, neon(red, 3));
}

} // namespace art

/*
 * Puts roofs on boxes and fits them out with dormers, plant, masts and pads. The gable, gambrel,
 * shed, barrel and sawtooth roofs only supply a cross-section to `sectionRoof`, which builds the
 * gable ends and the covering; the hipped, mansard and pagoda roofs shape their own slopes. Much
 * of the code stacks a box on the one just returned, with `above` giving the next box and a
 * negative inset making it overhang.
 */
#include "art/kit/roofs.hpp"

#include "art/kit/facades.hpp"
#include "art/kit/lettering.hpp"

namespace art {
namespace {

constexpr Hex fascia = 0xf3efe6;

void airHandler(Model& m, Vec3 foot) {
    const Box unit = m.box(centred(foot, m.random.between(1.6, 2.6), 1.5, 1), panels(0xd3d7da, 0.9));
    m.cylinder(unit.onTop(), 0.55, 0.08, 0x4a4f55, 10);
}

} // namespace

// In `section`, x is a share of the depth from 0 to 1 and y is a height above the box. It needs at
// least two points, and the first two and last two must differ.
void sectionRoof(Model& m, const Box& on, const Outline& section, const Material& roof, const Material& gable,
                 Axis ridge, double eaves) {
    if (ridge == Axis::Y) {
        const auto swapped = m.flipped();
        // Only a ridge along x is built directly. For y, the model's axes are swapped and the
        // box's with them, so it lands in the same place; the inner call asks for X, which ends
        // the recursion.
        return sectionRoof(m, {on.y, on.x, on.z, on.d, on.w, on.h}, section, roof, gable, Axis::X, eaves);
    }
    Outline slope;
    for (const Vec2 p : section)
        slope.emplace_back(on.y + on.d * p.x, on.top() + p.y);
    Outline end = slope;
    // A section that starts or ends above the box needs a further corner to close its gable. For a
    // shed roof, {0, rise} to {1, 0}, that is the point at the front on top of the box. The small
    // tolerance below ignores rounding at the end of an arc.
    if (section.front().y > 0)
        end.emplace_back(on.y + (section.back().y > 0 ? on.d : 0), on.top());
    else if (section.back().y > 1e-6)
        end.emplace_back(on.y + on.d, on.top());
    m.extrudeX(end, on.x, on.x + on.w, gable);

    constexpr double thickness = 0.28;
    // The gable is extruded before this, so it stays flush with the walls while the covering
    // overhangs. With two points the front has moved by the time the back is done, but along the
    // same line, so the direction holds.
    slope.front() += glm::normalize(slope[0] - slope[1]) * eaves;
    slope.back() += glm::normalize(slope.back() - slope[slope.size() - 2]) * eaves;
    const double west = on.x - eaves * 0.7, east = on.x + on.w + eaves * 0.7;
    for (std::size_t i = 0; i + 1 < slope.size(); ++i) {
        // The visible covering lies 0.02 above the slab, as two faces in the same plane would
        // flicker.
        const Vec2 a = slope[i], b = slope[i + 1], up(0, thickness), skin(0, thickness + 0.02);
        m.extrudeX({a, b, b + up, a + up}, west, east, fascia);
        m.face({{west, a + skin}, {east, a + skin}, {east, b + skin}, {west, b + skin}}, roof);
    }
}

void gableRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable, Axis ridge,
               double eaves) {
    sectionRoof(m, on, {{0, 0}, {0.5, rise}, {1, 0}}, roof, gable, ridge, eaves);
    const Vec3 middle = on.onTop() + Vec3(0, 0, rise + 0.25);
    const Vec3 half =
        ridge == Axis::X ? Vec3(on.w / 2 + eaves * 0.7, 0, 0) : Vec3(0, on.d / 2 + eaves * 0.7, 0);
    m.beam(middle - half, middle + half, 0.3, darker(roof.colour, 0.15));
}

void gambrelRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
                 Axis ridge) {
    // On a depth of 10 with a rise of 4, the knees are 1.8 in from the eaves and 2.72 up: steep
    // below, shallow above.
    sectionRoof(m, on, {{0, 0}, {0.18, rise * 0.68}, {0.5, rise}, {0.82, rise * 0.68}, {1, 0}}, roof, gable,
                ridge);
}

void shedRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable, Axis ridge) {
    sectionRoof(m, on, {{0, rise}, {1, 0}}, roof, gable, ridge);
}

void barrelRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
                Axis ridge) {
    // The negative x radius makes the arc run from 0 to 1, in the direction of the other sections.
    sectionRoof(m, on, arc({0.5, 0}, {-0.5, rise}, 0, 180, 16), roof, gable, ridge, 0.2);
}

void sawtoothRoof(Model& m, const Box& on, int teeth, double rise, const Material& roof,
                  const Material& gable) {
    for (int i = 0; i < teeth; ++i) {
        const Box bay{on.x + on.w * i / teeth, on.y, on.z, on.w / teeth, on.d, on.h};
        // With the ridge along y the section runs along x, so each tooth climbs eastwards and ends
        // in an upright face. The windows go on that face, and a storey as high as `rise` makes
        // them a single row.
        sectionRoof(m, bay, {{0, 0}, {1, rise}}, roof, gable, Axis::Y, 0.1);
        windows(m, bay.above(rise).east(),
                {.storey = rise, .bay = 2, .width = 0.88, .height = 0.7, .border = 0, .lit = 0.85});
    }
}

void hipRoof(Model& m, const Box& on, double rise, const Material& roof, double eaves) {
    const Box rim = m.box(on.above(0.22, -eaves), fascia);
    const Box slopes = rim.above(rise, -0.05);
    // Insetting by half the shorter side less 0.05 leaves a top 0.1 wide: slopes of 10 by 6 end in
    // a ridge of 4.1 by 0.1, square ones in a point. Being so narrow, the top can be capped by one
    // beam from corner to corner, whichever way it runs.
    const Box ridge = m.taper(slopes, Vec2(std::min(slopes.w, slopes.d) / 2 - 0.05), roof);
    for (const Vec2 corner : Rect{0, 0, 1, 1}.outline())
        m.beam(rim.onTop(corner.x, corner.y), ridge.onTop(corner.x, corner.y), 0.22,
               darker(roof.colour, 0.12));
    m.beam(ridge.onTop(0, 0), ridge.onTop(1, 1), 0.25, darker(roof.colour, 0.12));
}

Box mansardRoof(Model& m, const Box& on, double rise, const Material& roof) {
    cornice(m, on, fascia);
    const Box upper = m.taper(on.above(rise), Vec2(rise * 0.35), roof);
    // Dormers are spaced on the upright walls of the untapered box, and their depth carries them
    // back into the slope. A wall of 12 metres gets int(3.5) = 3, centred at 2, 6 and 10. Below a
    // rise of 3 they shrink in proportion.
    for (const Wall& wall : on.above(rise).walls())
        for (int i = 0, count = int(wall.width / 3.4); i < count && m.shows(wall); ++i) {
            const auto frame = m.at(wall.at((i + 0.5) / count, rise * 0.15));
            dormer(m, {0, -0.15, 0, 0, std::min(1.0, rise / 3)}, fascia, roof);
        }
    return m.taper(upper.above(0.5, -0.12), Vec2(1.2), metal(lighter(roof.colour, 0.15)));
}

void pagodaRoof(Model& m, const Box& on, double rise, const Material& roof, double eaves, double topShare) {
    const Outline corners = Rect{-1, -1, 2, 2}.outline();
    const Vec2 outer(on.w / 2 + eaves, on.d / 2 + eaves);
    // Both sides lose the same amount, so `topShare` is exact only for the shorter one: a box of
    // 10 by 8 with a share of 0.25 ends at 4 by 2.
    const Vec2 inner = Vec2(on.w, on.d) / 2.0 - std::min(on.w, on.d) / 2 * (1 - topShare);
    for (std::size_t side = 0; side < 4; ++side) {
        const auto point = [&](double u, double v) {
            // The lift is nil in the middle of a side, greatest at its corners and gone at the
            // top. Neighbouring sides get the same value at their common corner, so their surfaces
            // meet there.
            const double upturn = std::pow(std::abs(2 * u - 1), 3) * (1 - v) * (1 - v) * eaves * 0.45;
            const Vec2 across =
                glm::mix(corners[side], corners[(side + 1) % 4], u) * glm::mix(outer, inner, v);
            return on.onTop() + Vec3(across, rise * (0.35 * v + 0.65 * v * v) + upturn);
        };
        m.surface(8, 5, point, roof);
        // A rib follows only the `u` = 0 edge, as the next side covers the other one; four sides
        // thus give four ribs.
        m.tube({point(0, 0), point(0, 0.25), point(0, 0.5), point(0, 0.75), point(0, 1)}, 0.2,
               lighter(roof.colour));
    }
    m.box(centred(on.onTop() + Vec3(0, 0, rise - 0.1), 2 * inner.x + 0.2, 2 * inner.y + 0.2, 0.35),
          lighter(roof.colour));
}

void flatRoof(Model& m, const Box& on, const Material& parapet, const Material& deck, double height) {
    m.patch(on.plan(), deck, on.top());
    for (const Wall& wall : on.inset(-0.12).walls()) {
        const auto frame = m.at(wall.at(0, on.h));
        // Each length stops 0.5 short of the wall's end, which leaves the corner to the next
        // wall's parapet. It also laps 0.15 down over the wall.
        m.box({0, -0.5, -0.15, wall.width - 0.5, 0.5, height + 0.15}, parapet);
    }
}

void rooftopPlant(Model& m, const Box& on, int count) {
    const Rect area = on.plan().inset(1);
    std::vector<Vec2> spots = grid(area, std::max(1, int(area.w / 3)), std::max(1, int(area.d / 3)));
    for (int i = 0; i < count && !spots.empty(); ++i) {
        const auto spot = spots.begin() + m.random.whole(0, int(spots.size()) - 1);
        const Vec3 foot(*spot, on.top());
        // A spot is used once, so units do not share a cell, and a full roof ends the loop early.
        // `foot` must be read first, because erasing invalidates the iterator.
        spots.erase(spot);
        // One stairhead at most, as the third item. Vents come at 1, 5, 9 and skylights at 3, 7,
        // 11; air handlers take the rest.
        if (i == 2) {
            const Box stairs = m.box(centred(foot, 2.6, 2.4, 2.1), concrete(0xd8d4cb));
            m.box(stairs.above(0.15, -0.12), felt());
            panel(m, stairs.south().at(), 0.9, 1.7, 0x5a6670);
        } else if (i % 4 == 1) {
            m.dome(m.cylinder(foot, 0.4, 0.9, metal(), 14), 0.65, 0.4, metal(), 14);
        } else if (i % 4 == 3) {
            m.taper(m.box(centred(foot, 2.2, 1.8, 0.25), fascia).above(0.45, 0.12), Vec2(0.7),
                    pane(m, 0x7fb2d0, 0.7));
        } else {
            airHandler(m, foot);
        }
    }
}

void dormer(Model& m, Place foot, const Material& walls, const Material& roof) {
    const auto frame = m.at(foot);
    // The front is at y = 0 and the body runs 2 metres back, to be buried in the slope behind.
    const Box cheeks = m.box({-0.85, -2, 0, 1.7, 2, 1.5}, walls);
    panel(m, {0, 0, 0.3}, 1.05, 1.05, pane(m, 0x44708f, 0.5));
    gableRoof(m, cheeks, 0.65, roof, walls, Axis::Y, 0.2);
}

void chimney(Model& m, Vec3 foot, double height, const Material& material) {
    const Box cap = m.box(m.box(centred(foot, 1.1, 0.9, height), material).above(0.2, -0.1), concrete());
    m.cylinder(cap.onTop(), 0.25, 0.4, 0x8c4a32, 8);
}

void onionDome(Model& m, Vec3 foot, double radius, const Material& material) {
    // The radius becomes the scale of the frame, so the profile is in radii: widest at 0.55 and
    // 2.2 high.
    const auto frame = m.at({foot.x, foot.y, foot.z, 0, radius});
    m.lathe({0, 0, 0},
            {{0.72, 0},
             {0.93, 0.25},
             {1, 0.55},
             {0.92, 0.87},
             {0.68, 1.17},
             {0.35, 1.45},
             {0.12, 1.75},
             {0.02, 2.2}},
            material);
    m.sphere({0, 0, 2.2}, 0.12, gold());
}

void antenna(Model& m, Vec3 foot, double height) {
    // The mast stops 0.3 short to leave room for the beacon, whose top then stays just under
    // `height`.
    const Vec3 tip = m.cone(foot, 0.18 + height * 0.015, height - 0.3, metal(0xdfe3e6), 0.1, 6);
    m.sphere(tip, 0.28, neon(0xff3b30, 3));
}

void dish(Model& m, Place foot, double radius) {
    const auto frame = m.at(foot);
    const Vec3 hub = m.cone({0, 0, 0}, radius * 0.25, radius * 0.85, metal(), radius * 0.1, 8);
    // The pedestal is drawn before the tilt and stays upright; all that follows leans with the
    // bowl about `hub`. The bowl's arc starts at the hub itself and opens to about `radius`.
    const auto tilt = m.turned(Axis::X, -45, hub);
    m.lathe(hub, arc({0, radius * 0.7}, {radius * 1.15, radius * 0.7}, -90, -30, 5), 0xf4f5f6);
    for (const Vec2 rim : regular({0, 0}, radius * 0.9, 3))
        m.beam(hub + Vec3(rim, radius * 0.3), hub + Vec3(0, 0, radius), radius * 0.04, 0x8a9199);
    m.sphere(hub + Vec3(0, 0, radius), radius * 0.09, 0x8a9199);
}

void solarPanel(Model& m, Place foot, double width, double depth) {
    const auto frame = m.at(foot);
    m.box(centred({0, 0, 0}, width * 0.7, 0.2, depth * 0.3), 0x7d848b);
    // The turn is about the top of the support, so the panel stays on it.
    const auto tilt = m.turned(Axis::X, -25, {0, 0, depth * 0.3});
    m.box(m.box(centred({0, 0, depth * 0.3}, width, depth, 0.1), metal(0xdde2e6)).above(0.02, 0.1),
          solarCells());
}

void helipad(Model& m, Vec3 centre, double radius) {
    const Vec3 deck = m.cylinder(centre, radius, 0.25, asphalt(0x4d555c), 32);
    m.stroke(arc(centre, Vec2(radius * 0.8), 0, 360, 32), radius * 0.08, Material(0xf5c83c).floodlit(),
             deck.z);
    // The letter is 0.9 radii high and 0.54 wide, which fits inside the ring at 0.8.
    groundLettering(m, {deck.x, deck.y, deck.z + 0.03}, "H", radius * 0.9, Material(0xffffff).floodlit());
    for (const Vec2 light : regular(centre, radius * 0.95, 8))
        m.sphere({light, deck.z}, 0.2, neon(0x7dffa0, 3));
}

} // namespace art

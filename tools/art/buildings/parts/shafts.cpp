/*
 * Builds towers by stacking storeys between plans taken at successive heights. For each storey,
 * shaft asks the Profile for the outline at the floor and at the ceiling, and glaze fills every
 * side between them with frame and panes. Ledges, a roof slab and a parapet complete it. The
 * remaining functions make or alter outlines about the origin, which shaft's frame moves to the
 * foot, and they can be chained inside a Profile to twist or taper a tower.
 */
#include "art/buildings/parts/shafts.hpp"

#include "art/kit/facades.hpp"

namespace art {
namespace {

constexpr double storeyHeight = 3.4;
constexpr double bayWidth = 2.3;

/// One storey of one side, between the corners of its floor and of its ceiling.
void glaze(Model& m, const Path& corners, const Skin& skin) {
    // Blends between the four corners, given as floor start, floor end, ceiling end and ceiling
    // start, so the bays follow a side that leans or twists.
    const auto point = [&](double across, double up) {
        return glm::mix(glm::mix(corners[0], corners[1], across), glm::mix(corners[3], corners[2], across),
                        up);
    };
    const auto fill = [&](double left, double right, double low, double high, const Material& material) {
        // Strips without area are dropped, as when the spandrel or the mullion is 0.
        if (left < right && low < high)
            m.face({point(left, low), point(right, low), point(right, high), point(left, high)}, material);
    };
    // Bays are counted on the floor edge: 10 m gives 4, and a very short side still gets 1. The
    // count can differ between storeys of a tapering tower.
    const int bays = std::max(1, int(std::lround(glm::distance(corners[0], corners[1]) / bayWidth)));
    for (int i = 0; i < bays; ++i) {
        const double left = double(i) / bays, jamb = (i + skin.mullion) / bays, right = (i + 1.0) / bays;
        fill(left, right, 0, skin.spandrel, skin.frame);
        fill(left, jamb, skin.spandrel, 1, skin.frame);
        fill(jamb, right, skin.spandrel, 1, pane(m, skin.glass, 0.4, skin.cool));
    }
}

Outline widened(Outline plan, double by) {
    // Corners move away from their mean by `by`, so the sides move less: on a square, 1 shifts
    // them by about 0.71. No corner may lie at the mean.
    Vec2 middle(0);
    for (const Vec2 corner : plan)
        middle += corner / double(plan.size());
    for (Vec2& corner : plan)
        corner += glm::normalize(corner - middle) * by;
    return plan;
}

} // namespace

Vec3 shaft(Model& m, Vec3 foot, double height, const Skin& skin, const Profile& plan) {
    const auto frame = m.at({foot.x, foot.y, foot.z});
    // Storeys stretch to fit the height: 50 gives 15 of about 3.33 each.
    const int storeys = std::max(1, int(std::lround(height / storeyHeight)));
    for (int floor = 0; floor < storeys; ++floor) {
        const double from = double(floor) / storeys, to = (floor + 1.0) / storeys;
        const Path low = raised(plan(from), height * from), high = raised(plan(to), height * to);
        // `i` indexes both outlines, so the profile has to keep its number of corners at every
        // height.
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            glaze(m, {low[i], low[next], high[next], high[i]}, skin);
        }
        if (skin.ledge > 0)
            m.prism(widened(plan(to), skin.ledge), height * to - 0.25, 0.5, skin.frame);
    }
    const Outline roof = plan(1);
    m.prism(roof, height, 0.3, felt(0xa4a6a8));
    for (std::size_t i = 0; i < roof.size(); ++i)
        m.beam({roof[i], height + 0.3}, {roof[(i + 1) % roof.size()], height + 0.3}, 0.6, skin.frame);
    // Back in the caller's coordinates, so the foot is added again; the height is the top of the
    // slab.
    return foot + Vec3(0, 0, height + 0.3);
}

Vec3 shaft(Model& m, Vec3 foot, double height, const Skin& skin, const Outline& plan) {
    return shaft(m, foot, height, skin, Profile([&](double) { return plan; }));
}

Outline oblong(double width, double depth) {
    return Rect{-width / 2, -depth / 2, width, depth}.outline();
}

Outline chamfered(double side, double cut) {
    // A side of 10 with a cut of 2 gives 5 and 3, so each straight side is 6 long.
    const double a = side / 2, b = a - cut;
    return {{a, -b}, {a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}, {b, -a}};
}

Outline lobed(double radius, int lobes, double depth, double turn) {
    Outline plan;
    // 36 points, one every 10 degrees. A radius of 10 with a depth of 0.1 swings between 9 and 11;
    // `lobes` has to be small against 36 for the swells to show.
    for (double angle = 0; angle < 360; angle += 10)
        plan.push_back(polar(radius * (1 + depth * polar(1, lobes * angle).x), angle + turn));
    return plan;
}

Outline crescent(double inner, double outer, double fromDegrees, double toDegrees) {
    // Steps match the bay width on the inner arc: a radius of 20 over 180 degrees gives 27, and
    // never fewer than 4.
    const int steps = std::max(4, int(glm::radians(std::abs(toDegrees - fromDegrees)) * inner / bayWidth));
    Outline plan = arc({0, 0}, Vec2(outer), fromDegrees, toDegrees, steps);
    // The inner arc runs backwards, so that the outline goes round once without crossing itself.
    for (const Vec2 corner : arc({0, 0}, Vec2(inner), toDegrees, fromDegrees, steps))
        plan.push_back(corner);
    return plan;
}

Outline rotated(Outline plan, double degrees) {
    for (Vec2& corner : plan)
        corner = polar(corner.x, degrees) + polar(corner.y, degrees + 90);
    return plan;
}

Outline scaled(Outline plan, double factor) {
    for (Vec2& corner : plan)
        corner *= factor;
    return plan;
}

Outline shifted(Outline plan, Vec2 by) {
    for (Vec2& corner : plan)
        corner += by;
    return plan;
}

} // namespace art

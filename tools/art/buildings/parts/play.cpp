/*
 * Lays out sports grounds, playground equipment and stands of seats. The soccer, basketball and
 * tennis grounds put down a surface, draw lines over it with markOut and then model what both ends
 * share through atBothEnds. The track and the diamond build their own outlines instead. All five
 * fill in people through players, which scatters them at random over a rectangle. seating works
 * from any closed line and returns its outer rim, so that a caller can carry on from there.
 */
#include "art/buildings/parts/play.hpp"

#include "art/buildings/parts/grounds.hpp"
#include "art/buildings/parts/ornaments.hpp"

namespace art {
namespace {

using namespace paint;

constexpr double chalk = 0.28;

void markOut(Model& m, Rect area) {
    m.stroke(loop(area.outline()), chalk, white);
    m.stroke({{area.centre().x, area.y}, {area.centre().x, area.y + area.d}}, chalk, white);
}

/// Models one end of a field twice, about the middle of that end and with the field towards +x.
void atBothEnds(Model& m, Rect area, const std::function<void()>& end) {
    // The second place is turned by 180 degrees, so in both frames x counts from the end line into
    // the field and y from its middle. `end` runs twice, and anything it draws at random is drawn
    // afresh for each end.
    for (const Place place :
         {Place{area.x, area.centre().y}, Place{area.x + area.w, area.centre().y, 0, 180}}) {
        const auto frame = m.at(place);
        end();
    }
}

} // namespace

void soccerPitch(Model& m, Rect area) {
    m.patch(area.inset(-1), stripesX(0x58ac44, 0x4a9a3a, 2.6).floodlit(0.3));
    markOut(m, area);
    m.stroke(arc(area.centre(), Vec2(area.d / 6), 0, 360, 24), chalk, white);
    atBothEnds(m, area, [&] {
        // The box is centred on the goal: a field 30 deep gives it a width of 16.8, from -8.4 to
        // 8.4.
        m.stroke(loop(Rect{0, -area.d * 0.28, area.w / 7, area.d * 0.56}.outline()), chalk, white);
        m.tube({{0, -2.4, 0}, {0, -2.4, 2.2}, {0, 2.4, 2.2}, {0, 2.4, 0}}, 0.18, white);
        // The net slopes from the crossbar down to 1 behind the goal line, outside the field.
        m.face({{0, -2.4, 2.2}, {0, 2.4, 2.2}, {-1, 2.4, 0}, {-1, -2.4, 0}}, panels(silver, 0.5));
    });
    players(m, area.inset(2), 6, red);
    players(m, area.inset(2), 6, sky);
}

void basketballCourt(Model& m, Rect area) {
    m.patch(area.inset(-1), 0x3f7fb8);
    m.patch(area, 0xdb8446);
    markOut(m, area);
    atBothEnds(m, area, [&] {
        m.patch({0, -1.4, 3.4, 2.8}, 0x3f7fb8);
        // From -90 to 90 degrees the arc bulges into the field at both ends, thanks to the turned
        // frame.
        m.stroke(arc({0, 0}, {area.w * 0.33, area.d * 0.42}, -90, 90), chalk, white);
        m.beam({-0.3, 0, 0}, {-0.3, 0, 4}, 0.28, charcoal);
        m.box({-0.1, -1.1, 3.3, 0.15, 2.2, 1.5}, white);
        // The hoop's centre is 0.6 out, so its near edge just meets the board.
        ring(m, {0.6, 0, 3.5}, 0.5, 0.1, red);
    });
    players(m, area.inset(2), 4, yellow);
}

void tennisCourt(Model& m, Rect area, Hex surface) {
    m.patch(area.inset(-1.2), Material(surface).floodlit(0.3));
    markOut(m, area);
    // This rectangle and the line that halves it lengthwise form the service boxes, cut across by
    // the centre line from markOut.
    m.stroke(loop(Rect{area.x + area.w / 4, area.y + 1, area.w / 2, area.d - 2}.outline()), chalk, white);
    m.stroke({{area.x + area.w / 4, area.centre().y}, {area.x + area.w * 0.75, area.centre().y}}, chalk,
             white);
    // The net reaches 0.3 beyond each side line, and the tape is derived from the net's own box.
    m.box(m.box({area.centre().x, area.y - 0.3, 0, 0.1, area.d + 0.6, 1}, 0x55606a).above(0.18, -0.05),
          white);
    atBothEnds(m, area, [&] { players(m, {0.5, -2, 2, 4}, 1, white); });
}

void runningTrack(Model& m, Rect area, double width) {
    // The corner radius shrinks with the inset, which keeps the lanes parallel. The 0.1 keeps it
    // just under half the depth: a depth of 40 gives 19.9, and with an inset of 6 it is 13.9 of
    // 14. Insets, and so `width`, have to stay well below half the depth.
    const auto oval = [&](double inset) { return rounded(area.inset(inset), area.d / 2 - inset - 0.1); };
    m.patchShape(oval(0), Material(0xcc5a40).floodlit(0.3));
    // A width of 6 gives lines at 0.2, 1.4, 2.6, 3.8 and 5.
    for (double lane = 0.2; lane < width; lane += 1.2)
        m.stroke(loop(oval(lane)), 0.16, 0xf4dcd0);
    m.patchShape(oval(width), stripesX(0x58ac44, 0x4a9a3a, 2.6).floodlit(0.3));
    players(m, {area.x + area.w * 0.3, area.y + area.d - width, area.w * 0.4, width}, 5, white);
}

void baseballDiamond(Model& m, Vec2 home, double reach) {
    const auto sector = [&](double radius, const Material& material) {
        // The quarter from 180 to 270 degrees opens to the north-west, and adding `home` closes
        // the arc into a fan.
        Outline fan = arc(home, Vec2(radius), 180, 270);
        fan.push_back(home);
        m.patchShape(fan, material);
    };
    // The base lines are 0.36 of the reach: for 50 they are 18, with sand out to 28.8 and an inner
    // lawn of 16 by 16.
    const double side = reach * 0.36;
    sector(reach, checks(0x58ac44, 0x4a9a3a, 3).floodlit(0.3));
    sector(side * 1.6, sand(0xd09a62));
    m.patch({home.x - side + 1, home.y - side + 1, side - 2, side - 2}, grass(0x58ac44));
    m.disc(home, 2.2, sand(0xd09a62));
    m.disc(home - side / 2, 1.3, sand(0xd09a62));
    m.stroke({home - Vec2(reach, 0), home, home - Vec2(0, reach)}, chalk, white);
    for (const Vec2 base : Rect{home.x - side, home.y - side, side, side}.outline()) {
        m.disc(base, 0.6, white);
        players(m, {base.x - 1, base.y - 1, 1, 1}, 1, white);
    }
}

void players(Model& m, Rect area, int count, Hex shirt, double z) {
    // Only the shirt is fixed; the rest of the outfit, the spot and the heading are random, and
    // players may overlap.
    for (int i = 0; i < count; ++i) {
        Outfit outfit = anyOutfit(m);
        outfit.top = shirt;
        person(m,
               {area.x + m.random.between(0, area.w), area.y + m.random.between(0, area.d), z,
                m.random.between(0, 360)},
               outfit, 1);
    }
}

void swingSet(Model& m, Place place) {
    const auto frame = m.at(place);
    for (const Vec2 foot : Rect{-2.6, -1.2, 5.2, 2.4}.outline())
        m.beam({foot, 0}, {foot.x, 0, 3.4}, 0.26, blue);
    m.beam({-2.6, 0, 3.4}, {2.6, 0, 3.4}, 0.28, yellow);
    for (const double x : {-1.2, 1.2})
        m.beam(m.box(centred({x, 0.3, 0.7}, 1.2, 0.6, 0.2), red).onTop(), {x, 0, 3.4}, 0.12, silver);
}

void slide(Model& m, Place place) {
    const auto frame = m.at(place);
    for (const Vec2 post : Rect{-1, -1, 2, 2}.outline())
        m.beam({post, 0}, {post, 4}, 0.25, green);
    m.box({-1.1, -1.1, 2, 2.2, 2.2, 0.8}, yellow);
    m.cone({0, 0, 4}, 1.9, 1.5, red, 0, 4);
    // The chute leaves the platform's edge at 2.1, falls to 0.4 and runs out almost level.
    m.sweep({{0, 1, 2.1}, {0, 4, 0.4}, {0, 5, 0.3}}, Rect{-0.7, 0, 1.4, 0.3}.outline(), glossy(orange));
}

Path seating(Model& m, const Outline& inner, Vec2 centre, int rows, Hex seats, double rise) {
    const auto tier = [&](double row, double z) {
        Path line;
        // Each point moves away from `centre` along its own ray, 1.2 per row, so no point of
        // `inner` may coincide with `centre`. A fractional row gives a line between two steps.
        for (const Vec2 p : loop(inner))
            line.emplace_back(p + glm::normalize(p - centre) * row * 1.2, z);
        return line;
    };
    const auto band = [&](const Path& from, const Path& to, const Material& material) {
        // Points are paired by index, which works because every tier comes from the same `inner`.
        for (std::size_t i = 0; i + 1 < from.size(); ++i)
            m.face({from[i], from[i + 1], to[i + 1], to[i]}, material);
    };
    for (int row = 0; row < rows; ++row) {
        const double z = rise * (row + 1);
        // Each row is a riser and then a tread: with a rise of 0.9, row 2 climbs from 1.8 to 2.7
        // and then runs 1.2 outwards.
        band(tier(row, z - rise), tier(row, z), Material(seats).floodlit(0.3));
        band(tier(row, z), tier(row + 1, z),
             Material(row % 4 == 3 ? silver : lighter(seats, 0.15)).floodlit(0.3));
        for (const Place seat : along(tier(row + 0.5, z), 1.1))
            if (row % 4 != 3 && m.random.chance(0.45))
                m.box(centred({seat.x, seat.y, z}, 0.55, 0.55, 0.8),
                      Material(anyOutfit(m).top).floodlit(0.3));
    }
    // The back wall closes the stand from the ground to the rim: ten rows at 0.9 make it 9 high.
    band(tier(rows, 0), tier(rows, rise * rows), concrete(0xdedad2));
    return tier(rows, rise * rows);
}

} // namespace art

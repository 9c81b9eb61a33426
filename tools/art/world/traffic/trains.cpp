/*
 * Models the engines, coaches and wagons of the railway and the monorail, and lists them as
 * movers. Passenger cars share one body, lofted from rings in bands of colour, and differ by
 * livery and by how far the front leans back. Freight cars are put together from boxes and rods on
 * the same bogies. Liveries and wagon kinds count from 1, as do the names of the frames, and the
 * monorail takes the fourth livery.
 */
#include "art/kit/vehicles.hpp"
#include "art/world/traffic/traffic.hpp"

#include <fmt/core.h>

#include <array>

// Cars are 6 metres long, which is how far apart the game draws them.
namespace art {
namespace {

// A body is 5.9 long, which leaves a gap of 0.1 between cars that stand 6 apart.
constexpr double halfLength = 2.95;
constexpr Hex underframe = 0x2d2f33;

struct Livery {
    Hex body, stripe, roof;
    double nose; ///< How far back the windscreen is raked.
};

constexpr std::array<Livery, 4> liveries{{{0xf4f5f6, 0x1f6fd0, 0xdfe3e6, 2.6},
                                          {0xd6362c, 0xfaf3e0, 0xa9adb2, 0.9},
                                          {0x2c7a55, 0xf5c63c, 0xd9d6cc, 0.4},
                                          {0xfafbfc, 0x18a8d8, 0xf0f2f4, 1.9}}};
constexpr int monorailLivery = 4;

void bogies(Model& m) {
    // The underframe reaches 0.2 past both ends of the body. At 6.3 long it overlaps that of the
    // next car and closes the gap.
    m.box({-halfLength - 0.2, -0.8, 0.55, 2 * halfLength + 0.4, 1.6, 0.35}, underframe);
    for (const double x : {-2.2, -1.3, 1.3, 2.2})
        axle(m, x, 2.1);
}

void headlights(Model& m, double z) {
    // The centres lie just inside the full length. On a raked front the lamps must sit low: on
    // train 1 the front has drawn back to about 2.79 at their height, and the spheres still reach
    // through it.
    for (const double y : {-0.65, 0.65})
        m.sphere({halfLength - 0.05, y, z}, 0.22, neon(0xfff4d0, 7));
}

/// A body in bands of colour, whose front leans back by `nose` at the roof.
void carBody(Model& m, const Livery& livery, double floor, double nose) {
    constexpr double height = 2.35;
    const auto ring = [&](double z) {
        // Of the heights used below, the roof edge alone passes this limit, so the sides stand
        // upright and the last band slopes inwards.
        const double halfWidth = z < height - 0.1 ? 1.3 : 0.9;
        // The power keeps the lower front steep and lays the windscreen back. With a nose of 2.6
        // the front is at 2.95 at the floor, about 2.24 at the foot of the windows, 1.30 at their
        // top and 0.35 at the roof.
        const double front = halfLength - nose * std::pow(z / height, 1.7);
        return raised(
            rounded({-halfLength, -halfWidth, front + halfLength, 2 * halfWidth}, nose > 0 ? 0.6 : 0.2),
            floor + z);
    };
    const auto band = [&](double from, double to, const Material& material) {
        m.loft({ring(from), ring(to)}, material);
    };
    // A band starts at the height where the one before it ended, so the two share a ring and no
    // gap opens between them.
    band(0, 0.5, glossy(livery.body));
    band(0.5, 0.9, glossy(livery.stripe));
    band(0.9, 1.1, glossy(livery.body));
    band(1.1, 1.8, glossy(0x263c52).lit(warmLight, 1.1));
    band(1.8, 2.05, glossy(livery.body));
    band(2.05, height, glossy(livery.roof));
    // These pillars divide the window band and stand 0.02 proud of the sides. They stop short of
    // the raked part: a coach gets five, from -2.8 to 2.8, and a nose of 2.6 leaves three.
    for (double x = 0.15 - halfLength; x < halfLength - nose; x += 1.4)
        m.box(centred({x, 0, floor + 1}, 0.3, 2.64, 0.9), livery.body);
    m.box(centred({-0.9, 0, floor + height}, 1.8, 1, 0.16), darker(livery.roof, 0.2));
}

void freightEngine(Model& m) {
    constexpr Hex orange = 0xee8a22;
    bogies(m);
    m.box({-halfLength, -1.3, 0.85, 2 * halfLength, 2.6, 0.25}, underframe);
    const Box hood = m.box({-2.7, -0.9, 1.1, 5.5, 1.8, 1.5}, corrugated(orange));
    const Box cab = m.box({0.5, -1.25, 1.1, 1.6, 2.5, 2.15}, glossy(orange));
    // The negative inset makes the glass slightly larger than the cab, so that it shows outside
    // the walls.
    m.box(cab.inset(-0.03).band(1.3, 1.9), glossy(0x263c52).lit(warmLight));
    m.box(cab.above(0.14, -0.08), underframe);
    for (const double share : {0.13, 0.38})
        m.cylinder(hood.onTop(share), 0.55, 0.18, underframe, 10);
    headlights(m, 1.7);
}

void wagon(Model& m, int kind) {
    const Box bed{-2.8, -1.25, 0.9, 5.6, 2.5, 2.1};
    bogies(m);
    // The wagons listed below use kinds 1 to 6, and the sixth is the open wagon under default.
    switch (kind) {
    case 1: m.taper(m.box(bed, corrugated(0x9a4330)).above(0.3), {0, 0.9}, 0x8b8d90); break;
    case 2:
        m.rod({-2.7, 0, 2}, {2.7, 0, 2}, 1.15, metal(0xd9dde0));
        m.cylinder({0, 0, 3}, 0.45, 0.4, underframe, 10);
        break;
    case 3: m.box(bed, corrugated(0x2b6cb0)); break;
    case 4: m.box(bed, corrugated(0x3b9160)); break;
    case 5:
        // The pairs are y and z. Three logs lie at the bottom and two rest in the hollows between
        // them, with the lowest just above the floor of the bed at 0.9.
        for (const Vec2 log : {Vec2(-0.85, 1.35), {0, 1.35}, {0.85, 1.35}, {-0.42, 2.1}, {0.42, 2.1}})
            m.rod({-2.8, log}, {2.8, log}, 0.44, planks(0xa87543));
        break;
    default:
        m.box(bed.band(0, 1.55), corrugated(0x7b5a48));
        // The heaps are centred at 2.4, just under the rim at 2.45, so that their upper halves
        // show.
        for (const double x : {-1.5, 0.0, 1.5})
            m.lump({x, 0, 2.4}, {1.15, 1, 0.55}, gravel(0x33343a));
    }
}

} // namespace

void locomotive(Model& m, int livery) {
    bogies(m);
    carBody(m, liveries.at(livery - 1), 0.8, liveries[livery - 1].nose);
    m.tube({{-1.9, 0, 3.2}, {-1.1, 0, 3.7}, {-1.8, 0, 4.1}}, 0.08, underframe);
    headlights(m, 1.25);
}

void coach(Model& m, int livery) {
    bogies(m);
    // The livery counts from 1, and a number outside 1 to 4 throws std::out_of_range. A nose of 0
    // gives an upright front.
    carBody(m, liveries.at(livery - 1), 0.8, 0);
}

void monorailCar(Model& m, bool leading) {
    const auto frame = m.stretched({1, 0.95, 0.9});
    const Livery& livery = liveries[monorailLivery - 1];
    // The floor lies below zero, so the body reaches down past the level of the track, and there
    // are no bogies.
    carBody(m, livery, -0.2, leading ? livery.nose : 0);
    if (leading)
        headlights(m, 0.3);
}

Movers trains() {
    // Movers made here keep the default shadow, while the two monorail cars turn it off.
    const auto onRails = [](std::string name, std::function<void(Model&)> build) {
        return Mover{std::move(name), 0.3, 0.8, std::move(build)};
    };
    Movers movers{onRails("freighttrain", freightEngine),
                  {"monorail1", 0.3, 0.77, [](Model& m) { monorailCar(m, true); }, false},
                  {"monorailcarriage1", 0.3, 0.77, [](Model& m) { monorailCar(m, false); }, false}};
    for (int livery = 1; livery <= 3; ++livery) {
        // The number is copied into the function, which runs long after the loop has ended.
        movers.push_back(onRails(fmt::format("train{}", livery), [=](Model& m) { locomotive(m, livery); }));
        movers.push_back(
            onRails(fmt::format("traincarriage{}", livery), [=](Model& m) { coach(m, livery); }));
    }
    for (int kind = 1; kind <= 6; ++kind)
        movers.push_back(
            onRails(fmt::format("freighttraincarriage{}", kind), [=](Model& m) { wagon(m, kind); }));
    return movers;
}

} // namespace art

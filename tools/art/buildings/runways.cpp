/*
 * Builds runway and taxiway tiles that join up with their neighbours, and whole small airfields.
 * Runway tiles are driven by a list of open sides: strip lays the surface and marks each side in
 * turn, and threshold and overrun add their markings on top of it. The airfields share airstrip
 * for the landing ground and smallHangar for the sheds. Approach lights come in two parts, a still
 * model and a separate set of frames for the flash, which must agree on where the bar is.
 */
#include "art/buildings/parts/parts.hpp"

// Runways, taxiways and airfields.
namespace art {
namespace {

using namespace paint;

/// The sides of a tile, as the angles at which they lie from its middle.
enum Side { East = 0, South = 90, West = 180, North = 270 };

// What tells a civil runway from a military one. The markings take their colours from here, so
// both kinds share one layout.
struct Surfacing {
    Material material;
    Hex lines;
    Hex lights;
};

Surfacing civil() {
    return {asphalt(0x4f535a), white, 0xfff0c8};
}

Surfacing military() {
    return {paving(0x84887e, 5), yellow, 0xffc060};
}

// Works in a frame whose origin is the middle of the tile. The lights are 5 apart and the outer
// ones 2.5 from the tile's edge, so the spacing carries on into the next tile.
void edgeLights(Model& m, Hex colour, double y) {
    for (const double x : {-7.5, -2.5, 2.5, 7.5})
        m.sphere({x, y, 0.15}, 0.3, neon(colour, 4));
}

/// Paints a centre line towards each open side, and an edge along each of the others.
void strip(Lot& m, const Surfacing& surfacing, const std::vector<Side>& open) {
    m.ground(surfacing.material);
    for (const Side side : {East, South, West, North}) {
        // Turned so that local y points from the middle of the tile towards this side: South, at
        // 90, needs no turn, and East, at 0, needs -90. The marks below can then be written once
        // for the four sides. The frame ends with each turn of the loop.
        const auto frame = m.at({10, 10, 0, int(side) - 90.0});
        if (std::ranges::count(open, side) == 0) {
            m.patch({-10, 8.2, 20, 0.45}, surfacing.lines);
            edgeLights(m, surfacing.lights, 9.3);
        } else if (open.size() > 1) {
            // Covers 2.5 to 7.5 from the middle, so dashes of 5 alternate with gaps of 5, across
            // the joint between two tiles as well. A tile with a single open side gets no centre
            // line, which leaves its surface free for the marks of threshold and overrun.
            m.patch({-0.35, 2.5, 0.7, 5}, Material(surfacing.lines).floodlit(0.3));
        }
    }
}

Recipe runway(const Surfacing& surfacing, const std::vector<Side>& open) {
    // The capture copies the surfacing and the list, although both arrive as references, so the
    // temporaries in the table below may go.
    return [=](Lot& m) { strip(m, surfacing, open); };
}

/// Where aircraft touch down: piano keys and the runway's number.
Recipe threshold(const Surfacing& surfacing, Side open, std::string_view number) {
    return [=](Lot& m) {
        strip(m, surfacing, {open});
        // The opposite turn from the one in strip: local y now points away from the open side. The
        // keys therefore lie next to the closed end, and the number lies between them and the open
        // side.
        const auto frame = m.at({10, 10, 0, int(open) + 90.0});
        // Left edges of keys 1 wide, three covering -7 to -2 and three covering 2 to 7, with a gap
        // of 4 between the groups.
        for (const double x : {-7.0, -5.0, -3.0, 2.0, 4.0, 6.0})
            m.patch({x, 0.5, 1, 6.5}, surfacing.lines);
        groundLettering(m, {0, -4.5, 0.05}, number, 6, surfacing.lines);
        edgeLights(m, 0x40f070, 7.6);
    };
}

/// Where the runway stops: chevrons and red lights.
Recipe overrun(const Surfacing& surfacing, Side open) {
    return [=](Lot& m) {
        strip(m, surfacing, {open});
        const auto frame = m.at({10, 10, 0, int(open) + 90.0});
        // Each chevron has its tip at y and its arms reaching back to y + 5, so it points to the
        // open side. The last one ends at 6, short of the red lights at 7.6.
        for (const double y : {-8.0, -3.5, 1.0})
            m.stroke({{-7, y + 5}, {0, y}, {7, y + 5}}, 0.8, yellow);
        edgeLights(m, red, 7.6);
    };
}

Recipe taxiway(const std::vector<Outline>& lines) {
    return [=](Lot& m) {
        m.ground(grass());
        // The asphalt is laid for all lines before any yellow is painted. In a single pass the
        // second strip of a crossing would cover the first one's centre line.
        for (const Outline& line : lines)
            m.stroke(line, 13, asphalt(0x6a6e75));
        for (const Outline& line : lines) {
            m.stroke(line, 0.45, yellow);
            // Lights stand 6.8 from the line, just off asphalt that reaches 6.5. The lines run 0.2
            // past the tile so that the surface meets the edge, and the clamp keeps the lights
            // between 1 and 19, inside the tile.
            for (const double side : {-6.8, 6.8})
                for (const Place light : along(beside(raised(line, 0), side), 7))
                    m.sphere({std::clamp(light.x, 1.0, 19.0), std::clamp(light.y, 1.0, 19.0), 0.15}, 0.3,
                             neon(0x4f8fff, 4));
        }
    };
}

void aircraftStand(Lot& m) {
    m.ground(paving(0xb9bab8, 5));
    m.stroke(loop(m.area().inset(1).outline()), 0.3, red);
    m.patch({9.8, 1, 0.4, 18}, yellow);
    m.patch({7, 9.8, 6, 0.4}, yellow);
    m.lamp({10, 10, 8}, 16, coolLight, 0.7);
}

// Shared by the still model, the flashing frames and the entry that registers them. With separate
// values the flash would drift off its bar.
constexpr Vec2 flashOffset{0, -23};
constexpr double barHeight = 4.3;

void approachBar(Lot& m, double flash) {
    const Vec3 middle = m.pointAt(flashOffset, barHeight);
    // The same five positions that approachLights gives the high bar, so each flash covers a lamp.
    // The size grows from 0.05 at flash 0 to 1.25 at flash 1.
    for (const double x : {-6.0, -3.0, 0.0, 3.0, 6.0})
        m.sphere(middle + Vec3(x, 0, 0), 0.05 + flash * 1.2, glowing(white, 2));
}

void approachLights(Lot& m) {
    m.ground(grass());
    m.patch({8.5, 0, 3, 20}, gravel());
    for (const Vec3 bar : {Vec3(10, 3, 2), Vec3(10, 17, 2), m.pointAt(flashOffset, barHeight)}) {
        // The height picks out the far bar: at 4.3 it reaches 6 each way and carries five lamps,
        // while the two at height 2 reach 3 and carry three.
        const double reach = bar.z > 3 ? 6 : 3;
        truss(m, {bar.x, bar.y, 0}, bar, 0.8, orange);
        // The signs of 0.4 differ because one offset is subtracted and the other added. Both ends
        // come out 0.4 below the lamps.
        m.beam(bar - Vec3(reach, 0, 0.4), bar + Vec3(reach, 0, -0.4), 0.3, orange);
        for (double x = -reach; x <= reach; x += 3)
            m.sphere(bar + Vec3(x, 0, 0), 0.45, neon(white, 2));
    }
}

void windsock(Model& m, Vec3 foot) {
    const Vec3 top = m.cylinder(foot, 0.14, 6, white, 6);
    m.rod(top, top + Vec3(3.6, 0, -0.6), 0.7, stripesX(orange, white, 0.8), 0.25);
}

/// A strip along x through the middle of the lot, where the game's light aircraft stands.
void airstrip(Lot& m, const Material& field, const Material& strip) {
    m.ground(field);
    m.patch({1, 24, 58, 12}, strip);
    // Eight markers on each side, from x = 4 to x = 55.8, standing 0.6 outside the strip, which
    // runs from y = 24 to y = 36.
    for (double x = 4; x < 58; x += 7.4)
        for (const double y : {23.4, 36.6})
            m.cone({x, y, 0}, 0.5, 0.8, neon(white, 2));
    windsock(m, {48, 44, 0});
}

void smallHangar(Model& m, Box box, const Style& style) {
    // The door is 3 narrower and 0.6 lower than the hangar, so the box must be larger than that. A
    // box 15 wide and 4.6 high gets a door of 12 by 4.
    panel(m, wing(m, box, style.with(noWindows)).south().at(), box.w - 3, box.h - 0.6,
          Material(0x2f353c).lit(warmLight, 0.4));
}

void grassAirfield(Lot& m) {
    airstrip(m, grass(), stripesY(0x8cc458, 0x80b84e, 2));
    smallHangar(m, {5, 3, 0, 15, 15.5, 4.6}, sheeted(0x8fa890, Roof::Barrel, 0x7f9c84));
    wing(m, {25, 8, 0, 9, 6, 3.4}, {planks(white), Roof::Gable, tiles(), {}});
    lightPlane(m, {45, 13, 0, 90}, yellow);
    lightPlane(m, {16, 47, 0, -60}, red);
    treeRow(m, {{4, 56}, {34, 56}}, 10, 6);
}

void flyingClub(Lot& m) {
    airstrip(m, grass(), asphalt());
    // Centred on y = 30, the middle of the strip. It has to follow airstrip, whose surface would
    // otherwise cover it.
    m.patch({3, 29.7, 54, 0.6}, stripesX(white, 0x585b62, 3.4));
    m.patch({3, 3, 54, 21}, paving(0xb9bab8, 4));
    for (const double x : {4.0, 18.0})
        smallHangar(m, {x, 3, 0, 13, 13.5, 5}, sheeted(white, Roof::Gable, blue));
    const Box club = store(m, {38, 4, 0, 16, 8, 4}, {plaster(cream), Roof::Terrace}, red);
    // The glazed room stands on the club's roof. Its x follows the club, but the 4 repeats the
    // club's height.
    wing(m, {club.x + 1, 5, 4, 6, 6, 5}, glazed());
    for (const auto& [x, colour] : {std::pair(12.0, red), {24.0, blue}, {36.0, green}})
        lightPlane(m, {x, 46, 0, -90}, colour);
    parasols(m, {{42, 16}, {48, 16}}, red);
}

void desertAirstrip(Lot& m) {
    airstrip(m, sand(0xe2c088), gravel(0xc49a68));
    smallHangar(m, {30, 3, 0, 16, 14, 5}, sheeted(0xb8845a, Roof::Shed, 0xa86a48));
    truss(m, {20, 10, 0}, {20, 10, 7}, 3.4, brown);
    tank(m, {20, 10, 7}, 2.4, 3.4, silver, red);
    mound(m, {9, 10, 0}, {8, 8}, 8, rock(0xc98a5a), 0.8);
    trees(m, {{8, 46}, {21, 53}, {54, 52}, {53, 12}}, 6, Tree::Cactus);
    lightPlane(m, {33, 47, 0, -30}, orange);
    clutter(m, {47, 15, 6, 5}, 6);
}

} // namespace

void addRunways(Recipes& recipes) {
    // The order of the sides in a list makes no difference, since strip only asks whether a side
    // is in it.
    recipes.addAll({{"m19", runway(civil(), {North, South})},
                    {"m209", runway(civil(), {West, East})},
                    {"m20", runway(civil(), {North, South, East})},
                    {"m23", runway(civil(), {West, East, North})},
                    {"m21", runway(civil(), {North, South, West, East})},
                    {"m64", runway(civil(), {North, East})},
                    {"m65", runway(civil(), {North, West})},
                    {"m66", runway(civil(), {South, East})},
                    {"m18", threshold(civil(), North, "36")},
                    {"m58", threshold(civil(), East, "09")},
                    {"m22", overrun(civil(), South)},
                    {"m59", overrun(civil(), West)},
                    {"m55", runway(military(), {North, South})},
                    {"m210", runway(military(), {West, East})},
                    {"m54", threshold(military(), North, "36")},
                    {"m60", threshold(military(), East, "09")},
                    {"m56", overrun(military(), South)},
                    {"m61", overrun(military(), West)},
                    {"m200", taxiway({{{10, -0.2}, {10, 20.2}}})},
                    {"m201", taxiway({arc({20, 20}, {10, 10}, 179, 271)})},
                    {"m202", taxiway({{{10, -0.2}, {10, 20.2}}, {{-0.2, 10}, {20.2, 10}}})},
                    {"m191", aircraftStand},
                    {"m161", approachLights},
                    {"m162",
                     [](Lot& m) {
                         // The mirroring lasts as long as this variable, so it must be made first
                         // and kept until approachLights has finished.
                         const auto mirrored = m.flipped();
                         approachLights(m);
                     }},
                    {"m122", grassAirfield},
                    {"m123", flyingClub},
                    {"m124", desertAirstrip}});
    // Frame 1 gives a flash of 0 and frame 12 gives 1. Dividing by 11.0 rather than 11 keeps the
    // steps in between, which whole-number division would round down to 0.
    recipes.add({"m161", "m161", 75, 50, 12, 4, flashOffset, 0.5,
                 [](Lot& m, int frame) { approachBar(m, (frame - 1) / 11.0); }});
}

} // namespace art

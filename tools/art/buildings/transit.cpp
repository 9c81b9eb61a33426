/*
 * Models stations for buses, monorails, subways and trains and enters them under short keys.
 * Builders start from the ground and place parts in lot coordinates, often hanging signs and doors
 * on the box that an earlier part returns. The monorail stations share monorailPlatform and
 * trainShed, whose heights have to agree; the two railway stations share platform, which measures
 * itself from the size of the lot.
 */
#include "art/buildings/parts/parts.hpp"

// Bus, monorail, subway and railway stations.
namespace art {
namespace {

using namespace paint;

void smallBusStation(Lot& m) {
    pavement(m);
    m.patch({0.5, 9, 19, 8}, asphalt());
    signboard(m, store(m, {2, 2, 0, 7, 5, 3.8}, {brick(), Roof::Terrace}, green).south().at(0.5, 3.6), "BUS",
              1.5, green);
    shelter(m, {14, 4.6, 0}, 7, green);
    bus(m, {11, 12, 0}, green);
}

void busStation(Lot& m) {
    pavement(m);
    m.patch({1.5, 7, 16, 13}, asphalt());
    const Box hall = store(m, {1.5, 1.5, 0, 16, 5.5, 5.6},
                           {plaster(white), Roof::Barrel, corrugated(red), noWindows}, red);
    // Set by hand to the hall: 9.5 is the middle of its 16 units from 1.5, and 7.4 is just clear
    // of its front at y = 7.
    signboard(m, {9.5, 7.4, 4.6}, "BUS", 1.9, navy);
    clockFace(m, hall.east().at(0.5, 5.2), 1);
    // The islands start 1.7 beside a bus's centre line and are 1.3 wide, so with bays 5 apart they
    // fill part of the gap and leave the lanes free.
    for (const double x : {4.5, 9.5, 14.5}) {
        m.box({x + 1.7, 7, 0, 1.3, 9, 0.25}, paving());
        bus(m, {x, 13, 0, 90}, x < 12 ? red : yellow);
    }
}

void busHub(Lot& m) {
    forecourt(m);
    m.patch({2, 12, 33, 23}, asphalt());
    signboard(m, wing(m, {3, 2, 0, 31, 9, 10.2}, glazed(0x3f9ca8)).south().at(0.5, 6.6), "BUS HUB", 2.2,
              orange);
    // Island, roof and columns are centred on y, while the buses stand 4 further on, clear of the
    // island's edge at y + 1.4.
    for (const double y : {17.0, 27.0}) {
        m.box({5, y - 1.4, 0, 27, 2.8, 0.25}, paving());
        barrelRoof(m, {5, y - 1.8, 3.6, 27, 3.6, 0.1}, 0.8, corrugated(orange), white);
        colonnade(m, {{6, y, 0}, {31, y, 0}}, 3, 6, white);
        for (const double x : {11.0, 25.0})
            bus(m, {x, y + 4, 0}, m.random.pick({red, blue, green, yellow}));
        m.lamp({18, y + 3, 6}, 16);
    }
}

/// A raised platform along y, with its back to the west.
void monorailPlatform(Model& m, Rect area) {
    // The level people stand on. The slab hangs 0.5 below it, so the legs stop at 3.3.
    constexpr double height = 3.8;
    m.box({area.x, area.y, height - 0.5, area.w, area.d, 0.5}, paving(white));
    // One row of legs for each full 8 of length: 2 rows for 18, 4 for 38. An area shorter than 8
    // would ask for none.
    for (const Vec2 leg : grid(area, 1, int(area.d / 8)))
        m.cone({leg, 0}, 0.5, height - 0.5, concrete(), 1.1);
    crowd(m, area.inset(0.8), int(area.d / 5), height);
    m.lamp({area.centre(), 7}, area.d * 0.7, coolLight);
}

/// Arches over a line of tiles `span` wide, glazed where they rise from the west.
void trainShed(Model& m, double span, double length, Hex colour) {
    // Points hold x and height. The arch springs from 3.8, level with the monorail platforms, and
    // its crown rises with the span: 10.8 for 20, 14.8 for 40.
    const Outline section = arc({span / 2, 3.8}, {span / 2 - 0.8, span * 0.2 + 3}, 180, 0, 16);
    for (const Place rib : along({{0, 2, 0}, {0, length - 2, 0}}, 5.4)) {
        Path line;
        for (const Vec2 p : section)
            line.emplace_back(p.x, rib.y, p.y);
        m.tube(line, 0.35, neon(colour, 0.8));
    }
    // Seven panes stop short of the crown, so the eastern side stays open to view. The section
    // must keep at least eight points.
    for (std::size_t i = 0; i < 7; ++i)
        m.face({{section[i].x, 2, section[i].y},
                {section[i].x, length - 2, section[i].y},
                {section[i + 1].x, length - 2, section[i + 1].y},
                {section[i + 1].x, 2, section[i + 1].y}},
               glass(i % 2 == 0 ? 0x8fd0e8 : 0xa8dcf0).lit(coolLight, 0.35));
}

void monorailStation(Lot& m) {
    for (const double x : {0.5, 15.9})
        monorailPlatform(m, {x, 1, 3.6, 18});
    trainShed(m, 20, 20, white);
    wing(m, {16.4, 14.6, 0, 3, 3, 7}, glazed(teal, Roof::Terrace));
}

void monorailHub(Lot& m) {
    // The layout mirrors about x = 20: the outer platforms end at 4.1 and begin at 35.9, with the
    // double one between.
    for (const Rect platform : {Rect{0.5, 1, 3.6, 38}, Rect{16, 1, 8, 38}, Rect{35.9, 1, 3.6, 38}})
        monorailPlatform(m, platform);
    trainShed(m, 40, 40, 0x58b8f0);
    // Works from the inside out: the shaft gives its top to the dome, and the dome gives its own
    // to the antenna.
    antenna(m,
            m.dome(shaft(m, {20, 33, 0}, 17, Skin{teal, white}, regular({0, 0}, 3.4, 10)), 3.4, 1.6, white),
            4);
    wing(m, {2, 16, 9, 36, 4, 3.4}, glazed(0x58a8c8, Roof::Terrace));
}

void subwayStation(Lot& m) {
    forecourt(m);
    m.patch({5, 4, 7, 10.5}, Material(Pattern::StripesY, 0x4a4f55, 0x24272b, 0.7).lit(warmLight, 0.35));
    // Runs round three sides only; the gap at y = 14.5 is the way down, where the crowd gathers.
    fence(m, {{5, 14.5}, {5, 4}, {12, 4}, {12, 14.5}}, Fence::Iron, forest, 1.3);
    glasshouse(m, {4.6, 3, 0, 7.8, 8, 2.4}, Roof::Barrel, warmLight);
    const Vec3 top = m.cylinder({14.6, 14, 0}, 0.25, 5, charcoal, 6);
    signboard(m, {top.x, top.y, top.z, -45}, "M", 2.8, red);
    crowd(m, {6, 14.5, 5, 2}, 3);
}

/// Along the east edge, where the track passes.
void platform(Lot& m, Hex colour) {
    m.box({m.size - 7, 0.3, 0, 6.7, m.size - 0.6, 0.9}, paving(0xdcd6c8));
    m.patch({m.size - 1.2, 0.3, 0.5, m.size - 0.6}, yellow, 0.9);
    // In this frame x runs along the platform and y towards the track. The crowd's strip, 3.6 to
    // 5.4, therefore ends at size - 1.6, short of the yellow line at size - 1.2.
    const auto frame = m.at({m.size - 7, m.size / 2, 0.9, -90});
    canopy(m, {}, m.size * 0.7, 3.8, 3.6, corrugated(colour));
    crowd(m, {2 - m.size / 2, 3.6, m.size - 4, 1.8}, int(m.size / 4));
}

void trainStation(Lot& m) {
    m.ground(paving());
    carPark(m, {2, 4, 16, 14});
    const Style style{brick(0xb9664a), Roof::Hip, slate(), archedWindows};
    // Ends at x = 33, which is where the platform begins on a lot of size 40.
    wing(m, {23, 4, 0, 10, 32, 5.4}, style);
    steeple(m, {22, 16, 0, 7, 7, 16}, style.walls, metal(verdigris), 6);
    entrance(m, {28, 36, 0}, forest);
    platform(m, forest);
    m.disc({10, 29}, 7, grass());
    trees(m, {{8, 27}, {13, 32}}, 8);
    lamps(m, {{20, 37}, {20, 20}});
}

void centralStation(Lot& m) {
    m.ground(paving());
    glasshouse(m, {25, 3, 0, 27, 36, 7}, Roof::Barrel, warmLight);
    wing(m, {6, 5, 0, 18, 34, 13.8}, stately(sandstone, Roof::Mansard, slate()));
    const Box front =
        wing(m, {17, 39, 0, 35, 8, 11}, stately(sandstone, Roof::Terrace, cream).with(noWindows));
    // On a front 35 wide the shares put the arches 10.5 apart, so at 7.4 wide they leave 3.1 of
    // wall between them. The front has no windows of its own to clash with them.
    for (const double share : {0.2, 0.5, 0.8})
        archPanel(m, front.south().at(share), 7.4, 9.4, panels(0x5f97b3, 1.2).lit(warmLight, 0.9));
    steeple(m, {8, 39, 0, 9, 9, 29}, stone(sandstone).floodlit(0.25), slate(), 10);
    platform(m, maroon);
    for (const double x : {18.0, 25.0, 32.0})
        car(m, {x, 56, 0}, yellow);
    crowd(m, {16, 48, 34, 5}, 16);
    lamps(m, {{6, 54}, {44, 56}});
}

void freightStation(Lot& m) {
    m.ground(concrete(0xaaa8a2));
    loadingBays(
        m, wing(m, {3, 3, 0, 26, 20, 8}, {brick(0x9c5a44), Roof::Sawtooth, slate(), millWindows}).south(), 4,
        forest);
    containerStack(m, {3, 38, 25, 19}, 3);
    truck(m, {10, 29, 0, 90}, blue);
    truck(m, {22, 31, 0, 20}, red);
    containerStack(m, {36, 5, 13, 50}, 2);
    gantryCrane(m, {33, 26, 24, 7}, 13, orange);
    floodlight(m, {31, 57, 0, 180}, 15);
    // Held to the end of the block, so it must stay after the other parts: whatever follows it is
    // laid out in the flipped frame.
    const auto swapped = m.flipped();
    siding(m, {0.5, 53.5, 0}, 59, 6, maroon);
}

} // namespace

void addTransit(Recipes& recipes) {
    recipes.addAll({{"m57", smallBusStation},
                    {"m1", busStation},
                    {"m3", busHub},
                    {"m2", monorailStation},
                    {"m4", monorailHub},
                    {"m30", subwayStation},
                    {"m63", trainStation},
                    {"m164", centralStation},
                    {"m175", freightStation}});
}

} // namespace art

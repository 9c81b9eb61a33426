#include "bench/cities/infrastructure.hpp"

#include "city/grid/rebuild.hpp"

#include <utility>

namespace bench {

using namespace plotmere;

namespace {

// It runs through the harbour and off both ends of the map, which gives ships their way in.
constexpr TileArea river{{102, 1}, {105, map::maxTilesY}};

// A basin along one side of a block leaves the only waterside plot of five tiles by five.
constexpr TileArea dock{{122, 122}, {122, 127}};

struct Line {
    NetworkKind kind;
    TilePos from;
    TilePos to;
};

constexpr auto lines = std::to_array<Line>({
    // A ring of railway, which a tunnel closes in the west.
    {NetworkKind::railway, {75, 82}, {125, 82}},
    {NetworkKind::railway, {75, 118}, {125, 118}},
    {NetworkKind::railway, {125, 82}, {125, 118}},
    {NetworkKind::railway, {75, 82}, {75, 95}},
    {NetworkKind::railway, {75, 105}, {75, 118}},
    // A ring of monorail inside it.
    {NetworkKind::monorail, {89, 90}, {117, 90}},
    {NetworkKind::monorail, {89, 110}, {117, 110}},
    {NetworkKind::monorail, {89, 90}, {89, 110}},
    {NetworkKind::monorail, {117, 90}, {117, 110}},

    {NetworkKind::subway, {81, 99}, {119, 99}},
    {NetworkKind::path, {94, 103}, {113, 103}},
    {NetworkKind::path, {97, 101}, {97, 106}},
    {NetworkKind::path, {110, 101}, {110, 106}},
    // The second lane of an avenue.
    {NetworkKind::road, {122, 79}, {122, 121}},
});

struct Site {
    std::string_view id;
    TilePos base;
    bool mirrored = false;
};

constexpr auto sites = std::to_array<Site>({
    // Railway, monorail and subway stations.
    {"m164", {97, 85}},
    {"m63", {111, 120}},
    {"m175", {83, 117}},
    {"m2", {89, 96}},
    {"m2", {110, 110}, true},
    {"m4", {118, 104}},
    {"m30", {80, 99}},
    {"m30", {120, 99}},
    // Buses and tolls.
    {"m1", {99, 94}},
    {"p5", {100, 96}},
    {"p5", {114, 104}},
    {"p6", {83, 93}},
    {"p6", {96, 114}},
    {"p3", {79, 110}},
    {"p4", {111, 114}},
    // The harbour.
    {"m5", {90, 124}},
    {"m84", {94, 124}},
    {"m7", {98, 124}},
    {"i92", {110, 124}},
    {"c25", {114, 124}},
    {"c106", {118, 124}},
    {"m99", {114, 136}},
    // An airfield and two heliports.
    {"m122", {96, 72}},
    {"m32", {92, 76}},
    {"c42", {95, 76}},
});

void layStreet(Builder& builder, TilePos from, TilePos to) {
    const TileArea street = areaBetween(from, to);
    const Axis axis = from.x == to.x ? Axis::alongY : Axis::alongX;
    std::optional<TilePos> stretch;
    for (TilePos at : street) {
        if (airport.contains(at))
            continue;
        stretch = stretch.value_or(at);
        if (at == street.high || airport.contains(step(at, rising(axis))))
            builder.lay(NetworkKind::road, *std::exchange(stretch, std::nullopt), at);
    }
}

void buildRunway(Builder& builder, TileArea strip, std::string_view piece, std::string_view threshold) {
    for (TilePos at : strip)
        builder.build(at == strip.high ? threshold : piece, at, true);
}

} // namespace

void buildInfrastructure(Builder& builder, TileArea streets) {
    builder.dig(river);
    builder.dig(harbour);
    if (streets.contains(dock.high))
        builder.dig(dock);

    for (int x = streets.low.x; x <= streets.high.x; x += blockPitch)
        layStreet(builder, {x, streets.low.y}, {x, streets.high.y});
    for (int y = streets.low.y; y <= streets.high.y; y += blockPitch)
        layStreet(builder, {streets.low.x, y}, {streets.high.x, y});
    builder.lay(NetworkKind::road, {93, 68}, {93, 78}, Surface::dirt);

    builder.tunnel(NetworkKind::road, {95, 96}, {112, 96});
    builder.tunnel(NetworkKind::railway, {75, 96}, {75, 104});
    for (const Line& line : lines)
        builder.lay(line.kind, line.from, line.to);
    builder.overpass({81, 104}, {91, 104});
    builder.overpass({110, 88}, {110, 98});
    builder.decorate({{93, 93}, {114, 107}}, 1);

    rebuildDerivedData(builder.city);
    for (const Site& site : sites)
        builder.build(site.id, site.base, site.mirrored);
    buildRunway(builder, {{76, 69}, {90, 69}}, "m19", "m18");
    buildRunway(builder, {{76, 73}, {86, 73}}, "m55", "m54");
}

} // namespace bench

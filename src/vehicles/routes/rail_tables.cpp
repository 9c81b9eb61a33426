/*
 * Builds the route tables for trains, which run on a pair of tracks, and for the monorail, whose
 * two directions share one line. In both, numbers 1 to 16 follow `routeNumber` and stops start at
 * 17, so the order of the add calls fixes the numbers that later offers name. Train offers are
 * worked out from the sides a piece joins, whereas most monorail offers are written out by hand.
 */
#include "city/networks/pieces.hpp"
#include "vehicles/routes/tables.hpp"

namespace plotmere {
namespace {

using enum Direction;

// Cars are drawn for a spacing of sixteen such steps.
constexpr double baseSpeed = 0.65;
constexpr int stopPoints = 450;

// A waypoint describes the leg that leaves it, so the pause sits on `first`: the mover drives to
// `platform`, stands there for 450 extra points, then takes the leg to `last`.
void addStop(RouteTable& table, Direction entry, Direction exit, int first, int platform, int last) {
    table.add(entry, exit, {{.vertex = first, .pause = stopPoints}, {platform}, {last}});
}

// A train turns at a line's end by stepping sideways onto the other track.
void addReversals(RouteTable& table) {
    constexpr std::array<std::array<int, 4>, 4> lines{
        {{1, 17, 20, 2}, {4, 18, 19, 6}, {8, 20, 17, 7}, {5, 19, 18, 3}}};
    for (Direction entry : exitPoints) {
        const auto [first, turn, across, last] = lines[placeOf(entry)];
        // The frame is fixed for the sideways leg, which would otherwise be drawn facing the other
        // track. Heading south, the train goes 1, 17, slides to 20 and leaves at 2 on the
        // northbound track.
        table.add(entry, opposite(entry), {{first}, {turn, headingOf(entry)}, {across}, {last}});
    }
}

// The straight run and, of the bends, those between the given sides. Stops are on the straight run.
void offerTrack(RouteTable& table, Piece kind, Sides joined, Sides bends) {
    for (Direction entry : exitPoints) {
        for (Turn turn : turnsOn(joined, entry)) {
            // Both ends of the way as side bits, the side entered by and the side left by. Heading
            // north and turning right gives south and east, so with `bends` as south and east it
            // passes; a bend with either end outside is dropped. With `bends` at 0 only straight
            // runs remain.
            const Sides ends = sideBit(opposite(entry)) | sideBit(exitAfter(turn, entry));
            if (turn == Turn::straight || (ends & bends) == ends)
                table.offer(kind, {routeNumber(turn, entry)});
            // `turnsOn` names straight last, so the stop offered here ends the list for its entry,
            // as `RouteList` promises.
            if (turn == Turn::straight && kind != road::crossing)
                table.offer(kind, {routesPerLane + 1 + placeOf(entry)});
        }
    }
}

} // namespace

RouteTable trainRouteTable() {
    RouteTable table({{47, 5},    {60, 12},   {24, 5},  {60, 23}, {11, 12}, {47, 30}, {11, 23}, {24, 30},
                      {47, 5},    {60, 12},   {24, 5},  {60, 23}, {11, 12}, {47, 30}, {11, 23}, {4, 30},
                      {28, 14.5}, {43, 14.5}, {29, 21}, {42, 21}, {36, 11}, {21, 16}},
                     baseSpeed, 1);
    constexpr std::array entries{1, 4, 8, 5}, middles{17, 18, 20, 19}, exits{7, 3, 2, 6};

    // The reversals must come first to take numbers 1 to 4. The loops below then fill 5 to 16 in
    // `routeNumber` order and the stops take 17 to 20, where `offerTrack` looks for them.
    addReversals(table);
    for (Turn turn : {Turn::right, Turn::left, Turn::straight})
        for (Direction entry : exitPoints) {
            const Direction exit = exitAfter(turn, entry);
            table.addLine(entry, exit, {entries[placeOf(entry)], exits[placeOf(exit)]});
        }
    for (int place = 0; place < 4; ++place)
        addStop(table, exitPoints[place], exitPoints[place], entries[place], middles[place], exits[place]);
    for (int place = 0; place < 4; ++place)
        offerTunnelMouths(table, exitPoints[place], entries[place], middles[place], exits[place]);

    for (Piece piece = road::endNorth; piece <= road::crossing; ++piece)
        offerTrack(table, piece, sidesOfRoadPiece(piece), piece == road::crossing ? 0 : allSides);
    // Beside a second line a junction keeps only the bend that leads away from it.
    Piece variant = road::firstTrackVariant;
    for (Piece bend : {road::southEast, road::northEast, road::southEast, road::southWest, road::southWest,
                       road::northWest, road::northWest, road::northEast}) {
        offerTrack(table, variant, sidesOfRoadPiece(withoutTrackVariant(variant)), sidesOfRoadPiece(bend));
        ++variant;
    }
    return table;
}

RouteTable monorailRouteTable() {
    // 9 to 12 lie on a bridge.
    RouteTable table({{53, 8.5},
                      {17, 8.5},
                      {53, 26.5},
                      {17, 26.5},
                      {35, 18},
                      {35, 17},
                      {36, 17},
                      {36, 18},
                      {53, 6},
                      {17, 5},
                      {53, 23},
                      {17, 24}},
                     baseSpeed, 8);
    table.addLane({{{1, 5, 1},
                    {3, 6, 3},
                    {4, 7, 4},
                    {2, 8, 2}, // back
                    {1, 2},
                    {3, 1},
                    {4, 3},
                    {2, 4}, // right
                    {1, 3},
                    {3, 4},
                    {4, 2},
                    {2, 1}, // left
                    {1, 4},
                    {3, 2},
                    {4, 1},
                    {2, 3}}});

    // 17 to 20 stop and go on, 21 to 24 stop and turn back.
    constexpr std::array edges{1, 3, 4, 2};
    for (Turn turn : {Turn::straight, Turn::back})
        for (Direction entry : exitPoints) {
            const Direction exit = exitAfter(turn, entry);
            // The edge vertex for leaving is the one at which oncoming traffic enters. Heading
            // south, going on runs 1, 5, 4, while turning back runs 1, 5, 1.
            addStop(table, entry, exit, edges[placeOf(entry)], 5 + placeOf(entry),
                    edges[placeOf(opposite(exit))]);
        }

    // 25 to 36: onto, along and off a bridge.
    struct Span {
        Direction travel;
        int entry, deckEntry, deckExit, exit;
        double climb;
    };
    // Each span adds three routes, so 25 to 27 head south, 28 to 30 west, 31 to 33 north and 34 to
    // 36 east. The tilt changes sign with the direction because climbing towards the left of the
    // screen turns the picture the other way from climbing towards the right.
    for (const Span& span : {Span{south, 1, 9, 12, 4, 4},
                             {west, 3, 11, 10, 2, 4},
                             {north, 4, 12, 9, 1, -4},
                             {east, 2, 10, 11, 3, -4}}) {
        table.add(span.travel, span.travel, {{span.entry, {}, span.climb}, {span.deckExit}});
        table.add(span.travel, span.travel, {{span.deckEntry}, {span.deckExit}});
        table.add(span.travel, span.travel, {{span.deckEntry, {}, -span.climb}, {span.exit}});
    }

    for (Direction entry : exitPoints)
        table.offer(roadPieceFor(sideBit(opposite(entry))), {1 + placeOf(entry), 21 + placeOf(entry)});
    table.offer(road::northWest, {5, 12});
    table.offer(road::northEast, {9, 6});
    table.offer(road::southEast, {10, 7});
    table.offer(road::southWest, {11, 8});
    table.offer(road::teeEast, {9, 13, 6, 10, 7, 15});
    table.offer(road::teeSouth, {10, 14, 7, 11, 8, 16});
    table.offer(road::teeWest, {5, 13, 11, 15, 8, 12});
    table.offer(road::teeNorth, {5, 9, 6, 14, 12, 16});
    table.offer(road::straightY, {13, 17, 15, 19});
    table.offer(road::straightX, {14, 18, 16, 20});
    table.offer(road::crossing, {13, 14, 15, 16});
    // Bridges along y and along x.
    table.offer(17, {27, 31});
    table.offer(18, {26, 32});
    table.offer(19, {25, 33});
    table.offer(20, {28, 36});
    table.offer(21, {29, 35});
    table.offer(22, {30, 34});
    // Junctions beside a second line.
    table.offer(23, {13, 10, 7, 15});
    // Each of these keeps the straight runs and a single bend both ways: here 9 turns from north
    // to east and 6 from east to north.
    table.offer(24, {9, 13, 6, 15});
    table.offer(25, {10, 14, 7, 16});
    table.offer(26, {14, 11, 8, 16});
    table.offer(27, {13, 11, 15, 8});
    table.offer(28, {5, 13, 15, 12});
    table.offer(29, {5, 14, 12, 16});
    table.offer(30, {9, 6, 14, 16});
    return table;
}

} // namespace plotmere

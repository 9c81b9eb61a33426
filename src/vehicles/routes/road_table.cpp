/*
 * Builds the route table for road traffic on the ground, on bridges, on overpasses and through
 * tunnel mouths. One numbered list of vertices serves all levels, with raised copies of the ground
 * vertices at fixed places in it, so lanes and `Level` entries refer to bare numbers. The ground
 * lane is added first, and the other parts then add their routes and offer them to the pieces they
 * suit. Inserting a vertex anywhere but at the end shifts the numbers that follow.
 */
#include "city/networks/pieces.hpp"
#include "vehicles/routes/tables.hpp"

namespace plotmere {
namespace {

using engine::Point;

constexpr double baseSpeed = 0.4;
constexpr int stopPoints = 120;

// In vertex units.
constexpr double bridgeDeck = 3;
constexpr double overpassDeck = 7;
constexpr double tiltPerUnit = 1.3; // degrees

std::vector<Point> roadVertices() {
    std::vector<Point> vertices;
    const auto add = [&](std::initializer_list<Point> points) { vertices.insert(vertices.end(), points); };
    // Height is subtracted because y grows down the screen. Each copy takes the next free number,
    // so the order of the calls decides what the copies are called.
    const auto addRaised = [&](int first, int last, double height) {
        for (int vertex = first; vertex <= last; ++vertex)
            vertices.push_back(vertices[vertex - 1] - Point{0, height});
    };
    // 1 to 12: where the lanes meet the tile's edges and each other.
    add({{47, 7}, {60, 11}, {24, 7}, {36, 11}, {49, 19}, {60, 25}});
    add({{12, 11}, {24, 17}, {37, 23}, {48, 29}, {11, 25}, {24, 29}});
    // 13 to 20: the edges on a bridge.
    for (int vertex : {1, 2, 3, 6, 7, 10, 11, 12})
        addRaised(vertex, vertex, bridgeDeck);
    // 21 to 48: within the tile; 25 to 32 are the left bends, 33 to 40 the right.
    add({{45, 6}, {58, 22}, {14, 12}, {25, 28}});
    add({{41, 12}, {41, 23}, {22, 15}, {48, 15}, {48, 19}, {22, 19}, {31, 23}, {31, 12}});
    add({{16, 14}, {16, 21}, {55, 21}, {55, 14}, {42, 8}, {30, 8}, {30, 27}, {42, 27}});
    add({{24, 11}, {51, 25}, {20, 25}, {49, 11}, {40, 14}, {31, 14}, {40, 21}, {31, 21}});
    // 49 to 60: the middles of the lanes, on the ground and on a bridge.
    add({{29, 16}, {42, 16}, {41, 20}, {30, 20}});
    addRaised(49, 52, bridgeDeck / 2);
    addRaised(49, 52, bridgeDeck);
    // 61 to 96: on an overpass.
    addRaised(1, 12, overpassDeck);
    addRaised(49, 52, overpassDeck / 2);
    addRaised(49, 52, overpassDeck);
    addRaised(25, 28, overpassDeck);
    // These take numbers 85 and 86, as the overpass versions of 29 and 30. Raising those by 7
    // would give y 12; here it is 14. There must be exactly two, so that 31 to 40 land on 87 to
    // 96.
    add({{48, 14}, {22, 14}});
    addRaised(31, 40, overpassDeck);
    // 97 to 100: at the kerb.
    add({{24.7, 13.8}, {46.3, 13.8}, {46.3, 22.2}, {25.7, 22.2}});
    return vertices;
}

// Line n belongs to route number n. Its first vertex depends only on the entry and its last only
// on the exit, which lets a mover pass from tile to tile without a jump.
Lane groundLane() {
    return {{{1, 8, 9, 2},
             {6, 4, 8, 10},
             {12, 5, 4, 11},
             {7, 9, 5, 3}, // back
             {1, 37, 38, 3},
             {6, 35, 36, 2},
             {12, 39, 40, 10},
             {7, 33, 34, 11}, // right
             {1, 25, 26, 10},
             {6, 29, 30, 11},
             {12, 31, 32, 3},
             {7, 27, 28, 2}, // left
             {1, 11},
             {6, 3},
             {12, 2},
             {7, 10}}};
}

Lane overpassLane() {
    Lane lane = groundLane();
    // The raised copies of 1 to 12 begin at 61, and those of 25 to 40 at 81, hence the two shifts.
    // The lane uses no other vertices.
    for (std::vector<int>& line : lane)
        for (int& vertex : line)
            vertex += vertex <= 12 ? 60 : 56;
    return lane;
}

// The vertices at which a straight lane enters and leaves the tile, by `placeOf` its direction.
struct Level {
    double height;
    std::array<int, 4> entries;
    std::array<int, 4> exits;
};

constexpr Level ground{0, {1, 6, 12, 7}, {11, 3, 2, 10}};
// The bridge copies skip 4, 5, 8 and 9, so 6 became 16 and 12 became 20.
constexpr Level onBridge{bridgeDeck, {13, 16, 20, 17}, {19, 15, 14, 18}};
constexpr Level onOverpass{overpassDeck, {61, 66, 72, 67}, {71, 63, 62, 70}};
constexpr int firstMiddle = 49;
constexpr int firstKerb = 97;

void offerSlope(RouteTable& table, Piece kind, Direction travel, const Level& from, const Level& to) {
    const int place = placeOf(travel);
    const double clockwise = worldStep(headingOf(travel)).x < 0 ? 1 : -1;
    // The tilt follows the change in height and flips with the side of the screen that the mover
    // heads for. Climbing to a bridge gives 3 * 1.3 = 3.9 degrees either way, to an overpass 9.1,
    // and a level stretch 0.
    const double angle = clockwise * (to.height - from.height) * tiltPerUnit;
    table.offer(kind, {table.add(travel, travel, {{from.entries[place], {}, angle}, {to.exits[place]}})});
}

// A piece that meets the ground at its `foot` and the deck at its other end.
void offerRamp(RouteTable& table, Piece kind, Direction foot, const Level& deck) {
    // Directions are those of travel, so a mover heading for the foot's side is coming down, and
    // one heading away from it climbs.
    offerSlope(table, kind, opposite(foot), ground, deck);
    offerSlope(table, kind, foot, deck, ground);
}

void offerStops(RouteTable& table) {
    for (Direction travel : exitPoints) {
        const int place = placeOf(travel);
        // Braking covers about 95 percent of the way to the kerb vertex; the mover waits there for
        // 120 points and pulls away from that same spot.
        const int stop = table.add(travel, travel,
                                   {{.vertex = ground.entries[place], .pause = stopPoints, .slowDown = true},
                                    {.vertex = firstKerb + place, .speedUp = true},
                                    {ground.exits[place]}});
        table.offer(straightRoad(axisOf(travel)), {stop});
    }
}

void offerBridges(RouteTable& table) {
    for (Direction travel : exitPoints) {
        const int parts = axisOf(travel) == Axis::alongY ? 16 : 19;
        offerRamp(table, parts + bridgeEnd(travel), travel, onBridge);
        // A ramp call adds both ways over its piece, but this adds one, and the pass for the
        // opposite direction supplies the other.
        offerSlope(table, parts + bridge::middle, travel, onBridge, onBridge);
    }
}

void offerOverpasses(RouteTable& table) {
    // With 16 ground routes, 4 stops and 12 bridge routes before it, this lane's offset is 32, so
    // heading straight south on an overpass is route 45.
    const int lane = table.addLane(overpassLane());
    for (Direction side : exitPoints) {
        offerRamp(table, overpassKinds + spanEnd(side), side, onOverpass);
        table.offerTurns(overpassKinds + overpassBranch(side), sidesOfRoadPiece(roadTee(side)), lane);
    }
    for (Axis axis : {Axis::alongY, Axis::alongX})
        table.offerTurns(overpassKinds + spanMiddle(axis), bothSides(axis), lane);
    table.offerTurns(overpassKinds + span::overpassCrossing, allSides, lane);
}

} // namespace

RouteTable roadRouteTable() {
    RouteTable table(roadVertices(), baseSpeed);
    // This lane has to be the first thing added, since the `offerTurns` call below relies on the
    // default offset of 0. Stops are offered after the turns so that they come last in their
    // lists.
    table.addLane(groundLane());
    for (Piece piece = road::endNorth; piece <= road::crossing; ++piece)
        table.offerTurns(piece, sidesOfRoadPiece(piece));
    offerStops(table);
    offerBridges(table);
    offerOverpasses(table);
    for (Direction travel : exitPoints) {
        const int place = placeOf(travel);
        offerTunnelMouths(table, travel, ground.entries[place], firstMiddle + place, ground.exits[place]);
    }
    return table;
}

} // namespace plotmere

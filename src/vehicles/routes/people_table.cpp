#include "city/networks/pieces.hpp"
#include "vehicles/routes/centre_line.hpp"
#include "vehicles/routes/tables.hpp"

#include <bit>

namespace plotmere {
namespace {

using engine::Point;

constexpr double baseSpeed = 0.1;

// The routes come in this order: three lanes, then four routes each that turn from a footpath onto the right
// and the left pavement, and from those onto a footpath.
constexpr int rightLane = 0, footpathLane = 16, leftLane = 32;
constexpr int firstOntoRight = 49, firstOntoLeft = 53, firstOffRight = 57, firstOffLeft = 61;

constexpr int verticesBeforeFootpath = 24;

std::vector<Point> peopleVertices() {
    std::vector<Point> vertices;
    const auto add = [&](std::initializer_list<Point> points) { vertices.insert(vertices.end(), points); };
    // 1 to 12: where the pavements meet the tile's edges and each other; 13 to 20: the edges, raised.
    add({{39, 1}, {68, 16}, {32, 1}, {36, 2}, {66, 17}, {68, 19}});
    add({{3, 16}, {6, 18}, {35, 33}, {39, 34}, {3, 19}, {32, 34}});
    for (int vertex : {1, 2, 3, 6, 7, 10, 11, 12})
        vertices.push_back(vertices[vertex - 1] - Point{0, 3});
    add({{23, 18}, {49, 18}, {36, 10}, {36, 24}});
    vertices.insert(vertices.end(), centreLineVertices.begin(), centreLineVertices.end());
    // 38 to 45: round the outside of a bend; 46 to 61: round a dead end.
    add({{20, 22}, {52, 22}, {20, 10}, {52, 10}, {27, 11}, {27, 25}, {44, 11}, {44, 25}});
    add({{16, 13}, {16, 21}, {30, 29}, {40, 29}, {40, 6}, {30, 6}, {16, 14}, {16, 22}});
    add({{55, 22}, {55, 14}, {41, 6}, {31, 6}, {31, 29}, {41, 29}, {55, 21}, {55, 13}});
    // 62 to 65: where a footpath meets a pavement.
    add({{49, 9}, {19, 24}, {22, 9}, {52, 24}});
    return vertices;
}

Lane rightPavement() {
    return {{{1, 46, 47, 48, 49, 2},
             {6, 50, 51, 52, 53, 10},
             {12, 54, 55, 56, 57, 11},
             {7, 58, 59, 60, 61, 3}, // back
             {1, 3},
             {6, 2},
             {12, 10},
             {7, 11}, // right
             {1, 42, 43, 10},
             {6, 41, 40, 11},
             {12, 45, 44, 3},
             {7, 38, 39, 2}, // left
             {1, 11},
             {6, 3},
             {12, 2},
             {7, 10}}};
}

// The left pavement is the right one of those who come the other way.
Lane leftPavement() {
    const Lane right = rightPavement();
    Lane left;
    for (Turn turn : turns) {
        const Turn mirrored = turn == Turn::right ? Turn::left : turn == Turn::left ? Turn::right : turn;
        for (Direction entry : exitPoints) {
            const std::vector<int>& line = right[routeNumber(mirrored, opposite(exitAfter(turn, entry))) - 1];
            left[routeNumber(turn, entry) - 1].assign(line.rbegin(), line.rend());
        }
    }
    return left;
}

void addFootpathJunctions(RouteTable& table) {
    // By the side of the tile that a mover enters from.
    constexpr std::array junctions{62, 65, 63, 64};
    const Lane footpath = centreLine(verticesBeforeFootpath);
    const std::array<std::pair<Turn, Lane>, 2> pavements{
        {{Turn::right, rightPavement()}, {Turn::left, leftPavement()}}};
    const auto straightOf = [](const Lane& lane, Direction travel) {
        return lane[routeNumber(Turn::straight, travel) - 1];
    };

    for (const auto& [turn, pavement] : pavements)
        for (Direction entry : exitPoints) {
            const Direction exit = exitAfter(turn, entry);
            table.addLine(entry, exit,
                          {straightOf(footpath, entry).front(), junctions[placeOf(entry)],
                           straightOf(pavement, exit).back()});
        }
    for (const auto& [turn, pavement] : pavements)
        for (Direction entry : exitPoints) {
            const Direction exit = exitAfter(turn, entry);
            table.addLine(entry, exit,
                          {straightOf(pavement, entry).front(), junctions[placeOf(opposite(exit))],
                           straightOf(footpath, exit).back()});
        }
}

void offerPavements(RouteTable& table, Piece piece) {
    const Sides joined = sidesOfRoadPiece(piece);
    // Nobody cuts across a junction to turn to the far side.
    const bool isJunction = std::popcount(joined) > 2;
    for (const auto& [lane, farTurn] : {std::pair{rightLane, Turn::left}, {leftLane, Turn::right}})
        for (Direction entry : exitPoints)
            for (Turn turn : turnsOn(joined, entry))
                if (!isJunction || turn != farTurn)
                    table.offer(piece, {lane + routeNumber(turn, entry)});
}

} // namespace

RouteTable peopleRouteTable() {
    RouteTable table(peopleVertices(), baseSpeed);
    table.addLane(rightPavement());
    table.addLane(centreLine(verticesBeforeFootpath));
    table.addLane(leftPavement());
    addFootpathJunctions(table);

    for (Piece piece = road::endNorth; piece <= road::crossing; ++piece) {
        offerPavements(table, piece);
        table.offerTurns(footpathKinds + piece, sidesOfRoadPiece(piece), footpathLane);
    }
    // A footpath may meet or cross a straight road.
    for (Direction entry : exitPoints) {
        const int place = placeOf(entry);
        table.offer(straightRoad(axisOf(entry)), {firstOffRight + place, firstOffLeft + place});
        table.offer(straightRoad(across(axisOf(entry))), {firstOntoRight + place, firstOntoLeft + place,
                                                          footpathLane + routeNumber(Turn::straight, entry)});
    }
    return table;
}

Pavement pavementAtStart(const Route& route) {
    if (route.index >= firstOffRight)
        return route.index < firstOffLeft ? Pavement::right : Pavement::left;
    return route.index >= firstOntoRight ? Pavement::none : pavementAtEnd(route);
}

Pavement pavementAtEnd(const Route& route) {
    if (route.index >= firstOffRight)
        return Pavement::none;
    if (route.index >= firstOntoRight)
        return route.index < firstOntoLeft ? Pavement::right : Pavement::left;
    return route.index > leftLane       ? Pavement::left
           : route.index > footpathLane ? Pavement::none
                                        : Pavement::right;
}

} // namespace plotmere

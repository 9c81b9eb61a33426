/*
 * Builds the boats' route table over the shared centre lane: pieces up to `road::southWest` get
 * the turns that their joined sides allow, while straights and junctions list route numbers by
 * hand to fix the order for each entry.
 */
#include "city/networks/pieces.hpp"
#include "vehicles/routes/centre_line.hpp"
#include "vehicles/routes/tables.hpp"

namespace plotmere {

RouteTable boatRouteTable(BoatKind kind) {
    const bool isYacht = kind == BoatKind::yacht;
    RouteTable table({centreLineVertices.begin(), centreLineVertices.end()}, isYacht ? 0.075 : 0.3,
                     isYacht ? 8 : 0);
    table.addLane(centreLine());
    for (Piece piece = road::endNorth; piece <= road::southWest; ++piece)
        table.offerTurns(piece, sidesOfRoadPiece(piece));
    // Boats favour the first route for each entry.
    table.offer(road::teeEast, {13, 9, 6, 10, 15, 7});
    // Heading west, 10 stands before 14, so here the left turn comes ahead of the straight run.
    table.offer(road::teeSouth, {10, 14, 7, 11, 16, 8});
    table.offer(road::teeWest, {13, 5, 15, 11, 8, 12});
    table.offer(road::teeNorth, {5, 9, 14, 6, 16, 12});
    table.offer(road::straightY, {13, 15});
    table.offer(road::straightX, {14, 16});
    table.offer(road::crossing, {13, 5, 9, 14, 6, 10, 15, 7, 11, 16, 8, 12});
    return table;
}

} // namespace plotmere

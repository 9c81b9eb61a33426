/*
 * Follows routes from tile to tile and checks that vehicles and walkers can pass on without a
 * break. A join test lists, by piece number, the open sides of its kinds and the level of each
 * side, and one checker then walks a table's routes over that list. Because the list comes from
 * the numbering, a route that leaves by a wrong side shows up as a mismatch. The remaining tests
 * pin down which side traffic keeps to and how legs are cut into steps.
 */
#include "city/networks/pieces.hpp"
#include "vehicles/routes/tables.hpp"

#include <gtest/gtest.h>

#include <map>

namespace plotmere {
namespace {

using enum Direction;

// Two open sides are paired only when their levels are equal, so a route up on a bridge deck is
// not tested against a road on the ground.
enum Level { ground, bridgeDeck, overpassDeck, underground };
/// The sides at which each kind of tile is open, told apart from the tables by the pieces' numbering.
using Openings = std::map<Piece, std::map<Direction, Level>>;

void open(Openings& kinds, int kind, Sides sides, Level level = ground) {
    for (Direction side : directions)
        if ((sides & sideBit(side)) != 0)
            kinds[kind][side] = level;
}

Openings plainPieces(int offset = 0) {
    Openings kinds;
    for (Piece piece = road::endNorth; piece <= road::crossing; ++piece)
        open(kinds, offset + piece, sidesOfRoadPiece(piece));
    return kinds;
}

void addBridges(Openings& kinds) {
    // Three kinds in a row make a bridge: 17, 18 and 19 along y, 20, 21 and 22 along x. The end
    // kinds have one side on the ground and one on the deck, in mirrored order.
    for (const auto& [first, axis] : {std::pair{17, Axis::alongY}, {20, Axis::alongX}}) {
        kinds[first] = {{falling(axis), bridgeDeck}, {rising(axis), ground}};
        open(kinds, first + 1, bothSides(axis), bridgeDeck);
        kinds[first + 2] = {{falling(axis), ground}, {rising(axis), bridgeDeck}};
    }
}

void addMouths(Openings& kinds) {
    for (Direction side : directions)
        kinds[mouthRoad(side)] = {{side, ground}, {opposite(side), underground}};
}

// Two variants in a row share the sides of one tee, as the halving drops the remainder: 0 and 1
// give teeEast, 6 and 7 give teeEast + 3.
void addTeeVariants(Openings& kinds, int first) {
    for (int variant = 0; variant < 8; ++variant)
        open(kinds, first + variant, sidesOfRoadPiece(road::teeEast + variant / 2));
}

/// Every route leaves by an open side, and runs on without a jump into every kind that may lie beyond it.
void expectAllJoin(const RouteTable& table, const Openings& kinds, bool hasPavements = false) {
    const auto joins = [&](const Route& before, const Route* after) {
        const engine::Point start = after->path.front().offset + worldStep(headingOf(before.exitPoint));
        return (!hasPavements || pavementAtStart(*after) == pavementAtEnd(before)) &&
               (start - before.path.back().offset).length() < 1.4;
    };
    for (const auto& [kind, sides] : kinds)
        for (const auto& [side, unused] : sides) {
            // Routes are looked up by the direction of travel, not by the side of entry: a vehicle
            // that comes in by the north side is travelling south.
            EXPECT_FALSE(table.routes(kind, opposite(side)).empty()) << "kind " << int(kind);
            for (const Route* route : table.routes(kind, opposite(side))) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", route " << route->index);
                // A road route that ends on no pavement must lead onto a straight footpath. That
                // kind is not in the list of road pieces, so it is looked up here and the checks
                // below are skipped.
                if (hasPavements && kind < footpathKinds && pavementAtEnd(*route) == Pavement::none) {
                    const Piece footpath = footpathKinds + straightRoad(axisOf(route->exitPoint));
                    EXPECT_TRUE(joins(*route, table.routes(footpath, route->exitPoint).front()));
                    continue;
                }
                // Has to end the check on failure, because sides.at() below throws for a side that
                // is not there.
                ASSERT_TRUE(sides.contains(route->exitPoint));
                EXPECT_EQ(route->endsInTunnel, sides.at(route->exitPoint) == underground);
                for (const auto& [next, nextSides] : kinds) {
                    const auto facing = nextSides.find(opposite(route->exitPoint));
                    if (facing == nextSides.end() || facing->second != sides.at(route->exitPoint))
                        continue;
                    EXPECT_TRUE(std::ranges::any_of(table.routes(next, route->exitPoint),
                                                    [&](const Route* after) { return joins(*route, after); }))
                        << "into kind " << int(next);
                }
            }
        }
}

TEST(RouteTables, RoadsJoin) {
    Openings kinds = plainPieces();
    addBridges(kinds);
    addMouths(kinds);
    for (Direction side : directions) {
        kinds[overpassKinds + spanEnd(side)] = {{side, ground}, {opposite(side), overpassDeck}};
        // Each axis comes up twice in this loop, once for either side, and open() adds to what is
        // there. An assignment would keep just the last side.
        open(kinds, overpassKinds + spanMiddle(axisOf(side)), sideBit(side), overpassDeck);
        open(kinds, overpassKinds + overpassBranch(side), sidesOfRoadPiece(roadTee(side)), overpassDeck);
    }
    open(kinds, overpassKinds + span::overpassCrossing, allSides, overpassDeck);
    expectAllJoin(roadRouteTable(), kinds);
}

TEST(RouteTables, RailwaysJoin) {
    Openings kinds = plainPieces();
    addMouths(kinds);
    addTeeVariants(kinds, road::firstTrackVariant);
    expectAllJoin(trainRouteTable(), kinds);
}

TEST(RouteTables, MonorailsJoin) {
    Openings kinds = plainPieces();
    addBridges(kinds);
    addTeeVariants(kinds, line::firstMonorailVariant);
    expectAllJoin(monorailRouteTable(), kinds);
}

TEST(RouteTables, WaterwaysJoin) {
    expectAllJoin(boatRouteTable(BoatKind::speedboat), plainPieces());
}

TEST(RouteTables, PavementsAndFootpathsJoin) {
    const RouteTable table = peopleRouteTable();
    expectAllJoin(table, plainPieces(), true);
    expectAllJoin(table, plainPieces(footpathKinds), true);

    for (Direction entry : exitPoints) {
        const Route& footpath = table.route(footpathKinds + routeNumber(Turn::straight, entry));
        const RouteList ways = table.routes(straightRoad(across(axisOf(entry))), entry);
        EXPECT_EQ(ways.size(), 3U);
        for (const Route* way : ways)
            EXPECT_LT((way->path.front().offset - footpath.path.front().offset).length(), 0.2);
    }
}

TEST(RouteTables, TrafficKeepsToTheRightAndFacesWhereItGoes) {
    for (const RouteTable& table : {roadRouteTable(), trainRouteTable()})
        for (Direction travel : exitPoints) {
            const auto halfway = [&](Direction way) {
                const Route& route = *table.routes(straightRoad(axisOf(way)), way).front();
                return route.path[route.length() / 2];
            };
            EXPECT_EQ(halfway(travel).frame, headingOf(travel));
            EXPECT_EQ(headingAlong(halfway(travel).offset - halfway(opposite(travel)).offset),
                      turned(headingOf(travel), 2));
        }
}

TEST(RouteTables, LegsAreCutIntoSteps) {
    RouteTable table({{47, 7}, {24, 17}, {24.5, 17}}, 1);
    const Route& route = table.route(table.add(south, west, {{1}, {.vertex = 2, .pause = 450}, {3}}));
    // The long leg takes 20 steps, and the one of half a unit still gets a step of its own, at
    // index 20. The pause adds 450 more, so the path has 471 entries.
    EXPECT_EQ(route.length(), 20 + 1 + 450);
    EXPECT_NEAR(route.path[19].offset.x, 24 * map::trafficScale - 30, 1e-9);
    EXPECT_NEAR(route.path[20].offset.x, 24.5 * map::trafficScale - 30, 1e-9);
    EXPECT_TRUE(route.isStop);
}

} // namespace
} // namespace plotmere

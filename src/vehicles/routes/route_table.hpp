#pragma once

#include "city/grid/tile.hpp"
#include "vehicles/heading.hpp"

#include <deque>
#include <span>
#include <vector>

namespace plotmere {

/// The directions of travel in the order of the route tables: each is a right turn from the one before.
inline constexpr std::array exitPoints{Direction::south, Direction::west, Direction::north, Direction::east};

/// From 0.
constexpr int placeOf(Direction travel) {
    return std::array{2, 0, 1, 3}[static_cast<std::size_t>(travel)];
}

enum class Turn { back, right, left, straight };
inline constexpr std::array turns{Turn::back, Turn::right, Turn::left, Turn::straight};

constexpr Direction exitAfter(Turn turn, Direction entry) {
    return exitPoints[(placeOf(entry) + std::array{2, 1, 3, 0}[static_cast<std::size_t>(turn)]) % 4];
}

/// Every table opens with a lane: sixteen routes, one for each turn and, within it, each entry.
inline constexpr int routesPerLane = 16;
using Lane = std::array<std::vector<int>, routesPerLane>;

constexpr int routeNumber(Turn turn, Direction entry) {
    return static_cast<int>(turn) * 4 + placeOf(entry) + 1;
}

/// The ways on for a mover that enters a piece joined at these sides; back only where there is no other.
std::vector<Turn> turnsOn(Sides joined, Direction entry);

/// A vertex, and the leg from it to the next waypoint.
struct Waypoint {
    int vertex = 0;
    /// Absent, the mover faces along the leg.
    std::optional<Heading> frame;
    double angle = 0;
    /// The mover stands at the leg's end for so many points.
    int pause = 0;
    bool visible = true;
    /// The leg runs into a tunnel.
    bool respawn = false;
    bool slowDown = false;
    bool speedUp = false;
};

struct PathPoint {
    /// From the top corner of the tile.
    engine::Point offset;
    float angle = 0;
    std::uint8_t frame = 1;
    bool visible = true;
    bool speedUp = false;
    bool isPaused = false;
};

/// One way across a tile. Directions are those of travel, so a route's entry is the exit of the one before.
struct Route {
    int index = 0; ///< its number in the table, from 1
    Direction entryPoint{};
    Direction exitPoint{};
    bool isStop = false;
    bool endsInTunnel = false;
    /// A point for every frame; never empty. The first is one step from the edge, the last is on it.
    std::vector<PathPoint> path;

    int length() const { return static_cast<int>(path.size()); }
};

/// Never empty where it is offered for a choice. A stop, if there is one, comes last.
using RouteList = std::span<const Route* const>;

/// The routes of one kind of traffic, and those that each kind of tile offers.
class RouteTable {
public:
    /// Vertices count from 1 and are given on a tile of 72 by 36, from its left and its top corner.
    /// `baseSpeed` is in world points a frame, and everything runs `lift` points higher.
    RouteTable(std::vector<engine::Point> vertices, double baseSpeed, double lift = 0);
    RouteTable(RouteTable&&) = default;

    /// Answers the new route's number.
    int add(Direction entry, Direction exit, const std::vector<Waypoint>& waypoints);
    int addLine(Direction entry, Direction exit, const std::vector<int>& line);
    /// Answers what to add to a `routeNumber` for this lane.
    int addLane(const Lane& lane);

    /// Each route joins the end of the kind's list for its own entry.
    void offer(Piece kind, std::initializer_list<int> numbers);
    /// Every way across a piece that is joined at these sides.
    void offerTurns(Piece kind, Sides joined, int lane = 0);

    const Route& route(int number) const { return all[number - 1]; }
    /// Empty where the kind cannot be entered that way.
    RouteList routes(Piece kind, Direction entry) const {
        return kind < tiles.size() ? RouteList(tiles[kind].routes[placeOf(entry)]) : RouteList();
    }
    /// In the order of `exitPoints`.
    std::span<const Direction> entryPoints(Piece kind) const;

private:
    struct TileRoutes {
        std::array<std::vector<const Route*>, 4> routes;
        std::vector<Direction> entryPoints;
    };

    void addLeg(Route& route, engine::Point from, engine::Point to, const Waypoint& leg) const;

    std::vector<engine::Point> vertices;
    double baseSpeed;
    /// A deque, so that routes stay where they are.
    std::deque<Route> all;
    std::vector<TileRoutes> tiles;
};

/// The way into a tunnel and the way out of its far mouth, for a straight lane through these three vertices.
/// The portal's bank is high enough to hide a mover only around the tile's middle, so it vanishes there.
void offerTunnelMouths(RouteTable& table, Direction travel, int entry, int middle, int exit);

} // namespace plotmere

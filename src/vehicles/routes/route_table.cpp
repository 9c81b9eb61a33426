/*
 * Turns waypoints into paths with one point for each frame and records which routes each kind of
 * tile offers. `addLane` and `addLine` lead to `add`, which has `addLeg` lay down the points leg
 * by leg. `offer` then files pointers to finished routes by kind and entry, so a route must be
 * added before it is offered.
 */
#include "vehicles/routes/route_table.hpp"

#include "city/networks/pieces.hpp"
#include "engine/graphics/easing.hpp"

#include <algorithm>

namespace plotmere {

using engine::Point;

namespace {

// Pulling away takes this many times as long as driving the same way.
constexpr double speedUpTimeScalar = 2;
// Braking is cut off here, since the last of its curve would be an endless crawl.
constexpr double brakingShare = 0.8;

// `time` runs up to 1. A braking leg stops at the sine of 72 degrees, about 0.95 of its length,
// while the others reach their end.
double shareOfLeg(const Waypoint& leg, double time) {
    if (leg.speedUp)
        return engine::ease::inSine(time);
    return leg.slowDown ? engine::ease::outSine(time * brakingShare) : time;
}

} // namespace

std::vector<Turn> turnsOn(Sides joined, Direction entry) {
    // A mover heading south comes in by the north side, so a piece not joined there offers
    // nothing. One joined at north and east gives only a left turn.
    if ((joined & sideBit(opposite(entry))) == 0)
        return {};
    std::vector<Turn> ways;
    for (Turn turn : {Turn::right, Turn::left, Turn::straight})
        if ((joined & sideBit(exitAfter(turn, entry))) != 0)
            ways.push_back(turn);
    return ways.empty() ? std::vector{Turn::back} : ways;
}

RouteTable::RouteTable(std::vector<Point> unscaled, double baseSpeed, double lift)
    : vertices(std::move(unscaled)), baseSpeed(baseSpeed) {
    for (Point& vertex : vertices)
        vertex = vertex * map::trafficScale - Point{map::tileW / 2, lift};
}

// The last waypoint supplies only its vertex, so at least two are needed for a path that is not
// empty.
int RouteTable::add(Direction entry, Direction exit, const std::vector<Waypoint>& waypoints) {
    const int number = static_cast<int>(all.size()) + 1;
    Route& route = all.emplace_back(Route{.index = number, .entryPoint = entry, .exitPoint = exit});
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        // Braking ends short of its vertex, so a leg starts where the last one really ended.
        const Point from = i == 0 ? vertices.at(waypoints[i].vertex - 1) : route.path.back().offset;
        addLeg(route, from, vertices.at(waypoints[i + 1].vertex - 1), waypoints[i]);
    }
    return number;
}

void RouteTable::addLeg(Route& route, Point from, Point to, const Waypoint& leg) const {
    const double length = (to - from).length() * (leg.speedUp ? speedUpTimeScalar : 1);
    // At speed 0.4 a leg of 10.1 makes 25 points, or 50 when pulling away. At least one is kept,
    // so that even a leg of no length has a point to pause on.
    const int count = std::max(static_cast<int>(length / baseSpeed), 1);
    PathPoint point{.angle = static_cast<float>(leg.angle),
                    .frame = static_cast<std::uint8_t>(leg.frame.value_or(headingAlong(to - from))),
                    .visible = leg.visible,
                    .speedUp = leg.speedUp};
    // Counting from 1 leaves out the start, which is already the last point of the leg or tile
    // before.
    for (int k = 1; k <= count; ++k) {
        point.offset = from + (to - from) * shareOfLeg(leg, static_cast<double>(k) / count);
        route.path.push_back(point);
    }
    point.isPaused = true;
    route.path.insert(route.path.end(), leg.pause, point);
    route.isStop |= leg.pause > 0;
    // Each leg overwrites this, so only the final leg decides; `isStop` above gathers from all
    // legs instead.
    route.endsInTunnel = leg.respawn;
}

int RouteTable::addLine(Direction entry, Direction exit, const std::vector<int>& line) {
    std::vector<Waypoint> waypoints;
    waypoints.reserve(line.size());
    for (int vertex : line)
        waypoints.push_back({vertex});
    return add(entry, exit, waypoints);
}

int RouteTable::addLane(const Lane& lane) {
    // The loops run in `routeNumber` order, so a route's number is this count plus its
    // `routeNumber`.
    const int before = static_cast<int>(all.size());
    for (Turn turn : turns)
        for (Direction entry : exitPoints)
            addLine(entry, exitAfter(turn, entry), lane[routeNumber(turn, entry) - 1]);
    return before;
}

void RouteTable::offer(Piece kind, std::initializer_list<int> numbers) {
    tiles.resize(std::max<std::size_t>(tiles.size(), kind + 1));
    TileRoutes& tile = tiles[kind];
    for (int number : numbers)
        tile.routes[placeOf(route(number).entryPoint)].push_back(&route(number));
    // Rebuilt in full, so that an entry offered several times is listed once and the order stays
    // that of `exitPoints`. Spans handed out earlier may not survive this.
    tile.entryPoints.clear();
    for (Direction entry : exitPoints)
        if (!routes(kind, entry).empty())
            tile.entryPoints.push_back(entry);
}

void RouteTable::offerTurns(Piece kind, Sides joined, int lane) {
    for (Direction entry : exitPoints)
        for (Turn turn : turnsOn(joined, entry))
            offer(kind, {lane + routeNumber(turn, entry)});
}

std::span<const Direction> RouteTable::entryPoints(Piece kind) const {
    if (kind >= tiles.size())
        return {};
    return tiles[kind].entryPoints;
}

void offerTunnelMouths(RouteTable& table, Direction travel, int entry, int middle, int exit) {
    // Both routes cross the whole tile. Going in, the mover is hidden from the middle on, and
    // `respawn` on that final leg sets `endsInTunnel`; coming out, it is hidden up to the middle.
    const int in =
        table.add(travel, travel, {{entry}, {.vertex = middle, .visible = false, .respawn = true}, {exit}});
    const int out = table.add(travel, travel, {{.vertex = entry, .visible = false}, {middle}, {exit}});
    table.offer(mouthRoad(opposite(travel)), {in});
    table.offer(mouthRoad(travel), {out});
}

} // namespace plotmere

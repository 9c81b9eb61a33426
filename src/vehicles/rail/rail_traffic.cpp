/*
 * Sends out trains and moves each as an engine with a trail of past places, from which its
 * carriages take theirs. enable() has the derived class plan and name the trains; every step then
 * rolls the engine point by point, tests for a car ahead and draws what is in view. stop() keeps
 * sentOut, so start() resumes the same trains; disable() sets it to zero, so start() plans anew.
 */
#include "vehicles/rail/rail_traffic.hpp"

#include "city/grid/building_kinds.hpp"
#include "vehicles/site_claims.hpp"

namespace plotmere {

using engine::Point;

namespace {

constexpr double carScale = 0.3;
constexpr int patience = 60;
constexpr int tilesBetweenStops = 10;

// A train is blocked by a car within this square around a point ahead of it, which depends on its heading.
constexpr double collisionReach = 5;
// One offset for each frame, 1 to 8. A train at (100, 100) with frame 1 probes (85, 92.5), so a
// visible car strictly between 80 and 90 across and 87.5 and 97.5 down blocks it.
constexpr std::array<Point, headingCount> probes{
    {{-15, -7.5}, {0, -8}, {15, -7.5}, {12, 0}, {15, 7.5}, {0, 8}, {-15, 7.5}, {-12, 0}}};

Train::TrailPoint enginePose(const Train& train) {
    const PathPoint& point = train.pathPoint();
    return {{train.position, point.frame, point.angle}, train.isAboveGround()};
}

bool covers(const Train& train, Point probe) {
    for (std::size_t car = 0; car < train.cars.size(); ++car) {
        const Point gap = train.placeOf(car).position - probe;
        if (train.placeOf(car).visible && std::abs(gap.x) < collisionReach &&
            std::abs(gap.y) < collisionReach)
            return true;
    }
    return false;
}

} // namespace

RailTraffic::RailTraffic(const TrafficStage& stage, RouteTable table, const engine::Group& layer, Rules rules)
    : TrafficManager(stage, std::move(table), rules.pace), layer(layer.setDepthSorted()), rules(rules) {}

void RailTraffic::enable() {
    if (stage.isDetailOff())
        return;
    destroyAllTraffic();
    const std::vector<Spawn> spawns = planTrains();
    // Counts plans, not placed trains, so start() does not plan again merely because some found no
    // route.
    sentOut = static_cast<int>(spawns.size());
    for (const Spawn& spawn : spawns)
        createTrain(spawn);
    run();
    // By then the trains have pulled their carriages onto the track.
    showLayer(layer, false);
    layer.to(500ms).delay(2000ms).alpha(1);
}

void RailTraffic::createTrain(const Spawn& spawn) {
    Train& train = movers.emplace_back();
    train.isPassenger = spawn.isPassenger;
    train.canStop = tilesBetweenStops;
    train.doNotCollisionCheck = rules.startHoliday;
    // placed() sizes the trail by the number of cars, so they must all be there before the train
    // goes onto a tile.
    for (const std::string& name : formation(spawn))
        train.cars.emplace_back(vehicleLook(stage.sheets, name, carScale));
    if (!place(train, spawn.tile, spawn.entry))
        movers.pop_back();
}

void RailTraffic::disable() {
    showLayer(layer, false);
    destroyAllTraffic();
    sentOut = 0;
}

void RailTraffic::stop() {
    showLayer(layer, false);
    freeze();
}

void RailTraffic::start() {
    if (stage.isDetailOff())
        return;
    if (sentOut == 0)
        return enable();
    showLayer(layer, true);
    resume();
}

bool RailTraffic::isATrainHere(TilePos tile) const {
    return std::ranges::any_of(movers, [tile](const Train& train) {
        return train.isValid &&
               areaBetween(train.tile, step(train.tile, train.route->exitPoint, -2)).contains(tile);
    });
}

Piece RailTraffic::kindAt(const Train&, const Way& way) const {
    return stage.city.tileStats[way.tile].*rules.kind;
}

bool RailTraffic::isRespawnTile(TilePos tile) const {
    const auto isStraight = [this](TilePos at) {
        return isOneOf(stage.city.tileStats[at].*rules.kind, {road::straightY, road::straightX});
    };
    return isStraight(tile) && liesBetween(tile, isStraight);
}

const Route* RailTraffic::chooseRoute(Train& train, const Way& way, RouteList routes, bool isUnderWay) {
    // A stop route, if there is one, is the last. It is taken only under way, at a platform and
    // with canStop run down from 10 to 0; otherwise it is cut off, so that back() below means an
    // ordinary route.
    if (routes.back()->isStop) {
        if (isUnderWay && train.canStop <= 0 && isPlatform(train, way)) {
            train.canStop = tilesBetweenStops;
            stage.rewards.animateTransportationReward(way.tile, TransportKind::train);
            return routes.back();
        }
        routes = routes.first(routes.size() - 1);
    }
    const Piece kind = kindAt(train, way);
    if (kind >= road::teeEast && kind <= road::teeNorth)
        return stage.oneIn(rules.firstRouteOdds) ? routes.front() : routes.back();
    return stage.random.pick(routes);
}

// The carriages start in a straight line behind the engine.
void RailTraffic::placed(Train& train) {
    const Point back = train.route->path[0].offset - train.route->path[1].offset;
    Train::TrailPoint point = enginePose(train);
    // The last carriage reads the last entry: 11 cars need 10 * 16 + 1 = 161 points, and
    // placeOf(10) is entry 160.
    train.carriagePath.resize((train.cars.size() - 1) * Train::spacing + 1);
    for (Train::TrailPoint& behind : train.carriagePath) {
        behind = point;
        point.position = point.position + back;
    }
    train.pause = 0;
}

void RailTraffic::stepMover(Train& train, const Sight& sight) {
    // A train is long, so it is drawn as far out as others merely move.
    train.isInView = train.isValid && (sight.moving.contains(train.position) ||
                                       sight.moving.contains(train.carriagePath.back().position));
    // Above ground and out of view, a train stands still unless hasFrameRate(30) holds.
    if (train.isInView || stage.hasFrameRate(30) || !train.isAboveGround()) {
        train.beginStep();
        if (!train.isWaiting()) {
            roll(train);
            keepDistance(train);
        } else if (train.wait(patience)) {
            keepDistance(train);
        }
    }
    draw(train);
}

void RailTraffic::roll(Train& train) {
    // One point at a time, since the trail needs every point passed: carriages are spaced by 16
    // entries, not by a measured distance.
    for (int point = 0; point < speed(); ++point) {
        const Arrival arrival = advance(train, 1);
        if (arrival != Arrival::none)
            train.canStop = std::max(train.canStop - 1, 0);
        if (arrival == Arrival::elsewhere)
            return;
        // While the engine stands at a stop the trail must not shift, or the carriages would close
        // up into it.
        if (!train.pathPoint().isPaused) {
            train.carriagePath.pop_back();
            train.carriagePath.push_front(enginePose(train));
        }
    }
}

void RailTraffic::keepDistance(Train& train) const {
    // A train that is not tested reports no hit.
    if (!train.isInView || !train.isAboveGround() || !stage.hasFrameRate(rules.collisionFrameRate))
        return train.noteTest(false);
    const Point probe = train.position + probes[train.pathPoint().frame - 1];
    train.noteTest(std::ranges::any_of(movers, [&](const Train& other) {
        return &other != &train && other.isInView && !other.isOverlooked() && covers(other, probe);
    }));
}

void RailTraffic::draw(Train& train) const {
    for (std::size_t car = 0; car < train.cars.size(); ++car) {
        MoverPicture& picture = train.cars[car];
        // Each trail entry keeps whether the engine was above ground there, so cars vanish into a
        // tunnel one after another.
        if (!train.isInView || !train.isValid || !train.placeOf(car).visible) {
            picture.hide();
            continue;
        }
        const Pose& pose = train.placeOf(car);
        picture.show(layer, pose);
        picture.image().setDepth(depthKey(WorldPoint{pose.position.x, pose.position.y}));
    }
}

} // namespace plotmere

#include "vehicles/road/road_traffic.hpp"

#include "frame/core/numbers.hpp"
#include "vehicles/routes/tables.hpp"
#include "vehicles/site_claims.hpp"

#include <climits>

namespace plotmere {

using engine::Point;

namespace {

// Fewer cars than this are sent out anew after an edit, so that a small town's new roads fill at once.
constexpr int fewCars = 100;

// Frames beyond the end of a red phase, in which the junction clears.
constexpr int lightMargin = 60;
constexpr int patience = 40;
constexpr int tilesBetweenStops = 5;

// A vehicle is blocked by another that is this near to a point ahead of it, which depends on its heading.
constexpr double collisionRadius = 4;
constexpr std::array<Point, headingCount> probes{
    {{-6, -3}, {0, -5}, {6, -3}, {8, 0}, {6, 3}, {0, 5}, {-6, 3}, {-8, 0}}};

// Steps along a path from a tile's edge to the point at which a vehicle changes layer for the ramp there.
constexpr int rampClearance = 10;

bool isLarge(CarType type) {
    return isBus(type) || isTruck(type);
}

void clearPauses(RoadVehicle& vehicle) {
    vehicle.pause = 0;
    vehicle.trafficLightPause = 0;
}

} // namespace

RoadTraffic::RoadTraffic(const TrafficStage& stage, TrafficLights& lights)
    : TrafficManager(stage, roadRouteTable(), {.smoothZoom = 0.8, .tunnelPoints = 40}),
      lights(lights),
      fares(stage) {
    stage.layers.carDisplayGroup.setDepthSorted();
    stage.layers.carOverpassDisplayGroup.setDepthSorted();
}

void RoadTraffic::enable() {
    const RoadSpawns spawns = planRoadTraffic(stage.city, stage.gameStats, stage.random);
    counts = spawns.counts;
    createVehicles(spawns.vehicles);
    stage.log.print("cars = {}, trucks = {}, buses = {}, special = {}", counts.totalCars, counts.totalTrucks,
                    counts.totalBuses, counts.totalSpecialCars);
}

void RoadTraffic::createVehicles(const std::vector<RoadSpawn>& spawns) {
    destroyAllTraffic();
    lights.reset();
    const engine::ImageSheet* sheet = stage.sheets.get(WorldSheet::cars).get();
    // The registry points into the list.
    movers.reserve(spawns.size());
    for (const RoadSpawn& spawn : spawns) {
        RoadVehicle& vehicle = movers.emplace_back();
        vehicle.carType = spawn.carType;
        vehicle.picture = MoverPicture(
            {sheet, (spawn.carType - 1) * headingCount + 1, isLarge(spawn.carType) ? 0.28 : 0.35});
        if (place(vehicle, spawn.tile))
            moveTo(vehicle, vehicle.route->length() / 2);
        else
            movers.pop_back();
    }
    showLayers(true);
    run();
}

void RoadTraffic::disable() {
    showLayers(false);
    destroyAllTraffic();
    counts = {.maxCars = counts.maxCars, .maxCarsAdjusted = counts.maxCarsAdjusted};
}

void RoadTraffic::stop() {
    showLayers(false);
    freeze();
}

bool RoadTraffic::start() {
    if (counts.totalCars < fewCars)
        return false;
    showLayers(true);
    lights.reset();
    const int invalid = resume();
    if (invalid > 0)
        stage.log.print("invalid cars = {}", invalid);
    return invalid == 0;
}

void RoadTraffic::showLayers(bool isShown) const {
    showLayer(stage.layers.carDisplayGroup, isShown);
    showLayer(stage.layers.carOverpassDisplayGroup, isShown);
}

void RoadTraffic::beginFrame() {
    lights.stepFrame();
    fares.stepFrame();
}

void RoadTraffic::groupsChanged() {
    if (!isSmooth())
        std::ranges::for_each(movers, clearPauses);
}

// Choosing routes

Piece RoadTraffic::kindAt(const RoadVehicle& vehicle, const Way& way) const {
    const TileStats& stats = stage.city.tileStats[way.tile];
    const Piece own = vehicle.isOnOverpass ? stats.overpassTile : stats.roadTile;
    const Piece other = vehicle.isOnOverpass ? stats.roadTile : stats.overpassTile;
    return table.routes(own, way.entry).empty() ? other : own;
}

bool RoadTraffic::isRespawnTile(TilePos tile) const {
    const Grid<TileStats>& stats = stage.city.tileStats;
    return stats[tile].roadTile != 0 && liesBetween(tile, [&](TilePos at) {
               return stats[at].roadTile != 0 || stats[at].overpassTile != 0;
           });
}

const Route* RoadTraffic::chooseRoute(RoadVehicle& vehicle, const Way& way, RouteList routes,
                                      bool isUnderWay) {
    vehicle.hasStopped = std::max(vehicle.hasStopped - 1, 0);
    if (!routes.back()->isStop)
        return stage.random.pick(routes);
    if (!isUnderWay || vehicle.hasStopped > 0 || !wantsToStop(vehicle, way))
        return routes.front();
    vehicle.hasStopped = tilesBetweenStops;
    vehicle.holdsStop = stage.city.tileStats[way.tile].isBusy = true;
    return routes.back();
}

bool RoadTraffic::wantsToStop(const RoadVehicle& vehicle, const Way& way) const {
    const TileStats& here = stage.city.tileStats[way.tile];
    const TilePos beside = step(way.tile, exitAfter(Turn::right, way.entry));
    if (!vehicle.isInView || !stage.hasFrameRate(25) || here.isBusy || !map::contains(beside))
        return false;
    if (here.isBusStop)
        return vehicle.carType == carType::cityBus && here.busStopEntryPoint == placeOf(way.entry) + 1;

    const BuildingSpec* building = stage.city.tileStats[beside].building;
    if (!building)
        return false;
    if (building->cityService != CityService::none)
        return serves(vehicle.carType, building->cityService);
    return stage.oneIn(5) && !here.isBuilding() && callsAt(vehicle.carType, building->type);
}

void RoadTraffic::releaseStop(RoadVehicle& vehicle) const {
    if (std::exchange(vehicle.holdsStop, false))
        stage.city.tileStats[vehicle.tile].isBusy = false;
}

// From tile to tile

void RoadTraffic::leaveTile(RoadVehicle& vehicle) {
    releaseStop(vehicle);
    // A long step may have passed over the last points of the path.
    changeLayers(vehicle, INT_MAX);
    std::erase(registry[vehicle.tile], &vehicle);
}

void RoadTraffic::placed(RoadVehicle& vehicle) {
    vehicle.picture.hide();
    vehicle.isOnOverpass = vehicle.kind > overpassKinds;
    clearPauses(vehicle);
    registry[vehicle.tile].push_back(&vehicle);
    planLayerChanges(vehicle);
}

void RoadTraffic::arrive(RoadVehicle& vehicle) {
    registry[vehicle.tile].push_back(&vehicle);
    planLayerChanges(vehicle);
    fares.collect(vehicle.tile, vehicle.carType == carType::cityBus && vehicle.hasStopped > 0);
    if (!isFullStepping() || !vehicle.isInView)
        clearPauses(vehicle);
    else if (lights.standAt(vehicle.tile) && !lights.isGreen(vehicle.route->entryPoint))
        vehicle.trafficLightPause = redLightWait();
}

int RoadTraffic::redLightWait() const {
    return lights.trafficLightsTimeRemaining() + lightMargin;
}

// A ramp's picture lies above the road layer, so a vehicle belongs to the upper one from just before it
// reaches the ramp until it is clear of it.
void RoadTraffic::planLayerChanges(RoadVehicle& vehicle) const {
    if (vehicle.kind > overpassKinds) {
        if (!vehicle.isOnOverpass)
            vehicle.raiseAt = 0;
        return;
    }
    const Grid<TileStats>& stats = stage.city.tileStats;
    const Direction exit = vehicle.route->exitPoint;
    const bool isRampAhead =
        stats[step(vehicle.tile, exit)].overpassTile == overpassKinds + spanEnd(opposite(exit));
    const bool isUnderDeck = stats[vehicle.tile].overpassTile != 0;
    // One that comes down to pass under a deck goes back up late only where it leaves towards the back of the
    // picture, which the deck then still covers.
    const bool risesLate =
        isUnderDeck && (!vehicle.isOnOverpass || exit == Direction::west || exit == Direction::north);
    const Route& route = *vehicle.route;
    // One that is to wait at the very start of its way stays up for most of it.
    const bool waitsFirst = route.length() > 1 && route.path[1].isPaused;
    // The first point of a path is a step past the edge that it enters by, and the last is on the edge that
    // it leaves by.
    const int stepsIn = isRampAhead && isUnderDeck   ? 2
                        : !isRampAhead && waitsFirst ? floorToInt(route.length() * 0.7)
                                                     : rampClearance;
    if (vehicle.isOnOverpass)
        vehicle.lowerAt = stepsIn - 1;
    if (isRampAhead)
        vehicle.raiseAt = route.length() - 1 - (risesLate ? 1 : rampClearance);
}

void RoadTraffic::changeLayers(RoadVehicle& vehicle, int reached) const {
    for (const auto& [due, isOnOverpass] : {std::pair{&vehicle.lowerAt, false}, {&vehicle.raiseAt, true}}) {
        if (!*due || **due > reached)
            continue;
        due->reset();
        vehicle.isOnOverpass = isOnOverpass;
        layerOf(vehicle).insert(vehicle.picture.image());
    }
}

const engine::Group& RoadTraffic::layerOf(const RoadVehicle& vehicle) const {
    return vehicle.isOnOverpass ? stage.layers.carOverpassDisplayGroup : stage.layers.carDisplayGroup;
}

// Stepping

void RoadTraffic::stepMover(RoadVehicle& vehicle, const Sight& sight) {
    vehicle.isInView = sight.drawing.contains(vehicle.position);
    if (!vehicle.isInView && vehicle.picture.isShown()) {
        vehicle.picture.hide();
        clearPauses(vehicle);
        vehicle.doNotCollisionCheck = 60;
    }
    if (vehicle.isValid && !isFullStepping() && !sight.moving.contains(vehicle.position))
        return releaseStop(vehicle);
    if (isHeld(vehicle))
        return;

    const Arrival arrival = advance(vehicle, speed());
    if (arrival == Arrival::elsewhere)
        return vehicle.picture.hide();
    if (arrival == Arrival::nextTile)
        arrive(vehicle);
    changeLayers(vehicle, vehicle.point);
    if (vehicle.pathPoint().speedUp)
        releaseStop(vehicle);
    if (vehicle.isInView) {
        draw(vehicle);
        keepDistance(vehicle);
    }
}

bool RoadTraffic::isHeld(RoadVehicle& vehicle) {
    vehicle.beginStep();
    if (vehicle.trafficLightPause > 0) {
        vehicle.trafficLightPause -= speed();
        vehicle.pause = 0;
        return true;
    }
    if (!vehicle.isWaiting())
        return false;
    if (vehicle.wait(patience))
        keepDistance(vehicle);
    return true;
}

void RoadTraffic::draw(RoadVehicle& vehicle) const {
    if (!vehicle.isAboveGround())
        return vehicle.picture.hide();
    const PathPoint& point = vehicle.pathPoint();
    const Point offset{0, isLarge(vehicle.carType) ? -1.0 : 0.0};
    vehicle.picture.show(layerOf(vehicle), {vehicle.position + offset, point.frame, point.angle});
    vehicle.picture.image().setDepth(vehicle.position.y);
}

void RoadTraffic::keepDistance(RoadVehicle& vehicle) const {
    if (!isFullStepping() || !vehicle.picture.isShown() || vehicle.trafficLightPause > 0)
        return;
    const RoadVehicle* blocker = blockerOf(vehicle);
    vehicle.noteTest(blocker != nullptr);
    if (blocker && blocker->trafficLightPause > lightMargin)
        vehicle.trafficLightPause = redLightWait();
}

const RoadVehicle* RoadTraffic::blockerOf(const RoadVehicle& vehicle) const {
    // Those that stand at the kerb are out of the way.
    if (vehicle.pathPoint().isPaused)
        return nullptr;
    const Heading heading = vehicle.pathPoint().frame;
    const Point probe = vehicle.position + probes[heading - 1];
    for (const TilePos tile : {vehicle.tile, step(vehicle.tile, vehicle.route->exitPoint)}) {
        for (const RoadVehicle* other : registry[tile]) {
            const Point gap = other->position - probe;
            if (other == &vehicle || gap.x * gap.x + gap.y * gap.y >= collisionRadius * collisionRadius ||
                other->isOverlooked() || !other->picture.isShown() || other->pathPoint().isPaused)
                continue;
            // Turning past a queue at a red light must not count as joining it.
            const Route& own = *vehicle.route;
            const bool isAhead =
                other->route->entryPoint == (tile == vehicle.tile ? own.entryPoint : own.exitPoint);
            if (other->trafficLightPause > 0 && !isAhead)
                continue;
            // The one ahead changes layer first at the foot of a ramp.
            if (other->isOnOverpass == vehicle.isOnOverpass ||
                (tile != vehicle.tile && other->pathPoint().frame == heading))
                return other;
        }
    }
    return nullptr;
}

} // namespace plotmere

/*
 * Runs cars, a bus and pedestrians over small cities and checks where they go, how they are
 * layered and what they earn. A test lays its network, rebuilds the derived data, creates the
 * traffic and then steps frames while it reads the moving vehicles. Where the callback of
 * framesUntil returns HasFailure(), the check is made on every frame up to the limit, and the
 * first failure ends the run instead of being repeated for thousands of frames.
 */
#include "vehicles/busy_city.hpp"
#include "vehicles/road/pedestrians.hpp"
#include "vehicles/road/road_traffic.hpp"

#include <set>

namespace plotmere {
namespace {

using enum NetworkKind;

// The lights come before the cars, which are built with a reference to them.
struct Roads : BusyCity {
    TrafficLights lights{city, world.graphics};
    RoadTraffic cars{stage, lights};

    void layStreet() { builder.lay(road, {94, 100}, {106, 100}); }

    // Puts one vehicle on a tile, after the derived data is rebuilt. The result refers to the
    // fleet's own vehicle, so later reads show it as it moves.
    const RoadVehicle& send(TilePos tile, CarType type = carType::firstCar) {
        finishBuilding();
        cars.createVehicles({{tile, type}});
        return cars.all().front();
    }
};

TEST_F(Roads, TheFleetFollowsRoadsHourDetailAndPublicTransport) {
    // Ten separate streets of 102 tiles each, 1020 road tiles in all, give a large fleet room.
    for (int y = 10; y < 30; y += 2)
        builder.lay(road, {10, y}, {111, y});
    rebuildDerivedData(city);
    // Plans afresh at each call, so each expectation sees the stats as they stand by then.
    const auto plan = [&] { return planRoadTraffic(city, gameStats, random); };

    gameStats.residential = 10'000;
    gameStats.busStations = gameStats.trainStations = 1;
    EXPECT_EQ(plan().counts.maxCars, 1000);
    // With one bus and one train station, 700 vehicles are planned out of a possible 1000.
    EXPECT_EQ(plan().vehicles.size(), 700U);
    gameStats.isNight = true;
    gameStats.detail = Detail::normal;
    // Night and normal detail together bring the limit to a quarter: 1000 / 4 = 250. Pedestrians
    // are planned at two for each of these.
    EXPECT_EQ(plan().counts.maxCars, 250);
    EXPECT_EQ(planPedestrians(city, gameStats, random).size(), 2U * 250);

    build("g1", {50, 9});
    rebuildDerivedData(city);
    EXPECT_EQ(plan().counts.totalSpecialCars, 1);
    EXPECT_EQ(plan().vehicles.front().carType, carType::policeCar);
}

TEST_F(Roads, ACarKeepsItsSpeedAtAnyZoomAndStandsBehindAnOverlay) {
    builder.lay(road, {80, 100}, {120, 100});
    const RoadVehicle& car = send(middle);
    for (double zoom : {0.6, 1.5}) {
        screen.look(middle, zoom);
        const Point start = car.position;
        wait(2s);
        // Two seconds are 120 frames at 0.4 a frame, so 48 at either zoom; the positions are free
        // of the zoom.
        EXPECT_NEAR((car.position - start).length(), 120 * 0.4, 1.5);
    }
    const Point start = car.position;
    screen.vistrel.isOverlay = true;
    wait(1s);
    EXPECT_EQ(car.position, start);
}

TEST_F(Roads, CarsEnterCrossroadsOnGreenOnlyAndNoneIsStuck) {
    layStreet();
    builder.lay(road, {100, 94}, {100, 106});
    finishBuilding();
    cars.enable();
    // Holds addresses, so a car seen on many frames counts once.
    std::set<const RoadVehicle*> crossed, waited;
    framesUntil(
        [&] {
            for (const RoadVehicle& car : cars.all()) {
                if (car.tile != middle)
                    continue;
                if (car.trafficLightPause > 0) {
                    waited.insert(&car);
                    // A car may pause at a green light only while more than 680 remain on the
                    // lights; later than that it has to be under way.
                    EXPECT_TRUE(!lights.isGreen(car.route->entryPoint) ||
                                lights.trafficLightsTimeRemaining() > 680);
                }
                // Past the middle of its route over the crossing, a car counts as having got
                // across.
                if (car.point > car.route->length() / 2)
                    crossed.insert(&car);
            }
            return HasFailure();
        },
        9000);
    EXPECT_GT(waited.size(), 4U);
    // Every car of the fleet must have crossed at least once, which one stuck car would prevent.
    EXPECT_EQ(std::ssize(crossed), cars.count());
}

TEST_F(Roads, ATunnelHidesACarForItsLength) {
    builder.lay(road, {94, 100}, {96, 100});
    builder.lay(road, {103, 100}, {105, 100});
    builder.tunnel(road, {97, 100}, {102, 100});
    const RoadVehicle& car = send({95, 100});
    // The car is assigned to the far end of the tunnel while still hidden, with a point below zero
    // that counts up to 0.
    ASSERT_TRUE(framesUntil([&] { return car.tile == TilePos{102, 100}; }));
    EXPECT_FALSE(car.picture.isShown());
    // The tunnel covers x 97 to 102, six tiles at 40 frames each, so about 240 frames.
    EXPECT_NEAR(*framesUntil([&] { return car.point >= 0; }), 40 * 6, 2);
    ASSERT_TRUE(framesUntil([&] { return car.tile == TilePos{103, 100}; }));
    EXPECT_TRUE(car.picture.isShown());
}

TEST_F(Roads, CarsAreDrawnAboveAnOverpassOnlyWhileOnIt) {
    builder.lay(road, {94, 100}, {96, 100});
    builder.lay(road, {104, 100}, {106, 100});
    builder.lay(road, {100, 96}, {100, 104});
    builder.overpass({97, 100}, {103, 100});
    finishBuilding();
    screen.look(middle, 0.6);
    cars.enable();
    framesUntil(
        [&] {
            for (const RoadVehicle& car : cars.all()) {
                const bool isOnDeck = car.kind > overpassKinds;
                // Looks at cars on the deck and at those on the column that passes beneath it;
                // other ground tiles are left out.
                if (car.picture.isShown() && (isOnDeck || car.tile.x == 100)) {
                    EXPECT_EQ(car.picture.image().parent() == layers.carOverpassDisplayGroup, isOnDeck);
                }
                if (car.tile == middle) {
                    // On the shared middle tile the deck runs along x and the road below along y,
                    // so the way out tells which of the two a car is on.
                    EXPECT_EQ(axisOf(car.route->exitPoint) == Axis::alongX, isOnDeck);
                }
            }
            return HasFailure();
        },
        2500);
}

// Cars come down onto a road under a crossing deck and climb off it again. Leaving towards the front of the
// picture they take the next ramp's layer ten steps before the edge; towards the back, the deck still
// covers them until the last step.
TEST_F(Roads, CarsUnderADeckClimbToTheNextRampByTheWayTheyLeave) {
    // Five single road tiles: the middle and the four outer ends. The long deck spans the middle
    // along y, while the two short ones come down on either side of it along x.
    for (TilePos end : {TilePos{94, 100}, middle, TilePos{106, 100}, TilePos{100, 96}, TilePos{100, 104}})
        builder.lay(road, end, end);
    builder.overpass({100, 97}, {100, 103});
    builder.overpass({95, 100}, {99, 100});
    builder.overpass({101, 100}, {105, 100});
    finishBuilding();
    screen.look(middle, 0.6);
    cars.enable();
    std::set<std::pair<Direction, int>> seen;
    framesUntil(
        [&] {
            for (const RoadVehicle& car : cars.all()) {
                const int last = car.route->length() - 1;
                // Skips cars elsewhere, on the deck above or hidden, and those that have only just
                // entered the tile.
                if (car.tile != middle || car.kind > overpassKinds || !car.picture.isShown() || car.point < 1)
                    continue;
                const Direction exit = car.route->exitPoint;
                const bool isRaised = car.picture.image().parent() == layers.carOverpassDisplayGroup;
                const bool leavesToTheFront = exit == Direction::east || exit == Direction::south;
                const int toGo = last - car.point;
                // On a route of 40 steps the last is 39: a car leaving east is raised from point
                // 29 on, one leaving west only from point 38.
                EXPECT_EQ(isRaised, toGo <= (leavesToTheFront ? 10 : 1)) << toGo << " to go";
                seen.emplace(exit, toGo);
            }
            return HasFailure();
        },
        2500);
    // Proves that cars were seen exactly on both thresholds; without this the test would pass if
    // no car ever came by.
    for (const auto& [exit, toGo] : {std::pair{Direction::east, 10}, {Direction::west, 1}})
        EXPECT_TRUE(seen.contains({exit, toGo}));
}

TEST_F(Roads, ATollPaysInTheOwnCityOnly) {
    layStreet();
    build("p3", middle, true);
    send({98, 100});
    // The toll goes inactive when the car sets it off, and the 10 arrive about 60 frames later.
    ASSERT_TRUE(framesUntil([&] { return !city.tileStats[middle].tollActive; }));
    EXPECT_NEAR(*framesUntil([&] { return earned() > 0; }), 60, 1);
    EXPECT_EQ(earned(), 10);
    // From here the city counts as someone else's. A minute is 3600 frames, ample for a street of
    // 13 tiles, and the earnings must stay at 10.
    gameStats.myMap = false;
    wait(60s);
    EXPECT_EQ(earned(), 10);
}

TEST_F(Roads, ABusPaysAtItsStopAndFreesItEvenUnseen) {
    layStreet();
    build("p5", middle, true);
    const RoadVehicle& bus = send({98, 100}, carType::cityBus);
    ASSERT_TRUE(framesUntil([&] { return earned() > 0; }));
    EXPECT_TRUE(bus.route->isStop);
    // Sent from x 98 towards the stop at x 100, the bus enters it from the west.
    EXPECT_EQ(bus.route->entryPoint, Direction::west);
    EXPECT_TRUE(city.tileStats[middle].isBusy);

    // Looks far away while the stop is still busy, since freeing it must not depend on the bus
    // being in view.
    screen.look({20, 20}, 0.6);
    wait(1s);
    EXPECT_FALSE(city.tileStats[middle].isBusy);
}

TEST_F(Roads, ACarWithoutAnyRoadHidesUntilThereIsOne) {
    layStreet();
    const RoadVehicle& car = send(middle);
    // Wipes the networks of the whole street, the car's own tile included.
    for (TilePos at : TileArea{{94, 100}, {106, 100}})
        city.buildings[at].networks() = {};
    rebuildDerivedData(city);
    wait(5s);
    EXPECT_FALSE(car.isValid);
    EXPECT_EQ(layers.carDisplayGroup.childCount(), 0);

    builder.lay(road, {98, 102}, {102, 102});
    rebuildDerivedData(city);
    // The new road is at y 102, away from where the car was. This call lets the fleet take up the
    // changed map, and the same car object returns to view there.
    cars.updateMap();
    wait(1s);
    EXPECT_TRUE(car.picture.isShown());
    EXPECT_EQ(car.tile.y, 102);
}

TEST_F(Roads, PeopleWalkWithoutJumpsBetweenPavementsAndFootpaths) {
    layStreet();
    builder.lay(road, {100, 96}, {100, 104});
    builder.lay(path, {97, 97}, {97, 103});
    finishBuilding();
    screen.look(middle, 1.3);
    // An empty fleet, so the people have the streets to themselves.
    cars.createVehicles({});
    Pedestrians people{stage, lights, world.view};
    people.enable();
    ASSERT_GT(people.count(), 30);

    // Kept in the order of people.all(), so the index below pairs each person with their own last
    // position.
    std::vector<Point> last;
    for (const Pedestrian& person : people.all())
        last.push_back(person.position);
    std::set<const Pedestrian*> waited, tookFootpath;
    framesUntil(
        [&] {
            for (std::size_t i = 0; const Pedestrian& person : people.all()) {
                // The exchange stores the new position and hands back the old one, giving the step
                // made in one frame; 2 or more would be a jump.
                EXPECT_LT((person.position - std::exchange(last[i++], person.position)).length(), 2);
                if (person.pause > 0)
                    waited.insert(&person);
                // Routes with an index above 56 are counted as footpath ones.
                if (person.route->index > 56)
                    tookFootpath.insert(&person);
            }
            return HasFailure();
        },
        4000);
    // Shows that both cases came up, so the smooth walking was also tested at a pause and on a
    // footpath.
    EXPECT_FALSE(waited.empty());
    EXPECT_FALSE(tookFootpath.empty());
}

} // namespace
} // namespace plotmere

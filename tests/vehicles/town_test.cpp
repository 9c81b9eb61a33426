/*
 * Runs trains, boats, ships and aircraft in simulated cities, lets time pass, and then looks at
 * the money earned, the display groups and the vehicle counts. The fixtures build on one another:
 * a busy city is filled with a sample town, and then given one object that runs the traffic as a
 * whole. The flight plan tests need no city and compare planned points and times alone. The last
 * test throws random edits at the running traffic and checks the counts against rules worked out
 * afresh from the city.
 */
#include "bench/cities/sample_cities.hpp"
#include "vehicles/air/aeroplane.hpp"
#include "vehicles/air/hot_air_balloon.hpp"
#include "vehicles/busy_city.hpp"
#include "vehicles/rail/trains.hpp"
#include "vehicles/road/road_spawns.hpp"
#include "vehicles/traffic.hpp"
#include "vehicles/water/boats.hpp"
#include "vehicles/water/ships.hpp"

#include <numeric>

namespace plotmere {
namespace {

struct Town : BusyCity {
    Town() { load(); }

    // Also called in the middle of a run, where the animations are stopped before it and started
    // again after it.
    void load() {
        bench::buildSampleCity(bench::SampleCity::town, city, gameStats);
        screen.look(middle, 1);
    }

    /// Carriages keep their distance, except across a tunnel.
    void expectToRunAndPay(RailTraffic& line, int trains) {
        screen.look(middle, 0.5);
        line.enable();
        // Ends the check here on a wrong count, as line.all().front() below needs at least one
        // train.
        ASSERT_EQ(line.count(), trains);
        framesUntil(
            [&] {
                for (const Train& train : line.all())
                    for (std::size_t car = 1; car < train.cars.size(); ++car) {
                        const auto &ahead = train.placeOf(car - 1), &behind = train.placeOf(car);
                        if (ahead.visible && behind.visible) {
                            EXPECT_LT((ahead.position - behind.position).length(), 11.5);
                        }
                    }
                // True only once an expectation has failed. A good run therefore lasts for the
                // whole 9000, and a bad one stops before it repeats its message over and over.
                return HasFailure();
            },
            9000);
        EXPECT_GT(earned(), 0);
        // Payments come in multiples of 20. The check above is needed as well, since earning
        // nothing would also leave a remainder of 0.
        EXPECT_EQ(std::fmod(earned(), 20), 0);

        const Train& train = line.all().front();
        EXPECT_TRUE(line.isATrainHere(step(train.tile, train.route->exitPoint, -2)));
    }
};

TEST_F(Town, TrainsStayWholeAndPayAtStations) {
    Trains trains(stage);
    expectToRunAndPay(trains, 6);
}

TEST_F(Town, MonorailsStayWholeAndPayAtStations) {
    Monorail monorail(stage);
    expectToRunAndPay(monorail, 3);
}

TEST_F(Town, BoatsKeepToTheWaterAndTakeTheirWakesAlong) {
    screen.look({112, 128}, 1);
    Boats boats(stage, BoatKind::speedboat);
    boats.enable();
    ASSERT_EQ(boats.count(), 8);
    wait(30s);
    for (const Boat& boat : boats.all())
        EXPECT_TRUE(city.buildings[boat.tile].isWater);
    EXPECT_GT(layers.boatDisplayGroup.childCount(), 0);
    boats.disable();
    // Counts whatever is in the group, so anything a boat had added beside itself would show up
    // here.
    EXPECT_EQ(layers.boatDisplayGroup.childCount(), 0);
}

TEST_F(BusyCity, AShipComesBackToItsPortAndPays) {
    builder.dig({{96, 98}, {103, 104}});
    build("m7", {99, 99});
    finishBuilding();
    Ships ships(stage);
    ships.enable();
    ASSERT_EQ(ships.countByKind()[0], 1);
    screen.vistrel.isOverlay = true;
    // Stops at the first money to come in, so the 250 below is a single payment and not a sum
    // gathered over several voyages.
    ASSERT_TRUE(framesUntil([&] { return earned() > 0; }, 400'000));
    EXPECT_EQ(earned(), 250);
}

TEST_F(Town, AnAirlinerPaysOnceAndNeverFreesAnothersRunway) {
    // Refers to the entry in the city's own list, so inUse is seen as it changes. The town must
    // have a civil runway, or there would be nothing to dereference.
    Runway& runway = *std::ranges::find(city.validRunways, RunwayKind::civil, &Runway::whichOne);
    screen.look(runway.tile, 1);
    gameStats.level = 25;
    std::optional<Aeroplane> first(std::in_place, stage, runway, 0ms);
    ASSERT_TRUE(framesUntil([&] { return !runway.inUse; }));
    EXPECT_EQ(earned(), 2000);

    // The second aeroplane takes the runway that the first has freed. Neither the first one's
    // departure nor its destruction, which the optional lets the test time, may clear a flag that
    // now belongs to the second.
    const Aeroplane second(stage, runway, 1h);
    ASSERT_TRUE(framesUntil([&] { return first->isGone(); }));
    first.reset();
    EXPECT_TRUE(runway.inUse);
    EXPECT_EQ(earned(), 2000);
}

TEST_F(BusyCity, TheBalloonPaysOnceAndLeavesNothingBehind) {
    BalloonRewards display;
    BalloonRewards* const shown = &display;
    const double gold = gameStats.getGold();
    const HotAirBalloon balloon(stage, shown, base.language, screen.sfx);
    wait(150s);
    const Point basket = layers.balloonDisplayGroup.child(1).position() - Point{0, 87};
    screen.look(worldXYToGrid({basket.x, basket.y}), 1);
    tap(basket);
    // The repeated tap must have no effect: gold rises by 1 and not by 2.
    tap(basket);
    EXPECT_EQ(gameStats.getGold(), gold + 1);
    EXPECT_EQ(gameStats.collectFromBalloon, 1);
    wait(251s);
    EXPECT_EQ(layers.balloonDisplayGroup.childCount(), 0);
}

TEST(FlightPlans, RoundTripsEndWhereTheyBegan) {
    const FlightPlan circuit = planCircuit({50, 50}, Axis::alongX, 5, 1400ms, -1);
    EXPECT_EQ(circuit.legs.at(4).end, tileCentre({43, 65}));
    EXPECT_EQ(circuit.legs.back().end, circuit.start);
    EXPECT_EQ(std::accumulate(circuit.legs.begin(), circuit.legs.end(), Millis{},
                              [](Millis sum, const FlightLeg& leg) { return sum + leg.time; }),
              112s);

    engine::Random random(3);
    const FlightPlan flight = planHelicopterFlight({10, 20}, 5, random);
    EXPECT_EQ(flight.legs.back().end, flight.start);
}

TEST(FlightPlans, ACarrierJetLandsHalfATileShort) {
    const Runway carrier{.tile = {52, 51},
                         .whichOne = RunwayKind::aircraftCarrier,
                         .orientation = Direction::east,
                         .length = 2,
                         .offsetX = -2,
                         .offsetY = -1};
    const AirportCycle cycle = planAirportCycle(carrier, 400ms);
    EXPECT_EQ(cycle.start, tileCentre({-20, 50}));
    // Touchdown and lift-off lie four tiles apart on row 50, which is the runway's tile row 51
    // with its offset of -1 added.
    EXPECT_EQ(cycle.touchDown, toPoint(gridToScreenXY(47.5, 50)));
    EXPECT_EQ(cycle.liftOff, toPoint(gridToScreenXY(51.5, 50)));
    EXPECT_EQ(cycle.end, tileCentre({220, 50}));
}

struct TownTraffic : Town {
    // Town's constructor has filled the city before this member is made, and the member is
    // destroyed before the base whose parts it was given.
    Traffic traffic{{city, gameStats, world, screen.vistrel, base.language, screen.sfx, base.log}};

    void restart() {
        traffic.disableAllAnimations();
        traffic.enableAllAnimations();
        wait(300ms);
    }

    void reconcile() {
        rebuildDerivedData(city);
        traffic.checkAeroplanes();
        traffic.checkHelicopters();
        traffic.checkBoats();
    }

    void zoomTo(double zoom) {
        screen.look(middle, zoom);
        traffic.showPeopleForZoom();
    }

    void expectWhatTheRulesGive() {
        const TrafficCounts counts = traffic.counts();
        if (gameStats.detail == Detail::off) {
            EXPECT_EQ(counts, TrafficCounts{});
            return;
        }
        // A port without a start direction gets no ship, so it is left out of the expected number.
        const auto hasWayOut = [&](const Port& port) {
            return getShipSpawnOrientation(city, port.tile)->startDirection.has_value();
        };
        EXPECT_EQ(std::reduce(counts.ships.begin(), counts.ships.end()),
                  std::ranges::count_if(city.validShipPorts, hasWayOut));
        EXPECT_EQ(counts.helicopters, std::ssize(city.validHeliports));
        EXPECT_EQ(counts.aeroplanes, 12 + std::ssize(city.validRunways));
        EXPECT_EQ(counts.speedboats, boatsPerMarina(BoatKind::speedboat, gameStats));
        EXPECT_EQ(counts.totalTrains, 6);
        EXPECT_EQ(counts.totalCars + counts.totalTrucks, counts.maxCarsAdjusted);
        // The plan is worked out anew with random numbers, so the two figures are compared within
        // 60 and not for equality.
        EXPECT_NEAR(counts.maxCars, planRoadTraffic(city, gameStats, random).counts.maxCars, 60);
    }
};

TEST_F(TownTraffic, DisablingEndsAStartThatIsUnderWay) {
    // Taken before the start, so anything the traffic had put among the buildings and left there
    // would change the number.
    const int buildings = layers.display_buildingDisplayGroup.childCount();
    traffic.enableAllAnimations();
    wait(200ms);
    traffic.disableAllAnimations();
    // Time runs on after the stop, so a step of the start that was still waiting would betray
    // itself by adding vehicles.
    wait(1s);
    EXPECT_FALSE(gameStats.canAnimate);
    EXPECT_EQ(traffic.counts().aeroplanes, 0);
    EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), buildings);
    for (const Group& layer : {layers.carDisplayGroup, layers.boatDisplayGroup, layers.trainDisplayGroup,
                               layers.planeDisplayGroup})
        EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(TownTraffic, PeopleComeAndGoWithTheZoom) {
    restart();
    EXPECT_EQ(traffic.counts().totalPeople, 0);
    // Goes over the limit of 1.25, below it and over it again. At 1.2 the layer is hidden but must
    // keep its children.
    for (double zoom : {1.3, 1.2, 1.3}) {
        zoomTo(zoom);
        wait(500ms);
        EXPECT_EQ(layers.peopleDisplayGroup.isVisible(), zoom > 1.25);
        EXPECT_GT(layers.peopleDisplayGroup.childCount(), 0);
    }
}

TEST_F(TownTraffic, TheNumbersHoldThroughEditsVisitsAndChangesOfDetail) {
    const std::vector<std::function<void()>> events{
        [&] { zoomTo(random.uniform(0.5, 2)); },
        [&] { traffic.enableAllAnimations(); },
        [&] { traffic.restartBoats(); },
        [&] { traffic.restartTrains(); },
        [&] {
            gameStats.detail = static_cast<Detail>(random.between(0, 2));
            restart();
        },
        [&] {
            traffic.disableAllAnimations();
            load();
            traffic.enableAllAnimations();
        },
        [&] {
            traffic.stopCars();
            city.buildings[{random.between(72, 128), 93}].networks() = {};
            rebuildTransportation(city);
            traffic.startCars();
        },
        [&] {
            // The braces copy both lists, so removing a building cannot disturb the list that is
            // being picked from.
            for (const std::vector<Port>& ports : {city.validShipPorts, city.validHeliports})
                if (!ports.empty())
                    removeBuilding(city, random.pick(ports).tile);
            removeBuilding(city, {random.between(76, 90), 69});
            reconcile();
        },
        [&] {
            build("c42", {60, 60}, random.between(0, 1) == 1);
            reconcile();
        },
    };
    restart();
    // Stops at the first failure, so the messages belong to the event that caused them.
    for (int event = 0; event < 80 && !HasFailure(); ++event) {
        random.pick(events)();
        wait(400ms);
        expectWhatTheRulesGive();
    }
    EXPECT_TRUE(display.textures().missingAssets().empty());
}

} // namespace
} // namespace plotmere

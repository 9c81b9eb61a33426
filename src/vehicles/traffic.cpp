/*
 * Owns the city's movers and turns each public switch into calls on the kind concerned, adding
 * what must happen around them: water derived before boats, pedestrians rebuilt with the cars, a
 * layer faded or hidden. The movers share one stage, and with it one random source and one set of
 * rewards. A full start is spread over timers and ends by setting `canAnimate`, without which a
 * traffic manager's frames do nothing. The city calls back through the observer methods until the
 * destructor withdraws this object.
 */
#include "vehicles/traffic.hpp"

#include "city/grid/rebuild.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "vehicles/air/air_traffic.hpp"
#include "vehicles/air/hot_air_balloon.hpp"
#include "vehicles/rail/trains.hpp"
#include "vehicles/road/pedestrians.hpp"
#include "vehicles/road/road_traffic.hpp"
#include "vehicles/water/boats.hpp"
#include "vehicles/water/ships.hpp"

namespace plotmere {

namespace {

// Building all traffic at once would be one long frame.
constexpr engine::Millis startInterval = 30ms;
constexpr engine::Millis balloonInterval = 30min;

} // namespace

// Members are built from top to bottom, and the order matters: the stage holds references to the
// rewards and the random source, and the traffic below is built on the stage.
struct Traffic::Movers {
    explicit Movers(const Needs& needs) : use(needs) {}

    // Boats take their moorings and routes from the water tiles, so these are derived before any
    // boat is enabled. Without `withShips`, the ships are left as they are, though the log still
    // counts them.
    void launchBoats(bool withShips) {
        if (stage.isDetailOff())
            return;
        rebuildWater(use.city);
        speedboats.enable();
        yachts.enable();
        if (withShips)
            ships.enable();
        use.log.print("boats = {}, yachts = {}, ships = {}", speedboats.count(), yachts.count(),
                      ships.count());
        stage.layers.boatDisplayGroup.cancelTweens();
        stage.layers.boatDisplayGroup.to(2000ms).alpha(1);
    }

    const Needs use;
    /// Traffic has chance of its own, so that what the player looks at never changes the rest of the game.
    engine::Random random{use.seed};
    TransportRewards rewards{use.city, use.gameStats, use.world.floatingTexts, use.language};
    const TrafficStage stage{use.city,    use.gameStats, use.world.layers, use.world.sheets,
                             use.vistrel, rewards,       random,           use.log};

    TrafficLights lights{use.city, use.world.graphics};
    RoadTraffic cars{stage, lights};
    Pedestrians people{stage, lights, use.world.view};
    Trains trains{stage};
    Monorail monorail{stage};
    Boats speedboats{stage, BoatKind::speedboat};
    Boats yachts{stage, BoatKind::yacht};
    Ships ships{stage};
    AirTraffic air{stage};

    BalloonRewards noDisplay;
    BalloonRewards* display = &noDisplay;
    std::optional<HotAirBalloon> balloon;

    engine::Scope stagedStart{stage.scheduler()};
    engine::Scope nextBalloon{stage.scheduler()};
};

Traffic::Traffic(const Needs& needs) : movers(std::make_unique<Movers>(needs)) {
    needs.city.setTrafficObserver(this);
}

Traffic::~Traffic() {
    // Runs before `movers` is destroyed, so the city keeps no observer that would reach for it.
    // The city must still exist here.
    movers->use.city.setTrafficObserver(nullptr);
}

void Traffic::setRewards(BalloonRewards* display) {
    movers->display = display ? display : &movers->noDisplay;
}

void Traffic::enableAllAnimations() {
    // Steps left over from an earlier call go first, or two starts would run interleaved.
    movers->stagedStart.cancelAll();
    // Comes before the test for detail, so the road counts read zero when no cars will follow.
    movers->cars.counts = {};
    if (movers->stage.isDetailOff())
        return;

    movers->use.world.effects.refreshEmitters();
    // Each step has a timer of its own, so one that fails does not hold up the rest.
    engine::Millis delay{};
    const auto then = [&](std::function<void()> step) {
        // `delay` grows with each call: the emitters start after 30 ms, the cars after 60, and
        // `canAnimate`, the eighth step, is set after 240.
        movers->stagedStart.after(delay += startInterval, std::move(step));
    };
    then([this] { movers->use.world.effects.startStopEmitters(true); });
    then([this] { enableCars(); });
    then([this] { enableTrains(); });
    then([this] { enableMonorail(); });
    then([this] { enableBoats(); });
    then([this] { movers->air.enableHelicopters(); });
    then([this] { movers->air.enableAeroplanes(); });
    then([this] { movers->use.gameStats.canAnimate = true; });
}

void Traffic::disableAllAnimations() {
    // A start may be half done, and its remaining steps would bring traffic back after the
    // removal.
    movers->stagedStart.cancelAll();
    disableCars();
    disableBoats();
    movers->air.disableHelicopters();
    disableTrains();
    disableMonorail();
    movers->air.disableAeroplanes();
    movers->use.world.effects.startStopEmitters(false);
    movers->use.gameStats.canAnimate = false;
}

void Traffic::enableCars() {
    if (movers->stage.isDetailOff())
        return;
    movers->cars.enable();
    disablePeople();
    enablePeople();
}

void Traffic::disableCars() {
    movers->cars.disable();
    disablePeople();
}

void Traffic::stopCars() {
    movers->cars.stop();
    stopPeople();
}

void Traffic::startCars() {
    if (movers->stage.isDetailOff())
        return;
    // On false the cars are removed and built anew from the map. `cars.enable` is called directly
    // because `enableCars` would rebuild the pedestrians too, and they have their own call below.
    if (!movers->cars.start()) {
        disableCars();
        movers->cars.enable();
    }
    startPeople();
}

void Traffic::enablePeople() {
    movers->people.enable();
}

void Traffic::disablePeople() {
    movers->people.disable();
}

void Traffic::stopPeople() {
    movers->people.stop();
}

void Traffic::startPeople() {
    movers->people.start();
}

void Traffic::showPeopleForZoom() {
    movers->people.followZoom();
}

void Traffic::enableTrains() {
    movers->trains.enable();
}

void Traffic::disableTrains() {
    movers->trains.disable();
}

void Traffic::stopTrains() {
    movers->trains.stop();
}

void Traffic::startTrains() {
    movers->trains.start();
}

bool Traffic::isATrainHere(TilePos tile) const {
    return movers->trains.isATrainHere(tile);
}

void Traffic::enableMonorail() {
    movers->monorail.enable();
}

void Traffic::disableMonorail() {
    movers->monorail.disable();
}

void Traffic::stopMonorail() {
    movers->monorail.stop();
}

void Traffic::startMonorail() {
    movers->monorail.start();
}

bool Traffic::isAMonorailHere(TilePos tile) const {
    return movers->monorail.isATrainHere(tile);
}

void Traffic::enableBoats() {
    movers->launchBoats(true);
}

void Traffic::disableBoats() {
    // Also cancels the fade begun by `launchBoats`, which would otherwise go on raising the alpha.
    showLayer(movers->stage.layers.boatDisplayGroup, false);
    movers->speedboats.disable();
    movers->yachts.disable();
    movers->ships.disable();
}

void Traffic::checkAeroplanes() {
    movers->air.checkAeroplanes();
}

void Traffic::checkHelicopters() {
    movers->air.checkHelicopters();
}

void Traffic::checkBoats() {
    if (!movers->stage.isDetailOff())
        movers->ships.check();
}

void Traffic::newBalloon() {
    // Replaces the previous balloon, even one still in flight.
    movers->balloon.emplace(movers->stage, movers->display, movers->use.language, movers->use.sfx);
    movers->use.sfx.play(SoundEffect::warning);
    // At most one launch is pending. A call at minute 10 drops the one due at minute 30 and sets
    // the next for minute 40.
    movers->nextBalloon.cancelAll();
    movers->nextBalloon.after(balloonInterval, [this] { newBalloon(); });
}

TrafficCounts Traffic::counts() const {
    TrafficCounts counts{movers->cars.counts};
    counts.totalPeople = movers->people.totalPeople();
    counts.totalTrains = movers->trains.total();
    counts.totalMonorail = movers->monorail.total();
    counts.speedboats = movers->speedboats.count();
    counts.yachts = movers->yachts.count();
    counts.ships = movers->ships.countByKind();
    counts.helicopters = movers->air.helicopterCount();
    counts.aeroplanes = movers->air.aeroplaneCount();
    return counts;
}

// Drops only the remembered respawn tiles. Boats keep moving, and the next one that needs a new
// place scans the map again.
void Traffic::updateBoats() {
    movers->speedboats.updateMap();
    movers->yachts.updateMap();
}

void Traffic::restartBoats() {
    movers->launchBoats(false);
}

void Traffic::restartMonorail() {
    enableMonorail();
}

void Traffic::restartTrains() {
    enableTrains();
}

} // namespace plotmere

/*
 * Sails ships from tile to tile and keeps the ports supplied with them. Ships builds a Ship at a
 * port's berth; after a delay it sets off, and each finished tween calls endMove, which docks or
 * starts the next move. Docking waits and then sails again, so timers and tweens drive the whole
 * loop. A ship's tile changes when a move starts, so the others in the fleet see the tile as taken
 * before the picture gets there.
 */
#include "vehicles/water/ships.hpp"

namespace plotmere {

using engine::Millis;
using engine::Point;

namespace {

// The speed is a duration, so a greater value makes a slower ship.
struct Model {
    std::vector<std::string_view> pictures;
    /// From the tile's centre down to the picture's.
    double offsetY;
    /// For one move.
    Millis baseSpeed;
};

const Model& modelOf(ShipKind kind) {
    // Indexed by the number of the ShipKind, so the rows must stand in the order of that enum.
    static const std::array<Model, shipKindCount> models{{
        {{"ship1", "ship2", "ship3"}, -2, 7000ms},
        {{"ship4"}, 0, 6000ms},
        {{"ship5"}, -2, 3500ms},
        {{"ship6"}, -2, 5500ms},
        {{"ship7"}, -2, 5500ms},
        {{"ship8", "ship9", "ship10", "ship11"}, -5, 6000ms},
        {{"cat"}, -5, 5000ms},
    }};
    return models[static_cast<std::size_t>(kind)];
}

Point anchorage(TilePos tile, ShipKind kind) {
    return tileCentre(tile) + Point{0, modelOf(kind).offsetY};
}

// So that a ship that has just left does not put straight back in.
constexpr int movesBetweenDocks = 3;

} // namespace

// The initialisers depend on one another: look needs type, and graphic needs look. Members are
// initialised in the order of their declaration, so that order must be kept in the class.
Ship::Ship(const TrafficStage& stage, const Fleet<Ship>& fleet, const Port& home, const Berth& berth,
           Millis timeToSpawn)
    : FreeMover(stage),
      home(home),
      type(berth.kind),
      fleet(fleet),
      look(vehicleLook(stage.sheets, stage.random.pick(modelOf(type).pictures), 0.4)),
      graphic(own(stage.layers.boatDisplayGroup.addImage(look.frame(*berth.startDirection)))),
      tile(berth.dock) {
    graphic.setScale(look.scale).setPosition(anchorage(tile, type));
    // With a bridge right outside the dock, the ship stays in the boat layer in which it was
    // created, ready to pass beneath.
    if (!isSpanned(stage.city, step(tile, *berth.startDirection)))
        placeAmongBuildings(graphic, depthKey(tile));
    // The callback holds its own copy of the berth, because the parameter is only a reference.
    scope.after(timeToSpawn, [this, berth] { sailFrom(*berth.startDirection); });
}

void Ship::sailFrom(Heading startDirection) {
    // Each doMove takes one off, the first included: 3 becomes 2, 1 and then 0, so the end of the
    // third move is the first at which the ship may dock.
    canDockCountdown = movesBetweenDocks;
    everyFrame([this] { keepDepth(); });
    doMove(startDirection);
}

void Ship::doMove(Heading direction) {
    currentDirection = direction;
    tile = step(tile, direction);
    canDockCountdown = std::max(canDockCountdown - 1, 0);
    // The turn back in getNewDirection is not checked beforehand, so the tile must be tested here,
    // before anything indexes the city with it.
    if (!map::contains(tile)) {
        stage.log.print("WARNING: ship out of bounds");
        return removeFromWorld();
    }
    passUnderBridges();
    graphic.show(look.frame(direction));
    // A move that runs level across the screen takes half as long again: 7000 ms becomes 10500 ms.
    const bool isAcrossScreen = worldStep(direction).y == 0;
    movementTween(graphic, anchorage(tile, type), modelOf(type).baseSpeed * (isAcrossScreen ? 1.5 : 1))
        .onComplete([this] { endMove(); });
}

void Ship::endMove() {
    // The kinds need no comparison here: a heading that passed canSail leads onto a dock only if
    // the ship shares that port.
    if (const std::optional<Berth> berth = berthAt(stage.city, tile); berth && canDockCountdown == 0)
        dock(*berth);
    else
        doMove(getNewDirection());
}

void Ship::dock(const Berth& berth) {
    everyFrame();
    if (!berth.startDirection)
        return;
    stage.rewards.animateTransportationReward(tile, TransportKind::ship);
    placeAmongBuildings(graphic, depthKey(tile));
    graphic.show(look.frame(*berth.startDirection));
    scope.after(stage.randomTime(5s, 10s), [this, berth] { sailFrom(*berth.startDirection); });
}

// Looks at the tile being entered and at the one beyond, so the ship changes layers before it
// reaches the bridge. Another bridge cancels a pending release. Once both tiles are clear, the
// release waits 1.5 times the base duration, as long as the slowest move, and an active timer is
// not started again.
void Ship::passUnderBridges() {
    if (isSpanned(stage.city, tile) || isSpanned(stage.city, step(tile, currentDirection))) {
        bridgeRelease.cancel();
        inBoatGroup = true;
        stage.layers.boatDisplayGroup.insert(graphic);
    } else if (inBoatGroup && !bridgeRelease.isActive()) {
        bridgeRelease = scope.after(modelOf(type).baseSpeed * 1.5, [this] { inBoatGroup = false; });
    }
}

// Sorting the buildings' layer is dear, so a ship takes a new depth only every two points.
void Ship::keepDepth() {
    // Once the release has cleared inBoatGroup, the first frame takes the ship out of the boat
    // layer, however small the change of depth.
    if (!inBoatGroup && (graphic.parent() == stage.layers.boatDisplayGroup ||
                         std::abs(depthOf(graphic) - graphic.depth()) > 2))
        placeAmongBuildings(graphic, depthOf(graphic));
}

bool Ship::canEnter(TilePos target) const {
    return isNavigable(stage.city, target, type) &&
           std::ranges::none_of(fleet, [target](const auto& ship) { return ship->tile == target; });
}

bool Ship::canSail(Heading direction) const {
    const TilePos target = step(tile, direction);
    if (!canEnter(target))
        return false;
    if (!isDiagonal(direction))
        return !runsAtShore(stage.city, target, direction);
    // A diagonal move passes between two tiles, and at least one of them must be open, or the ship
    // would cut through a closed corner.
    return canEnter(step(tile, turned(direction, -1))) || canEnter(step(tile, turned(direction, 1)));
}

// Chance picks the side to try first, and the other side follows if that one is closed. With 0
// both tries are straight on.
std::optional<Heading> Ship::turnBy(int eighths) const {
    const int first = stage.oneIn(2) ? eighths : -eighths;
    for (int turn : {first, -first})
        if (canSail(turned(currentDirection, turn)))
            return turned(currentDirection, turn);
    return std::nullopt;
}

// Prefers the smallest turn that canSail allows. With eight headings the loop tries 0 to 3 eighths
// to either side, and a ship that is hemmed in turns right round, without a check. Ships other
// than cargo ships first try a slight turn one time in ten, so they do not hold a straight course
// for long.
Heading Ship::getNewDirection() const {
    if (type != ShipKind::cargo && stage.oneIn(10))
        if (const std::optional<Heading> whim = turnBy(1))
            return *whim;
    for (int eighths = 0; eighths < headingCount / 2; ++eighths)
        if (const std::optional<Heading> direction = turnBy(eighths))
            return *direction;
    return turned(currentDirection, headingCount / 2);
}

void Ships::enable() {
    isEnabled = true;
    giveEachPortAShip(1000ms);
}

void Ships::disable() {
    isEnabled = false;
    ships.clear();
}

void Ships::check() {
    if (isEnabled)
        giveEachPortAShip(0ms);
}

// With a stagger of 1000 ms the ships set off after 5, 6 and 7 seconds and so on; with none, all
// wait 5 seconds. A port that is skipped uses up no delay.
void Ships::giveEachPortAShip(Millis stagger) {
    Millis delay = 5000ms;
    for (const Port& port :
         reconcile(ships, stage.city.validShipPorts, stage.log, "WARNING: ship has no port")) {
        const std::optional<Berth> berth = getShipSpawnOrientation(stage.city, port.tile);
        // The constructor of Ship reads startDirection without a check, so a blocked berth must be
        // left out here.
        if (!berth || !berth->startDirection)
            continue;
        ships.push_back(std::make_unique<Ship>(stage, ships, port, *berth, delay));
        delay += stagger;
    }
}

std::array<int, shipKindCount> Ships::countByKind() const {
    std::array<int, shipKindCount> counts{};
    // The fleet may still hold ships that have left the world, and they count as none.
    for (const auto& ship : ships)
        counts[static_cast<std::size_t>(ship->type)] += ship->isGone() ? 0 : 1;
    return counts;
}

} // namespace plotmere

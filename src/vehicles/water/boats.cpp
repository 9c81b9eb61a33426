/*
 * Launches the speedboats or the yachts of the city's marinas and draws them as the shared manager
 * walks them along the water routes. After `enable`, each step advances a boat, looks for bridges
 * when it changes tile, and draws it if it is in sight. Speedboats stay in the boat layer and
 * trail a wake, while yachts move between that layer and the buildings'. The water tiles must be
 * up to date before `enable`.
 */
#include "vehicles/water/boats.hpp"

#include "vehicles/routes/tables.hpp"
#include "vehicles/water/ship_ports.hpp"

namespace plotmere {

namespace {

// Counted down in `stepMover`, where a step is 4 points of the path, or 2 when zoomed in: 200 or
// 100 points in all.
constexpr int stepsToClearBridge = 50;

} // namespace

Boats::Boats(const TrafficStage& stage, BoatKind kind)
    : TrafficManager(stage, boatRouteTable(kind), {.smoothZoom = 1.2}), boatType(kind) {}

void Boats::enable() {
    destroyAllTraffic();
    for (TilePos at : wholeMap) {
        if (boatKindOf(stage.city.buildings[at].buildingId()) != boatType)
            continue;
        const std::vector<TilePos> moorings = mooringsOf(at);
        for (int left = boatsPerMarina(boatType, stage.gameStats); left > 0 && !moorings.empty(); --left)
            launch(stage.random.pick(moorings));
    }
    run();
}

// The open water along the marina's four sides, dead ends aside.
std::vector<TilePos> Boats::mooringsOf(TilePos marina) const {
    const TileArea block = footprint(marina, 2);
    std::vector<TilePos> moorings;
    for (TilePos at : block.grown(1).clipped()) {
        // True when just one coordinate lies within the block. For a block of x 10 to 11 and y 20
        // to 21, (9, 20) passes, while the corner (9, 19) and the block's own tiles do not.
        const bool isAlongside = block.contains({at.x, marina.y}) != block.contains({marina.x, at.y});
        const TileStats& stats = stage.city.tileStats[at];
        if (isAlongside && stats.waterTile > road::endWest && !stats.isBuilding())
            moorings.push_back(at);
    }
    return moorings;
}

void Boats::launch(TilePos tile) {
    const bool isYacht = boatType == BoatKind::yacht;
    const std::string model = std::to_string(stage.random.between(1, isYacht ? 5 : 6));
    Boat boat;
    boat.picture =
        MoverPicture(vehicleLook(stage.sheets, (isYacht ? "yacht" : "boat") + model, isYacht ? 0.5 : 0.45));
    if (place(boat, tile))
        movers.push_back(std::move(boat));
}

Piece Boats::kindAt(const Boat&, const Way& way) const {
    return stage.city.tileStats[way.tile].waterTile;
}

// Looser than a mooring, since a dead end will do here.
bool Boats::isRespawnTile(TilePos tile) const {
    const TileStats& stats = stage.city.tileStats[tile];
    return stats.waterTile != 0 && !stats.isBuilding();
}

const Route* Boats::chooseRoute(Boat&, const Way&, RouteList routes, bool) {
    // The front route is favoured. Of three routes it is taken three times in four, and each of
    // the others once in eight.
    const int others = static_cast<int>(routes.size()) - 1;
    return others > 0 && stage.oneIn(others + 2) ? routes[stage.random.between(1, others)] : routes.front();
}

void Boats::placed(Boat& boat) {
    boat.picture.hide();
    // `place` has just put the boat at the route's start; a random point spreads out boats that
    // share a mooring.
    moveToRandomPoint(boat);
    lookForBridges(boat);
}

void Boats::lookForBridges(Boat& boat) const {
    const bool wasNear = boat.isNearBridge;
    // The next tile counts too, so a yacht is lowered before it reaches the bridge.
    boat.isNearBridge =
        isSpanned(stage.city, boat.tile) || isSpanned(stage.city, step(boat.tile, boat.route->exitPoint));
    if (wasNear && !boat.isNearBridge)
        boat.framesUntilInsertIntoBuildingsGroup = stepsToClearBridge;
}

void Boats::stepMover(Boat& boat, const Sight& sight) {
    // A boat without a valid place has a stale position, so it is advanced wherever that lies,
    // which lets it try to respawn.
    if (!boat.isValid || sight.moving.contains(boat.position)) {
        if (advance(boat, speed()) == Arrival::nextTile)
            lookForBridges(boat);
        boat.framesUntilInsertIntoBuildingsGroup = std::max(boat.framesUntilInsertIntoBuildingsGroup - 1, 0);
    }
    if (!boat.isValid || !sight.drawing.contains(boat.position))
        boat.picture.hide();
    else if (boatType == BoatKind::yacht)
        drawYacht(boat);
    else
        drawSpeedboat(boat);
}

void Boats::drawSpeedboat(Boat& boat) const {
    const engine::Group& layer = stage.layers.boatDisplayGroup;
    if (boat.picture.show(layer, {boat.position, boat.pathPoint().frame})) {
        boat.wake = Trail(layer, "boatwake", layer);
        boat.wake.emitter.toBack();
        boat.wake.emitter.endWith(boat.picture.image().scope());
        if (stage.gameStats.isNight)
            boat.wake.emitter.adjust([](auto& particles) {
                particles.startColor = {0.075, 0.075, 0.125, 0.05};
            });
    }
    boat.wake.emitter.setPosition(boat.position);
    boat.wake.followZoom(stage.layers.zoom());
}

// Its mast rises in front of what lies behind it, but passes under bridges.
void Boats::drawYacht(Boat& boat) const {
    const bool isLow = boat.isNearBridge || boat.framesUntilInsertIntoBuildingsGroup > 0;
    const engine::Group& layer =
        isLow ? stage.layers.boatDisplayGroup : stage.layers.display_buildingDisplayGroup;
    boat.picture.show(layer, {boat.position, boat.pathPoint().frame});
    const engine::Image& image = boat.picture.image();
    // Inserted only when the layer changes, on nearing a bridge or once the steps to clear it have
    // run out.
    if (image.parent() != layer)
        layer.insert(image);
    image.setDepth(depthKey(WorldPoint{boat.position.x, boat.position.y}) + map::tileH / 2);
}

} // namespace plotmere

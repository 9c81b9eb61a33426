/*
 * Shows walkers on pavements and footpaths while the view is close enough. enable() plans and
 * places them; each step then walks, pauses and draws them, and route choice carries the side they
 * walk on from tile to tile in onRoute. stop() only hides and freezes, so start() can resume the
 * same people. enable() does nothing while showingPeople is set, so disable() must come before it
 * to send people out anew.
 */
#include "vehicles/road/pedestrians.hpp"

#include "city/grid/building_kinds.hpp"
#include "vehicles/road/road_spawns.hpp"

namespace plotmere {

namespace {

// Fewer than this are sent out anew after an edit.
constexpr int fewPeople = 100;
// Nobody starts across a road with fewer frames of green left.
constexpr int crossingFrames = 200;

// The sheet has a walk of twenty frames, lasting a second, for each character and heading.
constexpr int characters = 4;
// A character starts every 170 frames, at 1, 171, 341 and 511; its eight headings take up the
// first 160.
constexpr int framesPerCharacter = 170;
constexpr int framesPerWalk = 20;

int poseOf(const Pedestrian& person) {
    // At 60 steps a second, 30 steps walked would give 30 * 20 / 60 = 10 and so frame 11; 60 would
    // wrap round to frame 1.
    if (person.pause <= 0)
        return person.walked * framesPerWalk / engine::stepsPerSecond % framesPerWalk + 1;
    // The two frames in which the legs are together.
    return isOneOf(person.route->index, {13, 47}) ? 2 : 7;
}

} // namespace

Pedestrians::Pedestrians(const TrafficStage& stage, const TrafficLights& lights, const ViewState& view)
    : TrafficManager(stage, peopleRouteTable(), {}),
      lights(lights),
      view(view),
      layer(stage.layers.peopleDisplayGroup) {}

void Pedestrians::enable() {
    if (showingPeople || !isCloseEnough() || stage.isDetailOff() || view.gridView)
        return;
    const std::vector<TilePos> tiles = planPedestrians(stage.city, stage.gameStats, stage.random);
    sentOut = static_cast<int>(tiles.size());
    createPeople(tiles);
    showingPeople = true;
    showLayer(layer, false);
    layer.setVisible(true).to(250ms).alpha(1).tag("people");
    stage.log.print("people = {}", sentOut);
}

void Pedestrians::createPeople(const std::vector<TilePos>& tiles) {
    if (!sheet)
        sheet = layer.display().textures().gridSheet("images/assets/animations/people.png", 15, 25,
                                                     characters * framesPerCharacter);
    movers.reserve(tiles.size());
    for (TilePos tile : tiles) {
        Pedestrian person;
        person.picture = MoverPicture(
            {sheet.get(), stage.random.between(0, characters - 1) * framesPerCharacter + 1, 0.2});
        // A random start keeps people from walking in step.
        person.walked = stage.random.between(1, engine::stepsPerSecond);
        if (place(person, tile))
            movers.push_back(std::move(person));
    }
    run();
}

void Pedestrians::disable() {
    destroyAllTraffic();
    showingPeople = false;
    sentOut = 0;
    layer.setVisible(false);
}

void Pedestrians::stop() {
    layer.setVisible(false);
    freeze();
}

void Pedestrians::start() {
    if (!isCloseEnough() || isBarredByView())
        return;
    // A fade still running from enable() would carry on over the alpha set here.
    layer.cancelTweens();
    layer.setAlpha(stage.layers.carDisplayGroup.alpha()).setVisible(true);
    // From 100 people on they are kept if all are still valid; a single invalid one has everybody
    // replaced.
    if (sentOut >= fewPeople) {
        const int invalid = resume();
        if (invalid == 0)
            return;
        stage.log.print("invalid people = {}", invalid);
    }
    disable();
    enable();
}

void Pedestrians::followZoom() {
    if (isBarredByView() || isCloseEnough() == isRunning())
        return;
    if (isRunning())
        stop();
    else
        start();
}

bool Pedestrians::isBarredByView() const {
    using enum UiMode;
    return stage.isDetailOff() || view.gridView || isOneOf(view.uiMode, {path, road, road2, subway});
}

Piece Pedestrians::kindAt(const Pedestrian&, const Way& way) const {
    const TileStats& stats = stage.city.tileStats[way.tile];
    return stats.isValidForPerson ? stats.pathTile : 0;
}

bool Pedestrians::isRespawnTile(TilePos tile) const {
    const TileStats& stats = stage.city.tileStats[tile];
    return stats.isValidForPerson && !table.entryPoints(stats.pathTile).empty();
}

auto Pedestrians::wayOn(Pedestrian& person) -> Way {
    const Way ahead = TrafficManager::wayOn(person);
    if (stage.city.tileStats[ahead.tile].isValidForPerson)
        return ahead;
    // Turning round on the spot puts the same pavement on the other hand.
    if (person.onRoute != Pavement::none)
        person.onRoute = person.onRoute == Pavement::right ? Pavement::left : Pavement::right;
    return {person.tile, opposite(ahead.entry)};
}

const Route* Pedestrians::chooseRoute(Pedestrian& person, const Way& way, RouteList routes, bool isUnderWay) {
    const TileStats& stats = stage.city.tileStats[way.tile];
    const Sides footpath = sidesOfRoadPiece(stats.indexPath);
    const bool isRoad = stats.pathTile <= footpathKinds;

    // Holds four, and at() throws on a fifth, so the table must not offer more than four fitting
    // routes for one way.
    std::array<const Route*, 4> open{};
    int found = 0;
    for (const Route* route : routes) {
        // Someone under way on the right pavement fits only routes that start on the right; a
        // newcomer has no side to keep. On a road tile, a route that ends off the pavement also
        // needs a footpath on its exit side.
        const bool leavesRoad = isRoad && pavementAtEnd(*route) == Pavement::none;
        if ((!isUnderWay || pavementAtStart(*route) == person.onRoute) &&
            (!leavesRoad || (footpath & sideBit(route->exitPoint)) != 0))
            open.at(found++) = route;
    }
    // Where a pavement runs straight into a footpath, or a footpath into a junction, they step across.
    const Route* route = found > 0 ? open[stage.random.between(0, found - 1)] : routes.front();
    person.onRoute = pavementAtEnd(*route);
    return route;
}

void Pedestrians::placed(Pedestrian& person) {
    person.picture.hide();
    person.pause = 0;
    moveToRandomPoint(person);
}

bool Pedestrians::mustWait(const Pedestrian& person) const {
    const Route& route = *person.route;
    // Only someone going straight over a crossing tile waits. Before the lights have run nobody
    // does; after that, green with 200 frames left lets them go and with 199 holds them.
    const bool crossesRoad =
        stage.city.tileStats[person.tile].roadTile == road::crossing && route.entryPoint == route.exitPoint;
    return crossesRoad && lights.haveRun() &&
           (!lights.isGreen(route.entryPoint) || lights.trafficLightsTimeRemaining() < crossingFrames);
}

void Pedestrians::stepMover(Pedestrian& person, const Sight& sight) {
    // The pause falls by speed() and may end below zero. The lights are asked only on entering a
    // tile, so once it has run out the person walks on without asking again.
    if (person.pause > 0) {
        person.pause -= speed();
    } else if (!person.isValid || sight.moving.contains(person.position)) {
        person.walked = (person.walked + speed()) % engine::stepsPerSecond;
        if (advance(person, speed()) == Arrival::nextTile && mustWait(person))
            person.pause = lights.trafficLightsTimeRemaining();
    }
    if (person.isValid && sight.drawing.contains(person.position))
        draw(person);
    else
        person.picture.hide();
}

void Pedestrians::draw(Pedestrian& person) const {
    // Heading 3 and pose 11 give 2 * 20 + 11 = 51; for the character starting at 341 that is sheet
    // frame 391.
    const int frame = (person.pathPoint().frame - 1) * framesPerWalk + poseOf(person);
    // The night fill is set only as the image appears, since later steps reuse that image.
    if (person.picture.show(layer, {person.position, frame}) && stage.gameStats.isNight)
        person.picture.image().setFill(engine::Colour::grey(0.8));
}

} // namespace plotmere

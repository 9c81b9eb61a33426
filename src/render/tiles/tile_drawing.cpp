/*
 * Draws a tile's ground, subway and building through the painters, and moves the results between
 * the hidden layer and the layers on show. Redrawing a shown tile clears its isVisible flag and
 * puts it on the redrawn list; takeRedrawn hands that list over, and showHide can then bring the
 * tile back. On its way to being shown a tile first gets what it still lacks, then the look of the
 * open view, then its particles. The flags in the tile's graphics, above all drawn and isVisible,
 * tie these steps together.
 */
#include "render/tiles/tile_drawing.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "frame/ui/effects.hpp"
#include "render/pictures/emitters.hpp"
#include "render/tiles/building_drawing.hpp"
#include "render/tiles/eye_tool_looks.hpp"
#include "render/tiles/ground_drawing.hpp"
#include "render/tiles/heat_map.hpp"
#include "render/tiles/special_animations.hpp"
#include "render/tiles/tile_effects.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

namespace {

// The modes in which prepareToShow turns highlighted trees fully transparent.
bool clearsTreesInReach(UiMode mode) {
    using enum UiMode;
    return isOneOf(mode, {road, path, overpass, monorail, railway, roadTunnel, railwayTunnel});
}

} // namespace

TileDrawing::TileDrawing(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                         TilePainters painters, const ViewState& view, const GameStats& gameStats)
    : layers(layers), city(city), graphics(graphics), painters(painters), view(view), gameStats(gameStats) {}

void TileDrawing::drawNewTiles(TileArea area) {
    for (TilePos at : area.clipped()) {
        // A tile with even its background drawn is passed over, so overlapping areas can be asked
        // for again without drawing anything twice.
        if (graphics[at].drawn != Drawn::nothing)
            continue;
        painters.ground.drawBackground(at);
        painters.building.predrawGraphic(at);
    }
}

void TileDrawing::drawBackground(TilePos at) {
    noteRedraw(at);
    // Cleared here so that prepareToShow does not draw the same ground a second time.
    graphics[at].isGroundStale = false;
    painters.ground.drawBackground(at);
}

void TileDrawing::drawSubway(TilePos at) {
    // Only a new piece waits in the holding layers to be shown; taking one away leaves the tile as it is.
    if (map::contains(at) && city.buildings[at].isSubway)
        noteRedraw(at);
    painters.ground.drawSubway(at);
}

engine::Image TileDrawing::drawGraphic(TilePos at) {
    if (!wholeMap.contains(at))
        return {};
    if (graphics[at].drawn == Drawn::nothing)
        painters.ground.drawBackground(at);
    // The building is drawn while the tile still counts as shown, as its greying depends on that.
    const engine::Image picture = painters.building.drawGraphic(at);
    noteRedraw(at);
    return picture;
}

void TileDrawing::removeGraphic(TilePos at) {
    painters.building.removeGraphic(at);
}

// Lists a tile on the change from shown to redrawn. Drawing the ground and then the building of
// one shown tile lists it once, since the second call finds the flag already cleared; a hidden
// tile is not listed at all.
void TileDrawing::noteRedraw(TilePos at) {
    if (std::exchange(graphics[at].isVisible, false))
        redrawn.push_back(at);
}

// Does nothing for a tile that is already in the wanted state. A redrawn tile counts as hidden, so
// asking to show it runs all the steps again and takes its new graphics to their layers.
void TileDrawing::showHide(TilePos at, bool isVisible, bool noEmitterRestart) {
    if (graphics[at].isVisible == isVisible)
        return;
    if (isVisible)
        prepareToShow(at, noEmitterRestart);
    else
        switchEmitters(at, false);
    moveGraphics(at, isVisible);
    // Set last, because drawing within prepareToShow goes through noteRedraw: while the flag is
    // still false, the tile is not put back on the redrawn list.
    graphics[at].isVisible = isVisible;
}

void TileDrawing::prepareToShow(TilePos at, bool noEmitterRestart) {
    const Tile& tile = city.buildings[at];
    TileGraphics& drawn = graphics[at];
    if (drawn.isGroundStale)
        drawBackground(at);
    // This has to come before the subway look, as setFill leaves a tile alone that is not fully
    // drawn.
    if (drawn.drawn != Drawn::everything)
        drawGraphic(at);
    if (view.uiMode == UiMode::subway)
        setFill(at, effects::colouriseflat());
    if (view.gridView)
        painters.heatMap.showHeatMap(at);
    if (!tile.building)
        return;

    if (!noEmitterRestart)
        painters.specialAnimations.runEmitterSoon(at);
    // A fire can be recorded on the tile without any flames, for instance when it broke out before
    // the building had graphics. A filled group means that it burns already and must not start
    // afresh.
    if (tile.isOnFire && drawn.emitterGroup.empty())
        painters.effects.startFire(at);
    // Comes after startFire, so that new flames are switched by the same rules as old ones.
    switchEmitters(at, true);
    if (view.eyeToolView)
        painters.eyeTool.showEyeTool(at, true, view.eyeToolView_Show);
    if (clearsTreesInReach(view.uiMode) && isBuildingATree(tile.buildingId()) &&
        std::ranges::find(view.highlightedTiles, at) != view.highlightedTiles.end())
        drawn.buildingGraphic.setAlpha(0);
}

// Hiding turns everything off; showing turns on what the settings and the open view allow. Each
// emitter is fitted to the current zoom first, since the zoom may have changed while the tile was
// hidden. Empty handles are skipped.
void TileDrawing::switchEmitters(TilePos at, bool isVisible) {
    const auto turn = [this](const engine::Emitter& emitter, bool isOn) {
        if (emitter)
            switchEmitter(scaleEmitterToZoom(emitter, layers.zoom()), isOn);
    };
    const bool allowsEffects =
        gameStats.detail != Detail::off && !view.isInspecting() && view.uiMode != UiMode::subway;
    for (const engine::Emitter& emitter : graphics[at].emitters)
        turn(emitter, isVisible && allowsEffects);
    // A fire is there to be found, so it burns even with animation off.
    for (const engine::Emitter& emitter : graphics[at].emitterGroup)
        turn(emitter, isVisible && !view.gridView);
}

// Of two objects of one depth, the one moved later lies on top.
void TileDrawing::moveGraphics(TilePos at, bool isVisible) const {
    // When hiding, the layer named in the call is ignored and the object goes to the hidden group.
    const auto move = [&](const engine::Node& object, const engine::Group& shownIn) {
        if (object)
            (isVisible ? shownIn : layers.hiddenDisplayGroup).insert(object);
    };
    const TileGraphics& tile = graphics[at];
    const BuildingSpec* row = city.buildings[at].building;
    const engine::Group& amongBuildings = layers.display_buildingDisplayGroup;
    move(tile.subwayGraphic, layers.display_subwayDisplayGroup);
    move(tile.landGraphic, layers.display_landDisplayGroup);
    move(tile.pathGraphic, layers.display_pathDisplayGroup);
    move(tile.trackGraphic, layers.display_trackDisplayGroup);
    // Tunnel top, bridge, building, street light and road props share one layer, so their order
    // here decides ties in depth: a street light ends up over a building of the same depth.
    move(tile.tunnelTopGraphic, amongBuildings);
    move(tile.roadGraphic, layers.display_roadDisplayGroup);
    move(tile.bridgeGraphic, amongBuildings);
    move(tile.railwayGraphic, layers.display_railwayDisplayGroup);
    move(tile.overpassGraphic, layers.display_overpassDisplayGroup);
    // Runways and taxiways lie flat with the roads. Without a building the row is null, and the
    // test for it must stay first.
    move(tile.buildingGraphic,
         row && (row->isRunway || row->isTaxiway) ? layers.display_roadDisplayGroup : amongBuildings);
    move(tile.streetLightGraphic, amongBuildings);
    move(tile.roadPropsGraphic, amongBuildings);
    move(tile.eyeToolGraphic, layers.eyeToolDisplayGroup);
    move(tile.eyeToolUpgradeLevelGraphic, layers.eyeToolLevelDisplayGroup);
}

void TileDrawing::setFill(TilePos at, const std::optional<engine::Effect>& effect) {
    const TileGraphics& tile = graphics[at];
    if (tile.drawn != Drawn::everything)
        return;
    // The subway and tunnel pictures are not among these pieces, so they keep their own look while
    // the rest of the tile is recoloured.
    for (const engine::Node& piece : tile.pieces())
        setEffectWithin(piece, effect);
    setEffectWithin(tile.buildingGraphic, effect);

    // Setting an effect ends here, and so does clearing one on a hidden tile, whose particles must
    // stay off until showHide turns them on.
    if (effect || !tile.isVisible)
        return;
    for (const engine::Emitter& emitter : tile.emitters)
        switchEmitter(emitter, gameStats.detail != Detail::off);
    painters.specialAnimations.runEmitterSoon(at);
}

} // namespace plotmere

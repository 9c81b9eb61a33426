/*
 * Runs fires, building and demolition bursts, and the switching and sizing of particles across the
 * city. A fire lives in two places: the tile's isOnFire flag, and the flames in emitterGroup,
 * which may be missing while the flag is set. Demolition copies the tile's pictures at once and
 * lets the copies fall apart, while the bursts of particles wait in the scope for their turn. The
 * sweeps over the whole city go by the list of emitter tiles.
 */
#include "render/tiles/tile_effects.hpp"

#include "city/grid/city.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/effects.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/caches/world_sheets.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/pictures/emitters.hpp"
#include "render/tiles/piece_frames.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

namespace {

using engine::Emitter;
using engine::Image;
using engine::Point;

// Visits the building's own emitters first and then the flames of its fire.
void forEachEmitter(const BuildingGraphics& tile, auto act) {
    for (const Emitter& emitter : tile.emitters)
        act(emitter);
    for (const Emitter& emitter : tile.emitterGroup)
        act(emitter);
}

} // namespace

TileEffects::TileEffects(const WorldLayers& layers, City& city, Grid<TileGraphics>& graphics,
                         const BuildingPictures& pictures, WorldSheets& sheets, const ViewState& view,
                         const GameStats& gameStats)
    : layers(layers),
      city(city),
      graphics(graphics),
      pictures(pictures),
      sheets(sheets),
      view(view),
      gameStats(gameStats),
      scope(layers.root.display().scheduler()) {}

// Old flames go first, so a second call replaces the fire instead of doubling it, and a tile that
// has lost its building is merely cleared. With a building but no graphics the flag alone is set,
// and TileDrawing::prepareToShow lights the flames later.
void TileEffects::startFire(TilePos at) {
    TileGraphics& drawn = graphics[at];
    for (const Emitter& emitter : std::exchange(drawn.emitterGroup, {}))
        emitter.remove();
    Tile& tile = city.buildings[at];
    if (!tile.building)
        return;
    tile.isOnFire = true;
    if (!drawn.buildingGraphic)
        return;

    // Smoke and fire for each cell, so a footprint of four cells gets eight emitters. Positions
    // are relative to the base tile's centre, the origin of the building's group.
    for (TilePos cell : footprint(at, tile.size()))
        for (const std::string_view effect : {"firesmoke", "fire"})
            drawn.emitterGroup.push_back(scaleEmitterToZoom(
                addEffect(drawn.buildingGraphic, effect, tileCentre(cell) - tileCentre(at)), layers.zoom()));
    for (const engine::Node& part : drawn.body())
        part.setFill(engine::Colour::grey(0.5));
}

void TileEffects::putOutFire(TilePos at) {
    city.buildings[at].isOnFire = false;
    // The group is emptied at once, so a new fire can start while the old flames die down. The
    // emitters get 3.5 seconds, a little longer than the colour takes to return.
    for (const Emitter& emitter : std::exchange(graphics[at].emitterGroup, {}))
        killEmitter(emitter.stop(), 3500ms);
    for (const engine::Node& part : graphics[at].body())
        if (part)
            part.to(3000ms).fill(engine::white);
}

// The pictures break away during the call, but the bursts follow later. With noParticles the
// bursts are left out and the pictures still break.
void TileEffects::animate(TilePos at, TileAnimation kind, AnimateOptions options) {
    if (kind == TileAnimation::destroy && view.uiMode != UiMode::roadTunnel &&
        view.uiMode != UiMode::railwayTunnel)
        shatterPictures(at);
    if (options.noParticles)
        return;

    // Worked out now and captured by value, as the building may be gone when the burst begins.
    const TileArea cells = footprint(at, options.singleCell ? 1 : city.buildings[at].size());
    // Rounded down to whole milliseconds: place 3 waits 4 ms, place 4 waits 6 ms.
    scope.after(engine::Millis(std::floor(options.order * 1.5)), [this, at, kind, cells] {
        // By the view, since the tile itself is as a rule being redrawn at this moment.
        if (!layers.viewRect.widened.contains(tileCentre(at)))
            return;
        for (TilePos cell : cells) {
            const Emitter burst =
                addEffect(layers.display_buildingDisplayGroup,
                          kind == TileAnimation::build ? "addbuilding" : "removebuilding", tileCentre(cell));
            // All bursts of one footprint take the depth of its base tile.
            killEmitter(scaleEmitterToZoom(burst, layers.zoom()).setDepth(depthKey(at)), 10s);
        }
    });
}

// Works on fresh copies, so the tile's own graphics can be removed meanwhile. A building and a
// bridge on the same tile break apart separately.
void TileEffects::shatterPictures(TilePos at) {
    const Tile& tile = city.buildings[at];
    const engine::Group layer = layers.display_buildingDisplayGroup;
    if (const BuildingSpec* row = tile.building) {
        const std::string& variant = graphics[at].textureReference;
        const Image picture =
            pictures.addImage(*row, layer, variant.empty() ? getBuildingPNGName(row->name) : variant);
        shatter(picture.setXScale(tile.mirrorBuilding ? -1 : 1), at, row->size);
    }
    if (const auto bridge = bridgePictureOf(tile)) {
        const Image picture = layer.addImage(sheets.frame(WorldSheet::bridges, bridge->frame));
        // Bridge frames are shown at half their size: one of 256 by 128 becomes 128 by 64.
        shatter(picture.setSize({picture.width() / 2, picture.height() / 2})
                    .setXScale(bridge->isMirrored ? -1 : 1),
                at, 1);
    }
}

void TileEffects::shatter(const Image& picture, TilePos at, int size) const {
    if (!picture.picture())
        return picture.remove();
    const double height = picture.height();
    // A picture three tile heights tall is moved up by one tile height. The effect then gets 1 -
    // 1/6 = 5/6, the share of the picture's height that lies above the tile's centre.
    picture.setPosition(tileCentre(at) + Point{0, (map::tileH - height) / 2})
        .setDepth(depthKey(at, size))
        .setEffect(effects::explode(0, 1 - map::tileH / 2 / height, size));

    // Tall pictures come down more slowly: from 67 frames for a low one to 200.
    const double slenderness = mclamp(height / size / map::tileH / 2, 1, 3);
    // A one-tile picture four tile heights tall has a slenderness of 2, so 0.01 per frame and 100
    // frames. The upper limit of 3 matters: at 4 the share would be zero and the division below
    // would fail.
    const double sharePerFrame = 0.02 - slenderness * 0.005;
    picture.to(engine::stepTime / sharePerFrame).effect("time", 1).alpha(0).removeAtEnd();
}

void TileEffects::startStopEmitters(bool isOn) {
    // Inspecting keeps particles from being turned on, but turning them off works in any view.
    if (isOn && view.isInspecting())
        return;
    for (TilePos at : city.emitterTiles)
        forEachEmitter(graphics[at], [isOn](const Emitter& emitter) {
            if (emitter.alpha() > 0)
                (isOn ? emitter.start() : emitter.stop()).setVisible(isOn);
        });
}

void TileEffects::refreshEmitters() {
    const double zoom = layers.zoom();
    // The exchange stores the new zoom while comparing, so the next frame at the same zoom returns
    // here.
    if (std::exchange(oldScale, zoom) == zoom || !gameStats.loaded)
        return;
    // Each is paused while it is resized and started again; one that was hidden stays hidden.
    const bool restarts = !view.gridView && view.uiMode != UiMode::subway;
    const auto resize = [zoom, restarts](const Emitter& emitter) {
        emitter.pause();
        refitToZoom(emitter, zoom);
        if (restarts)
            emitter.start();
    };
    for (TilePos at : city.emitterTiles) {
        forEachEmitter(graphics[at], resize);
        // The trails belong to the rocket's attached record and not to the tile's emitter lists,
        // so they need a pass of their own.
        if (const Rocket* rocket = graphics[at].rocketGraphic.attached<Rocket>())
            for (const Emitter& trail : rocket->trails)
                resize(trail);
    }
}

} // namespace plotmere

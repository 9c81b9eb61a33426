/*
 * Switches a drawn building between its normal look, a coloured footprint and a faded picture.
 * `showEyeTool` first clears the badge and the footprint's touch flag, then picks the look from
 * the building and the category. The looks work on the group and the footprint that
 * `BuildingDrawing` left in `graphics`, and create nothing but the badge. `showNormal`,
 * `showFootprint` and `showFaded` each set opacity, emitters and footprint anew, so they can
 * follow one another in any order.
 */
#include "render/tiles/eye_tool_looks.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "frame/ui/assets_manager.hpp"
#include "frame/ui/effects.hpp"
#include "render/pictures/emitters.hpp"
#include "render/tiles/building_drawing.hpp"
#include "render/tiles/special_animations.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

namespace {

// An arcology counts as residential and also as the category that its `employment` names: one that
// names the commercial category is found under both. The special category goes by the row's flags
// and not by its type.
bool belongsTo(const BuildingSpec& row, EyeCategory category) {
    if (row.type == BuildingType::arcology &&
        (category == EyeCategory::residential || row.employment == nameOf(category)))
        return true;
    return category == EyeCategory::special ? row.isSpecial || row.isPremium
                                            : nameOf(row.type) == nameOf(category);
}

/// The warning icon stays as it is, whatever becomes of the rest.
void setParts(BuildingGraphics& tile, double alpha, const std::optional<engine::Effect>& effect) {
    // Only direct children are visited; a group among them passes its opacity on to its contents.
    // The emitters are left out because `switchEmitters` shows and hides them.
    for (const engine::Node& part : tile.buildingGraphic.children())
        if (part != tile.overlayGraphic && part != tile.emitters[0] && part != tile.emitters[1])
            setEffectWithin(part.setAlpha(alpha), effect);
    // At 0 and 0.3 the picture lets touches pass; at 1 it takes them again.
    tile.ignoresTouches = alpha < 1;
}

void switchEmitters(const BuildingGraphics& tile, bool isOn) {
    for (const engine::Emitter& emitter : tile.emitters)
        switchEmitter(emitter, isOn);
}

} // namespace

engine::Colour footprintColour(BuildingType type) {
    constexpr double alpha = 0.75;
    switch (type) {
    case BuildingType::residential: return {0, 0.8, 0, alpha};
    case BuildingType::commercial: return {0.3, 0.5, 1, alpha};
    case BuildingType::industrial: return {0.8, 0.8, 0, alpha};
    case BuildingType::community: return {1, 0.5, 0, alpha};
    case BuildingType::sports: return {0.7, 0.4, 0.8, alpha};
    case BuildingType::decorations: return {0, 0.3, 0, alpha};
    case BuildingType::utilities: return {0.5, 0, 0.5, alpha};
    case BuildingType::transport: return {0.8, 0, 0, alpha};
    case BuildingType::military: return {0.5, 0.25, 0, alpha};
    case BuildingType::farming: return {0.5, 0.5, 1, alpha};
    case BuildingType::arcology: return {0.1, 0, 0.1, alpha};
    // Types without a colour of their own get a grey slightly lighter than `plainFootprint`.
    default: return engine::Colour::grey(0.5, alpha);
    }
}

EyeToolLooks::EyeToolLooks(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                           SpecialAnimations& specialAnimations, const AssetsManager& assetsManager,
                           const GameStats& gameStats)
    : layers(layers),
      city(city),
      graphics(graphics),
      specialAnimations(specialAnimations),
      assetsManager(assetsManager),
      gameStats(gameStats) {}

void EyeToolLooks::showEyeTool(TilePos at, bool isOn, EyeCategory category) {
    TileGraphics& tile = graphics[at];
    const BuildingSpec* row = city.buildings[at].building;
    if (!row || !tile.buildingGraphic)
        return;
    // Done before the look is chosen, because the normal and faded looks add no badge and an old
    // one would stay.
    tile.eyeToolUpgradeLevelGraphic.remove();
    tile.footprintTakesTouches = false;

    if (!isOn) {
        showNormal(at);
    } else if (isBuildingATree(row->name)) {
        // A tree has no footprint to show, so its picture becomes half transparent, whatever the
        // category.
        tile.image.setAlpha(0.5);
        tile.buildingGraphic.setAlpha(1);
        if (category == EyeCategory::all)
            addBadge(at, tile.buildingGraphic.position(), 0.25);
    } else if (category == EyeCategory::all) {
        // Buildings on a road keep their picture even when the others turn into footprints.
        row->onRoad ? showNormal(at) : showFootprint(at);
    } else {
        // Runways and taxiways stay normal in every category that reaches this branch.
        row->isRunway || row->isTaxiway || belongsTo(*row, category) ? showNormal(at) : showFaded(at);
    }
}

void EyeToolLooks::showNormal(TilePos at) {
    TileGraphics& tile = graphics[at];
    setParts(tile, 1, std::nullopt);
    // Takes back the type's colour, so that the footprint is plain the next time something shows
    // it.
    tile.eyeToolGraphic.setVisible(false).setFill(plainFootprint);
    // Out of view the look is restored but no emitter is started.
    if (!tile.isVisible)
        return;
    switchEmitters(tile, gameStats.detail != Detail::off);
    specialAnimations.runEmitter(at);
}

void EyeToolLooks::showFootprint(TilePos at) {
    TileGraphics& tile = graphics[at];
    setParts(tile, 0, std::nullopt);
    switchEmitters(tile, false);
    tile.eyeToolGraphic.setVisible(true).setFill(footprintColour(city.buildings[at].building->type));
    // `setParts` has just made the picture ignore touches, so from here on the footprint takes
    // them in its place.
    tile.footprintTakesTouches = true;
    addBadge(at, tile.eyeToolGraphic.position(), 0.3);
}

void EyeToolLooks::showFaded(TilePos at) {
    TileGraphics& tile = graphics[at];
    // The picture ignores touches at this opacity and the footprint's flag is still off, so a
    // faded building doesn't react to taps.
    setParts(tile, 0.3, effects::eyetool());
    switchEmitters(tile, false);
    tile.eyeToolGraphic.setVisible(!city.buildings[at].isWater).setFill(plainFootprint);
}

void EyeToolLooks::addBadge(TilePos at, engine::Point position, double scale) {
    // Level 0 gets no badge; level 3 uses the image named "3". The position comes from an object
    // in another layer, so both layers must share their coordinates.
    if (const int level = city.buildings[at].upgrade; level > 0)
        graphics[at].eyeToolUpgradeLevelGraphic =
            assetsManager.getImage(layers.eyeToolLevelDisplayGroup, std::to_string(level))
                .setScale(scale)
                .setPosition(position);
}

} // namespace plotmere

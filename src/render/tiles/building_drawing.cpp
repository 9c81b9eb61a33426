/*
 * Builds a tile's building as one display group and keeps it current. `drawGraphic` clears the
 * tile, adds picture, craft and night glow, lets `updateGraphic` see to the warning, moving parts
 * and greying, and ends with the footprint and the transparency. `updateGraphic` also works on a
 * building that is already drawn, because its steps compare with what `graphics[at]` holds and
 * keep what is still right. The methods share that record, so a redraw must clear it first, and
 * the warning must be settled before the greying, which reads it.
 */
#include "render/tiles/building_drawing.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "engine/core/log.hpp"
#include "engine/input/events.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/pictures/building_animations.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/pictures/emitters.hpp"
#include "render/tiles/special_animations.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

namespace {

using engine::Colour;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Size;

/// From a building group's origin to the bottom centre of its picture.
constexpr Point toFoot{0, map::tileH / 2};

// `icon` is both the asset's name and what `addWarning` compares to see whether the warning has
// changed. `complaint` opens with a space because the log joins it straight to the building's
// name.
struct Need {
    std::string_view icon;
    std::string_view complaint;
};

/// The most pressing of what a building lacks.
std::optional<Need> firstUnmetNeed(const Tile& tile) {
    // The caller must have checked that a building stands here. The first match below wins: with
    // neither road nor power, only the road is reported.
    const BuildingSpec& row = *tile.building;
    if (row.needsRoad && !tile.hasRoad)
        return Need{"popupnoroad", " needs a road"};
    if ((row.needsRailway && !tile.hasRailway) || (row.needsTrack && !tile.hasTrack))
        return Need{"popupnorail", " needs railway"};
    if (row.needsPower && !tile.hasPower)
        return Need{"popupnopower", " needs power"};
    // Comes before the plain water test, so a waterside building without water gets this icon even
    // if `needsWater` is set too.
    if ((row.nextToWater && !tile.hasWater) || (row.onWater && !tile.isOnWater))
        return Need{"popupnofreshwater", " needs water"};
    if (row.needsWater && !tile.hasWater)
        return Need{"popupnowater", " needs water"};
    if (row.needsTrash && !tile.hasTrash)
        return Need{"popupnotrash", " needs trash"};
    return std::nullopt;
}

} // namespace

BuildingDrawing::BuildingDrawing(const WorldLayers& layers, City& city, Grid<TileGraphics>& graphics,
                                 TextureBuffer& textureBuffer, const BuildingPictures& pictures,
                                 BuildingAnimations& animations, SpecialAnimations& specialAnimations,
                                 const AssetsManager& assetsManager, const ViewState& view,
                                 const GameStats& gameStats, const engine::Log& log)
    : layers(layers),
      city(city),
      graphics(graphics),
      textureBuffer(textureBuffer),
      pictures(pictures),
      animations(animations),
      specialAnimations(specialAnimations),
      assetsManager(assetsManager),
      view(view),
      gameStats(gameStats),
      log(log) {}

void BuildingDrawing::predrawGraphic(TilePos at) {
    if (const BuildingSpec* row = city.buildings[at].building) {
        textureBuffer.addTextureToTextureBuffer(row->name);
        textureBuffer.queuePrewarm(row->name);
    }
}

Image BuildingDrawing::drawGraphic(TilePos at) {
    // Empties the handles, so that `addMovingParts` makes new emitters and sprites instead of
    // keeping the old ones.
    removeGraphic(at);
    Tile& tile = city.buildings[at];
    // Both marks are set before the test for a building, so an empty tile counts as drawn too.
    tile.needsRedraw = false;
    graphics[at].drawn = Drawn::everything;
    if (!tile.building)
        return {};

    addPicture(at);
    specialAnimations.addCraft(at);
    if (gameStats.isNight)
        addNightGlow(at);
    // Has to follow `addPicture`: without a group it returns at once.
    updateGraphic(at);
    // Trees get no footprint; the eye tool makes their picture half transparent instead.
    if (!isBuildingATree(tile.buildingId())) {
        addFootprint(at);
        applyTransparency(at);
    }
    return graphics[at].image;
}

void BuildingDrawing::removeGraphic(TilePos at) {
    TileGraphics& drawn = graphics[at];
    // The picture, warning, emitters, sprites and glow are inside this group and go with it. The
    // footprint and the level badge are not, so they are removed through their own handles.
    drawn.buildingGraphic.remove();
    drawn.eyeToolGraphic.remove();
    drawn.eyeToolUpgradeLevelGraphic.remove();
    // Assigning through the base type resets only the fields that `BuildingGraphics` declares;
    // those that `TileGraphics` adds keep their values.
    static_cast<BuildingGraphics&>(drawn) = {};
    drawn.isAnimating = false;
}

void BuildingDrawing::addPicture(TilePos at) {
    const Tile& tile = city.buildings[at];
    const BuildingSpec& row = *tile.building;
    TileGraphics& drawn = graphics[at];
    // The negative scale flips whatever is added to this group later, so a part that must read the
    // right way round, such as the warning icon, has to flip itself back.
    drawn.buildingGraphic = layers.hiddenDisplayGroup.addGroup(tileCentre(at))
                                .setXScale(tile.mirrorBuilding ? -1 : 1)
                                .setDepth(depthKey(at, row.size));
    // A variant is stored only if it differs from the row's name, which stands for the plain
    // picture.
    if (std::string variant = textureBuffer.pickVariant(row.name); variant != row.name)
        drawn.textureReference = std::move(variant);

    // The image is centred on its position, so this puts its lower edge at `toFoot.y`: with a
    // height of 100, the centre lies 50 above that line.
    drawn.image = pictures.addImage(row, drawn.buildingGraphic, drawn.textureReference)
                      .setY(toFoot.y - row.height / 2)
                      .setHitTestable(true);
    if (!drawn.image.picture())
        log.print("ERROR: {} is missing a texture", row.name);
    drawn.image.setHitMask(textureBuffer.getMask(row.name));
    // The tile's record and `touches` are both looked up when the touch comes, so `setTouches`
    // also takes effect for buildings that are already drawn.
    drawn.image.onTouch([this, at](const engine::TouchEvent& event) {
        return !graphics[at].ignoresTouches && touches->buildingOnTouch(at, event);
    });
}

// A square picture, with its corners pulled onto those of the footprint's diamond.
void BuildingDrawing::addFootprint(TilePos at) {
    const int size = city.buildings[at].size();
    const double halfWidth = size * map::tileW / 2;
    const double halfHeight = size * map::tileH / 2;
    // Footprints larger than 3 by 3 stretch the frame for 3.
    const std::string frame = fmt::format("eyetoolgrid{}", std::min(size, 3));
    // The offsets run top left, bottom left, bottom right, top right, and move those corners to
    // the left, bottom, right and top of the diamond. The bottom corner lands on `toFoot`, so a
    // footprint of size 1 is centred on the tile, and one of size 3 a whole tile height above it.
    const Image footprint =
        assetsManager.getImage(layers.hiddenDisplayGroup, frame, Size{2 * halfWidth, 2 * halfHeight})
            .setCornerOffsets({{{0, halfHeight}, {halfWidth, 0}, {0, -halfHeight}, {-halfWidth, 0}}})
            .setPosition(tileCentre(at) + toFoot - Point{0, halfHeight})
            .setFill(plainFootprint)
            .setVisible(false);
    footprint.onTouch([this, at](const engine::TouchEvent& event) { return onFootprintTouch(at, event); });
    graphics[at].eyeToolGraphic = footprint;
}

bool BuildingDrawing::onFootprintTouch(TilePos at, const engine::TouchEvent& event) {
    const bool isTap = event.phase == engine::TouchPhase::ended && view.uiMode == UiMode::none &&
                       view.touchMode == TouchMode::none;
    // The boxes around neighbouring diamonds overlap.
    const bool isInside =
        footprint(at, city.buildings[at].size()).contains(layers.screenXYToGrid(event.position));
    // `footprintTakesTouches` is set only while the eye tool shows the coloured footprint; a plain
    // one lets the touch pass.
    if (!graphics[at].footprintTakesTouches || !isTap || !isInside)
        return false;
    touches->footprintTouched(at);
    return true;
}

void BuildingDrawing::addNightGlow(TilePos at) {
    const std::string_view id = city.buildings[at].buildingId();
    // In a group of its own, since the eye tool sets the opacity of the building's parts.
    const auto holder = [&] { return graphics[at].buildingGraphic.addGroup(); };
    if (id == "i42")
        assetsManager.getImage(holder(), "i42", Size{200, 100})
            .setY(-40)
            .setAlpha(0.75)
            .setBlend(engine::Blend::screen);
    else if (id == "d469")
        holder()
            .addImage("images/assets/d469.png")
            .setAnchor(0, 1)
            .setX(-20)
            .setAlpha(0.4)
            .setBlend(engine::Blend::add);
}

void BuildingDrawing::applyTransparency(TilePos at) {
    // In the eye tool's view the opacity and the footprint belong to `EyeToolLooks`, so they are
    // left alone here.
    if (view.eyeToolView || view.buildingAlpha >= 1)
        return;
    const Tile& tile = city.buildings[at];
    // Fades the group as a whole, which leaves the opacity of the single parts free for the eye
    // tool.
    graphics[at].buildingGraphic.setAlpha(view.buildingAlpha);
    graphics[at].eyeToolGraphic.setVisible(!tile.isWater && !isBuildingALandscape(tile.buildingId()) &&
                                           view.uiMode != UiMode::texture);
}

void BuildingDrawing::updateGraphic(TilePos at) {
    // The helpers below use the group and the building without checking them again.
    if (!graphics[at].buildingGraphic || !city.buildings[at].building)
        return;
    if (gameStats.myMap)
        updateWarning(at);
    addMovingParts(at);
    updateGreying(at);
}

void BuildingDrawing::updateWarning(TilePos at) {
    Tile& tile = city.buildings[at];
    const auto need = firstUnmetNeed(tile);
    tile.warningDisplayed = need.has_value();
    if (need) {
        addWarning(at, need->icon);
        // Logged at each update for as long as the need lasts, even when the icon stays the same.
        log.print("{}{}", tile.building->displayName, need->complaint);
    } else {
        // The icon and its name are cleared together: a name left behind would keep the building
        // grey.
        graphics[at].overlayGraphic.remove();
        graphics[at].warning = {};
    }
}

void BuildingDrawing::addWarning(TilePos at, std::string_view icon) {
    TileGraphics& drawn = graphics[at];
    // Keeps an icon that is already right, so that repeated updates don't restart its fade.
    if (drawn.overlayGraphic && drawn.warning == icon)
        return;
    drawn.overlayGraphic.remove();
    drawn.warning = icon;
    // In a mirrored group, the icon's own -1 times the group's -1 gives 1, so it is not reversed.
    // Its position is one tile height above the picture's top edge, which lies at `toFoot.y -
    // height`.
    drawn.overlayGraphic = assetsManager.getImage(drawn.buildingGraphic, icon, Size{46, 46})
                               .setXScale(drawn.buildingGraphic.xScale())
                               .setY(-city.buildings[at].building->height - toFoot.y)
                               .setAlpha(0);
    drawn.overlayGraphic.to(500ms).delay(500ms).alpha(1).easing(engine::ease::inSine);
}

void BuildingDrawing::addMovingParts(TilePos at) {
    const Tile& tile = city.buildings[at];
    const BuildingSpec& row = *tile.building;
    TileGraphics& drawn = graphics[at];

    // Testing the first handle is enough, since a building with any emitter fills that one first.
    if (!drawn.emitters[0])
        drawn.emitters = getBuildingEmitter(row, drawn.buildingGraphic,
                                            {.isMirrored = tile.mirrorBuilding,
                                             .isNight = gameStats.isNight,
                                             .skipBursts = true,
                                             .sizeFactor = layers.zoom()});
    // Runs for emitters kept from an earlier update too, so a change of detail takes effect
    // without a redraw.
    if (gameStats.detail == Detail::off || view.isInspecting())
        for (const engine::Emitter& emitter : drawn.emitters)
            emitter.stop();

    if (drawn.buildingAnimations[0])
        return;
    const BuildingSprites parts = animations.getBuildingAnimation(row.name, drawn.buildingGraphic,
                                                                  gameStats.isNight, tile.mirrorBuilding);
    parts.playOnTheBeat();
    // Moves the sprites from the group's origin to the foot of the picture. This happens once,
    // because the return above spares sprites that are already there from being shifted again.
    for (const engine::Sprite& sprite : parts.sprites)
        sprite.translate(toFoot).setAlpha(view.eyeToolView ? 0 : 1);
    drawn.buildingAnimations = parts.sprites;
}

void BuildingDrawing::updateGreying(TilePos at) {
    TileGraphics& drawn = graphics[at];
    const bool isLacking = !drawn.warning.empty();
    // Stores the new state and stops if it equals the old one, so a fade under way is not begun
    // again.
    if (std::exchange(drawn.isGrayed, isLacking) == isLacking)
        return;
    // A tile that is being redrawn is still counted as shown here: the wait spares a building that has just
    // been placed, and is about to be found connected.
    const bool isWatched = drawn.isVisible;
    constexpr std::string_view tag = "greying";
    const Colour colour = Colour::grey(isLacking ? 0.35 : 1);
    for (const engine::Node& part : drawn.body()) {
        if (!part)
            continue;
        // Drops a fade that is waiting or running. If the need is met 300 ms into the one-second
        // wait, the darkening never starts and can't overrule the new colour.
        part.scope().cancel(tag);
        // Off screen there is nobody to see a fade, so the colour is set at once.
        if (isWatched)
            part.to(500ms).delay(isLacking ? 1000ms : 0ms).fill(colour).tag(tag);
        else
            part.setFill(colour);
    }
}

} // namespace plotmere

/*
 * Composes the picture of a building in one group: ground, road or track piece, the building
 * itself, moving parts, particles and a docked vehicle. `getBuildingImage` adds them in that
 * order, which is also their order as children of the group. The origin is the bottom centre of
 * the building, so parts above it have negative y. Day or night, the level of detail and the
 * vertical scale are read from `gameStats` when the picture is made, so a later change needs a new
 * picture.
 */
#include "render/pictures/building_pictures.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/caches/world_sheets.hpp"
#include "render/pictures/building_animations.hpp"
#include "render/pictures/emitters.hpp"
#include "render/tiles/piece_frames.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plotmere {

namespace {

using engine::Colour;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Size;

// Water is set apart by this name: it keeps its kind whatever the tile's ground, and has its own
// image, size and night tint.
constexpr std::string_view waterKind = "water";

/// What stands at a port's dock or on a roof's pad.
struct DockedVehicle {
    // Compared with the building's name; the first match is used, so a building shows one vehicle.
    std::string_view building;
    // A named frame of the vehicles sheet.
    std::string_view frame;
    double scale;
    // From the group's origin: {23, -604} is 604 above the building's foot, on a tall roof.
    Point offset;
};

constexpr auto dockedVehicles = std::to_array<DockedVehicle>({
    {"m5", "ship11", 0.3, {-28, -28}},
    {"m7", "ship15", 0.3, {0, -20}},
    {"m84", "ship41", 0.3, {-28, -28}},
    {"s188", "helicopter5", 0.35, {20, -196}},
    {"s504", "helicopter5", 0.35, {0, -201}},
    {"s205", "helicopter5", 0.35, {23, -604}},
    {"pr19", "helicopter5", 0.35, {23, -604}},
    {"s217", "helicopter7", 0.35, {3, -247}},
    {"i115", "helicopter7", 0.35, {-95, -91}},
    {"c42", "helicopter17", 0.4, {0, -36}},
    {"m32", "attackhelicopter7", 0.45, {2, -20}},
    {"m121", "ship51", 0.3, {-28, -28}},
    {"m91", "ship61", 0.35, {-26, -28}},
    {"m92", "ship71", 0.35, {-26, -28}},
    {"m93", "ship67", 0.35, {2, -22}},
    {"m94", "ship77", 0.35, {2, -22}},
    {"m95", "ship63", 0.35, {-2, -43}},
    {"m96", "ship73", 0.35, {-2, -43}},
    {"m97", "ship65", 0.35, {26, -32}},
    {"m98", "ship75", 0.35, {26, -32}},
    {"m122", "aircraft11", 0.3, {0, -47}},
    {"m123", "aircraft11", 0.3, {0, -47}},
    {"m124", "aircraft11", 0.3, {0, -47}},
    {"i92", "ship81", 0.4, {-28, -33}},
    {"i93", "ship85", 0.4, {0, -20}},
    {"i94", "ship83", 0.4, {28, -33}},
    {"i95", "ship87", 0.4, {0, -20}},
    {"m137", "cat1", 0.3, {-30, -32}},
    {"m138", "cat5", 0.35, {30, -32}},
});

/// The railway's bend that a row of trees lines.
std::optional<Piece> bendUnder(std::string_view id) {
    if (isOneOf(id, {"t107", "t147"}))
        return road::northWest;
    if (isOneOf(id, {"t106", "t146"}))
        return road::northEast;
    if (isOneOf(id, {"t105", "t145"}))
        return road::southEast;
    if (isOneOf(id, {"t108", "t148"}))
        return road::southWest;
    // Any other building has no bend, and `addNetworkPiece` then adds no track for it.
    return std::nullopt;
}

/// Rockets and balloons are painted in; all other moving parts play over the plain picture.
// These four show the picture with their moving parts painted in, and are touched through its outline.
bool showsFullPicture(const BuildingSpec& row) {
    return isOneOf<std::string_view>(row.name, {"m28", "m29", "m152", "c143"});
}

std::string pictureKey(const BuildingSpec& row, std::string_view imageKey) {
    // The full picture wins over a key that the caller asks for. Otherwise the key passes through
    // and may be empty, which `addImage` takes to mean the building's own name.
    return showsFullPicture(row) ? getBuildingPNGName(row.name) : std::string(imageKey);
}

} // namespace

BuildingPictures::BuildingPictures(const City& city, TextureBuffer& textureBuffer, WorldSheets& sheets,
                                   BuildingAnimations& animations, const AssetsManager& assetsManager,
                                   const GameStats& gameStats)
    : city(city),
      textureBuffer(textureBuffer),
      sheets(sheets),
      animations(animations),
      assetsManager(assetsManager),
      gameStats(gameStats) {}

BuildingPicture BuildingPictures::getBuildingImage(std::string_view id, const Group& parent,
                                                   const BuildingImageOptions& options) const {
    const BuildingSpec* row = city.catalogue.getBuilding(id);
    // An unknown id still gives a new, empty group, so the caller has something to place and
    // remove; the other parts keep their defaults.
    return row ? getBuildingImage(*row, parent, options) : BuildingPicture{.group = parent.addGroup()};
}

BuildingPicture BuildingPictures::getBuildingImage(const BuildingSpec& row, const Group& parent,
                                                   const BuildingImageOptions& options) const {
    // The scale is on the group, so it applies to all parts alike. The sizes and offsets below are
    // therefore unscaled.
    const Group group = parent.addGroup().setYScale(gameStats.yScaleOffset);
    const Group base = addGround(row, group, options);
    addNetworkPiece(row, group, options);

    // The image is placed by its middle, so half the height up puts its lower edge on the origin:
    // a height of 120 gives y = -60.
    const Image image = addImage(row, group, pictureKey(row, options.imageKey)).setY(-row.height / 2);
    // The mask follows the building and not `options.imageKey`: a picture with its parts painted
    // in needs the outline of that same picture.
    if (options.withMask)
        image.setHitMask(
            textureBuffer.getMask(showsFullPicture(row) ? getBuildingPNGName(row.name) : row.name));

    // Starts at once instead of waiting for the shared beat, though the first such call still sets
    // that beat.
    animations.getBuildingAnimation(row.name, group, gameStats.isNight, options.mirror).playNow();
    // Particles need both the player's detail setting and the caller's consent. Each emitter is
    // then moved up by half a tile from where it was made.
    if (gameStats.detail != Detail::off && !options.noEmitter) {
        const BuildingEmitterOptions particles{
            .isMirrored = options.mirror, .isNight = gameStats.isNight, .sizeFactor = options.emitterScale};
        for (const engine::Emitter& emitter : getBuildingEmitter(row, group, particles))
            emitter.translate({0, -map::tileH / 2});
    }
    if (const auto docked = std::ranges::find(dockedVehicles, row.name, &DockedVehicle::building);
        docked != dockedVehicles.end())
        group.addImage(sheets.frame(WorldSheet::vehicles, docked->frame))
            .setScale(docked->scale)
            .setPosition(docked->offset);
    // The height is given as seen on screen, and so needs the group's scale applied: 120 at a
    // scale of 0.5 is 60.
    return {group, base, image, row.height * gameStats.yScaleOffset};
}

Image BuildingPictures::addImage(const BuildingSpec& row, const Group& parent, std::string_view key) const {
    const Size size{row.width, row.height};
    // Trees come from the sheet by name and ignore the key. Having a single picture for day and
    // night, they are darkened by a tint.
    if (isBuildingATree(row.name))
        return parent.addImage(sheets.frame(WorldSheet::trees, row.name), size)
            .setFill(gameStats.isNight ? treeNightTint : engine::white);
    return parent.addImage(textureBuffer.getTexture(key.empty() ? row.name : key), size);
}

Group BuildingPictures::drawGroundPolygon(const Group& parent, std::string_view kind, int size,
                                          bool isNight) const {
    const bool isWater = kind == waterKind;
    // White by day, which leaves the picture as it is; at night water stays a little lighter than
    // land.
    const Colour tint = Colour::grey(!isNight ? 1 : isWater ? 0.75 : 0.7);
    const Group diamond = parent.addGroup();
    for (const auto [i, j] : footprint({size, size}, size)) {
        // Water has soft edges, so its tiles overlap.
        const Image tile = isWater ? diamond.addImage("images/assets/textures/watertile.png",
                                                      Size{map::tileW + 10, map::tileH + 5})
                                   : assetsManager.getImage(diamond, kind, Size{map::tileW, map::tileH});
        // A step of i goes half a tile right and down, a step of j half a tile left and down.
        // Taking off size + 1 centres the diamond: for size 3, tile (2, 2) is at the origin and
        // (3, 2) is half a tile right of it and half a tile below.
        tile.setPosition({(i - j) * map::tileW / 2, (i + j - size - 1) * map::tileH / 2}).setFill(tint);
    }
    return diamond;
}

Group BuildingPictures::addGround(const BuildingSpec& row, const Group& group,
                                  const BuildingImageOptions& options) const {
    // A building with neither ground nor road gets an empty handle, not an empty group.
    if (row.tile.empty() && !row.onRoad)
        return {};
    std::string kind = row.tile.empty() ? "texture52" : row.tile;
    // On a real tile the ground type found there replaces the catalogue's kind, so type 3 gives
    // "texture3". The kind from the row, or "texture52" for a building on a road, holds only
    // without a tile.
    if (kind != waterKind && options.tile)
        kind = fmt::format("texture{}", city.buildings[*options.tile].groundType);
    // Moves the diamond's centre up by half its height, so that its lowest corner meets the
    // origin; size 2 goes up one tile height.
    return drawGroundPolygon(group, kind, row.size, gameStats.isNight).setY(-row.size * map::tileH / 2);
}

void BuildingPictures::addNetworkPiece(const BuildingSpec& row, const Group& group,
                                       const BuildingImageOptions& options) const {
    // `piece` counts from the first track frame of the transport sheet.
    const auto addTrack = [&](int piece) {
        return group.addImage(sheets.frame(WorldSheet::transport, frames::track + piece),
                              Size{map::tileW, map::tileH});
    };
    if (row.onRoad && row.roadPiece) {
        // Without a tile there is no track to know of, so the piece is drawn as road.
        const bool isOnTrack = options.tile && city.buildings[*options.tile].isTrack;
        // The road is taken from the day sheet even at night and darkened by the fill below, where
        // `get` without `false` would give the night picture.
        const Image piece = isOnTrack
                                ? addTrack(*row.roadPiece)
                                : group.addImage(sheets.get(WorldSheet::roads, false)->frame(*row.roadPiece),
                                                 Size{map::tileW, map::roadH});
        // Anchored at the bottom centre, so the piece stands on the group's origin like the
        // building.
        piece.setAnchor(0.5, 1).setFill(Colour::grey(gameStats.isNight ? 0.8 : 1));
    }
    // The bend is drawn faintly, and only when the caller wants it and the building is one of the
    // tree rows above.
    if (const auto bend = bendUnder(row.name); bend && options.withTrackPiece)
        addTrack(*bend).setAnchor(0.5, 1).setAlpha(0.6);
}

} // namespace plotmere

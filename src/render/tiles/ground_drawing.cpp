/*
 * Builds the pictures that lie under a tile's building and keeps their handles in that tile's
 * entry of the shared graphics grid. A full redraw takes the old pictures away, then adds land,
 * path, road, track, monorail, subway, tunnel, overpass and bridge as the tile's flags ask, and
 * dims the result for the open tool last. The order matters because some later steps replace or
 * restyle what earlier ones made. Frame numbers for roads, tracks and bridges come from the
 * functions in piece_frames, while this class places, mirrors and tints the pictures. The subway
 * and the shade of station tracks can also be refreshed alone, without a full redraw.
 */
#include "render/tiles/ground_drawing.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"
#include "city/terrain/shore.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/caches/ground_buffer.hpp"
#include "render/caches/props_buffer.hpp"
#include "render/tiles/piece_frames.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

namespace {

using engine::Colour;
using engine::Image;
using engine::Picture;
using engine::Point;

/// Atlas frames by tunnel piece, from 1. Only a mouth has a portal.
struct TunnelPictures {
    // Empty for pieces 2, 5 and 7, for which drawTunnel adds the body alone.
    std::string_view portal;
    std::string_view body;
};

// Entry 0 belongs to piece 1. The numbers in the names do not follow the pieces: piece 3 shows
// "tunnel4" and piece 4 shows "tunnel3".
constexpr auto tunnelPictures = std::to_array<TunnelPictures>({
    {"tunnel2", "tunnelunder2"},
    {"", "tunnelunderleftright"},
    {"tunnel4", "tunnelunder4"},
    {"tunnel3", "tunnelunder3"},
    {"", "tunnelunderupdown"},
    {"tunnel1", "tunnelunder1"},
    {"", "tunnelundercross"},
});

// A factor for a scale. Pictures given an explicit size take it as it is, but those from stand()
// are at half scale and must multiply it by 0.5.
double flipIf(bool isMirrored) {
    return isMirrored ? -1 : 1;
}

/// Stands a picture of two pixels to the point on a spot that far below the tile's centre.
Image stand(const Image& picture, TilePos at, double drop) {
    // The anchor is the middle of the bottom edge, so the position is the picture's foot: a drop
    // of 22 puts that edge 22 points below the tile's centre.
    return picture.setScale(0.5)
        .setAnchor(0.5, 1)
        .setPosition(tileCentre(at) + Point{0, drop})
        .setDepth(depthKey(at));
}

/// Lights and props sort behind a building on their tile.
Image behindBuilding(const Image& picture) {
    // Works from the depth the picture already has, so call it after the depth has been set, as
    // addFlat does.
    return picture.setDepth(picture.depth() - 1);
}

} // namespace

GroundDrawing::GroundDrawing(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                             WorldSheets& sheets, GroundBuffer& groundBuffer, PropsBuffer& propsBuffer,
                             const AssetsManager& assetsManager, const ViewState& view,
                             const GameStats& gameStats)
    : layers(layers),
      city(city),
      graphics(graphics),
      sheets(sheets),
      groundBuffer(groundBuffer),
      propsBuffer(propsBuffer),
      assetsManager(assetsManager),
      view(view),
      gameStats(gameStats) {}

void GroundDrawing::drawBackground(TilePos at) {
    // Neither the steps below nor removeBackground check the bounds, so a tile outside the map has
    // to stop here.
    if (!map::contains(at))
        return;
    // The steps below overwrite the handles in the tile's entry, so the old pictures must be
    // removed while the handles still lead to them.
    removeBackground(at);

    const Tile& tile = city.buildings[at];
    drawLand(at);
    // Piece n is frame 72 + n, so a path whose piece is still 0 has no frame of its own and is
    // left out.
    if (tile.isPath && tile.indexPath > 0)
        drawPath(at);
    if (tile.isRoad)
        tile.indexBridge == bridge::none ? drawRoad(at) : drawRoadBridge(at);
    if (tile.isTrack)
        drawTrack(at);
    if (tile.isRailway && tile.indexRailway > 0)
        drawMonorail(at);
    addSubwayPiece(at);
    // A tile that has a subway without carrying a line shows the station frame. addSubwayPiece
    // needs isSubway, so the two never compete for the one handle.
    if (!tile.isSubway && tile.hasSubway())
        graphics[at].subwayGraphic = addFlat(at, sheets.frame(WorldSheet::subway, frames::subwayStation));
    if (tile.isTunnel)
        drawTunnel(at);
    // Comes after the road, since it replaces the light that may have been put on the tile by
    // then.
    if (tile.isOverpass && tile.indexOverpass > 0)
        drawOverpass(at);
    drawBridgePicture(at);
    // Must follow the drawing, because it sets the alpha of pictures made above.
    dimForTool(at);

    // The stage is only ever raised here: redrawing the ground of a tile that has got further does
    // not set it back.
    graphics[at].drawn = std::max(graphics[at].drawn, Drawn::background);
}

// Leaves the tile's drawn stage as it was; only the pictures go.
void GroundDrawing::removeBackground(TilePos at) {
    const BackgroundGraphics& tile = graphics[at];
    for (const engine::Node& piece : tile.pieces())
        piece.remove();
    tile.subwayGraphic.remove();
    tile.tunnelGraphic.remove();
}

void GroundDrawing::drawLand(TilePos at) {
    const Tile& tile = city.buildings[at];
    const int frame = tile.isWater ? shoreFrame(city.buildings, at) : landFrame;
    // Open water gets no land picture at all.
    if (frame != openWaterFrame)
        graphics[at].landGraphic =
            addFlat(at, groundBuffer.getPiece(tile.groundType, frame, at)).setFill(nightTint());
}

void GroundDrawing::drawPath(TilePos at) {
    const Tile& tile = city.buildings[at];
    int frame = frames::path + tile.indexPath;
    // A path on a bridge of its own ignores its piece number: frame 80 goes with an arch or
    // pillars, frame 85 with a plain bridge.
    if (!tile.isRoad && tile.indexBridge != bridge::none)
        frame = bridgePictureOf(tile) ? frames::pathUnderBridge : frames::plainPathBridge;
    // mirrorPath is a pair of bits: 1 flips left to right, 2 flips top to bottom, and 3 does both.
    graphics[at].pathGraphic = addFlat(at, sheets.frame(WorldSheet::transport, frame))
                                   .setFill(nightTint())
                                   .setScale(flipIf(tile.mirrorPath & 1), flipIf(tile.mirrorPath & 2));

    const bool isPathAlone = !tile.isRoad && !tile.isOverpass && !tile.isTrack &&
                             tile.indexBridge == bridge::none && !tile.building;
    // A railway does not count against isPathAlone, but beside one the props are asked for with no
    // free sides.
    if (tile.pathLevel > 0 && isPathAlone)
        graphics[at].roadPropsGraphic =
            addRaised(at, propsBuffer.getTexture({.piece = pathPropFrame(tile),
                                                  .level = tile.pathLevel,
                                                  .freeSides = tile.isRailway ? 0 : allSides}));
}

void GroundDrawing::drawRoad(TilePos at) {
    const Tile& tile = city.buildings[at];
    const RoadLook look = roadLook(city.buildings, at);
    BackgroundGraphics& drawn = graphics[at];
    drawn.roadGraphic = addRaised(at, sheets.frame(WorldSheet::roads, look.frame));

    // The light shares its handle with the street lamps. roadLook returns no light frame and no
    // free sides for a crossroads, so the two branches below leave this sprite in place.
    if (look.isCrossroads)
        drawn.streetLightGraphic = layers.hiddenDisplayGroup
                                       .addSprite(sheets.get(WorldSheet::trafficLights),
                                                  {{.name = "trafficlight", .frames = {1, 2}}})
                                       .setScale(0.5)
                                       .setPosition(tileCentre(at) + Point{0, -6})
                                       .setDepth(depthKey(at));
    if (look.lightFrame)
        drawn.streetLightGraphic =
            behindBuilding(addRaised(at, sheets.frame(WorldSheet::roadLights, *look.lightFrame)));
    // Without a free side there is nowhere to put props, so the buffer is not asked for a texture.
    if (tile.roadLevel > 0 && look.freeSides != 0) {
        const RoadsideProps props{.piece = tile.indexRoad,
                                  .level = tile.roadLevel,
                                  .isRoad = true,
                                  .hasCrossing = isOneOf(tile.buildingId(), {"p1", "p2"}),
                                  .freeSides = look.freeSides};
        drawn.roadPropsGraphic = behindBuilding(addRaised(at, propsBuffer.getTexture(props)));
    }
}

void GroundDrawing::drawRoadBridge(TilePos at) {
    const Tile& tile = city.buildings[at];
    // The same number is used in the road sheet and in the lights sheet.
    const int deck = frames::roadBridge + getIndexBridge(tile.indexBridge);
    // Deck and lamps go through one helper so that they are mirrored alike and the lamps stay on
    // the deck.
    const auto add = [&](WorldSheet sheet, int frame) {
        return addRaised(at, sheets.frame(sheet, frame)).setXScale(flipIf(tile.mirrorRoad == 1));
    };
    graphics[at].roadGraphic = add(WorldSheet::roads, tile.isDirtRoad ? frames::dirtBridgeDeck : deck);
    // Lamps are for paved decks that have neither a bridge picture over them nor a railway.
    if (tile.indexBridge > 0 && !bridgePictureOf(tile) && !tile.isDirtRoad && !tile.isRailway)
        graphics[at].streetLightGraphic = add(WorldSheet::roadLights, deck);
}

void GroundDrawing::drawTrack(TilePos at) {
    const Tile& tile = city.buildings[at];
    const bool isOverWater = tile.indexBridge != bridge::none;
    // Over water one frame serves both directions, flipped for a track along X. On a road the
    // track is slightly see-through, so the road shows beneath it.
    graphics[at].trackGraphic =
        addFlat(at,
                sheets.frame(WorldSheet::transport, isOverWater ? frames::trackOverWater : trackFrame(tile)))
            .setXScale(flipIf(isOverWater && tile.indexTrack == road::straightX))
            .setAlpha(tile.isRoad ? 0.8 : 1);
    // Writes to trackGraphic, so it has to come after the assignment above.
    shadeTrack(at);
}

// Sets full brightness as well as the darker 0.8, so a track whose station has gone becomes light
// again.
void GroundDrawing::shadeTrack(TilePos at) {
    const TileStats& stats = city.tileStats[at];
    graphics[at].trackGraphic.setFill(
        Colour::grey(stats.isPassengerStation || stats.isFreightStation ? 0.8 : 1));
}

// Lets a change of stations show without redrawing any ground.
void GroundDrawing::shadeStationTracks() {
    for (TilePos at : wholeMap)
        if (city.buildings[at].isTrack)
            shadeTrack(at);
}

void GroundDrawing::drawMonorail(TilePos at) {
    const Tile& tile = city.buildings[at];
    // On a road bridge the rail takes its frame and its mirroring from the bridge and the road;
    // elsewhere it uses its own piece and mirrorRailway. Either way it is lifted about 7 points
    // above the tile.
    const bool isOnRoadBridge = tile.indexBridge > 0;
    const int frame =
        isOnRoadBridge ? frames::monorailBridge + getIndexBridge(tile.indexBridge) : tile.indexRailway;
    graphics[at].railwayGraphic =
        addFlat(at, sheets.frame(WorldSheet::transport, frame))
            .translate({0, isOnRoadBridge ? -6.5 : -7})
            .setXScale(flipIf((isOnRoadBridge ? tile.mirrorRoad : tile.mirrorRailway) == 1))
            .setFill(nightTint());
}

void GroundDrawing::drawSubway(TilePos at) {
    if (!map::contains(at))
        return;
    // addSubwayPiece writes nothing when there is no line, so removing first is what clears a tile
    // whose line was taken up.
    graphics[at].subwayGraphic.remove();
    addSubwayPiece(at);
}

// A station's frame is the background's: a redrawn subway takes it away.
void GroundDrawing::addSubwayPiece(TilePos at) {
    if (const Tile& tile = city.buildings[at]; tile.isSubway && tile.indexSubway > 0)
        graphics[at].subwayGraphic = addFlat(at, sheets.frame(WorldSheet::subway, tile.indexSubway))
                                         .setXScale(flipIf(tile.mirrorSubway == 1));
}

void GroundDrawing::drawTunnel(TilePos at) {
    const std::size_t piece = city.buildings[at].indexTunnel;
    // Pieces run from 1 to 7. Piece 3, for example, reads entry 2; 0 or anything past the table
    // draws nothing.
    if (piece < 1 || piece > tunnelPictures.size())
        return;
    const auto [portal, body] = tunnelPictures[piece - 1];
    // The portal stands among the pictures above ground and darkens at night. The body goes into
    // the tunnel group and keeps its full colour.
    if (!portal.empty())
        graphics[at].tunnelTopGraphic =
            stand(assetsManager.getImage(layers.hiddenDisplayGroup, portal), at, 15.5).setFill(nightTint());
    graphics[at].tunnelGraphic = stand(assetsManager.getImage(layers.tunnelDisplayGroup, body), at, 22);
}

void GroundDrawing::drawOverpass(TilePos at) {
    const int frame = frames::overpass + city.buildings[at].indexOverpass;
    BackgroundGraphics& drawn = graphics[at];
    drawn.overpassGraphic = addRaised(at, sheets.frame(WorldSheet::roads, frame));
    // The handle may already hold a light from the road's bridge; it goes first, so that one light
    // picture remains on the tile.
    drawn.streetLightGraphic.remove();
    drawn.streetLightGraphic = addRaised(at, sheets.frame(WorldSheet::roadLights, frame));
}

void GroundDrawing::drawBridgePicture(TilePos at) {
    const auto bridge = bridgePictureOf(city.buildings[at]);
    if (!bridge)
        return;
    // Adds nothing if the sheet gives no picture for the name. The X scale is set to 0.5 or -0.5
    // because stand() has already halved the picture and a bare 1 would stretch it.
    if (const Picture& picture = sheets.frame(WorldSheet::bridges, bridge->frame))
        // Mirrored, its sunny side faces the shade.
        graphics[at].bridgeGraphic = stand(layers.hiddenDisplayGroup.addImage(picture), at, bridge->drop)
                                         .setXScale(0.5 * flipIf(bridge->isMirrored))
                                         .setFill(Colour::grey(bridge->isMirrored ? 0.9 : 1));
}

void GroundDrawing::dimForTool(TilePos at) {
    constexpr double dimmed = 0.4;
    const Tile& tile = city.buildings[at];
    const BackgroundGraphics& drawn = graphics[at];
    const bool dimsRoad = tile.isRoad && view.uiMode == UiMode::path;
    // Path mode fades lights and props on roads, while for overpasses dimsOverpasses decides by
    // mode. The bridge picture fades only with the road, so an overpass alone leaves it solid.
    if (dimsRoad || (tile.isOverpass && dimsOverpasses(view.uiMode))) {
        drawn.streetLightGraphic.setAlpha(dimmed);
        drawn.roadPropsGraphic.setAlpha(dimmed);
    }
    if (dimsRoad)
        drawn.bridgeGraphic.setAlpha(dimmed);
}

Image GroundDrawing::addFlat(TilePos at, const Picture& picture) const {
    // Callers chain setters onto the result without looking at it, so they count on an empty Image
    // accepting those calls.
    if (!picture)
        return {};
    return layers.hiddenDisplayGroup.addImage(picture, engine::Size{map::tileW, map::tileH})
        .setPosition(tileCentre(at))
        .setDepth(depthKey(at));
}

Image GroundDrawing::addRaised(TilePos at, const Picture& picture) const {
    // The taller picture is shifted by half the difference in height, which keeps its bottom edge
    // on the tile's. With a tile 50 high and a road 60 high it would move up 5: its lower half of
    // 30 then ends at 25, just as the tile's does.
    return addFlat(at, picture)
        .setSize({map::tileW, map::roadH})
        .translate({0, (map::tileH - map::roadH) / 2});
}

// Read at the moment a picture is made; nightfall does not by itself reach pictures already
// standing.
Colour GroundDrawing::nightTint() const {
    return Colour::grey(gameStats.isNight ? 0.7 : 1);
}

} // namespace plotmere

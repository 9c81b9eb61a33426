/*
 * Composes a building's picture for the card in one of two lights, day or night. `addLayer` stacks
 * ground, tracks, picture and props from back to front in a scene whose origin is the building's
 * foot, then scales and places that scene as a whole. Inside it everything is measured at twice
 * the city's size, so art at city size is doubled first. The player's current time of day is drawn
 * at once, and the other is built on the first touch and then faded over it.
 */
#include "screens/addbuilding/building_preview.hpp"

#include "city/grid/building_kinds.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/map_constants.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/caches/world_sheets.hpp"
#include "render/pictures/building_animations.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/pictures/emitters.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

// For art that is taken from a day sheet or has no darker drawing of its own.
constexpr Colour nightTint = Colour::grey(0.8);

/// A straight run of network pieces, from its far end towards the lower left.
struct StationTrack {
    std::string_view building;
    WorldSheet sheet;
    int frame;
    Point first;
    int count;
};

// A building may have several entries, as "m4" has for its two parallel tracks, because
// `addStationTrack` goes through the whole table.
constexpr auto stationTracks = std::to_array<StationTrack>({
    {"m2", WorldSheet::transport, 1, {60, -44}, 3},
    {"m4", WorldSheet::transport, 1, {120, -74}, 4},
    {"m4", WorldSheet::transport, 1, {60, -104}, 4},
    {"m63", WorldSheet::transport, 45, {120, 0}, 3},
    {"m164", WorldSheet::transport, 45, {180, -30}, 4},
    {"m175", WorldSheet::transport, 45, {180, -30}, 4},
    {"m30", WorldSheet::subway, 1, {60, -20}, 3},
});

// `offset` is measured from the building's foot, with negative y upwards. `nightScale` replaces
// `scale` at night where it is given: the ship at "m92" goes from 0.8 to 0.7.
struct Prop {
    std::string_view building;
    std::string_view frame;
    double scale;
    Point offset;
    bool dimsAtNight = false;
    std::optional<double> nightScale{};
};

// `addProps` takes the first entry that matches, so a second one for the same building would not
// be drawn.
constexpr auto props = std::to_array<Prop>({
    {"m5", "ship11", 0.68, {-60, -60}},
    {"m7", "ship15", 0.68, {0, -35}},
    {"m84", "ship41", 0.68, {-60, -60}},
    {"s188", "helicopter5", 0.75, {38, -390}, true},
    {"s504", "helicopter5", 0.75, {0, -402}, true},
    {"s217", "helicopter7", 0.75, {5, -490}, true},
    {"i115", "helicopter7", 0.75, {-190, -180}, true},
    {"c42", "helicopter17", 0.85, {0, -70}, true},
    {"m32", "attackhelicopter7", 0.9, {3, -38}, true},
    {"m121", "ship51", 0.8, {-60, -55}},
    {"m91", "ship61", 0.8, {-60, -60}},
    {"m92", "ship71", 0.8, {-60, -65}, false, 0.7},
    {"m93", "ship67", 0.8, {0, -35}},
    {"m94", "ship77", 0.8, {2, -37}},
    {"m95", "ship63", 0.8, {0, -85}},
    {"m96", "ship73", 0.8, {0, -85}},
    {"m97", "ship65", 0.8, {55, -60}},
    {"m98", "ship75", 0.8, {55, -60}},
    {"m122", "aircraft11", 0.6, {0, -95}, true},
    {"m123", "aircraft11", 0.6, {0, -95}, true},
    {"m124", "aircraft11", 0.6, {0, -95}, true},
    {"i92", "ship81", 0.9, {-55, -65}},
    {"i93", "ship85", 0.9, {-5, -35}},
    {"i94", "ship83", 0.9, {55, -65}},
    {"i95", "ship87", 0.9, {5, -40}},
    {"m137", "cat1", 0.8, {-60, -65}},
    {"m138", "cat5", 0.8, {60, -60}},
});

/// Their cars are drawn into the picture as the game runs, so their files show them empty.
bool isComposed(const BuildingSpec& row) {
    return isOneOf<std::string_view>(row.name, {"c45", "g45", "g46"});
}

std::string pictureName(const BuildingSpec& row) {
    // Flags share one picture and parked planes another; `addProps` then puts the particular flag
    // or plane on top. A building marked as both would take the flag's picture.
    if (row.isCountryFlag || row.isStaticPlane)
        return row.isCountryFlag ? "d50" : "m191";
    return isOneOf<std::string_view>(row.name, {"m28", "m29", "m152", "c143"}) ? getBuildingPNGName(row.name)
                                                                               : row.name;
}

} // namespace

// The touch handler keeps `this` and `row` for as long as the hit area lives, so both have to
// outlast the card.
void BuildingPreview::addBuildingPreview(const Group& card, Bounds cardBox, Bounds touchArea,
                                         const BuildingSpec& row) const {
    const Group preview = card.addGroup();
    const bool startsAtNight = needs.gameStats.isNight;
    addLayer(preview, cardBox, row, startsAtNight);
    // The other time of day is composed only when it is asked for, and then fades in and out on top.
    cards::addHitArea(card, touchArea)
        .onTouchEnded([=, this, &row, other = Group(), isSwitched = false]() mutable {
            // Built on the first touch and kept, so later touches change its alpha alone. The
            // starting layer stays visible beneath it.
            if (!other)
                other = addLayer(preview, cardBox, row, !startsAtNight).setAlpha(0);
            isSwitched = !isSwitched;
            // A second touch within the 50 ms would otherwise leave two fades pulling the alpha in
            // opposite directions.
            other.cancelTweens();
            other.to(50ms).alpha(isSwitched ? 1 : 0);
        });
}

// Returns the outer group, so that the caller can fade the whole layer without disturbing the
// scale and position set on the scene within.
Group BuildingPreview::addLayer(const Group& parent, Bounds cardBox, const BuildingSpec& row,
                                bool isNight) const {
    const Group group = parent.addGroup();
    const Layer layer{row, group.addGroup(), isNight};
    addGround(layer);
    addStationTrack(layer);
    // The day and night pictures of a building have one size.
    const double height = addPicture(layer);
    addProps(layer);

    const double firstScale = row.size == 1 ? 1.25 : row.size == 2 ? 1 : 160 / row.width;
    // Limits the picture to 400 high. A 2 by 2 building 500 high starts at scale 1, exceeds the
    // limit and gets 400 / 500 = 0.8.
    const double scale = height * firstScale > 400 ? 400 / height : firstScale;
    // The tracks of these stations run far to the right of the foot, so their scene stands 20
    // further left.
    const bool isLongStation = isOneOf<std::string_view>(row.name, {"m63", "m164", "m175"});
    const double squash = needs.gameStats.yScaleOffset;
    // The foot goes half the scaled height below the card's centre, which centres the picture: a
    // height of 200 at 1.25 puts it 125 down. The clamp at 180 keeps the foot of a tall building
    // inside the card.
    layer.scene.setScale(scale, scale * squash)
        .setPosition({cardBox.xMin + (isLongStation ? 155 : 175),
                      cardBox.centre().y + std::clamp(height * firstScale / 2, 0.0, 180.0)});
    addMotion(layer);
    return group;
}

void BuildingPreview::addGround(const Layer& layer) const {
    const BuildingSpec& row = layer.row;
    // A road piece takes the place of the ground tile. With neither, no ground is drawn.
    if (row.roadPiece) {
        layer.scene.addImage(needs.sheets.get(WorldSheet::roads, false)->frame(*row.roadPiece), Size{120, 80})
            .setAnchor(0.5, 1)
            .setFill(layer.isNight ? nightTint : engine::white);
    } else if (!row.tile.empty()) {
        // Water lies lower than other ground by 2.5 for each unit of size, counted from 2 to 6:
        // sizes 1 and 2 give 5, size 4 gives 10, and size 8 gives 15.
        const double sunk = row.tile == "water" ? std::clamp(row.size, 2, 6) * 2.5 : 0;
        needs.pictures.drawGroundPolygon(layer.scene, row.tile, row.size, layer.isNight)
            .setScale(2)
            .setY(sunk - row.size * map::tileH);
    }
}

// Pieces go in from the far end, so nearer ones overlap those behind. For "m2" they stand at (60,
// -44), (0, -14) and (-60, 16).
void BuildingPreview::addStationTrack(const Layer& layer) const {
    for (const StationTrack& track : stationTracks)
        for (int piece = 0; track.building == layer.row.name && piece < track.count; ++piece)
            layer.scene.addImage(needs.sheets.frame(track.sheet, track.frame), Size{120, 60})
                .setAnchor(0.5, 1)
                .setPosition(track.first + Point{-60, 30} * piece);
}

// Trees and composed buildings come from the city's pictures and are doubled here, while the files
// are drawn as they are. A composed one is divided by `yScaleOffset` because `addLayer` multiplies
// the scene by it, so the two cancel out.
double BuildingPreview::addPicture(const Layer& layer) const {
    const BuildingSpec& row = layer.row;
    Image picture;
    if (isBuildingATree(row.name))
        picture = needs.pictures.addImage(row, layer.scene)
                      .setScale(2)
                      .setFill(layer.isNight ? treeNightTint : engine::white);
    else if (isComposed(row))
        picture = needs.pictures.addImage(row, layer.scene)
                      .setScale(2, 2 / needs.gameStats.yScaleOffset)
                      .setFill(Colour::grey(layer.isNight ? 0.7 : 1));
    else
        picture = layer.scene.addImage(layer.scene.display().textures().picture(
            fmt::format("images/assets/{}/{}.png", layer.isNight ? "night" : "day", pictureName(row)),
            engine::Sampling::trimmed));
    // The middle of the lower edge goes to the origin, which the offsets of tracks and props count
    // from.
    picture.setAnchor(0.5, 1);
    // Includes the picture's own scale but not the scene's, which `addLayer` derives from this
    // result.
    return picture.height() * picture.yScale();
}

void BuildingPreview::addProps(const Layer& layer) const {
    const BuildingSpec& row = layer.row;
    const auto addVehicle = [&](std::string_view frame) {
        return layer.scene.addImage(needs.sheets.get(WorldSheet::vehicles, layer.isNight)->frame(frame));
    };
    // At most one branch applies, so a building listed in `props` gets no parked plane or flag as
    // well.
    if (const auto prop = std::ranges::find(props, row.name, &Prop::building); prop != props.end()) {
        addVehicle(prop->frame)
            .setPosition(prop->offset)
            .setScale(layer.isNight ? prop->nightScale.value_or(prop->scale) : prop->scale)
            .setFill(layer.isNight && prop->dimsAtNight ? nightTint : engine::white);
    } else if (row.isStaticPlane) {
        const ParkedPlane plane = parkedPlaneOf(row.name);
        addVehicle(plane.frame).setScale(0.9).setPosition(plane.isTurned ? Point{5, -35} : Point{-5, -30});
    } else if (row.isCountryFlag) {
        // Anchored at its left edge, so the flag extends to the right from the foot's vertical
        // line.
        needs.kit.getImage(layer.scene, row.name, {0, -80}).setAnchor(0, 0.5).setScale(0.8);
    }
}

void BuildingPreview::addMotion(const Layer& layer) const {
    // Animations and emitters place themselves in city units, and this group brings them to the
    // doubled size of the scene.
    const Group inCityUnits = layer.scene.addGroup().setScale(2);
    needs.animations.getBuildingAnimation(layer.row.name, inCityUnits, layer.isNight).playOnTheBeat();
    // Turning detail off leaves out the particles alone; the animation above still plays.
    if (needs.gameStats.detail == Detail::off)
        return;
    // Twice the city's particles, whatever the scale of the building on the card.
    for (const Emitter& emitter :
         getBuildingEmitter(layer.row, inCityUnits, {.isNight = layer.isNight, .sizeFactor = 2}))
        emitter.translate({0, -map::tileH / 2});
}

} // namespace plotmere

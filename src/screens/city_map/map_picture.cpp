#include "screens/city_map/map_picture.hpp"

#include "city/grid/city.hpp"
#include "engine/core/files.hpp"
#include "engine/graphics/textures.hpp"
#include "frame/ui/effects.hpp"
#include "render/caches/texture_buffer.hpp"
#include "render/world/world_layers.hpp"

namespace plotmere {
namespace {

constexpr std::string_view copyFile = "render.jpg";
constexpr Colour backdrop = Colour::grey(0.2);
/// Pixels a point. With fewer, streets that are thinner than a point would break up.
constexpr double leastResolution = 2;

} // namespace

MapPicture::MapPicture(const Needs& needs, const MapFit& fit, const Group& group)
    : use(needs),
      fit(fit),
      group(group),
      area(Bounds::around({}, needs.kit.screen.size())),
      ways(needs.kit.display.textures().gridSheet("images/assets/citymaptransport.png", 120, 80)),
      wholeTile(needs.kit.assetsManager.picture("heatmap")) {
    group.addRect({}, {3 * area.width(), 3 * area.height()}).setFill(backdrop);
    picture = group.addImage(photographWorld(), area.size());
    saveCopy();
    layerGroup = group.addGroup();
    highlightGroup = group.addGroup();
}

Picture MapPicture::photographWorld() const {
    engine::Display& display = use.kit.display;
    const Group world = use.layers.masterDisplayGroup;
    const Point position = world.position();
    const Point scale{world.xScale(), world.yScale()};
    world.setPosition({}).setScale(fit.scale(), fit.scale() * MapFit::squash).setAlpha(1);
    engine::Pixels photograph = display.capture(world, area, std::max(display.pixelScale(), leastResolution));
    // The player who closes the map without choosing a place is back where he was.
    world.setPosition(position).setScale(scale.x, scale.y).setAlpha(0);

    // Taken finer than the screen shows it and reduced here, so that it needs no reduced copies of its own.
    const double shown = area.width() * display.pixelScale();
    while (photograph.width >= 2 * shown)
        photograph = photograph.halved();
    return display.textures().fromPixels(photograph, photograph.width / area.width(),
                                         engine::Sampling::fullSize);
}

void MapPicture::saveCopy() const {
    engine::Display& display = use.kit.display;
    const engine::Pixels copy =
        display.capture(group, Bounds::around(group.position(), area.size()), display.pixelScale() / 2);
    // Without the file the picture is only not restored after a suspension.
    std::ignore = use.files.write(engine::Folder::temporary, copyFile, engine::encodeJpeg(copy));
}

void MapPicture::reload() {
    // A copy that cannot be read leaves the map without a picture, and its layers over the backdrop.
    const Picture copy = use.kit.display.textures().picture(engine::Folder::temporary, copyFile);
    if (copy)
        picture.setPicture(copy);
    picture.setVisible(static_cast<bool>(copy));
    showLayers(shown);
}

void MapPicture::showLayers(LayerSwitches switches, std::optional<TransportLayer> highlight) {
    shown = switches;
    for (const Group& marks : {layerGroup, highlightGroup}) {
        marks.cancelTweens();
        marks.setAlpha(1).setScale(1).clear();
    }
    const bool wasGreyed = std::exchange(isGreyed, switches.any());
    if (!isGreyed) {
        picture.clearEffect();
        return;
    }

    picture.setEffect(effects::grayscale());
    layerGroup.addRect({}, area.size()).setFill(backdrop.withAlpha(0.3));
    for (const TransportMark& mark : transportMarks(use.city, switches))
        addMark(mark, mark.layer == highlight ? highlightGroup : layerGroup);

    if (!wasGreyed)
        layerGroup.setAlpha(0).to(100ms).alpha(1);
    highlightGroup.setAlpha(0).to(1000ms).alpha(1).easing(ease::outSine);
    highlightGroup.setScale(5).to(1000ms).scale(1).easing(ease::outQuint);
}

void MapPicture::addMark(const TransportMark& mark, const Group& parent) const {
    addMarkImage(mark, parent)
        .translate(fit.pointOf(mark.tile))
        .setFill(layerLooks[indexOf(mark.layer)].colour)
        .setAlpha(mark.isFaint ? 0.5 : 1);
}

/// Placed for a tile whose centre is the origin.
Image MapPicture::addMarkImage(const TransportMark& mark, const Group& parent) const {
    const double scale = fit.markScale();
    const Size tile{map::tileW * scale, map::tileH * scale * MapFit::squash};
    if (mark.frame > 0)
        return parent.addImage(ways->frame(mark.frame),
                               Size{tile.width, map::roadH * scale * MapFit::squash});
    if (mark.layer != TransportLayer::runways)
        return parent.addImage(wholeTile, tile);

    // A little too large, so that no seam shows between two pieces.
    const double runwayScale = 1.1 * scale;
    const Tile& runway = use.city.buildings[mark.tile];
    const BuildingSpec& row = *runway.building;
    return parent.addImage(use.textureBuffer.getTexture(row.name), Size{row.width, row.height})
        .setAnchor(0.5, 1)
        .setY(1.1 * tile.height / 2)
        .setScale(runway.mirrorBuilding ? -runwayScale : runwayScale, runwayScale * MapFit::squash)
        .setEffect(effects::brightness(2));
}

void MapPicture::addFires() const {
    const auto shrink = [](engine::ParticleSettings& particles) {
        particles.startParticleSize = 5;
        particles.startParticleSizeVariance = 2;
        particles.finishParticleSize = 15;
        particles.finishParticleSizeVariance = 5;
    };
    for (const TilePos tile : wholeMap) {
        if (!use.city.buildings[tile].isOnFire)
            continue;
        const Group fire = group.addGroup(fit.pointOf(tile)).setScale(0.25);
        for (const std::string_view file : {"effects/firesmoke.json", "effects/fire.json"})
            fire.addEmitter(file).adjust(shrink);
    }
}

} // namespace plotmere

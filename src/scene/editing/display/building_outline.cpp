/*
 * Draws what marks a building out while it is handled: a copy with a blurred border behind it,
 * four pulsing arrows round its footprint, and flat tints. The border is rendered once, in the
 * constructor, by way of two canvases, so setValid() only has to recolour it and change the effect
 * on the image.
 */
#include "scene/editing/display/building_outline.hpp"

#include "engine/graphics/canvas.hpp"
#include "frame/ui/effects.hpp"
#include "render/world_rendering.hpp"

namespace plotmere {
namespace {

// The glow is costly, so it is worked out once, and at half size: it is a blur anyway.
Image addBorder(WorldRendering& world, const Group& parent, const BuildingSpec& row, std::string_view key) {
    // A width of 100 gives a canvas of 60 for a building of 50, which leaves 10 points over for
    // the glow, or 20 once the result is doubled.
    const Size half{std::ceil(row.width / 2) + 10, std::ceil(row.height / 2) + 10};
    engine::Canvas silhouette(parent.display(), half);
    world.pictures.addImage(row, silhouette.content(), key).setScale(0.5);
    // The glow is made from the finished picture, so the silhouette has to be drawn first.
    silhouette.invalidate();

    engine::Canvas glow(parent.display(), half);
    glow.content().addImage(silhouette.picture()).setEffect(effects::outlineGlow(10));
    glow.invalidate();
    return parent.addImage(glow.picture()).setScale(2);
}

} // namespace

BuildingOutline::BuildingOutline(WorldRendering& world, const Group& parent, const BuildingSpec& row,
                                 std::string_view textureReference)
    : outline(parent.addGroup({0, (map::tileH - row.height) / 2})) {
    const std::string key =
        textureReference.empty() ? getBuildingPNGName(row.name) : std::string(textureReference);
    // The border is added before the image so that it lies behind it.
    border = addBorder(world, outline, row, key);
    image = world.pictures.addImage(row, outline, key);
    image.setHitMask(world.textureBuffer.getMask(row.name));
}

void BuildingOutline::setValid(bool isValid) const {
    border.setFill(isValid ? engine::white : Colour{0.6, 0, 0});
    setEffectWithin(image, isValid ? std::nullopt : std::optional(effects::colourise(0.5)));
}

void getMoveArrows(const ui::Kit& kit, const Group& parent, int size) {
    constexpr std::array spacings{1.25, 0.9, 0.8, 0.7, 0.65};
    // Larger footprints take a smaller factor: size 3 gives 3 times 0.8, or 2.4, and sizes above 5
    // keep 0.65.
    const double reach = size * spacings[std::clamp(size, 1, 5) - 1];
    const double x = map::tileW / 2 * reach;
    const double y = map::tileH / 2 * reach;
    constexpr Size arrowSize{40, 20};
    const Group arrows = parent.addGroup({0, -map::tileH * (size - 1) / 2}).setScale(0.5);
    kit.getImage(arrows, "arrowtopleft", {-x, -y}, arrowSize);
    kit.getImage(arrows, "arrowtopright", {x, -y}, arrowSize);
    kit.getImage(arrows, "arrowbottomleft", {-x, y}, arrowSize);
    kit.getImage(arrows, "arrowbottomright", {x, y}, arrowSize);
    // Growth and fade last equally long, so each round ends with the arrows at full size and
    // invisible, which hides the jump back.
    arrows.to(1500ms).scale(1).easing(ease::outSine).repeat();
    arrows.to(1500ms).alpha(0).easing(ease::inExpo).repeat();
}

void addTint(const Node& object, Tint tint) {
    switch (tint) {
    case Tint::red: return setEffectWithin(object, effects::colouriseflat(0.6, 0.1, 0.1));
    case Tint::orange: return setEffectWithin(object, effects::colouriseflat(0.8, 0.4, 0));
    case Tint::yellow: return setEffectWithin(object, effects::colouriseflat(0.7, 0.7, 0));
    case Tint::clear: return setEffectWithin(object, std::nullopt);
    }
}

} // namespace plotmere

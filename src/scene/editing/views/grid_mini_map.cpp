/*
 * Draws the city as a small diamond that moves the camera when tapped. The land is painted once,
 * when the map is added, while the frame of the visible area is kept up to date. The image
 * returned lies over the land and shows the same picture at first; drawGridMiniMap paints the heat
 * map in the same layout and size, so its picture fits there.
 */
#include "scene/editing/views/grid_mini_map.hpp"

#include "city/grid/city.hpp"
#include "engine/graphics/canvas.hpp"
#include "frame/core/numbers.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/editing_host.hpp"
#include "scene/editing/editing_needs.hpp"

namespace plotmere {
namespace {

constexpr Size bitmapSize{2 * map::maxTilesX, map::maxTilesY};
/// Pixels of the bitmap per point of the world, both across and down.
constexpr double reduction = 2 / map::tileW;

// Gives a tile two pixels side by side, at x - y across and (x + y) / 2 down. Tile (1, 1) lands in
// row 0 at columns maxTilesY - 1 and maxTilesY, the top of the diamond. The bitmap's size fits
// only a square map. A tile without a colour is left unpainted.
template <class ColourOf>
Picture paintTiles(engine::Display& display, ColourOf colourOf) {
    engine::Bitmap bitmap(display, 2 * map::maxTilesX, map::maxTilesY, engine::Sampling::smooth);
    for (TilePos at : wholeMap)
        if (const std::optional<Colour> colour = colourOf(at))
            for (int half : {0, 1})
                bitmap.setPixel(at.x - at.y + map::maxTilesY - 1 + half, (at.x + at.y) / 2 - 1, *colour);
    bitmap.invalidate();
    return bitmap.picture();
}

// Turns the layout round, for a point counted from the middle. On a map of 100 by 100, (0, 0)
// gives tile (50, 50). The corners outside the diamond are clamped to its edge: (-100, -50) gives
// (1, 50).
TilePos tileAt(Point onMiniMap) {
    const double row = onMiniMap.y + bitmapSize.height / 2;
    return {std::clamp(floorToInt(row + onMiniMap.x / 2), 1, map::maxTilesX),
            std::clamp(floorToInt(row - onMiniMap.x / 2), 1, map::maxTilesY)};
}

} // namespace

Image addGridMiniMap(const EditingNeeds& use, const Group& parent, Point topLeft) {
    constexpr double scale = 0.75;
    constexpr Point half{bitmapSize.width / 2, bitmapSize.height / 2};
    // Placed by its middle, so that everything inside can count from there, as tileAt expects.
    const Group miniMap = parent.addGroup(topLeft + half * scale).setScale(scale);
    miniMap.addPolygon({{-half.x, 0}, {0, -half.y}, {half.x, 0}, {0, half.y}})
        .setFill(Colour{0.23, 0.4, 0.6})
        .setStroke(3, theme::UIColour3);
    const Picture land = paintTiles(use.kit.display, [&](TilePos at) -> std::optional<Colour> {
        // Buildings are asked about before water, so one that stands on water is drawn too. Trees
        // count as buildings but are paler. Open water gets no colour, and the blue of the polygon
        // shows through.
        if (const TileCover& cover = use.city.tileStats[at]; cover.isBuilding())
            return Colour::grey(cover.isTree ? 0.5 : 0.3);
        return use.city.buildings[at].isWater ? std::nullopt : std::optional(Colour::grey(0.6));
    });
    miniMap.addImage(land, bitmapSize).onTouch([&camera = use.camera, miniMap](const TouchEvent& event) {
        // Only the end of a touch moves the camera, but true is returned for the other phases as
        // well.
        if (event.phase == TouchPhase::ended)
            camera.centreOn(tileAt(miniMap.contentToLocal(event.position)));
        return true;
    });
    const Image colours = miniMap.addImage(land, bitmapSize).setAlpha(0.6);

    const Shape gridMiniMapView = miniMap.addRect({}, {})
                                      .setFill(engine::white.withAlpha(0.25))
                                      .setStroke(1, engine::white.withAlpha(0.75))
                                      .setBlend(Blend::screen);
    keepUpdated(gridMiniMapView, [gridMiniMapView, &shown = use.world.layers.viewRect.exact] {
        // The view is measured from the world's origin, which falls on the middle of the diamond.
        // A view ten tiles wide, 10 * tileW, becomes 20 pixels.
        gridMiniMapView.setPosition(shown.centre() * reduction)
            .setSize({shown.width() * reduction, shown.height() * reduction});
    });
    return colours;
}

Picture drawGridMiniMap(const EditingNeeds& use) {
    return paintTiles(use.kit.display, [&](TilePos at) -> std::optional<Colour> {
        constexpr double brightest = 0.65;
        const Heat heat = use.world.heatMap.at(at);
        const Colour colour = heat.gridView_Colour;
        // Values nearer to 0 than 0.1, on either side, leave the tile unpainted.
        if (std::abs(heat.gridView_Value) < 0.1)
            return std::nullopt;
        // Each channel is capped on its own: (1, 0.5, 0) becomes (0.65, 0.5, 0).
        return Colour{std::min<double>(colour.r, brightest), std::min<double>(colour.g, brightest),
                      std::min<double>(colour.b, brightest)};
    });
}

} // namespace plotmere

/*
 * Paints the landscape once into an off-screen canvas, first a water-coloured diamond and then the
 * land tiles over it, and returns the canvas's picture as a single image in the parent group. Only
 * that final image is stretched by `yScale`.
 */
#include "screens/settings/terrain_preview.hpp"

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/texture.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

constexpr Colour waterColour{0.3, 0.4, 0.55};
constexpr Size previewSize{680, 340};

} // namespace

Image addTerrainPreview(const Group& parent, const Terrain& terrain, const engine::Sheet& ground,
                        double yScale) {
    const Size tile{previewSize.width / map::maxTilesX, previewSize.height / map::maxTilesY};
    const Point half{previewSize.width / 2, previewSize.height / 2};
    engine::Canvas canvas(parent.display(), previewSize);
    const Group content = canvas.content();
    content
        .addPolygon({{-half.x, tile.height / 2},
                     {0, tile.height / 2 - half.y},
                     {half.x, tile.height / 2},
                     {0, tile.height / 2 + half.y}})
        .setFill(waterColour);
    // Open water is left out, so that the diamond shows through.
    for (int x = 1; x <= map::maxTilesX; ++x) {
        for (int y = 1; y <= map::maxTilesY; ++y) {
            const TerrainCell& cell = terrain[{x, y}];
            if (cell.index == 0)
                continue;
            // Noise is held to 0.25 to 0.6 and raised by 0.4, then cut down to hundredths: 0.333
            // gives 0.73.
            const double shade = mclamp(std::floor((mclamp(cell.noise, 0.25, 0.6) + 0.4) * 100) / 100, 0, 1);
            // Tile (1, 1) is centred one tile height below -half.y, so its upper corner meets the
            // top of the diamond, which is itself moved down by half a tile.
            content.addImage(ground->frame(cell.index), tile)
                .setPosition({(x - y) * tile.width / 2, (x + y) * tile.height / 2 - half.y})
                .setFill(Colour::grey(shade));
        }
    }
    canvas.invalidate();
    return parent.addImage(canvas.picture(), Size{previewSize.width, previewSize.height * yScale});
}

} // namespace plotmere

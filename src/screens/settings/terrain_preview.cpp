#include "screens/settings/terrain_preview.hpp"

#include "city/terrain/shore.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

constexpr Colour waterColour{0.3, 0.4, 0.55};

/// Of the middle of a tile's picture, which the diamond fills.
Colour meanColour(engine::Display& display, const Picture& ground) {
    const Image sample = display.offStage().addImage(ground, Size{32, 16});
    engine::Pixels pixels = display.capture(sample, Bounds::around({}, {16, 8}), 1);
    sample.remove();
    while (pixels.data.size() > 1)
        pixels = pixels.halved();
    return Colour::fromBytes(pixels.data[0].r, pixels.data[0].g, pixels.data[0].b);
}

} // namespace

Image addTerrainPreview(const Group& parent, const Terrain& terrain, const Picture& ground, Size size) {
    const Colour land = meanColour(parent.display(), ground);
    // A clear rim gives the diamond smooth edges.
    engine::Bitmap bitmap(parent.display(), map::maxTilesX + 2, map::maxTilesY + 2, engine::Sampling::smooth);
    for (int x = 1; x <= map::maxTilesX; ++x) {
        for (int y = 1; y <= map::maxTilesY; ++y) {
            const TerrainCell& cell = terrain[{x, y}];
            const double shade = std::floor((mclamp(cell.noise, 0.25, 0.6) + 0.4) * 100) / 100;
            const double landShare = cell.index == 0 ? 0 : cell.index == landFrame ? 1 : 0.4;
            bitmap.setPixel(x, y, waterColour.mixed(land.scaled(shade), landShare));
        }
    }
    bitmap.invalidate();
    const Point half{size.width / 2, size.height / 2};
    return parent.addImage(bitmap.picture(), size)
        .setCornerOffsets({{{half.x, 0}, {0, -half.y}, {-half.x, 0}, {0, half.y}}});
}

} // namespace plotmere

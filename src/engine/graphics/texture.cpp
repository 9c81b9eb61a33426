#include "engine/graphics/atlas.hpp"

#include <cassert>

namespace engine {

Texture::Texture(Atlas& atlas, const Pixels& pixels, PixelRect area, double pixelsPerPoint, Sampling sampling)
    : atlas(atlas), cell{0, 0, area.width, area.height}, pixelsPerPoint(pixelsPerPoint), sampling(sampling) {
    if (sampling == Sampling::smooth && Atlas::isWorthPacking(area.width, area.height)) {
        const RectPacker::Slot place = atlas.allocate(area.width, area.height);
        slot = place.id;
        cell.x = place.area.x + Atlas::padding;
        cell.y = place.area.y + Atlas::padding;
        const auto share = [](int pixel) { return static_cast<float>(pixel) / Atlas::pageSize; };
        where = {&atlas.texture(), static_cast<float>(place.page), share(cell.x),
                 share(cell.y),    share(cell.x + cell.width),     share(cell.y + cell.height)};
    } else {
        own = std::make_unique<GpuTexture>(atlas.gpu, area.width, area.height, 1, sampling);
        where.texture = own.get();
    }
    upload(pixels, area);
}

Texture::~Texture() {
    if (!own)
        atlas.release(slot);
}

void Texture::upload(const Pixels& pixels, PixelRect area) {
    assert(area.width == cell.width && area.height == cell.height);
    if (own)
        return own->write(0, 0, 0, pixels.cut(area, area));
    constexpr int padding = Atlas::padding;
    const PixelRect padded{area.x - padding, area.y - padding, Atlas::cellSize(area.width),
                           Atlas::cellSize(area.height)};
    atlas.texture().write(static_cast<int>(where.page), cell.x - padding, cell.y - padding,
                          pixels.cut(padded, area));
}

void ImageSheet::add(Picture picture, const std::string& name) {
    frames.push_back(std::move(picture));
    if (!name.empty())
        numbers[name] = frameCount();
}

const Picture& ImageSheet::frame(int number) const {
    static const Picture none;
    return number >= 1 && number <= frameCount() ? frames[number - 1] : none;
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

HitMask::HitMask(const Pixels& pixels) : width(pixels.width), height(pixels.height) {
    bits.reserve(pixels.data.size());
    for (const Rgba pixel : pixels.data)
        bits.push_back(pixel.r >= 64);
}

bool HitMask::covers(double u, double v) const {
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1))
        return false;
    const int x = std::min(static_cast<int>(u * width), width - 1);
    const int y = std::min(static_cast<int>(v * height), height - 1);
    return bits[static_cast<std::size_t>(y) * width + x];
}

} // namespace engine

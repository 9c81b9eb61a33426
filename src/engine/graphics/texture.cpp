/*
 * Brings pictures into graphics memory and answers questions about them by frame and by touch. A
 * Texture either shares an atlas page, holding a slot there, or owns a GpuTexture; whether own is
 * set tells which, and upload and the destructor go by it. For a packed picture the pixels are
 * first trimmed if wanted, padded to a cell and reduced to mip levels, which needs no atlas
 * instance, and pack then finds the place and writes them. ImageSheet and HitMask build on this
 * with plain lookups.
 */
#include "engine/graphics/atlas.hpp"

#include <cassert>

namespace engine {
namespace {

/// The part of `area` that is not clear, with a clear rim of a pixel: as far as an enlarged picture fades out
/// beyond its last visible pixel.
PixelRect visiblePart(const Pixels& pixels, PixelRect area) {
    // The edges start out reversed, so that the first row with a visible pixel sets them all.
    // Right and bottom are exclusive.
    int left = area.width, top = area.height, right = 0, bottom = 0;
    for (int y = 0; y < area.height; ++y) {
        const Rgba* row = &pixels.at(area.x, area.y + y);
        int first = 0, end = area.width;
        while (first < end && row[first].a == 0)
            ++first;
        while (first < end && row[end - 1].a == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // Still 0 only if every row was clear. One pixel is kept, so that the part is never empty.
    if (bottom == 0)
        return {area.x, area.y, 1, 1};

    constexpr int rim = 1;
    // On the grid of the smallest mip level, so that the frames of an animation are all reduced alike.
    const auto start = [](int pixel) {
        // Goes back by the rim, not past the area's edge, then down to a multiple of the
        // alignment. If that were 8, a first visible pixel at 21 would give 16.
        return std::max(pixel - rim, 0) / Atlas::alignment * Atlas::alignment;
    };
    // The far edge is not aligned: with that start of 16 and visible pixels up to 59, the part is
    // 61 - 16 = 45 wide.
    return {area.x + start(left), area.y + start(top), std::min(right + rim, area.width) - start(left),
            std::min(bottom + rim, area.height) - start(top)};
}

/// Whatever the picture's size.
std::optional<PackedPixels> packAnyPixels(const Pixels& pixels, PixelRect area, Sampling sampling) {
    // The other samplings need a texture of their own; a repeating one, for instance, would run on
    // into its neighbours on a page.
    if (sampling != Sampling::smooth && sampling != Sampling::trimmed)
        return std::nullopt;
    const PixelRect part = sampling == Sampling::trimmed ? visiblePart(pixels, area) : area;
    constexpr int padding = Atlas::padding;
    // The cell starts a padding's width before the part on both axes, which pack relies on when it
    // places the levels.
    const PixelRect padded{part.x - padding, part.y - padding, Atlas::cellSize(part.width),
                           Atlas::cellSize(part.height)};
    return PackedPixels{.width = area.width,
                        .height = area.height,
                        .part = {part.x - area.x, part.y - area.y, part.width, part.height},
                        .levels = mipLevelsOf(pixels.cut(padded, part), GpuTexture::mipLevels)};
}

} // namespace

std::optional<PackedPixels> packPixels(const Pixels& pixels, PixelRect area, Sampling sampling) {
    return Atlas::isWorthPacking(area.width, area.height) ? packAnyPixels(pixels, area, sampling)
                                                          : std::nullopt;
}

// The cell begins as the whole picture and stays so for a texture of its own; packing replaces it
// by the place in the page.
Texture::Texture(Atlas& atlas, const Pixels& pixels, PixelRect area, double pixelsPerPoint, Sampling sampling)
    : atlas(atlas),
      width(area.width),
      height(area.height),
      cell{0, 0, width, height},
      pixelsPerPoint(pixelsPerPoint),
      sampling(sampling) {
    const bool isPacked =
        Atlas::isWorthPacking(area.width, area.height) || atlas.hasRoomFor(area.width, area.height);
    // Room in the atlas is not enough: the sampling can still rule packing out, and the picture
    // then gets its own texture.
    if (const auto packed = isPacked ? packAnyPixels(pixels, area, sampling) : std::nullopt) {
        pack(*packed);
        return;
    }
    // Must exist before the upload, which chooses its target by it. The region keeps its default
    // of 0 to 1, the whole texture.
    own = std::make_unique<GpuTexture>(atlas.gpu, width, height, 1, sampling);
    where.texture = own.get();
    upload(pixels, area);
}

Texture::Texture(Atlas& atlas, const PackedPixels& packed, double pixelsPerPoint, Sampling sampling)
    : atlas(atlas),
      width(packed.width),
      height(packed.height),
      cell{0, 0, width, height},
      pixelsPerPoint(pixelsPerPoint),
      sampling(sampling) {
    pack(packed);
}

void Texture::pack(const PackedPixels& packed) {
    const PixelRect part = packed.part;
    const RectPacker::Slot place = atlas.allocate(part.width, part.height);
    slot = place.id;
    cell = {place.area.x + Atlas::padding, place.area.y + Atlas::padding, part.width, part.height};

    // Held as doubles so that the divisions below are not cut to whole numbers. In a picture of
    // 100 by 50, a part of 45 by 30 at (16, 8) is stored as 0.16, 0.16, 0.61 and 0.76.
    const double left = part.x;
    const double top = part.y;
    stored = {left / width, top / height, (left + part.width) / width, (top + part.height) / height};
    // The region spans the whole picture as if its trimmed margins lay in the page too: with the
    // cell at 204 and the part 16 in, it starts at 188. Positions in the picture thus need no
    // correction for trimming.
    const auto share = [](double pixel) { return static_cast<float>(pixel / Atlas::pageSize); };
    where = {&atlas.texture(),    static_cast<float>(place.page), share(cell.x - left),
             share(cell.y - top), share(cell.x - left + width),   share(cell.y - top + height)};
    atlas.texture().write(place.page, cell.x - Atlas::padding, cell.y - Atlas::padding, packed.levels);
}

// A packed picture gives its slot back through the atlas, which must therefore outlive it.
Texture::~Texture() {
    if (!own)
        atlas.release(slot);
}

void Texture::upload(const Pixels& pixels, PixelRect area) {
    // For a trimmed picture the cell is just the stored part, so a whole picture of the old size
    // need not match it.
    assert(area.width == cell.width && area.height == cell.height);
    if (own)
        return own->write(0, 0, 0, pixels.cut(area, area));
    constexpr int padding = Atlas::padding;
    const PixelRect padded{area.x - padding, area.y - padding, Atlas::cellSize(area.width),
                           Atlas::cellSize(area.height)};
    // Reached only by a later update, as the constructors write packed pixels through pack.
    atlas.texture().write(static_cast<int>(where.page), cell.x - padding, cell.y - padding,
                          pixels.cut(padded, area));
}

void ImageSheet::add(Picture picture, const std::string& name) {
    frames.push_back(std::move(picture));
    // Taken after the frame was added, so numbers count from 1. A name used twice leads to the
    // later frame.
    if (!name.empty())
        numbers[name] = frameCount();
}

const Picture& ImageSheet::frame(int number) const {
    // Static, so that the reference returned for a missing frame stays valid. Number 0, which an
    // unknown name turns into, ends here too.
    static const Picture none;
    return number >= 1 && number <= frameCount() ? frames[number - 1] : none;
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

// Appends to the bits, so it may run only once for a mask. It is const, with mutable fields,
// because covers calls it on first use.
void HitMask::take(const Pixels& pixels) const {
    width = pixels.width;
    height = pixels.height;
    bits.reserve(pixels.data.size());
    // Red alone decides: 64 takes touches, 63 does not.
    for (const Rgba pixel : pixels.data)
        bits.push_back(pixel.r >= 64);
}

bool HitMask::covers(double u, double v) const {
    if (!encoded.empty()) {
        // Emptying the encoded file as it is read means that decoding is tried once, even if it
        // fails. The bits then stay empty, and every point within the range counts as covered.
        if (const auto pixels = decodePicture(std::exchange(encoded, {})))
            take(*pixels);
    }
    // Put as a negation so that a value that is not a number is turned away as well.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1))
        return false;
    if (bits.empty())
        return true;
    // At u = 1 the product is the width itself, one past the last column: with 64 columns, 64 is
    // brought back to 63.
    const int x = std::min(static_cast<int>(u * width), width - 1);
    const int y = std::min(static_cast<int>(v * height), height - 1);
    return bits[static_cast<std::size_t>(y) * width + x];
}

} // namespace engine

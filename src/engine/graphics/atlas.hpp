#pragma once

#include "engine/graphics/gpu.hpp"
#include "engine/graphics/rect_packer.hpp"

namespace engine {

/// The pages that pictures share. They are the layers of one texture, so any mix of packed pictures is
/// one draw call.
class Atlas {
public:
    static constexpr int pageSize = 2048;
    /// Each picture lies in a cell that repeats its edge this far and is aligned to the smallest mip
    /// level's pixels, so that no level bleeds into a neighbour. A clear rim of the picture's own is no
    /// stand-in: the filtering at the border of what is drawn reaches across it into the next cell.
    static constexpr int padding = 2;
    static constexpr int alignment = 1 << (GpuTexture::mipLevels - 1);

    explicit Atlas(Gpu& gpu) : gpu(gpu), pages(gpu, pageSize, pageSize, pagesPerGrowth, Sampling::smooth) {}

    /// Backdrops are drawn alone anyway, and would only break up the pages.
    static bool isWorthPacking(int width, int height) {
        return std::max(width, height) <= 1400 && width * height <= 1 << 20;
    }
    /// Whether a picture fits in the pages as they are, without their growing. A picture too large to be
    /// worth packing is still packed where it does: alone it would take graphics memory of its own, while
    /// room reserved for later pictures costs nothing more. A backdrop shown while a screen loads lies so
    /// in the pages that the pictures loading behind it are about to fill.
    bool hasRoomFor(int width, int height) const {
        const int cellWidth = cellSize(width);
        const int cellHeight = cellSize(height);
        return cellWidth <= pageSize && cellHeight <= pageSize &&
               packer.hasRoomFor(cellWidth, cellHeight, pages.pageCount());
    }
    static int cellSize(int pictureSize) {
        return (pictureSize + 2 * padding + alignment - 1) / alignment * alignment;
    }

    RectPacker::Slot allocate(int width, int height) {
        const RectPacker::Slot slot = packer.allocate(cellSize(width), cellSize(height));
        if (slot.page >= pages.pageCount())
            pages.grow(pages.pageCount() + pagesPerGrowth);
        return slot;
    }
    void release(int slot) { packer.release(slot); }

    /// Makes room for this many pages at once. Growing later copies every page into new graphics memory,
    /// which stalls a frame and holds the old pages and the new together for a moment, and growing step by
    /// step allocates the early pages many times over. Before anything is packed there is nothing to copy.
    void reserve(int pageCount) {
        if (pageCount <= pages.pageCount())
            return;
        if (packer.pageCount() == 0)
            pages.replace(pageCount);
        else
            pages.grow(pageCount);
    }

    GpuTexture& texture() { return pages; }

    Gpu& gpu;

private:
    static constexpr int pagesPerGrowth = 1;

    GpuTexture pages;
    RectPacker packer{pageSize};
};

} // namespace engine

#pragma once

#include "engine/graphics/pixels.hpp"

namespace engine {

/// Hands out rectangles of square pages and takes them back. Each is cut from the free rectangle that
/// fits it best; when both halves of a cut are free again, they merge.
class RectPacker {
public:
    struct Slot {
        int id;
        int page;
        PixelRect area;
    };

    explicit RectPacker(int pageSize) : pageSize(pageSize) {}

    /// Opens a new page when none has room. The size must fit on a page.
    Slot allocate(int width, int height);
    void release(int id);
    /// Whether a rectangle fits on the pages open now or on a new one, when fewer than `pageLimit` are.
    bool hasRoomFor(int width, int height, int pageLimit) const {
        return pages < pageLimit || bestFit(width, height) >= 0;
    }

    int pageCount() const { return pages; }

private:
    struct Piece {
        PixelRect area;
        int page = 0;
        int whole = -1;
        int sibling = -1;
        bool isFree = false;
    };

    int addPiece(const Piece& piece);
    int bestFit(int width, int height) const;
    /// Cuts a free piece off to the right of, or below, the part that is kept; gives the kept part.
    int keepPart(int id, int width, int height);
    void setFree(int id, bool isFree);

    int pageSize;
    int pages = 0;
    std::vector<Piece> pieces;
    std::vector<int> freePieces;
    std::vector<int> unusedIds;
};

} // namespace engine

/*
 * Packs rectangles into square pages by cutting free pieces in two and remembering the cuts as a
 * binary tree. An allocation takes one free piece off the free list, cuts it at most twice and
 * returns the id of what is left; a release climbs the tree and merges halves that are both free.
 * A piece that has been cut stays in `pieces` but not in the free list, so that a merge can bring
 * it back.
 */
#include "engine/graphics/rect_packer.hpp"

#include <cassert>
#include <limits>

namespace engine {

RectPacker::Slot RectPacker::allocate(int width, int height) {
    assert(width > 0 && height > 0 && width <= pageSize && height <= pageSize);
    int id = bestFit(width, height);
    if (id < 0)
        id = addPiece({.area = {0, 0, pageSize, pageSize}, .page = pages++});
    else
        setFree(id, false);

    // Buildings come in a few widths and many heights, so they stack best in columns, which keep their width
    // once they are cut. Lines of text share heights instead.
    const PixelRect room = pieces[id].area;
    // With pages of 1024, a 100 by 50 request on an empty page first keeps a column of 100 by
    // 1024, then its first 50 rows. A later 100 by 60 fits that column exactly in width and goes
    // below.
    const bool cutsAcross = room.width <= pageSize / 2 || width > 3 * height;
    id = cutsAcross ? keepPart(id, room.width, height) : keepPart(id, width, room.height);
    id = keepPart(id, width, height);
    return {id, pieces[id].page, pieces[id].area};
}

void RectPacker::release(int id) {
    while (pieces[id].sibling >= 0 && pieces[pieces[id].sibling].isFree) {
        setFree(pieces[id].sibling, false);
        unusedIds.insert(unusedIds.end(), {id, pieces[id].sibling});
        id = pieces[id].whole;
    }
    setFree(id, true);
}

int RectPacker::addPiece(const Piece& piece) {
    if (unusedIds.empty()) {
        pieces.push_back(piece);
        return static_cast<int>(pieces.size()) - 1;
    }
    const int id = unusedIds.back();
    unusedIds.pop_back();
    pieces[id] = piece;
    return id;
}

int RectPacker::bestFit(int width, int height) const {
    int best = -1;
    std::pair leastWaste{std::numeric_limits<int>::max(), 0};
    for (const int id : freePieces) {
        const int beside = pieces[id].area.width - width;
        const int below = pieces[id].area.height - height;
        // The tighter side counts first, and a negative one means that the piece is too small.
        const std::pair waste{std::min(beside, below), std::max(beside, below)};
        if (waste.first >= 0 && waste < leastWaste) {
            leastWaste = waste;
            best = id;
        }
    }
    return best;
}

int RectPacker::keepPart(int id, int width, int height) {
    const PixelRect all = pieces[id].area;
    if (width == all.width && height == all.height)
        return id;
    // Only one dimension may shrink in a call; if both did, the corner below the kept part would
    // belong to no piece.
    const PixelRect rest = width < all.width
                               ? PixelRect{all.x + width, all.y, all.width - width, all.height}
                               : PixelRect{all.x, all.y + height, all.width, all.height - height};
    const int kept = addPiece({{all.x, all.y, width, height}, pieces[id].page, id});
    const int spare = addPiece({rest, pieces[id].page, id, kept});
    pieces[kept].sibling = spare;
    setFree(spare, true);
    return kept;
}

void RectPacker::setFree(int id, bool isFree) {
    pieces[id].isFree = isFree;
    if (isFree)
        freePieces.push_back(id);
    else
        std::erase(freePieces, id);
}

} // namespace engine

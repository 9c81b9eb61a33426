/*
 * Cuts one sheet into frames and hands out the pictures of pieces and marks.
 */
#pragma once

#include "frame/ui/kit.hpp"
#include "minigame/chess/rules/pieces.hpp"

namespace plotmere::chess {

/// The pictures of the pieces and the board's marks.
class ChessSet {
public:
    static constexpr Size frameSize{180, 200};

    explicit ChessSet(engine::Display& display)
        : sheet(display.textures().gridSheet("minigame/images/chessset.png", frameSize.width,
                                             frameSize.height)) {}

    const Picture& piece(Side side, PieceKind kind) const {
        // Maps a kind to its frame. White's pieces use frames 1 to 6 and Black's 8 to 13, seven
        // further on; 7 and 14 between them hold the marks.
        constexpr ByKind<int> frames{0, 6, 4, 3, 5, 2, 1};
        return sheet->frame(frames[kind] + (side == blackSide ? 7 : 0));
    }
    const Picture& quietMoveMarker() const { return sheet->frame(7); }
    const Picture& squareHighlight() const { return sheet->frame(14); }

private:
    engine::Sheet sheet;
};

} // namespace plotmere::chess

#pragma once

#include "minigame/chess/rules/move_generator.hpp"
#include "minigame/chess/scene/chess_set.hpp"

namespace plotmere::chess {

/// The squares, the pieces and the marks between them, with White at the bottom.
class BoardView {
public:
    /// The board is centred on the origin of `parent`.
    BoardView(const ui::Kit& kit, const ChessSet& set, const Group& parent, double squareSize,
              const std::function<void(Square)>& onTap);

    void drawPieces(const Position& position);
    /// Moves the pictures that are there; the next `drawPieces` shows the position exactly.
    void animate(const Move& move);

    void markSelection(Square piece, const MoveList& targets) const;
    void clearSelection() const { selectionGroup.clear(); }
    void markLastMove(const Move& move) const;
    /// A mark that was there already stays as it is; a new one fades in.
    void markThreats(const std::vector<Square>& squares, Square kingSquare);
    void clearMarks();

private:
    Point centreOf(Square square) const;
    void addSquares(const ui::Kit& kit, const Group& squaresGroup,
                    const std::function<void(Square)>& onTap) const;
    Image addHighlight(const Group& layer, Square square, Colour colour) const;
    /// Gives the time that it takes.
    Millis slide(const Move& move) const;

    const ChessSet& set;
    double side;
    Group lastMoveGroup;
    Group threatGroup;
    Group selectionGroup;
    Group piecesGroup;
    BySquare<Image> pieces;
    std::vector<Square> threatenedSquares;
};

} // namespace plotmere::chess

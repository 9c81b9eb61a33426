/*
 * Draws the board in layers, passes taps on as squares and animates moves. `drawPieces` rebuilds
 * the pictures from a position and files them by square in `pieces`; `animate` then moves those
 * pictures without refiling them. So a `drawPieces` has to come before the first `animate` and
 * between any two. The marks live in groups of their own and can be cleared without touching the
 * pieces.
 */
#include "minigame/chess/scene/board_view.hpp"

#include "frame/ui/texts.hpp"

namespace plotmere::chess {
namespace {

constexpr Colour selectionColour{0.2, 0.4, 0.8};

} // namespace

BoardView::BoardView(const ui::Kit& kit, const ChessSet& set, const Group& parent, double squareSize,
                     const std::function<void(Square)>& onTap)
    : set(set), side(squareSize) {
    parent.addRect({}, {8 * side + 24, 8 * side + 24}).setFill(theme::UIColour2);
    parent.addRect({}, {8 * side + 20, 8 * side + 20}).setFill(Colour::grey(0.2));
    addSquares(kit, parent.addGroup(), onTap);
    // The groups are added from back to front, so the marks lie over the squares and under the
    // pieces. The loop takes pointers because it assigns the members themselves.
    for (Group* layer : {&lastMoveGroup, &threatGroup, &selectionGroup, &piecesGroup})
        *layer = parent.addGroup();
}

void BoardView::drawPieces(const Position& position) {
    piecesGroup.clear();
    // Entries of empty squares are not reset, so `pieces` may be read only for squares that were
    // occupied at the last call.
    for (Square square = 0; square < squareCount; ++square)
        if (!position.isEmpty(square))
            pieces[square] =
                piecesGroup.addImage(set.piece(position.pieceColourAt(square), position.pieceKindAt(square)))
                    .setPosition(centreOf(square))
                    .setScale(side / ChessSet::frameSize.height);
}

void BoardView::animate(const Move& move) {
    const Millis time = slide(move);
    if (move.type == MoveType::castling)
        slide(move.rookMove());
    // The captured piece is looked up by its own square, which differs from `move.to` in an en
    // passant capture. It starts to shrink 50 ms before the other arrives, so the longest capture
    // ends after 400 - 50 + 100 = 450 ms.
    if (move.isCapture())
        pieces[move.capturedSquare()].to(100ms).scale(0.001).alpha(0).delay(time - 50ms);
}

// Adds to what is already marked, so the caller clears the old selection first.
void BoardView::markSelection(Square piece, const MoveList& targets) const {
    addHighlight(selectionGroup, piece, selectionColour);
    for (const Move& move : targets) {
        if (move.isCapture())
            addHighlight(selectionGroup, move.to, {0.8, 0, 0});
        else
            selectionGroup.addImage(set.quietMoveMarker())
                .setPosition(centreOf(move.to))
                .setScale(0.3)
                .setFill(selectionColour);
    }
}

void BoardView::markLastMove(const Move& move) const {
    lastMoveGroup.clear();
    for (const auto& [square, opacity] : {std::pair{move.from, 0.5}, {move.to, 1.0}})
        addHighlight(lastMoveGroup, square, {0, 0.6, 0, opacity}).to(10s).alpha(0);
}

void BoardView::markThreats(const std::vector<Square>& squares, Square kingSquare) {
    threatGroup.clear();
    for (const Square square : squares) {
        const Image mark =
            addHighlight(threatGroup, square, square == kingSquare ? Colour{0.6, 0, 0} : Colour{0.8, 0.4, 0});
        // Compares with the squares of the last call: the group is rebuilt each time, and without
        // this test lasting threats would fade in again at each redraw.
        if (std::find(threatenedSquares.begin(), threatenedSquares.end(), square) == threatenedSquares.end())
            mark.from(1s).alpha(0);
    }
    threatenedSquares = squares;
}

void BoardView::clearMarks() {
    for (const Group& layer : {lastMoveGroup, threatGroup, selectionGroup})
        layer.clear();
    // Forgotten too, so that the first threats of the next game fade in.
    threatenedSquares.clear();
}

Point BoardView::centreOf(Square square) const {
    // Rows count upwards from White's side while y grows downwards. With squares of 60, a1 lies at
    // (-210, 210) and e4 at (30, 30).
    return {(columnOf(square) - 3.5) * side, (3.5 - rowOf(square)) * side};
}

void BoardView::addSquares(const ui::Kit& kit, const Group& squaresGroup,
                           const std::function<void(Square)>& onTap) const {
    for (Square square = 0; square < squareCount; ++square) {
        const Point centre = centreOf(square);
        const bool isDark = (rowOf(square) + columnOf(square)) % 2 == 0;
        squaresGroup.addRect(centre, {side, side})
            .setFill(Colour::grey(isDark ? 0.4 : 0.8))
            .onTap([onTap, square](const engine::TapEvent&) { return onTap(square), true; });

        // Takes an int because adding a number to a character gives one. The offset is measured
        // from the square's centre: rank numbers go to the top left, column letters to the bottom
        // right.
        const auto label = [&](int character, Point offset, Align align) {
            ui::addText(kit, squaresGroup, centre + offset, std::string(1, static_cast<char>(character)),
                        {.size = 12, .colour = {0.6, 0.6, 0.8}, .width = 20, .align = align});
        };
        if (columnOf(square) == columnA)
            label('1' + rowOf(square), {5 - side / 2, 10 - side / 2}, Align::left);
        if (rowOf(square) == 0)
            label('a' + columnOf(square), {side / 2 - 5, side / 2 - 8}, Align::right);
    }
}

Image BoardView::addHighlight(const Group& layer, Square square, Colour colour) const {
    return layer.addImage(set.squareHighlight(), Size{side + 2, side + 2})
        .setPosition(centreOf(square))
        .setFill(colour);
}

Millis BoardView::slide(const Move& move) const {
    const Image& piece = pieces[move.from];
    // The time grows with the distance, within limits. With squares of 60, one step along a row
    // would take 120 ms and is raised to 150, two take 240, and four would take 480 and are cut to
    // 400.
    const Millis time =
        std::clamp<Millis>(2ms * (centreOf(move.to) - centreOf(move.from)).length(), 150ms, 400ms);
    // Keeps the moving piece above those it passes.
    piece.toFront();
    piece.to(time).position(centreOf(move.to));
    return time;
}

} // namespace plotmere::chess

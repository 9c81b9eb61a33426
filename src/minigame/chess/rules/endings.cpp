/*
 * Scores endings in which one king stands alone. The side ahead in material is taken as the winner
 * and scored by pawn races if it has pawns, or else by how far the lone king is driven towards a
 * mate; the sign is then turned for the side to move. isBareKingEnding has to hold first, since
 * the scoring does not check it again.
 */
#include "minigame/chess/rules/endings.hpp"

namespace plotmere::chess {
namespace {

// Rank 1 is the first line of each table.
// clang-format off
constexpr BySquare<int> bareKingTable{
     0,  8, 16, 24, 24, 16,  8,  0,
     8, 32, 40, 48, 48, 40, 32,  8,
    16, 40, 56, 64, 64, 56, 40, 16,
    24, 48, 64, 72, 72, 64, 48, 24,
    24, 48, 64, 72, 72, 64, 48, 24,
    16, 40, 56, 64, 64, 56, 40, 16,
     8, 32, 40, 48, 48, 40, 32,  8,
     0,  8, 16, 24, 24, 16,  8,  0};
/// Highest in the corners where a bishop on the dark squares can mate.
constexpr BySquare<int> bishopKnightMateTable{
    99, 90, 80, 70, 60, 50, 40, 40,
    90, 80, 60, 50, 40, 30, 20, 40,
    80, 60, 40, 30, 20, 10, 30, 50,
    70, 50, 30, 10,  0, 20, 40, 60,
    60, 40, 20,  0, 10, 30, 50, 70,
    50, 30, 10, 20, 30, 40, 60, 80,
    40, 20, 30, 40, 50, 60, 80, 90,
    40, 40, 50, 60, 70, 80, 90, 99};
// clang-format on

int scoreRacingPawn(const Position& position, Side winner, Square pawn) {
    const int rank = rankOf(winner, pawn);
    const int escorted = position.pieceCount(winner, pawnKind) == 1 ? 50 : 120;
    // A pawn that outruns the king scores far more: at rank 5 a lone pawn gets 50 + 50 = 100 if it
    // can be caught, and 500 + 250 = 750 if not.
    const int progress = isKingInPawnSquare(position, pawn) ? escorted + 10 * rank : 500 + 50 * rank;
    const Square target = pawnFrontSquare(winner, pawn);
    return progress + 8 * taxicabDistance(position.kingSquare(oppositeColour(winner)), target) -
           taxicabDistance(position.kingSquare(winner), target);
}

int scoreBishopKnightMate(const Position& position, Side winner) {
    const Position::PieceList& pieces = position.pieceSquares(winner);
    // Relies on the two minor pieces being entries 1 and 2, in either order, behind the king.
    const Square bishop = position.pieceKindAt(pieces[1]) == bishopKind ? pieces[1] : pieces[2];
    const bool isDark = (rowOf(bishop) + columnOf(bishop)) % 2 == 0;
    const Square prey = position.kingSquare(oppositeColour(winner));
    // The table is for a dark bishop. For a light one the columns are mirrored, so a king on h1
    // reads the 99 of a1.
    const Square seen = isDark ? prey : squareAt(rowOf(prey), columnH - columnOf(prey));
    return position.nonPawnMaterial(winner) - 300 + bishopKnightMateTable[seen] -
           taxicabDistance(pieces[0], prey) - kingDistance(pieces[1], prey) - kingDistance(pieces[2], prey);
}

int scoreForWinner(const Position& position, Side winner) {
    if (position.pawnMaterial(winner) > 0) {
        int score = 0;
        for (Square square : position.pieceSquares(winner))
            if (position.pieceKindAt(square) == pawnKind)
                score += scoreRacingPawn(position, winner, square);
        return score;
    }
    const int material = position.nonPawnMaterial(winner);
    if (material == bishopValue + knightValue)
        return scoreBishopKnightMate(position, winner);
    // A lone minor piece cannot force mate. Two bare kings end here as well, with material 0.
    if (material <= bishopValue)
        return 0;
    const Square prey = position.kingSquare(oppositeColour(winner));
    // The table falls to 0 in the corners, so a cornered king is worth 72 more to the winner than
    // one in the centre.
    return 500 + material - bareKingTable[prey] - 2 * kingDistance(position.kingSquare(winner), prey);
}

} // namespace

bool isBareKingEnding(const Position& position) {
    // A mix of pawns and pieces is left out, because scoreForWinner would count only its pawns.
    return std::ranges::any_of(bothSides, [&](Side winner) {
        return position.hasBareKing(oppositeColour(winner)) &&
               (position.pawnMaterial(winner) == 0 || position.nonPawnMaterial(winner) == 0);
    });
}

Score scoreBareKing(const Position& position) {
    // Equal material picks black, which does no harm with two bare kings: the score is 0.
    const Side winner = position.materialLead(whiteSide) > 0 ? whiteSide : blackSide;
    const int score = scoreForWinner(position, winner);
    return position.sideToMove() == winner ? score : -score;
}

bool isKingInPawnSquare(const Position& position, Square pawn) {
    const Side side = position.pieceColourAt(pawn);
    const Square king = position.kingSquare(oppositeColour(side));
    // If the king is to move, the pawn counts as one rank further back. At rank 4 the king must be
    // within 3 steps when the pawn moves first, and within 4 when the king does.
    const int rank = rankOf(side, pawn) - (position.sideToMove() == side ? 0 : 1);
    return rankOf(side, king) >= rank && kingDistance(pawn, king) < 8 - rank;
}

} // namespace plotmere::chess

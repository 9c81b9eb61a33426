/*
 * Writes squares and moves as the text of the move list, and reads square names back; a move's
 * text comes from the position before it, where the moving piece still stands on its origin.
 */
#include "minigame/chess/rules/notation.hpp"

namespace plotmere::chess {
namespace {

std::string numberPrefix(const Position& before) {
    if (before.sideToMove() == blackSide)
        return "";
    const int number = before.fullMoveNumber();
    return (number < 10 ? " " : "") + std::to_string(number) + ".";
}

std::string moveBody(PieceKind kind, const Move& move) {
    // A castling move is written as the king's own, so its direction tells the wing: towards the
    // h-file is the short side.
    if (move.type == MoveType::castling)
        return move.to > move.from ? "O-O" : "O-O-O";
    std::string body;
    if (kind != pawnKind)
        body += upperCaseKindLetters[kind];
    body += squareName(move.from) + (move.isCapture() ? 'x' : '-') + squareName(move.to);
    if (move.promotion != noPiece)
        body += {'=', upperCaseKindLetters[move.promotion]};
    return body;
}

} // namespace

std::string squareName(Square square) {
    return {static_cast<char>('a' + columnOf(square)), static_cast<char>('1' + rowOf(square))};
}

std::optional<Square> parseSquare(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return std::nullopt;
    return squareAt(name[1] - '1', name[0] - 'a');
}

std::string writeMoveText(const Position& before, const Move& move, MoveSuffix suffix) {
    // Indexed by the value of MoveSuffix, so the order must follow none, draw, check, mate.
    constexpr std::array endings{" ", "= ", "+ ", "# "};
    return numberPrefix(before) + moveBody(before.pieceKindAt(move.from), move) +
           endings[static_cast<int>(suffix)];
}

} // namespace plotmere::chess

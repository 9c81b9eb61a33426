#pragma once

#include "minigame/chess/rules/geometry.hpp"

namespace plotmere::chess {

enum class MoveType : std::uint8_t { quiet, capture, enPassant, castling };

/// Castling is the king's step of two squares. The default, from a1 to a1, stands for no move.
struct Move {
    Square from = 0;
    Square to = 0;
    MoveType type = MoveType::quiet;
    PieceKind promotion = noPiece;

    bool isNone() const { return from == to; }
    bool isCapture() const { return type == MoveType::capture || type == MoveType::enPassant; }
    bool hasSquaresOf(const Move& other) const { return from == other.from && to == other.to; }

    /// Where the piece that a capture takes was standing.
    Square capturedSquare() const {
        return type == MoveType::enPassant ? squareAt(rowOf(from), columnOf(to)) : to;
    }

    /// The rook's half of castling.
    Move rookMove() const {
        assert(type == MoveType::castling);
        return {squareAt(rowOf(from), to > from ? columnH : columnA), (from + to) / 2};
    }

    bool operator==(const Move&) const = default;
};

} // namespace plotmere::chess

#pragma once

#include "minigame/chess/rules/move.hpp"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace plotmere::chess {

enum class Wing { king, queen };

constexpr Square rookStartSquare(Side side, Wing wing) {
    return homeSquare(side, wing == Wing::king ? columnH : columnA);
}

/// Says in one line what is wrong with the text of a position.
class FenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The board and everything the rules remember about it. Small and plain, so that a move is tried on a
/// copy and never has to be unmade. Each side always has its king.
class Position {
public:
    static constexpr int maxPiecesPerSide = 16;
    using PieceList = SquareList<maxPiecesPerSide>;

    static Position start();
    /// Reads Forsyth-Edwards Notation, whose two move counters may be left out. Throws FenError.
    static Position fromFen(std::string_view fen);

    PieceKind pieceKindAt(Square square) const { return kinds[square]; }
    Side pieceColourAt(Square square) const { return colours[square]; }
    bool isEmpty(Square square) const { return kinds[square] == noPiece; }
    bool holds(Square square, Side side, PieceKind kind) const {
        return kinds[square] == kind && colours[square] == side;
    }

    /// The king comes first.
    const PieceList& pieceSquares(Side side) const { return armies[side].squares; }
    int listPositionAt(Square square) const { return listPositions[square]; }
    Square kingSquare(Side side) const { return armies[side].squares[0]; }
    int pieceCount(Side side, PieceKind kind) const { return armies[side].counts[kind]; }
    /// 0 for a column off the board.
    int pawnsPerColumn(Side side, int column) const {
        return column < columnA || column > columnH ? 0 : armies[side].pawnsPerColumn[column];
    }

    /// The king's value included.
    int totalMaterial(Side side) const { return armies[side].material; }
    int pawnMaterial(Side side) const { return pieceCount(side, pawnKind) * pawnValue; }
    int nonPawnMaterial(Side side) const { return totalMaterial(side) - pawnMaterial(side) - kingValue; }
    int materialLead(Side side) const { return totalMaterial(side) - totalMaterial(oppositeColour(side)); }
    bool hasBareKing(Side side) const { return totalMaterial(side) == kingValue; }
    /// False when only the kings and at most one knight or bishop are left.
    bool hasMatingMaterial() const;

    Side sideToMove() const { return halfMoves % 2 == 0 ? whiteSide : blackSide; }
    int halfMoveCount() const { return halfMoves; }
    /// The number of the move about to be played.
    int fullMoveNumber() const { return halfMoves / 2 + 1; }
    /// Half-moves since the last capture, pawn move or castling.
    int quietHalfMoves() const { return quietMoves; }
    /// The square that a pawn has just passed over.
    std::optional<Square> enPassantTarget() const { return enPassant; }
    bool hasCastlingRight(Side side, Wing wing) const { return castlingRights & castlingBit(side, wing); }
    bool hasCastled(Side side) const { return armies[side].hasCastled; }
    bool hasKingMoved(Side side) const { return armies[side].hasKingMoved; }

    bool isSquareAttacked(Square square, Side attacker) const;
    bool isKingAttacked(Side side) const { return isSquareAttacked(kingSquare(side), oppositeColour(side)); }
    bool isInCheck() const { return isKingAttacked(sideToMove()); }

    /// Plays a generated move, which may leave the mover's king attacked.
    void playMove(const Move& move);
    Position after(const Move& move) const {
        Position next = *this;
        next.playMove(move);
        return next;
    }

    /// The same pieces on the same squares, and the same moves open to the same side.
    bool repeats(const Position& other) const;

private:
    friend class FenReader;

    struct Army {
        PieceList squares;
        ByKind<std::uint8_t> counts{};
        std::array<std::uint8_t, 8> pawnsPerColumn{};
        bool hasCastled = false;
        bool hasKingMoved = false;
        int material = 0;
    };

    static constexpr unsigned castlingBit(Side side, Wing wing) {
        return 1U << (2 * side + static_cast<int>(wing));
    }

    Position() { colours.fill(noColour); }

    void addPiece(Square square, Side side, PieceKind kind);
    void removePiece(Square square);
    void occupy(Square square, Side side, PieceKind kind, int listPosition);
    void vacate(Square square);
    void movePiece(Square from, Square to, PieceKind becomes);
    void dropCastlingRights(const Move& move);
    bool canCaptureEnPassant() const;

    BySquare<PieceKind> kinds{};
    BySquare<Side> colours;
    BySquare<std::uint8_t> listPositions{};
    BySide<Army> armies;
    std::optional<Square> enPassant;
    unsigned castlingRights = 0;
    int halfMoves = 0;
    int quietMoves = 0;
};

/// How often the last position of a record has occurred before.
int countRepetitions(std::span<const Position> record);

} // namespace plotmere::chess

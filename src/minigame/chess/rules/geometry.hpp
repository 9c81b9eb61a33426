#pragma once

#include "minigame/chess/rules/pieces.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <span>

namespace plotmere::chess {

/// 0 is a1, 7 is h1 and 63 is h8.
using Square = int;
constexpr int squareCount = 64;

template <class T>
using BySquare = std::array<T, squareCount>;

enum Column { columnA, columnB, columnC, columnD, columnE, columnF, columnG, columnH };

constexpr int columnOf(Square square) {
    return square & 7;
}
constexpr int rowOf(Square square) {
    return square >> 3;
}
constexpr Square squareAt(int row, int column) {
    return row << 3 | column;
}

/// A row as a side counts it, from 0 where its king starts to 7 where its pawns promote. Its own inverse.
constexpr int relativeRow(Side side, int row) {
    return side == whiteSide ? row : 7 - row;
}
constexpr int rankOf(Side side, Square square) {
    return relativeRow(side, rowOf(square));
}
constexpr Square homeSquare(Side side, int column) {
    return squareAt(relativeRow(side, 0), column);
}
constexpr Square kingStartSquare(Side side) {
    return homeSquare(side, columnE);
}
/// What a pawn's step adds to its square.
constexpr int forwardStep(Side side) {
    return side == whiteSide ? 8 : -8;
}

constexpr int pawnStartRank = 1;
constexpr int rankBeforePromotion = 6;
constexpr int promotionRank = 7;

inline int columnDistance(Square a, Square b) {
    return std::abs(columnOf(a) - columnOf(b));
}
inline int rowDistance(Square a, Square b) {
    return std::abs(rowOf(a) - rowOf(b));
}
inline int kingDistance(Square a, Square b) {
    return std::max(columnDistance(a, b), rowDistance(a, b));
}
inline int taxicabDistance(Square a, Square b) {
    return columnDistance(a, b) + rowDistance(a, b);
}

template <int capacity>
class SquareList {
public:
    constexpr void add(Square square) {
        assert(count < capacity);
        squares[count++] = static_cast<std::uint8_t>(square);
    }
    constexpr void replace(int index, Square square) { squares[index] = static_cast<std::uint8_t>(square); }
    constexpr void remove(int index) {
        std::copy(begin() + index + 1, end(), squares.begin() + index);
        --count;
    }

    constexpr int size() const { return count; }
    constexpr Square operator[](int index) const { return squares[index]; }
    constexpr Square back() const { return squares[count - 1]; }
    constexpr const std::uint8_t* begin() const { return squares.data(); }
    constexpr const std::uint8_t* end() const { return squares.data() + count; }

private:
    std::array<std::uint8_t, capacity> squares{};
    std::uint8_t count = 0;
};

/// The squares in one direction, nearest first; never empty. Walking one needs no test for the edge.
using Ray = SquareList<7>;

struct RayFan {
    std::array<Ray, 8> rays;
    std::uint8_t count = 0;
};

extern const BySide<ByKind<BySquare<RayFan>>> rayTables;

/// The directions in which a piece attacks. Those of pawns, knights and kings are one square long.
inline std::span<const Ray> attackRays(Side side, PieceKind kind, Square origin) {
    const RayFan& fan = rayTables[side][kind][origin];
    return {fan.rays.data(), fan.count};
}

} // namespace plotmere::chess

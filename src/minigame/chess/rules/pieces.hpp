/*
 * Defines the sides, the piece kinds and the tables indexed by them, with each kind's value and
 * letters.
 */
#pragma once

#include <array>
#include <cstdint>

namespace plotmere::chess {

// Sides and kinds index nearly every table of the engine, so they convert to numbers.
enum Side : std::uint8_t { whiteSide, blackSide, noColour };
// The order is relied on: isSlidingKind tests the range from bishop to queen, and the tables below
// list their entries in this order.
enum PieceKind : std::uint8_t { noPiece, pawnKind, knightKind, bishopKind, rookKind, queenKind, kingKind };

// There is no slot for noColour, so an empty square's colour must not be used as an index.
template <class T>
using BySide = std::array<T, 2>;
template <class T>
using ByKind = std::array<T, kingKind + 1>;

constexpr BySide<Side> bothSides{whiteSide, blackSide};

constexpr Side oppositeColour(Side side) {
    return side == whiteSide ? blackSide : whiteSide;
}

constexpr bool isSlidingKind(PieceKind kind) {
    return kind >= bishopKind && kind <= queenKind;
}

// In centipawns.
constexpr int pawnValue = 100;
constexpr int knightValue = 350;
constexpr int bishopValue = 355;
constexpr int rookValue = 550;
constexpr int queenValue = 1050;
constexpr int kingValue = 1200;
constexpr ByKind<int> materialValueByKind{0,         pawnValue,  knightValue, bishopValue,
                                          rookValue, queenValue, kingValue};

constexpr ByKind<char> upperCaseKindLetters{' ', 'P', 'N', 'B', 'R', 'Q', 'K'};
constexpr ByKind<char> lowerCaseKindLetters{' ', 'p', 'n', 'b', 'r', 'q', 'k'};

} // namespace plotmere::chess

#pragma once

#include "minigame/chess/rules/position.hpp"

namespace plotmere::chess {

/// Who attacks a square: the number of attackers in the low byte, and above it a bit for each kind among
/// them. The bits rise as the kind's value falls, so words compare by their cheapest attacker, then by
/// number.
using AttackWord = std::uint16_t;

constexpr AttackWord kingAttackBit = 1 << 8;
constexpr AttackWord queenAttackBit = 1 << 9;
constexpr AttackWord rookAttackBit = 1 << 10;
constexpr AttackWord minorAttackBit = 1 << 11;
constexpr AttackWord bishopOnlyAttackBit = 1 << 12;
constexpr AttackWord knightOnlyAttackBit = 1 << 13;
constexpr AttackWord pawnAttackBit = 1 << 14;

constexpr AttackWord knightAttackBits = knightOnlyAttackBit | minorAttackBit;
constexpr AttackWord bishopAttackBits = bishopOnlyAttackBit | minorAttackBit;
constexpr AttackWord diagonalAttackBits = bishopOnlyAttackBit | queenAttackBit;
constexpr AttackWord straightAttackBits = rookAttackBit | queenAttackBit;

constexpr ByKind<AttackWord> attackBitsByKind{
    0, pawnAttackBit, knightAttackBits, bishopAttackBits, rookAttackBit, queenAttackBit, kingAttackBit};

constexpr int attackerCount(AttackWord word) {
    return word & 0xff;
}
constexpr bool includesPawn(AttackWord word) {
    return (word & pawnAttackBit) != 0;
}
/// Makes knights and bishops compare as equals.
constexpr AttackWord withMinorsAlike(AttackWord word) {
    return word & ~(bishopOnlyAttackBit | knightOnlyAttackBit);
}

using AttackMap = BySquare<AttackWord>;

/// Calls `visit` for each square that a piece on `origin` would attack or defend.
template <class Visit>
void forEachAttackedSquare(const Position& position, Side side, PieceKind kind, Square origin, Visit visit) {
    for (const Ray& ray : attackRays(side, kind, origin)) {
        for (Square square : ray) {
            visit(square);
            if (!position.isEmpty(square))
                break;
        }
    }
}

BySide<AttackMap> fillAttackMaps(const Position& position);

} // namespace plotmere::chess

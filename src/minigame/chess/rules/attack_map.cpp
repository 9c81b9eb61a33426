/*
 * Builds both sides' attack words by letting each piece visit the squares it reaches, up to and
 * including the first occupied one.
 */
#include "minigame/chess/rules/attack_map.hpp"

namespace plotmere::chess {

BySide<AttackMap> fillAttackMaps(const Position& position) {
    BySide<AttackMap> maps{};
    for (Side side : bothSides) {
        for (Square origin : position.pieceSquares(side)) {
            const PieceKind kind = position.pieceKindAt(origin);
            forEachAttackedSquare(position, side, kind, origin, [&](Square square) {
                // Count first, then kind: a second rook turns 0x401 into 0x402.
                maps[side][square] = (maps[side][square] + 1) | attackBitsByKind[kind];
            });
        }
    }
    return maps;
}

} // namespace plotmere::chess

/*
 * Rates all the squares of the board for one side's pawns, knights, bishops and king.
 * `computeSquareScores` builds one `SquareScorer`, which works out the stage weights, the attack
 * maps and both king squares once, and then asks it for five scores per square. Pawn, knight and
 * bishop scores add bonuses to a table value, while the king's blends two tables by the stage of
 * the game and then subtracts a distance to the pawns. The position must stay unchanged meanwhile,
 * since the scorer mixes what it stored with fresh lookups.
 */
#include "minigame/chess/rules/square_scores.hpp"

#include "minigame/chess/rules/attack_map.hpp"

namespace plotmere::chess {
namespace {

// Rank 1 is the first line of each table.
// clang-format off
constexpr BySquare<int> kingOpeningTable{
      0,   0,  -4, -10, -10,  -4,   0,   0,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
    -12, -16, -20, -20, -20, -20, -16, -12,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -12, -16, -20, -20, -20, -20, -16, -12,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
      0,   0,  -4, -10, -10,  -4,   0,   0};
constexpr BySquare<int> kingEndingTable{
     0,  6, 12, 18, 18, 12,  6,  0,
     6, 12, 18, 24, 24, 18, 12,  6,
    12, 18, 24, 30, 30, 24, 18, 12,
    18, 24, 30, 36, 36, 30, 24, 18,
    18, 24, 30, 36, 36, 30, 24, 18,
    12, 18, 24, 30, 30, 24, 18, 12,
     6, 12, 18, 24, 24, 18, 12,  6,
     0,  6, 12, 18, 18, 12,  6,  0};
constexpr BySquare<int> knightBaseTable{
     0,  4,  8, 10, 10,  8,  4,  0,
     4,  8, 16, 20, 20, 16,  8,  4,
     8, 16, 24, 28, 28, 24, 16,  8,
    10, 20, 28, 32, 32, 28, 20, 10,
    10, 20, 28, 32, 32, 28, 20, 10,
     8, 16, 24, 28, 28, 24, 16,  8,
     4,  8, 16, 20, 20, 16,  8,  4,
     0,  4,  8, 10, 10,  8,  4,  0};
constexpr BySquare<int> bishopBaseTable{
    14, 14, 14, 14, 14, 14, 14, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 14, 14, 14, 14, 14, 14, 14};
// The other tables read the same from either end of the board, so both sides can index them by the
// plain square. This one does not, so `pawn` looks it up by the rank as its own side counts it.
constexpr BySquare<int> pawnBaseTable{
     0,  0,  0,  0,  0,  0,  0,  0,
     4,  4,  4,  0,  0,  4,  4,  4,
     6,  8,  2, 10, 10,  2,  8,  6,
     6,  8, 12, 16, 16, 12,  8,  6,
     8, 12, 16, 24, 24, 16, 12,  8,
    12, 16, 24, 32, 32, 24, 16, 12,
    12, 16, 24, 32, 32, 24, 16, 12,
     0,  0,  0,  0,  0,  0,  0,  0};
// clang-format on

constexpr double pawnAdvanceFactor = 10;
constexpr double isolatedPawnAdvanceFactor = 7;
constexpr Score bishopPairBonus = 8;
constexpr Score knightPairBonus = 5;

// Turns the material of both sides, pawns left out, into a stage from 0 to 10. With 6600 and 520,
// a material of 4000 gives (6600 - 4000) / 520 = 5; with 3600 and 220 it still gives 0. Both
// scales reach 10 at 1400.
double stageFrom(const Position& position, int startsAt, double materialPerStage) {
    const int material = position.nonPawnMaterial(whiteSide) + position.nonPawnMaterial(blackSide);
    return std::clamp((startsAt - material) / materialPerStage, 0.0, 10.0);
}

/// -1 for the columns a to c, 1 for f to h, 0 for the centre.
int wingOf(Square square) {
    return (columnOf(square) >= columnF) - (columnOf(square) <= columnC);
}

class SquareScorer {
public:
    SquareScorer(const Position& position, Side side)
        : position(position),
          weights(position),
          attackMaps(fillAttackMaps(position)),
          side(side),
          enemy(oppositeColour(side)),
          ownKing(position.kingSquare(side)),
          enemyKing(position.kingSquare(enemy)) {}

    Score pawn(Square square) const {
        const int column = columnOf(square);
        // Isolated means no own pawn on either neighbouring column. For the columns a and h one
        // neighbour lies off the board, so `pawnsPerColumn` is also asked about columns -1 and 8.
        const bool isIsolated =
            position.pawnsPerColumn(side, column - 1) + position.pawnsPerColumn(side, column + 1) == 0;
        const double factor = isIsolated ? isolatedPawnAdvanceFactor : pawnAdvanceFactor;
        // A factor of 10 keeps the whole table value and 7 keeps 70% of it: 24 becomes 16.8 for an
        // isolated pawn.
        return factor * pawnBaseTable[squareAt(rankOf(side, square), column)] / 10 + weights.pawnStageBonus +
               pawnShield(square) + pawnStorm(square);
    }

    Score knight(Square square) const {
        Score score = knightBaseTable[square] + (5 - kingDistance(square, enemyKing)) +
                      (5 - kingDistance(square, ownKing));
        // The bonus adds up over the enemy's pieces, pawns included, so a knight amid several of
        // them gains several times.
        for (Square piece : position.pieceSquares(enemy))
            if (kingDistance(square, piece) <= 2)
                score += weights.knightNearEnemyBonus;
        if (isOutpost(square))
            score += weights.knightOutpostBonus;
        // The pair bonus needs exactly two knights. It is the same on all squares, so it never
        // sways the choice between two of them.
        return score + (position.pieceCount(side, knightKind) == 2 ? knightPairBonus : 0);
    }

    Score bishop(Square square) const {
        Score score = bishopBaseTable[square] + weights.bishopStageBonus;
        if (isOutpost(square))
            score += weights.bishopOutpostBonus;
        return score + (position.pieceCount(side, bishopKind) == 2 ? bishopPairBonus : 0);
    }

    Score king(Square square) const {
        const double stage = weights.gameStage;
        // A weighted mean of the two tables: on d4 at stage 5 it is (-24 * 5 + 36 * 5) / 10 = 6.
        // The pull towards the pawns stays at 0 until `lateEndingStage` starts to rise.
        return (kingOpeningTable[square] * (10 - stage) + kingEndingTable[square] * stage) / 10 -
               distanceToPawns(square) * weights.lateEndingStage / 10;
    }

    Score kingNeighbourAttack(Square square) const {
        return kingDistance(square, enemyKing) == 1 ? weights.kingNeighbourAttackBonus : 0;
    }

private:
    Score pawnShield(Square square) const {
        // A king that has moved is shielded by pawns on a wing and within two steps of it. Before
        // that, pawns near either corner that have advanced one rank at most earn half: 5 instead
        // of 10 at stage 0.
        if (position.hasKingMoved(side))
            return wingOf(square) != 0 && kingDistance(square, ownKing) < 3 ? weights.pawnShieldBonus : 0;
        const bool isNearCorner = columnOf(square) <= columnB || columnOf(square) >= columnG;
        return isNearCorner && rankOf(side, square) <= 2 ? weights.pawnShieldBonus / 2 : 0;
    }

    /// With the kings on opposite wings, pawns that stay at home in front of the enemy's cost points.
    Score pawnStorm(Square square) const {
        // The product is negative only if one king is on the left wing and the other on the right;
        // a king in the centre makes it 0.
        const bool areKingsApart = weights.gameStage < 5 && wingOf(ownKing) * wingOf(enemyKing) < 0;
        // Ranks count from 0, so a pawn on its starting rank costs 18 and each step forward wins
        // back 3.
        return areKingsApart && wingOf(square) == wingOf(enemyKing) ? 3 * rankOf(side, square) - 21 : 0;
    }

    // Checks the square itself and those ahead of it in its column. An enemy pawn that attacks one
    // further on could advance until it attacks this one: a black pawn on c6 attacks d5, so d4 is
    // no outpost for White.
    bool isOutpost(Square square) const {
        for (; square >= 0 && square < squareCount; square += forwardStep(side))
            if (includesPawn(attackMaps[enemy][square]))
                return false;
        return true;
    }

    // A pawn is free if no pawn of either colour stands ahead in its column and no enemy pawn
    // attacks a square on its way. The rank is tested before the step, so the walk ends on the
    // promotion rank.
    bool isFreePawn(Side owner, Square square) const {
        while (rankOf(owner, square) < promotionRank) {
            square += forwardStep(owner);
            if (position.pieceKindAt(square) == pawnKind ||
                includesPawn(attackMaps[oppositeColour(owner)][square]))
                return false;
        }
        return true;
    }

    /// Draws the kings towards the pawns in the ending, above all towards the free ones.
    int distanceToPawns(Square square) const {
        int sum = 0;
        for (Side owner : bothSides)
            for (Square piece : position.pieceSquares(owner))
                if (position.pieceKindAt(piece) == pawnKind)
                    sum += taxicabDistance(square, pawnFrontSquare(owner, piece)) *
                           (isFreePawn(owner, piece) ? 5 : 1);
        return sum;
    }

    const Position& position;
    StageWeights weights;
    BySide<AttackMap> attackMaps;
    Side side;
    // Must be declared before `enemyKing`, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    Side enemy;
    Square ownKing;
    Square enemyKing;
};

} // namespace

StageWeights::StageWeights(const Position& position)
    : gameStage(stageFrom(position, 6600, 520)), lateEndingStage(stageFrom(position, 3600, 220)) {}

SquareScores computeSquareScores(const Position& position, Side side) {
    const SquareScorer scorer(position, side);
    SquareScores scores;
    for (Square square = 0; square < squareCount; ++square) {
        scores.pawn[square] = scorer.pawn(square);
        scores.knight[square] = scorer.knight(square);
        scores.bishop[square] = scorer.bishop(square);
        scores.king[square] = scorer.king(square);
        scores.kingNeighbourAttack[square] = scorer.kingNeighbourAttack(square);
    }
    return scores;
}

} // namespace plotmere::chess

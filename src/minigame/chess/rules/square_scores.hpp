#pragma once

#include "minigame/chess/rules/position.hpp"

namespace plotmere::chess {

/// Centipawns, with fractions.
using Score = double;

/// The weights that shift as the pieces leave the board.
struct StageWeights {
    explicit StageWeights(const Position& position);

    /// From 0 in the opening to 10 in the ending.
    double gameStage;
    /// Also from 0 to 10, but it starts to rise later.
    double lateEndingStage;

    Score pawnShieldBonus = 10 - gameStage;
    Score pawnStageBonus = gameStage;
    Score knightNearEnemyBonus = (gameStage + 2) / 3;
    Score knightOutpostBonus = (gameStage + 6) / 2;
    Score bishopOutpostBonus = (gameStage + 6) / 2;
    Score bishopStageBonus = 2 * gameStage;
    Score rookStageBonus = 6 * gameStage;
    Score kingNoOwnPawnPenalty = (3 * gameStage - 30) / 2;
    Score kingNoEnemyPawnPenalty = kingNoOwnPawnPenalty / 2;
    Score castledBonus = 10 - gameStage;
    Score kingMovedUncastledPenalty = -40 / (gameStage + 1);
    Score kingNeighbourAttackBonus = (10 - gameStage) / 2;
    Score kingSafetyWeight = gameStage < 8 ? 16 - 2 * gameStage : 0;
};

/// What each square is worth to one side's pieces, given both kings and the pawn structure. Too costly to
/// make at every node, so a whole search uses those of its root.
struct SquareScores {
    BySquare<Score> pawn{};
    BySquare<Score> knight{};
    BySquare<Score> bishop{};
    BySquare<Score> king{};
    /// For a bishop or rook that bears on the square.
    BySquare<Score> kingNeighbourAttack{};
};

SquareScores computeSquareScores(const Position& position, Side side);

/// Where a king must go to stop or escort a pawn: two squares ahead of it, or its promotion square.
inline Square pawnFrontSquare(Side side, Square pawn) {
    return pawn + forwardStep(side) * (rankOf(side, pawn) == rankBeforePromotion ? 1 : 2);
}

} // namespace plotmere::chess

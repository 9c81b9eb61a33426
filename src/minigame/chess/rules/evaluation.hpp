#pragma once

#include "minigame/chess/rules/square_scores.hpp"

namespace plotmere::chess {

struct Evaluation {
    /// For the side to move.
    Score score = 0;
    /// The positional worth of each piece to its own side.
    BySquare<Score> pieceScoreAt{};
    /// Pieces about to be lost; one that cannot get away counts twice.
    BySide<int> hungPieceCount{};
};

/// Judges positions without looking ahead. One evaluator serves one game.
class Evaluator {
public:
    /// Fits the square scores to the position from which a search starts.
    void prepareEvaluation(const Position& root);
    Evaluation evaluatePosition(const Position& position) const;

private:
    BySide<SquareScores> squareScores;
    /// Set for good once all of a side's knights and bishops are off their first squares.
    BySide<bool> isDeveloped{};
};

} // namespace plotmere::chess

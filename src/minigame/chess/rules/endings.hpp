#pragma once

#include "minigame/chess/rules/square_scores.hpp"

namespace plotmere::chess {

/// One king stands alone against only pawns or only pieces.
bool isBareKingEnding(const Position& position);

/// Scores such an ending for the side to move, by the progress towards a queen or a mate.
Score scoreBareKing(const Position& position);

/// The rule of the square: whether the enemy king can catch the pawn if it runs.
bool isKingInPawnSquare(const Position& position, Square pawn);

} // namespace plotmere::chess

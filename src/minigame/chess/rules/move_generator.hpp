#pragma once

#include "minigame/chess/rules/position.hpp"

#include <vector>

namespace plotmere::chess {

/// The generators replace the contents of a list that the caller keeps, so a search soon stops allocating.
using MoveList = std::vector<Move>;

/// Every move of the side to move, including those that leave its own king attacked.
void generateMoves(const Position& position, MoveList& moves);
/// Of those, the plain captures and the promotions to a queen.
void generateCaptures(const Position& position, MoveList& moves);
void generateLegalMoves(const Position& position, MoveList& moves);
bool hasLegalMove(const Position& position);

/// The number of sequences of `depth` legal moves; well-known positions have published counts.
std::uint64_t perft(const Position& position, int depth);

} // namespace plotmere::chess

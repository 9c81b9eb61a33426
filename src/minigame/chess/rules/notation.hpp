#pragma once

#include "minigame/chess/rules/position.hpp"

#include <string>

namespace plotmere::chess {

/// "a1" to "h8".
std::string squareName(Square square);
std::optional<Square> parseSquare(std::string_view name);

enum class MoveSuffix { none, draw, check, mate };

/// A line of the move list, such as " 4.Bb5xc6+ " or "O-O ": White's moves are numbered, padded to two
/// digits, and every text ends in a blank.
std::string writeMoveText(const Position& before, const Move& move, MoveSuffix suffix);

} // namespace plotmere::chess

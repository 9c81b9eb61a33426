#pragma once

#include "minigame/chess/rules/evaluation.hpp"
#include "minigame/chess/rules/move_ordering.hpp"

#include <vector>

namespace engine {
class Clock;
}

namespace plotmere::chess {

/// Mate is found by taking the king: a side that can do so at a ply scores this less the ply.
constexpr Score kingCaptureScore = 10001;
/// Of a root move that leaves its own king attacked. A move that was never searched scores lower still.
constexpr Score illegalMoveScore = -(kingCaptureScore - 2);
/// Any score beyond this, of either sign, is a forced mate.
constexpr Score forcedScore = 9000;
constexpr Score drawScore = 0;

/// In seconds of processor time. The depth limit ends a search long before, on any but a crawling device.
constexpr double searchTimeLimit = 5;

struct RankedMove {
    Move move;
    Score score;
};

/// Searches the last position of a game's record three plies deep, and further along forcing lines.
/// Returns every generated move, illegal ones too, best first. Only the first score is exact: the others
/// are upper bounds.
std::vector<RankedMove> searchRoot(std::span<const Position> record, Evaluator& evaluator,
                                   MoveOrdering& ordering, const engine::Clock& clock);

} // namespace plotmere::chess

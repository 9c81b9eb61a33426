#pragma once

#include "minigame/chess/rules/square_scores.hpp"

namespace plotmere::chess {

/// The root is ply 1, and the longest extended line ends at ply 15.
constexpr int plyCount = 17;

/// Guesses which moves are best from what has worked elsewhere in a search, since trying those first
/// lets the rest be cut off.
class MoveOrdering {
public:
    /// Where in the tree a list of moves is wanted.
    struct Context {
        int ply;
        Move lastMove;
        /// The answer to `lastMove` that the previous iteration found.
        Move storedReply;
    };

    /// Higher is tried first; always far below any searched score.
    Score orderScore(const Position& position, const Move& move, const Context& context) const;

    /// Forgets the history and the killers of plies 0 to 3. Deeper killers are kept from the
    /// search before, of the same game.
    void startSearch();
    void recordBestMove(Side side, const Move& move, const Context& context, int depth, bool causedCutoff);
    /// The move to try first at a ply when no reply is stored; may be no move.
    void setFavourite(int ply, const Move& move) { killerMoves[ply].favourite = move; }

private:
    struct Killers {
        Move favourite;
        Move newestCutoff;
        Move olderCutoff;
        Move bestWithoutCutoff;
    };

    int killerBonus(const Move& move, const Context& context) const;

    std::array<Killers, plyCount> killerMoves{};
    /// By side, origin and destination.
    BySide<BySquare<BySquare<std::uint8_t>>> historyTable{};
};

/// The most that a capture or promotion can be expected to win.
Score captureScore(const Position& position, const Move& move, const BySquare<Score>& pieceScoreAt);

inline bool isNearPromotion(const Position& before, const Move& move) {
    return before.pieceKindAt(move.from) == pawnKind &&
           rankOf(before.sideToMove(), move.to) == rankBeforePromotion;
}

} // namespace plotmere::chess

/*
 * Scores moves so that a search can try the promising ones first, and learns from the search as it
 * goes. `recordBestMove` stores good moves by ply and by squares, and `orderScore` turns them into
 * bonuses for later positions.
 */
#include "minigame/chess/rules/move_ordering.hpp"

namespace plotmere::chess {
namespace {

constexpr int unsearchedScore = -20000;
constexpr int recaptureBonus = 500;
constexpr int nearPromotionBonus = 600;
constexpr ByKind<int> promotionBonus{0, 0, 600, 500, 550, 800, 0};
constexpr int historyLimit = 150;

/// The dearest victim first, and of its attackers the cheapest.
int exchangeValue(const Position& position, const Move& move) {
    // The attacker counts by the number of its kind, 1 for a pawn to 6 for a king, so taking the
    // same piece with the pawn scores 5 more.
    return materialValueByKind[position.pieceKindAt(move.to)] - position.pieceKindAt(move.from);
}

bool isRecapture(const Move& move, const Move& lastMove) {
    // Without the first test, the empty move would make any move to a1 a recapture.
    return !lastMove.isNone() && move.to == lastMove.to;
}

} // namespace

Score MoveOrdering::orderScore(const Position& position, const Move& move, const Context& context) const {
    int score = unsearchedScore + killerBonus(move, context) + promotionBonus[move.promotion] +
                historyTable[position.sideToMove()][move.from][move.to];
    // En passant is left out: its target square is empty and has no victim to value.
    if (move.type == MoveType::capture)
        score += exchangeValue(position, move) + (isRecapture(move, context.lastMove) ? recaptureBonus : 0);
    if (isNearPromotion(position, move))
        score += nearPromotionBonus;
    return score;
}

int MoveOrdering::killerBonus(const Move& move, const Context& context) const {
    const Killers& killers = killerMoves[context.ply];
    // The first match decides, and bonuses are not added up. A stored reply takes the place of the
    // favourite.
    if (move.hasSquaresOf(context.storedReply.isNone() ? killers.favourite : context.storedReply))
        return 2000;
    if (move.hasSquaresOf(killers.newestCutoff))
        return 60;
    if (move.hasSquaresOf(killers.olderCutoff))
        return 50;
    if (move.hasSquaresOf(killers.bestWithoutCutoff))
        return 40;
    // Two plies earlier the same side was to move.
    return context.ply > 2 && move.hasSquaresOf(killerMoves[context.ply - 2].newestCutoff) ? 30 : 0;
}

void MoveOrdering::startSearch() {
    historyTable = {};
    // Clears plies 0 to 3 only.
    std::fill_n(killerMoves.begin(), 4, Killers{});
}

void MoveOrdering::recordBestMove(Side side, const Move& move, const Context& context, int depth,
                                  bool causedCutoff) {
    // The limit is tested before adding, so an entry can pass it once: 148 at depth 6 becomes 160
    // and then stays.
    if (auto& history = historyTable[side][move.from][move.to]; history < historyLimit)
        history += 2 * depth;
    // A recapture is tried early anyway, and says nothing about other lines.
    if (isRecapture(move, context.lastMove))
        return;
    Killers& killers = killerMoves[context.ply];
    if (!causedCutoff) {
        killers.bestWithoutCutoff = move;
    } else if (!move.hasSquaresOf(killers.newestCutoff)) {
        // The older slot must be filled before the newest is overwritten. A repeated cutoff
        // changes nothing, so the two slots keep different moves.
        killers.olderCutoff = killers.newestCutoff;
        killers.newestCutoff = move;
    }
}

Score captureScore(const Position& position, const Move& move, const BySquare<Score>& pieceScoreAt) {
    // A promotion scores a flat queen's value, whether or not it also captures.
    return move.promotion == noPiece ? exchangeValue(position, move) + pieceScoreAt[move.to] : queenValue;
}

} // namespace plotmere::chess

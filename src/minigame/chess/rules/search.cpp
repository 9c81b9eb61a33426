#include "minigame/chess/rules/search.hpp"

#include "engine/core/clock.hpp"
#include "minigame/chess/rules/endings.hpp"
#include "minigame/chess/rules/move_generator.hpp"
#include "minigame/chess/rules/move_ordering.hpp"

namespace plotmere::chess {
namespace {

constexpr int rootPly = 1;
constexpr int lastIterationDepth = 3;
constexpr Score baseWindowHalfWidth = 90;
constexpr Score fullEvaluationMargin = 90;
constexpr Score worstScore = -12000;
constexpr int fiftyMoves = 100;
/// Up to this move, repeating a position is a gift to the opponent rather than a draw.
constexpr int lastOpeningMove = 11;
constexpr Score openingRepetitionScore = 100;
/// Asking for the processor time is a system call that costs more than a node does.
constexpr int nodesPerClockReading = 64;

struct TreeNode {
    Move move;
    /// Its order score until it has been searched.
    Score score;
    /// The best answer found so far.
    Move reply;
    /// A mate or a draw, which no deeper search would change.
    bool isFinal = false;
};

struct Window {
    Score alpha;
    Score beta;

    Window forOpponent() const { return {-beta, -alpha}; }
};

/// What is known of one position on the line being searched.
struct Ply {
    /// The move that led here.
    Move lastMove;
    Move storedReply;
    bool isNearPromotion = false;
    /// The positional worth that the last move took from the side now to move.
    Score lastMoveGain = 0;
    BySquare<Score> pieceScoreAt{};

    int repetitions = 0;
    bool isInCheck = false;
    /// Tells checks by different pieces apart: the list position of the piece that moved, or 0.
    int checkMarker = 0;
    bool hasHungPieces = false;
    /// The static score less the material lead.
    Score positionalScore = 0;

    std::vector<TreeNode> nodes;
    std::vector<Move> bestLine;
};

void bringBestForward(std::span<TreeNode> nodes) {
    std::swap(nodes.front(), *std::ranges::max_element(nodes, {}, &TreeNode::score));
}

void sortBestFirst(std::span<TreeNode> nodes) {
    std::ranges::stable_sort(nodes, std::greater{}, &TreeNode::score);
}

/// A capturing pawn changes column, which may double or isolate it, or undouble its old column.
Score pawnStructureGain(const Position& after, Side side, const Move& move) {
    const int from = columnOf(move.from);
    const int to = columnOf(move.to);
    const int crowding = after.pawnsPerColumn(side, to) - after.pawnsPerColumn(side, from) - 1;
    if (crowding != 0)
        return crowding > 0 ? -15 : 15;
    return after.pawnsPerColumn(side, 2 * to - from) == 0 ? -15 : 0;
}

/// Fail-soft alpha-beta with iterative deepening and an aspiration window.
class Search {
public:
    Search(std::span<const Position> record, const Evaluator& evaluator, MoveOrdering& ordering,
           const engine::Clock& clock)
        : evaluator(evaluator),
          ordering(ordering),
          clock(clock),
          searchStartTime(clock.processorSeconds()),
          isOpening(record.back().halfMoveCount() <= 2 * lastOpeningMove) {
        // The nodes of a line hold references to their positions.
        line.reserve(record.size() + plyCount);
        line.assign(record.begin(), record.end());
        ordering.startSearch();
    }

    std::vector<RankedMove> rankRootMoves() {
        std::vector<TreeNode>& nodes = plies[rootPly].nodes;
        fillNodes(rootPly, 1);
        sortBestFirst(nodes);
        if (!nodes.empty())
            deepen(nodes);
        sortBestFirst(nodes);
        std::vector<RankedMove> rankedRootMoves;
        rankedRootMoves.reserve(nodes.size());
        for (const TreeNode& node : nodes)
            rankedRootMoves.push_back({node.move, node.score});
        return rankedRootMoves;
    }

private:
    const Position& position() const { return line.back(); }

    void deepen(std::span<TreeNode> nodes) {
        const Score staticScore = evaluator.evaluatePosition(position()).score;
        Window window{staticScore - baseWindowHalfWidth, staticScore + baseWindowHalfWidth};
        Score averageIterationScore = 0;
        for (iterationDepth = 1; iterationDepth <= lastIterationDepth; ++iterationDepth) {
            searchIteration(window);
            sortBestFirst(nodes.subspan(1));
            const bool isForced = nodes.size() == 1 || nodes[1].score < -forcedScore;
            if (isOutOfTime || nodes[0].isFinal || isForced)
                return;
            const Score score = nodes[0].score;
            averageIterationScore = averageIterationScore == 0 ? score : (averageIterationScore + score) / 2;
            const Score extraLowerWindowMargin = 20 + std::abs(averageIterationScore) / 12;
            window = {std::min(averageIterationScore, score) - baseWindowHalfWidth - extraLowerWindowMargin,
                      score + baseWindowHalfWidth};
        }
    }

    void searchIteration(Window window) {
        Score score = searchRootWithin(window);
        if (score < window.alpha)
            score = searchRootWithin({-forcedScore, score});
        if (score > window.beta && !plies[rootPly].nodes.front().isFinal)
            searchRootWithin({score, forcedScore});
    }

    Score searchRootWithin(Window window) {
        const Score score = searchNode(rootPly, iterationDepth, window);
        const std::vector<Move>& principalVariation = plies[rootPly].bestLine;
        for (int index = 0; index < iterationDepth && index < std::ssize(principalVariation); ++index)
            ordering.setFavourite(rootPly + index, principalVariation[index]);
        return score;
    }

    /// At a depth of 0 only captures are tried, and the side to move may stand on its static score.
    Score searchNode(int ply, int depth, Window window) {
        Ply& here = plies[ply];
        here.bestLine.clear();
        here.repetitions = ply <= iterationDepth + 3 ? countRepetitions(line) : 0;
        if (here.repetitions == 1 && ply > rootPly)
            return isOpening ? openingRepetitionScore : drawScore;
        if (position().isKingAttacked(oppositeColour(position().sideToMove())))
            return kingCaptureScore - ply;

        const Score staticScore = evaluateNode(ply, window);
        depth = extendedDepth(ply, depth, staticScore, window);
        const int horizon = iterationDepth + (iterationDepth == 1 ? 7 : 11);
        if (ply > horizon || (depth == 0 && staticScore > window.beta))
            return staticScore;
        if (ply > rootPly)
            fillNodes(ply, depth);
        if (here.nodes.empty())
            return staticScore;

        const Score best = searchMoves(ply, depth, staticScore, window);
        if (depth > 0 && !isOutOfTime)
            rememberBestMove(ply, depth, best, window);
        if (searchedNodes++ % nodesPerClockReading == 0)
            isOutOfTime = clock.processorSeconds() - searchStartTime > searchTimeLimit;
        return best;
    }

    Score searchMoves(int ply, int depth, Score staticScore, Window window) {
        Ply& here = plies[ply];
        const std::span<TreeNode> nodes = here.nodes;
        const bool skipsFutileCaptures = depth == 0 && ply > iterationDepth + 1 &&
                                         plies[ply - 1].checkMarker == 0 && !isBareKingEnding(position());
        Score best = depth > 0 ? worstScore : staticScore;
        for (std::size_t index = 0; index < nodes.size() && best <= window.beta; ++index) {
            window.alpha = std::max(window.alpha, best);
            if (ply > rootPly)
                bringBestForward(nodes.subspan(index));
            TreeNode& node = nodes[index];
            if (skipsFutileCaptures && staticScore + node.score < window.alpha)
                break;
            plies[ply + 1].bestLine.clear();
            if (!node.isFinal && !isOutOfTime)
                searchMove(ply, depth, node, window);
            if (isOutOfTime)
                break;
            if (node.score <= best)
                continue;

            // The small bonus keeps a new best move ahead of later ones that merely equal it.
            if (node.score > window.alpha && !node.isFinal)
                node.score += depth;
            best = node.score;
            here.bestLine = plies[ply + 1].bestLine;
            here.bestLine.insert(here.bestLine.begin(), node.move);
            if (ply == rootPly && best > nodes.front().score)
                std::rotate(&nodes.front(), &node, &node + 1);
        }
        return best;
    }

    /// Leaves the node as it was when time runs out below it.
    void searchMove(int ply, int depth, TreeNode& node, Window window) {
        enter(ply, node);
        const Score score = -searchNode(ply + 1, std::max(depth - 1, 0), window.forOpponent());
        if (!isOutOfTime)
            judge(ply, node, score);
        line.pop_back();
    }

    /// A repetition or the fifty moves end the line in a draw, whatever it would have led to; only a move
    /// that leaves its own king to be taken keeps its score, so that it is never chosen.
    void judge(int ply, TreeNode& node, Score score) const {
        const Ply& next = plies[ply + 1];
        const Score ownKingTakenScore = -(kingCaptureScore - (ply + 1));
        const Score noLegalReplyScore = kingCaptureScore - (ply + 2);
        const bool isStalemate = score == noLegalReplyScore && !next.isInCheck;
        const bool isDrawnOut = (next.repetitions >= 2 || position().quietHalfMoves() >= fiftyMoves) &&
                                score != ownKingTakenScore;
        const bool isDraw = isStalemate || isDrawnOut;
        const bool isForced = std::abs(score) > forcedScore;
        node.isFinal = isForced || isDraw;
        node.score = isDraw ? drawScore : !isForced && next.repetitions == 1 ? score / 2 : score;
        node.reply = next.bestLine.empty() ? Move{} : next.bestLine.front();
    }

    /// Extends the line by a move, and carries the pieces' scores along so that they need no new evaluation.
    void enter(int ply, const TreeNode& node) {
        const Move& move = node.move;
        const Position& before = position();
        line.push_back(before.after(move));

        const BySquare<Score>& scores = plies[ply].pieceScoreAt;
        Ply& next = plies[ply + 1];
        next.lastMove = move;
        next.storedReply = node.reply;
        next.isNearPromotion = isNearPromotion(before, move);
        next.pieceScoreAt = scores;
        next.pieceScoreAt[move.to] = scores[move.from];
        if (move.type == MoveType::castling)
            next.pieceScoreAt[move.rookMove().to] = scores[move.rookMove().from];

        next.lastMoveGain = move.promotion == noPiece ? 0 : -scores[move.from];
        if (move.type == MoveType::capture) {
            next.lastMoveGain += scores[move.to];
            if (position().pieceKindAt(move.to) == pawnKind)
                next.lastMoveGain += pawnStructureGain(position(), before.sideToMove(), move);
        }
    }

    /// Most nodes take their parent's positional score; few are worth a full evaluation.
    Score evaluateNode(int ply, Window window) {
        Ply& here = plies[ply];
        const int materialLead = position().materialLead(position().sideToMove());
        Score score = -plies[ply - 1].positionalScore + materialLead - here.lastMoveGain;
        here.hasHungPieces = false;
        if (isBareKingEnding(position())) {
            score = scoreBareKing(position());
        } else if (deservesFullEvaluation(ply, score, window)) {
            const Evaluation evaluation = evaluator.evaluatePosition(position());
            score = evaluation.score;
            here.pieceScoreAt = evaluation.pieceScoreAt;
            here.hasHungPieces = evaluation.hungPieceCount[position().sideToMove()] > 1;
        }
        here.positionalScore = score - materialLead;
        here.isInCheck = position().isInCheck();
        here.checkMarker = here.isInCheck && ply > rootPly ? position().listPositionAt(here.lastMove.to) : 0;
        return score;
    }

    bool deservesFullEvaluation(int ply, Score estimate, Window window) const {
        if (ply == rootPly || ply < iterationDepth)
            return true;
        return ply > iterationDepth && ply <= iterationDepth + 2 &&
               estimate > window.alpha - fullEvaluationMargin &&
               estimate < window.beta + fullEvaluationMargin;
    }

    /// Checks, pawns about to promote, exchanges and hanging pieces are followed until they settle.
    int extendedDepth(int ply, int depth, Score score, Window window) const {
        const Ply& here = plies[ply];
        if (depth > 0) {
            if (here.isInCheck)
                return std::max(depth, 2);
            const bool isRecapture = score > window.alpha && score < window.beta && ply > 2 &&
                                     here.lastMove.isCapture() && plies[ply - 1].lastMove.isCapture();
            return here.isNearPromotion || isRecapture ? depth + 1 : depth;
        }
        const bool isThreatened =
            here.isInCheck || here.isNearPromotion || (ply == iterationDepth + 1 && here.hasHungPieces);
        return (isThreatened && score >= window.alpha) || (score <= window.beta && isHuntingKing(ply)) ? 1
                                                                                                       : 0;
    }

    /// The side to move gave check with both of its last moves, and with different pieces.
    bool isHuntingKing(int ply) const {
        if (ply <= 4 || ply >= iterationDepth + 4)
            return false;
        const int last = plies[ply - 1].checkMarker;
        const int earlier = plies[ply - 3].checkMarker;
        return last != 0 && earlier != 0 && last != earlier;
    }

    MoveOrdering::Context contextAt(int ply) const {
        return {ply, plies[ply].lastMove, plies[ply].storedReply};
    }

    void fillNodes(int ply, int depth) {
        Ply& here = plies[ply];
        here.nodes.clear();
        if (depth > 0) {
            generateMoves(position(), generated);
            const MoveOrdering::Context context = contextAt(ply);
            for (const Move& move : generated)
                here.nodes.push_back({move, ordering.orderScore(position(), move, context)});
        } else {
            generateCaptures(position(), generated);
            for (const Move& move : generated)
                here.nodes.push_back({move, captureScore(position(), move, here.pieceScoreAt)});
        }
    }

    void rememberBestMove(int ply, int depth, Score best, Window window) {
        if (plies[ply].bestLine.empty())
            return;
        const Move& move = plies[ply].bestLine.front();
        ordering.recordBestMove(position().sideToMove(), move, contextAt(ply), depth, best > window.beta);
        ordering.setFavourite(ply, best > forcedScore ? move : Move{});
    }

    const Evaluator& evaluator;
    MoveOrdering& ordering;
    const engine::Clock& clock;
    const double searchStartTime;
    const bool isOpening;

    /// The game so far, then the moves being tried.
    std::vector<Position> line;
    std::array<Ply, plyCount> plies;
    MoveList generated;
    int iterationDepth = 0;
    std::uint64_t searchedNodes = 0;
    bool isOutOfTime = false;
};

} // namespace

std::vector<RankedMove> searchRoot(std::span<const Position> record, Evaluator& evaluator,
                                   MoveOrdering& ordering, const engine::Clock& clock) {
    evaluator.prepareEvaluation(record.back());
    return Search(record, evaluator, ordering, clock).rankRootMoves();
}

} // namespace plotmere::chess

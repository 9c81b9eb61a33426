/*
 * Keeps a game as a growing list of positions and decides when it is over. Moves of the player and
 * of the computer both pass through `play`, which appends the new position first and then has it
 * judged, since `judge` looks at the end of the list. Once there is a verdict, no more moves are
 * offered or searched until an undo clears it.
 */
#include "minigame/chess/rules/game.hpp"

#include "engine/core/random.hpp"
#include "minigame/chess/rules/notation.hpp"
#include "minigame/chess/rules/search.hpp"

namespace plotmere::chess {
namespace {

/// The computer's first move beyond this many half-moves is its last.
constexpr int halfMoveLimit = 500;
/// A position's fourth occurrence draws.
constexpr int drawingRepetitions = 3;

// Check outranks a draw: a checking move that also draws by repetition is marked as check. A mate
// by the player is marked as check too, because `judge` has not yet looked for replies.
MoveSuffix suffixFor(bool givesCheck, const std::optional<Verdict>& verdict) {
    if (givesCheck)
        return verdict && verdict->ending == Ending::checkmate ? MoveSuffix::mate : MoveSuffix::check;
    return verdict ? MoveSuffix::draw : MoveSuffix::none;
}

// Holds only for a position already known to have no legal move.
Verdict verdictWithoutMoves(const Position& position) {
    return position.isInCheck() ? Verdict{Ending::checkmate, oppositeColour(position.sideToMove())}
                                : Verdict{Ending::stalemate};
}

} // namespace

int pickByLevel(Level level, int moveCount, engine::Random& random) {
    switch (level) {
    case Level::hard: return 1;
    case Level::medium: return random.between(1, std::min(3, moveCount));
    case Level::easy: break;
    }
    // With 40 moves the easy level picks from places 3 to 10. With 8 the quarter is only 2, so any
    // place may come up.
    const int quarter = moveCount / 4;
    return quarter >= 3 ? random.between(3, quarter) : random.between(1, moveCount);
}

std::string Verdict::text() const {
    switch (ending) {
    case Ending::checkmate: return winner == whiteSide ? "checkmate  1-0" : "checkmate  0-1";
    case Ending::resignation: return winner == whiteSide ? "resign  1-0" : "resign  0-1";
    case Ending::stalemate: return "stalemate 1/2-1/2";
    default: return "draw 1/2-1/2";
    }
}

// `judge` reads the record, so `gameRecord` must be declared before `outcome`.
Game::Game(Level level, engine::Random& random, const engine::Clock& clock, const Position& start)
    : level(level), random(random), clock(clock), gameRecord{start}, outcome(judge(Mover::player)) {}

MoveList Game::legalMovesFrom(Square from) const {
    MoveList moves;
    if (!outcome)
        generateLegalMoves(position(), moves);
    // Promotions come in fours with the same squares; keeping the queen's leaves one move for each
    // target.
    std::erase_if(moves, [from](const Move& move) {
        return move.from != from || (move.promotion != noPiece && move.promotion != queenKind);
    });
    return moves;
}

std::vector<Square> Game::threatenedSquares(Side side) const {
    std::vector<Square> squares;
    for (Square square : position().pieceSquares(side))
        if (position().isSquareAttacked(square, oppositeColour(side)))
            squares.push_back(square);
    return squares;
}

std::vector<PieceKind> Game::capturedPieces(Side side) const {
    constexpr ByKind<int> fullSet{0, 8, 2, 2, 2, 1, 1};
    std::vector<PieceKind> lost;
    for (PieceKind kind : {queenKind, rookKind, bishopKind, knightKind, pawnKind})
        lost.insert(lost.end(), std::max(fullSet[kind] - position().pieceCount(side, kind), 0), kind);
    // Promotion can take a count above the full set: two queens give 1 - 2, which must not become
    // a number of entries.
    return lost;
}

std::optional<MoveReport> Game::enterMove(Square from, Square to, PieceKind promotion) {
    for (Move move : legalMovesFrom(from)) {
        if (move.to != to)
            continue;
        // The four promotions share their squares and so their legality, which lets the piece be
        // swapped without another test.
        if (move.promotion != noPiece && promotion >= knightKind && promotion <= queenKind)
            move.promotion = promotion;
        return play(move, Mover::player);
    }
    return std::nullopt;
}

std::optional<MoveReport> Game::brevickToMove() {
    if (outcome)
        return std::nullopt;
    // The player's move is not tested for mate or stalemate when it is played, so it happens here.
    // It also ensures that `chooseMove` has a legal move to rank.
    if (!hasLegalMove(position())) {
        outcome = verdictWithoutMoves(position());
        return MoveReport{.verdict = outcome};
    }
    if (const auto move = chooseMove())
        return play(*move, Mover::computer);
    outcome = Verdict{Ending::resignation, oppositeColour(position().sideToMove())};
    return MoveReport{.text = "resign", .verdict = outcome};
}

void Game::undoToMove() {
    if (gameRecord.size() == 1)
        return;
    // Also takes back the move before a resignation or a mate found on the computer's turn, as
    // those add no position of their own.
    gameRecord.pop_back();
    outcome.reset();
}

/// Nothing only when time ran out before a single legal move had been searched.
std::optional<Move> Game::chooseMove() {
    const std::vector<RankedMove> ranked = searchRoot(gameRecord, evaluator, ordering, clock);
    const auto isPlayable = [](const RankedMove& entry) { return entry.score > illegalMoveScore; };
    const RankedMove& picked = ranked[pickByLevel(level, static_cast<int>(ranked.size()), random) - 1];
    // The level's pick gives way to the top move when in check, or when the pick has no score
    // above that of an illegal move. If the top move has none either, there is nothing to play.
    const RankedMove& chosen = isPlayable(picked) && !position().isInCheck() ? picked : ranked.front();
    return isPlayable(chosen) ? std::optional(chosen.move) : std::nullopt;
}

MoveReport Game::play(const Move& move, Mover mover) {
    // A copy, because `position()` refers into the vector, which may move its contents when it
    // grows.
    const Position before = position();
    gameRecord.push_back(before.after(move));
    outcome = judge(mover);
    const bool givesCheck = position().isInCheck();
    return {move, writeMoveText(before, move, suffixFor(givesCheck, outcome)),
            givesCheck ? position().sideToMove() : noColour, outcome};
}

std::optional<Verdict> Game::judge(Mover mover) const {
    // Comes before the draws, so a mating move by the computer wins even past the move limit or on
    // a repeated position.
    if (mover == Mover::computer && !hasLegalMove(position()))
        return verdictWithoutMoves(position());
    if (!position().hasMatingMaterial())
        return Verdict{Ending::insufficientMaterial};
    if (countRepetitions(gameRecord) >= drawingRepetitions)
        return Verdict{Ending::repetition};
    if (mover == Mover::computer && position().halfMoveCount() > halfMoveLimit)
        return Verdict{Ending::moveLimit};
    return std::nullopt;
}

} // namespace plotmere::chess

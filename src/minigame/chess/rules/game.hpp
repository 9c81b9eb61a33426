#pragma once

#include "minigame/chess/rules/evaluation.hpp"
#include "minigame/chess/rules/move_generator.hpp"
#include "minigame/chess/rules/move_ordering.hpp"

#include <string>

namespace engine {
class Clock;
class Random;
} // namespace engine

namespace plotmere::chess {

enum class Level { easy, medium, hard };

/// The place, counted from 1, of the move that a level plays out of so many ranked ones.
int pickByLevel(Level level, int moveCount, engine::Random& random);

enum class Ending { checkmate, resignation, stalemate, insufficientMaterial, repetition, moveLimit };

struct Verdict {
    Ending ending;
    /// `noColour` for a draw.
    Side winner = noColour;

    /// For the closing banner, such as "checkmate  1-0"; a key of the translation table.
    std::string text() const;

    bool operator==(const Verdict&) const = default;
};

/// All that the board has to show of one turn.
struct MoveReport {
    /// Absent when the computer resigns, or has no move left.
    std::optional<Move> move;
    /// For the move list; absent when the computer has no move left.
    std::optional<std::string> text;
    /// The side whose king the move attacks, or `noColour`.
    Side checkedSide = noColour;
    /// Present when the turn has ended the game.
    std::optional<Verdict> verdict;
};

/// One game of chess. It keeps no timers and calls nobody back: each turn returns its report. Either way of
/// moving plays for the side whose turn it is, and neither does anything once the game has ended. A side that
/// the player's move leaves without a move is mated or stalemated only when the computer is asked to move
/// for it.
class Game {
public:
    Game(Level level, engine::Random& random, const engine::Clock& clock,
         const Position& start = Position::start());

    const Position& position() const { return gameRecord.back(); }
    const std::optional<Verdict>& verdict() const { return outcome; }

    /// One move for each square that the piece may go to; a promotion is listed as the one to a queen.
    MoveList legalMovesFrom(Square from) const;
    /// Where a side's pieces stand under attack, its king included.
    std::vector<Square> threatenedSquares(Side side) const;
    /// What a side lacks of a full set, dearest first. A promoted pawn counts as lost.
    std::vector<PieceKind> capturedPieces(Side side) const;

    /// Plays the player's move, or changes nothing if it is illegal. `promotion` matters only to a pawn
    /// that reaches the last rank, which becomes a queen unless a rook, bishop or knight is named.
    std::optional<MoveReport> enterMove(Square from, Square to, PieceKind promotion = queenKind);
    /// Searches for the computer's move and plays it, usually within a frame.
    std::optional<MoveReport> brevickToMove();
    /// Takes back the last half-move, if there is one.
    void undoToMove();

private:
    enum class Mover { player, computer };

    std::optional<Move> chooseMove();
    MoveReport play(const Move& move, Mover mover);
    std::optional<Verdict> judge(Mover mover) const;

    Level level;
    engine::Random& random;
    const engine::Clock& clock;
    Evaluator evaluator;
    /// Carries the deeper killers from one of the computer's searches to the next.
    MoveOrdering ordering;
    /// Every position so far; never empty.
    std::vector<Position> gameRecord;
    std::optional<Verdict> outcome;
};

} // namespace plotmere::chess

#include "bench/suites/suites.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "minigame/chess/rules/game.hpp"

#include <stdexcept>

namespace bench {
namespace {

using namespace plotmere::chess;

/// Each side keeps a board of its own, which must accept the other's moves and come to the same verdict.
Verdict playGame(BySide<Level> levels, engine::Random& random) {
    const engine::SystemClock clock;
    BySide<Game> boards{Game(levels[whiteSide], random, clock), Game(levels[blackSide], random, clock)};
    for (Side side = whiteSide;; side = oppositeColour(side)) {
        Game& other = boards[oppositeColour(side)];
        const MoveReport played = boards[side].brevickToMove().value();
        const Move move = played.move.value();
        const auto seen = other.enterMove(move.from, move.to, move.promotion);
        if (seen && played.verdict && played.verdict->ending == Ending::moveLimit)
            return *played.verdict;
        // A side that the other's move leaves without a move finds it out when it is to move.
        const auto found = seen && !seen->verdict && played.verdict ? other.brevickToMove() : seen;
        if (!seen || found->verdict != played.verdict)
            throw std::logic_error("the two sides of a chess game disagree");
        if (played.verdict)
            return *played.verdict;
    }
}

/// In per cent, with the colours changing after each game.
double shareOfWins(Level stronger, Level weaker) {
    constexpr int games = 100;
    engine::Random random(1);
    int wins = 0;
    for (int game = 0; game < games; ++game) {
        const Side side = game % 2 == 0 ? whiteSide : blackSide;
        BySide<Level> levels{weaker, weaker};
        levels[side] = stronger;
        wins += playGame(levels, random).winner == side;
    }
    return 100.0 * wins / games;
}

} // namespace

void measureChess(Report& report) {
    const Position start = Position::fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    double paths = 0;
    const double time = medianMs(3, [&] { paths = static_cast<double>(perft(start, 5)); });
    report.addRate("move paths from the start position, depth 5", paths / time / 1000, "M/s", 10);
    report.addRate("games that hard wins against easy", shareOfWins(Level::hard, Level::easy), "%", 95);
    report.addRate("games that medium wins against easy", shareOfWins(Level::medium, Level::easy), "%", 75);
}

} // namespace bench

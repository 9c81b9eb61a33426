#include "minigame/chess/rules/move_generator.hpp"

#include <gmock/gmock.h>

namespace plotmere::chess {
namespace {

TEST(ChessMoves, PathCountsMatchThePublishedOnes) {
    const struct {
        const char* fen;
        int depth;
        std::uint64_t paths;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, 1},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4'865'609},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97'862},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674'624},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62'379},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89'890},
    };
    for (const auto& [fen, depth, paths] : cases)
        EXPECT_EQ(perft(Position::fromFen(fen), depth), paths) << fen;
}

TEST(ChessMoves, TheCaptureListHoldsPlainCapturesAndQueenPromotions) {
    MoveList moves;
    generateCaptures(Position::fromFen("1n2k3/P7/8/3pP3/8/8/8/3RK2R w K d6"), moves);
    EXPECT_THAT(moves, testing::UnorderedElementsAre(Move{3, 35, MoveType::capture},
                                                     Move{48, 56, MoveType::quiet, queenKind},
                                                     Move{48, 57, MoveType::capture, queenKind}));
}

TEST(ChessPosition, RefusesTextsThatAreNoPlayablePosition) {
    for (const char* fen : {
             "",
             "4k3/8/8/8/8/8/4K3 w - -",
             "4k3/8/8/8/8/8/8/4K4 w - -",
             "4k3/8/8/8/8/8/8/4K2X w - -",
             "8/8/8/8/8/8/8/4K3 w - -",
             "4k3/8/8/8/8/8/8/3KK3 w - -",
             "P3k3/8/8/8/8/8/8/4K3 w - -",
             "4k3/8/8/8/8/PPPPPPPP/PPPPPPPP/4K3 w - -",
             "4k3/8/8/8/8/8/8/4K3 x - -",
             "4k3/8/8/8/8/8/8/4K3 w K -",
             "4k3/8/8/8/8/8/8/4K3 w - e6",
             "4k3/8/8/8/8/8/8/4K3 w - - -1 1",
             "4k3/8/8/8/8/8/4R3/4K3 w - -",
         })
        EXPECT_THROW(Position::fromFen(fen), FenError) << fen;
}

TEST(ChessPosition, RepeatsOnlyWithTheSamePiecesAndRights) {
    const auto repeats = [](const char* a, const char* b) {
        return Position::fromFen(a).repeats(Position::fromFen(b));
    };
    EXPECT_FALSE(repeats("4k3/8/8/8/8/8/8/RN2K3 w - -", "4k3/8/8/8/8/8/8/NR2K3 w - -"));
    EXPECT_FALSE(repeats("4k3/8/8/8/8/8/8/R3K3 w Q -", "4k3/8/8/8/8/8/8/R3K3 w - -"));
    EXPECT_FALSE(repeats("4k3/8/8/3pP3/8/8/8/4K3 w - d6", "4k3/8/8/3pP3/8/8/8/4K3 w - -"));
    EXPECT_TRUE(repeats("4k3/8/8/3p4/8/8/8/4K3 w - d6", "4k3/8/8/3p4/8/8/8/4K3 w - -"));
}

TEST(ChessPosition, OnlyACaptureACastlingOrAPawnLeftOnItsSquareStartsTheQuietMovesAgain) {
    const Position before = Position::fromFen("r3k3/1P5P/8/8/8/8/4P3/R3K1N1 w Qq - 7 30");
    const struct {
        Move move;
        int quietHalfMoves;
    } cases[] = {
        {{6, 21}, 8},
        {{12, 28}, 0},
        {{4, 2, MoveType::castling}, 0},
        {{55, 63, MoveType::quiet, queenKind}, 8},
        {{49, 56, MoveType::capture, queenKind}, 0},
    };
    for (const auto& [move, quietHalfMoves] : cases)
        EXPECT_EQ(before.after(move).quietHalfMoves(), quietHalfMoves)
            << int(move.from) << "-" << int(move.to);
}

} // namespace
} // namespace plotmere::chess

#include "minigame/chess/rules/attack_map.hpp"
#include "minigame/chess/rules/endings.hpp"
#include "minigame/chess/rules/evaluation.hpp"
#include "minigame/chess/rules/notation.hpp"

#include <gtest/gtest.h>

namespace plotmere::chess {
namespace {

Evaluation evaluate(const Position& position) {
    Evaluator evaluator;
    evaluator.prepareEvaluation(position);
    return evaluator.evaluatePosition(position);
}

Evaluation evaluate(const char* fen) {
    return evaluate(Position::fromFen(fen));
}

TEST(ChessEvaluation, FavoursNeitherColour) {
    EXPECT_NEAR(evaluate(Position::start()).score, 10, 1e-9);
    const std::pair<const char*, const char*> mirrored[] = {
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
         "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -"},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", "8/4p1p1/8/1r3P1K/kp5R/3P4/2P5/8 b - -"},
    };
    for (const auto& [white, black] : mirrored)
        EXPECT_NEAR(evaluate(white).score, evaluate(black).score, 1e-9) << white;
}

TEST(ChessEvaluation, AttackWordsCountAttackersAndNameTheirKinds) {
    EXPECT_EQ(fillAttackMaps(Position::start())[whiteSide][*parseSquare("f3")], 26627);
}

TEST(ChessEvaluation, CountsHungPiecesAndTrappedOnesTwice) {
    EXPECT_EQ(evaluate("4k3/8/5n2/8/4N3/3P4/8/4K3 w - -").hungPieceCount[whiteSide], 0);
    EXPECT_EQ(evaluate("4k3/8/8/5p2/4N3/3P4/8/4K3 w - -").hungPieceCount[whiteSide], 1);
    EXPECT_EQ(evaluate("N7/1k6/8/8/8/8/P7/4K3 w - -").hungPieceCount[whiteSide], 2);
}

TEST(ChessEvaluation, PrizesAnUnstoppablePawnButNotALoneMinorPiece) {
    EXPECT_NEAR(evaluate("8/p5P1/8/8/8/8/8/k3K3 w - -").pieceScoreAt[*parseSquare("g7")], 595.2, 1e-9);
    EXPECT_EQ(evaluate("4k3/4p3/8/8/8/8/8/2B1K3 w - -").score, 0);
}

TEST(ChessEvaluation, ScoresEndingsAgainstABareKing) {
    const std::pair<const char*, Score> cases[] = {
        {"8/8/8/4k3/8/4K3/8/R7 w - -", 974},  {"8/8/8/4k3/8/4K3/8/R7 b - -", -974},
        {"8/8/8/4k3/8/4K3/8/N7 w - -", 0},    {"4k3/8/8/8/4P3/8/4K3/8 w - -", 92},
        {"8/8/8/8/4P3/8/4K3/7k w - -", 710},  {"7k/8/8/8/8/8/8/1NB1K3 w - -", 480},
        {"7k/8/8/8/8/8/8/1BN1K3 w - -", 421},
    };
    for (const auto& [fen, score] : cases)
        EXPECT_EQ(scoreBareKing(Position::fromFen(fen)), score) << fen;
}

} // namespace
} // namespace plotmere::chess

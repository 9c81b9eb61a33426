#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "minigame/chess/rules/game.hpp"
#include "minigame/chess/rules/notation.hpp"
#include "minigame/chess/rules/search.hpp"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace plotmere::chess {
namespace {

using testing::ElementsAre;

/// Processor time passes only by being read.
struct SteppingClock : engine::Clock {
    std::int64_t unixTime() const override { return 0; }
    std::tm calendar(std::int64_t) const override { return {}; }
    engine::Millis frameTime() const override { return {}; }
    double processorSeconds() const override { return now += step; }

    double step = 0;
    mutable double now = 0;
};

Square at(std::string_view name) {
    return parseSquare(name).value();
}

class ChessGame : public testing::Test {
protected:
    Game gameFrom(const char* fen, Level level = Level::hard) {
        return {level, random, clock, Position::fromFen(fen)};
    }

    /// Enters moves such as "e2e4 e7e5" and joins their texts.
    static std::string enter(Game& game, const std::string& moves) {
        std::istringstream words(moves);
        std::string texts;
        for (std::string word; words >> word;) {
            const auto report = game.enterMove(at(word.substr(0, 2)), at(word.substr(2)));
            texts += report ? report->text.value() : "refused ";
        }
        return texts;
    }

    /// The record of a game from a position and the moves then played, such as "a8a1 g8f6".
    static std::vector<Position> recordFrom(const char* fen, const std::string& moves) {
        std::vector<Position> record{Position::fromFen(fen)};
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            MoveList legal;
            generateLegalMoves(record.back(), legal);
            const auto move = std::ranges::find_if(legal, [&](const Move& move) {
                return move.hasSquaresOf({at(word.substr(0, 2)), at(word.substr(2))});
            });
            if (move == legal.end())
                throw std::invalid_argument("no move " + word);
            record.push_back(record.back().after(*move));
        }
        return record;
    }

    engine::Random random{1};
    SteppingClock clock;
    Game game{Level::hard, random, clock};
};

TEST_F(ChessGame, WritesTheMoveList) {
    EXPECT_EQ(enter(game, "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1"),
              " 1.e2-e4 e7-e5  2.Ng1-f3 Nb8-c6  3.Bf1-b5 a7-a6  4.Bb5xc6 d7xc6  5.O-O ");
    Game late = gameFrom("r3k3/7P/8/8/8/8/8/3K4 w q - 0 10");
    EXPECT_EQ(late.enterMove(at("h7"), at("h8"), knightKind)->text, "10.h7-h8=N ");
    const auto castling = late.enterMove(at("e8"), at("c8"));
    EXPECT_EQ(castling->text, "O-O-O+ ");
    EXPECT_EQ(castling->checkedSide, whiteSide);
}

TEST_F(ChessGame, ARefusedMoveCostsNeitherCastlingNorEnPassant) {
    Game pinned = gameFrom("4k3/8/8/b2pP3/8/8/3N4/4K2R w K d6");
    EXPECT_EQ(enter(pinned, "d2f3 e1e3 e8e7 e5d6 e8d8 e1g1"),
              "refused refused refused  1.e5xd6 Ke8-d8  2.O-O ");
}

TEST_F(ChessGame, TellsTheBoardWhatToMark) {
    Game checked = gameFrom("4k3/8/8/3pP3/2N1K3/8/8/8 w - d6");
    EXPECT_THAT(checked.legalMovesFrom(at("e5")), ElementsAre(Move{at("e5"), at("d6"), MoveType::enPassant}));
    EXPECT_THAT(checked.threatenedSquares(whiteSide), ElementsAre(at("e4"), at("c4")));

    Game promoting = gameFrom("4k3/P7/8/8/8/8/1PPPPPPP/RN1QKBN1 w - -");
    EXPECT_EQ(promoting.legalMovesFrom(at("a7")).size(), 1U);
    enter(promoting, "a7a8");
    EXPECT_THAT(promoting.capturedPieces(whiteSide), ElementsAre(rookKind, bishopKind, pawnKind));
}

TEST_F(ChessGame, EndsWithTheRightVerdictAndThenStandsStill) {
    // The player's mate is written as a check, and it, like the player's stalemate, is the computer's to find
    // when its turn comes. The computer's own mate, and a draw, end the game at once.
    const struct {
        const char* fen;
        std::string_view move;
        const char *text, *verdict;
        bool isFoundAtTheComputersTurn;
    } cases[] = {
        {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K -", "e1g1", " 1.O-O+ ", "checkmate  1-0", true},
        {"8/8/8/8/8/8/6PP/r1k4K b - -", "c1c2", "Kc1-c2+ ", "checkmate  0-1", true},
        {"7k/8/8/6Q1/8/8/8/K7 w - -", "g5g6", " 1.Qg5-g6 ", "stalemate 1/2-1/2", true},
        {"7k/8/8/8/8/8/p7/KB6 w - -", "b1a2", " 1.Bb1xa2= ", "draw 1/2-1/2", false},
        {"8/8/8/8/8/8/6PP/r1k4K b - -", "", "Kc1-c2# ", "checkmate  0-1", false},
    };
    for (const auto& [fen, move, text, verdict, isFoundAtTheComputersTurn] : cases) {
        SCOPED_TRACE(fen);
        Game ending = gameFrom(fen);
        EXPECT_EQ(move.empty() ? ending.brevickToMove()->text.value() : enter(ending, std::string(move)),
                  text);
        EXPECT_EQ(ending.verdict().has_value(), !isFoundAtTheComputersTurn);
        if (isFoundAtTheComputersTurn) {
            const auto found = ending.brevickToMove();
            EXPECT_FALSE(found->move);
            EXPECT_FALSE(found->text);
            EXPECT_EQ(found->verdict, ending.verdict());
        }
        EXPECT_EQ(ending.verdict().value().text(), verdict);
        EXPECT_FALSE(ending.brevickToMove());
        EXPECT_THAT(ending.legalMovesFrom(at("h8")), testing::IsEmpty());
    }
}

TEST_F(ChessGame, TheFourthOccurrenceDrawsButNotOneThatIsOnlySearched) {
    enter(game, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6");
    EXPECT_FALSE(game.brevickToMove()->verdict);
    game.undoToMove();
    enter(game, "f3g1 f6g8");
    EXPECT_FALSE(game.verdict()) << "the start of the game is no occurrence";
    enter(game, "g1f3 g8f6");
    EXPECT_EQ(game.verdict(), Verdict{Ending::repetition});
    game.undoToMove();
    EXPECT_FALSE(game.verdict());
}

TEST_F(ChessGame, AnEndlessGameIsDrawnAfterTheComputersLastMove) {
    Game endless = gameFrom("4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 251");
    enter(endless, "e2e3");
    EXPECT_FALSE(endless.verdict());
    EXPECT_EQ(endless.brevickToMove()->verdict, Verdict{Ending::moveLimit});
}

TEST_F(ChessGame, FiftyQuietMovesDrawTheLinesButHideNoIllegalMoves) {
    // The first move searched is a draw above the window, which ends the search before the castling that
    // mates is reached.
    const auto drawn = gameFrom("4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 120 90").brevickToMove();
    EXPECT_EQ(drawn->move.value().from, at("h1"));
    EXPECT_FALSE(drawn->verdict);
    const auto escape = gameFrom("k2r4/8/8/8/8/8/7P/R3K3 b - - 120 90").brevickToMove();
    EXPECT_EQ(escape->move.value().from, at("a8"));
    EXPECT_FALSE(escape->verdict);
}

TEST_F(ChessGame, ARepetitionOrFiftyQuietMovesDrawEvenAMateButLeaveAnIllegalMoveIllegal) {
    // The rook checks from a8 and the knight blocks on g8 three times over; without the third time, the
    // smothered mate on f7 would follow.
    const std::string toAndFro = "a8a1 g8f6 a1a8 f6g8 ";
    // The king is taken at ply 3 after a mate in one, at ply 5 after a mate in two.
    const struct {
        const char* fen;
        std::string played;
        const char* move;
        Score score;
    } cases[] = {
        {"8/8/8/8/8/8/6PP/r1k4K b - - 98 90", "", "c1c2", kingCaptureScore - 3},
        {"8/8/8/8/8/8/6PP/r1k4K b - - 99 90", "", "c1c2", drawScore},
        {"k2r4/8/8/8/8/8/7P/R3K3 b - - 120 90", "", "a8b8", drawScore},
        {"k2r4/8/8/8/8/8/7P/R3K3 b - - 120 90", "", "d8d1", illegalMoveScore},
        {"7k/6pp/7n/4N3/8/8/8/R6K w - -", "", "a1a8", kingCaptureScore - 5},
        {"R5nk/6pp/8/4N3/8/8/8/7K w - -", toAndFro + toAndFro + "a8a1 g8h6", "a1a8", drawScore},
    };
    for (const auto& [fen, played, move, score] : cases) {
        const std::vector<Position> record = recordFrom(fen, played);
        Evaluator evaluator;
        MoveOrdering ordering;
        const std::vector<RankedMove> ranked = searchRoot(record, evaluator, ordering, clock);
        const auto searched = std::ranges::find_if(ranked, [&wanted = move](const RankedMove& entry) {
            return squareName(entry.move.from) + squareName(entry.move.to) == wanted;
        });
        ASSERT_NE(searched, ranked.end()) << fen;
        EXPECT_EQ(searched->score, score) << fen << " " << move;
    }
}

TEST_F(ChessGame, HardMatesInTwoAgainstEveryDefence) {
    for (const char* fen : {"kbK5/pp6/1P6/8/8/8/8/R7 w - -", "7k/8/8/8/8/8/R7/1R2K3 w - -",
                            "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq -",
                            "6k1/pp4p1/2p5/2bp4/8/P5Pb/1P3rrP/2BRRN1K b - -", "8/5P1k/5K2/8/8/8/8/8 w - -"}) {
        Game puzzle = gameFrom(fen);
        puzzle.brevickToMove();
        MoveList defences;
        generateLegalMoves(puzzle.position(), defences);
        EXPECT_FALSE(defences.empty()) << fen;
        for (const Move& defence : defences) {
            Game line = puzzle;
            line.enterMove(defence.from, defence.to, defence.promotion);
            EXPECT_THAT(line.brevickToMove()->text, testing::Optional(testing::EndsWith("# "))) << fen;
        }
    }
}

TEST_F(ChessGame, RunningOutOfTimeKeepsTheMovesAlreadyScored) {
    clock.step = searchTimeLimit / 1.5;
    EXPECT_TRUE(game.brevickToMove()->move);
    EXPECT_LT(clock.now, 3 * searchTimeLimit);

    clock.step = 2 * searchTimeLimit;
    const auto report = gameFrom("4k3/8/4p3/3p4/4P3/8/8/4K3 w - -").brevickToMove();
    EXPECT_EQ(report->text, "resign");
    EXPECT_EQ(report->verdict.value().text(), "resign  0-1");
}

TEST_F(ChessGame, EachLevelPicksFromItsOwnPlaces) {
    const struct {
        Level level;
        int moveCount;
        std::set<int> places;
    } cases[] = {
        {Level::hard, 30, {1}}, {Level::medium, 30, {1, 2, 3}},     {Level::medium, 2, {1, 2}},
        {Level::easy, 13, {3}}, {Level::easy, 30, {3, 4, 5, 6, 7}}, {Level::easy, 4, {1, 2, 3, 4}},
    };
    for (const auto& [level, moveCount, places] : cases) {
        std::set<int> picked;
        for (int draw = 0; draw < 100; ++draw)
            picked.insert(pickByLevel(level, moveCount, random));
        EXPECT_EQ(picked, places);
    }
}

TEST_F(ChessGame, HardBeatsEasyWithEitherColour) {
    for (Side hardSide : bothSides) {
        BySide<Game> games{Game(hardSide == whiteSide ? Level::hard : Level::easy, random, clock),
                           Game(hardSide == blackSide ? Level::hard : Level::easy, random, clock)};
        std::optional<Verdict> verdict;
        while (!verdict) {
            const Side side = games[whiteSide].position().sideToMove();
            const MoveReport report = games[side].brevickToMove().value();
            const Move move = report.move.value();
            ASSERT_TRUE(games[oppositeColour(side)].enterMove(move.from, move.to, move.promotion));
            verdict = report.verdict;
        }
        EXPECT_EQ(verdict, (Verdict{Ending::checkmate, hardSide}));
    }
}

} // namespace
} // namespace plotmere::chess

#include "minigame/chess/rules/move_ordering.hpp"

#include <gmock/gmock.h>

namespace plotmere::chess {
namespace {

TEST(ChessMoveOrdering, ANewSearchForgetsTheHistoryAndTheKillersNearTheRootButKeepsTheDeeperOnes) {
    const Position start = Position::fromFen("4k3/8/8/8/8/8/8/4K1N1 w - -");
    const Move knight{6, 21};
    MoveOrdering ordering;
    const auto scoreAt = [&](int ply) { return ordering.orderScore(start, knight, {.ply = ply}); };
    const Score unknown = scoreAt(3);
    for (const int ply : {3, 4})
        ordering.recordBestMove(whiteSide, knight, {.ply = ply}, 2, true);
    const Score rememberedAt3 = scoreAt(3);
    const Score rememberedAt4 = scoreAt(4);
    ASSERT_GT(rememberedAt3, unknown);

    ordering.startSearch();
    EXPECT_EQ(scoreAt(3), unknown);
    // The history is gone from it, the killer is not.
    EXPECT_EQ(scoreAt(4), rememberedAt4 - 2 * 2 * 2);
}

} // namespace
} // namespace plotmere::chess

#include "minigame/maze/rules/round.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plotmere::maze {
namespace {

using enum Direction;

/// Solid wall but for the given cells.
std::string levelWith(const std::vector<Cell>& open) {
    std::vector rows(mazeSide, std::vector(mazeSide, 1));
    for (const Cell cell : open)
        rows[cell.y - 1][cell.x - 1] = 0;
    return nlohmann::json{{"backgroundData", rows}}.dump();
}

/// A corridor from the start ten cells to the right, with one opening upwards.
Maze corridor(int openingAt) {
    std::vector<Cell> open{{50 + openingAt, 49}};
    for (int x = 50; x <= 60; ++x)
        open.push_back({x, 50});
    return Maze::parse(levelWith(open)).value();
}

std::set<std::pair<int, int>> reachableCells(const Maze& maze) {
    std::set<std::pair<int, int>> reached;
    for (std::vector<Cell> waiting{startCell}; !waiting.empty();) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        if (!maze.isWall(cell) && reached.emplace(cell.x, cell.y).second)
            for (const Direction direction : allDirections)
                waiting.push_back(cell.next(direction));
    }
    return reached;
}

struct MazeTest : testing::Test, support::Headless, RoundObserver {
    void ended(Outcome result) override { outcomes.push_back(result); }

    std::vector<Outcome> outcomes;
};

TEST_F(MazeTest, FaultyLevelsAreRefused) {
    for (const std::string& text :
         {std::string(), std::string(R"({"backgroundData": [[0]]})"), levelWith({startCell}),
          levelWith({{2, 2}, {3, 2}}), levelWith({startCell, {51, 50}, {1, 2}, {2, 2}})})
        EXPECT_FALSE(Maze::parse(text));
}

TEST_F(MazeTest, EveryLevelIsConnectedNarrowAndHasRoomForEverythingInEachOrientation) {
    for (int level = 1; level <= Maze::levelCount; ++level) {
        const Maze maze = Maze::load(files, level).value();
        const auto reached = reachableCells(maze);
        for (int x = 1; x <= mazeSide; ++x) {
            for (int y = 1; y <= mazeSide; ++y) {
                ASSERT_EQ(reached.contains({x, y}), !maze.isWall({x, y}));
                ASSERT_TRUE(maze.isWall({x, y}) || maze.isWall({x + 1, y}) || maze.isWall({x, y + 1}) ||
                            maze.isWall({x + 1, y + 1}));
            }
        }
        for (int orientation = 0; orientation < 4; ++orientation) {
            const Round round(maze.mirrored(orientation & 1, orientation & 2), scheduler, clock, random,
                              *this);
            EXPECT_EQ(round.orblets().size(), 7u);
            EXPECT_EQ(round.ghosts().size(), 36u);
            EXPECT_EQ(round.stars().size(), 144u);
        }
    }
}

TEST_F(MazeTest, WallsJoinTheirNeighboursButNotTheOutside) {
    const Maze maze = corridor(3);
    EXPECT_EQ(maze.pieceAt({99, 1}), (WallPiece{WallKind::corner, 90}));
    EXPECT_EQ(maze.pieceAt({1, 50}), (WallPiece{WallKind::junction, 270}));
    EXPECT_EQ(maze.pieceAt({52, 49}), (WallPiece{WallKind::corner, 180}));
    EXPECT_EQ(maze.pieceAt({55, 51}), (WallPiece{WallKind::junction, 0}));
}

TEST_F(MazeTest, TheBallRemembersATurnOnlyWithinThreeCells) {
    for (const auto& [openingAt, restingPlace] : {std::pair{3, Cell{53, 49}}, {4, Cell{60, 50}}}) {
        const Maze maze = corridor(openingAt);
        Ball ball(maze);
        ball.setDirection(right);
        ball.setDirection(up);
        for (int frame = 0; frame < 300; ++frame)
            ball.step();
        EXPECT_EQ(ball.position(), cellToPixel(restingPlace));
    }
}

TEST_F(MazeTest, AChaserTakesTheWayTowardsTheBallAndTurnsBackOnlyAtADeadEnd) {
    const Maze maze = corridor(5);
    const Cell ball{55, 40};
    Ghost ghost(maze, random, {54, 50}, Intelligence::chaser, ball);
    const auto after = [&](int frames) {
        while (frames-- > 0)
            ghost.step(ball);
        return ghost.cell();
    };
    EXPECT_EQ(after(10 + 25), (Cell{55, 50}));
    EXPECT_EQ(after(10 + 25), (Cell{55, 49}));
    EXPECT_EQ(after(25), (Cell{55, 50}));

    Ghost asleep(maze, random, {60, 50}, Intelligence::chaser, {29, 50});
    for (int frame = 0; frame < 100; ++frame)
        asleep.step({29, 50});
    EXPECT_EQ(asleep.position(), cellToPixel({60, 50}));
}

TEST_F(MazeTest, AnIdleRoundIsLostWhenTheClockRunsOut) {
    // So near the start nothing can be placed.
    Round round(Maze::parse(levelWith({startCell, {51, 50}})).value(), scheduler, clock, random, *this);
    scope.everyFrame([&] { round.stepGame(); });
    scheduler.run(1s);
    EXPECT_EQ(round.clockText(), "2:00");
    clock.skip(1h);
    scheduler.step();
    EXPECT_EQ(round.clockText(), "1:59");
    scheduler.run(3min);
    EXPECT_THAT(outcomes, testing::ElementsAre(Outcome::lose));
    EXPECT_NEAR(round.gameScore(), 60, 1);
}

TEST_F(MazeTest, TheLastOrbletWins) {
    // A corridor up from the start whose only free cell is the fourth orblet's.
    Round round(Maze::parse(levelWith({startCell, {50, 49}, {50, 48}, {50, 47}})).value(), scheduler, clock,
                random, *this);
    EXPECT_EQ(round.getAngleToOrblet(), 0);
    round.setDirection(up);
    scope.everyFrame([&] { round.stepGame(); });
    scheduler.run(3s);
    EXPECT_THAT(outcomes, testing::ElementsAre(Outcome::win));
    EXPECT_EQ(round.gameScore(), 25);
}

} // namespace
} // namespace plotmere::maze

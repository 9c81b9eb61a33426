#pragma once

#include "minigame/maze/rules/maze.hpp"

namespace plotmere::maze {

enum class Intelligence : std::uint8_t { wanderer, chaser };

/// Walks the maze while the ball is within its range, and turns back only at a dead end.
class Ghost {
public:
    Ghost(const Maze& maze, engine::Random& random, Cell start, Intelligence intelligence, Cell ball);

    /// One frame.
    void step(Cell ball);
    void slowDown(bool isSlow) { velocity = isSlow ? baseSpeed / 2 : baseSpeed; }
    /// A chaser that cannot see the ball wanders; touching it still ends the game.
    void makePlayerInvisible(bool isInvisible) { playerInvisible = isInvisible; }
    bool isCollision(engine::Point ball) const { return (ball - position()).length() < 45; }

    Cell cell() const { return at; }
    engine::Point position() const { return placeBeyond(at, currentDirection, offset); }
    Direction facing() const { return shownDirection; }
    Intelligence kind() const { return intelligence; }

private:
    /// Units a frame.
    static constexpr double baseSpeed = 2;

    bool isInRange(Cell ball) const;
    void wakeIfInRange(Cell ball);
    void enterCell(Cell ball);
    void followCorridor();
    void chooseDirection(Cell ball);
    std::optional<Direction> wayTowards(Cell ball) const;
    std::optional<Direction> anyWayButBack(std::optional<Direction> heading) const;
    void turn(std::optional<Direction> direction, int pause);

    const Maze* maze;
    engine::Random* random;
    Intelligence intelligence;
    Cell at;
    double offset = 0;
    double velocity = baseSpeed;
    bool isActive = false;
    bool playerInvisible = false;
    std::optional<Direction> currentDirection;
    /// At the start of its last waking frame.
    std::optional<Direction> lastDirection;
    Direction shownDirection = Direction::down;
    /// Frames for which it still pauses.
    int cornering = 0;
};

} // namespace plotmere::maze

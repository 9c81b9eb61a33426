/*
 * Decides where a ghost walks, one frame at a time. A sleeping ghost waits until the ball is in
 * range. A waking one sits out its pause, picks a way or moves on, and on entering a cell looks at
 * how many ways are open there. New headings go through turn, which also sets the pause.
 */
#include "minigame/maze/rules/ghost.hpp"

#include "engine/core/random.hpp"

#include <vector>

namespace plotmere::maze {
namespace {

using enum Direction;

constexpr int framesToChoose = 10;
constexpr int framesToCorner = 5;

bool turnsBack(Direction direction, std::optional<Direction> heading) {
    return heading == reverseOf(direction);
}

} // namespace

Ghost::Ghost(const Maze& maze, engine::Random& random, Cell start, Intelligence intelligence, Cell ball)
    : maze(&maze), random(&random), intelligence(intelligence), at(start) {
    wakeIfInRange(ball);
}

void Ghost::step(Cell ball) {
    if (!isActive)
        return wakeIfInRange(ball);
    lastDirection = currentDirection;
    if (cornering > 0) {
        --cornering;
    } else if (!currentDirection) {
        chooseDirection(ball);
    } else if ((offset += velocity) >= cellSize) {
        at = at.next(*currentDirection);
        offset = 0;
        enterCell(ball);
    }
}

bool Ghost::isInRange(Cell ball) const {
    // Counted in cells, in a straight line through the walls.
    const int rangeToPlayerTrigger = intelligence == Intelligence::chaser ? 30 : 60;
    return std::hypot(ball.x - at.x, ball.y - at.y) <= rangeToPlayerTrigger;
}

void Ghost::wakeIfInRange(Cell ball) {
    isActive = isInRange(ball);
    if (isActive)
        chooseDirection(ball);
}

void Ghost::enterCell(Cell ball) {
    // Out of range both headings are dropped, so in a corridor or a dead end no branch below
    // applies and the ghost stands still.
    if (!isInRange(ball)) {
        isActive = false;
        currentDirection = lastDirection = std::nullopt;
    }
    const int ways = maze->openNeighbours(at);
    if (ways > 2)
        chooseDirection(ball);
    else if (ways == 2 && currentDirection)
        followCorridor();
    else if (currentDirection)
        turn(reverseOf(*currentDirection), 0);
}

void Ghost::followCorridor() {
    // Two ways are open and one of them leads back, so the other is taken.
    for (const Direction direction : allDirections)
        if (maze->isOpen(at, direction) && !turnsBack(direction, currentDirection))
            return turn(direction, framesToCorner);
}

void Ghost::chooseDirection(Cell ball) {
    if (intelligence == Intelligence::wanderer || playerInvisible)
        return turn(anyWayButBack(currentDirection), framesToChoose);
    const auto towards = wayTowards(ball);
    turn(towards ? towards : anyWayButBack(lastDirection), framesToChoose);
}

std::optional<Direction> Ghost::wayTowards(Cell ball) const {
    // In the order of Direction, which indexes it; y grows downwards. For a ghost at (50, 50) and
    // a ball at (55, 40), up and right lead closer, and the random order below decides which is
    // tried first.
    const std::array<bool, 4> leadsCloser{ball.y<at.y, ball.y> at.y, ball.x > at.x, ball.x < at.x};
    for (const Direction direction :
         random->between(1, 2) == 1 ? allDirections : std::array{right, left, up, down})
        if (leadsCloser[static_cast<std::size_t>(direction)] && maze->isOpen(at, direction) &&
            !turnsBack(direction, currentDirection))
            return direction;
    return std::nullopt;
}

std::optional<Direction> Ghost::anyWayButBack(std::optional<Direction> heading) const {
    std::vector<Direction> ways;
    for (const Direction direction : allDirections)
        if (maze->isOpen(at, direction) && !turnsBack(direction, heading))
            ways.push_back(direction);
    return ways.empty() ? std::nullopt : std::optional(random->pick(ways));
}

void Ghost::turn(std::optional<Direction> direction, int pause) {
    // Going straight on costs no pause.
    if (direction != currentDirection)
        cornering = pause;
    currentDirection = direction;
    // Without a direction it keeps facing as it last did.
    shownDirection = direction.value_or(shownDirection);
}

} // namespace plotmere::maze

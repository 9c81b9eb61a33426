/*
 * Moves the ball from cell to cell and holds a wish to turn until a cell on the way allows it.
 */
#include "minigame/maze/rules/ball.hpp"

#include <utility>

namespace plotmere::maze {
namespace {

/// Units a frame.
constexpr double speed = 2.5;
constexpr int cellsLookedAhead = 3;

} // namespace

void Ball::setDirection(Direction wanted) {
    if (!currentDirection) {
        if (maze.isOpen(at, wanted))
            currentDirection = wanted;
        return;
    }
    if (wanted == *currentDirection)
        return;
    bool isPossible = wanted == reverseOf(*currentDirection);
    // Rolling right at x = 10, a wish for up is kept if the cell above x = 11, 12 or 13 is open.
    for (int ahead = 1; ahead <= cellsLookedAhead; ++ahead)
        isPossible = isPossible || maze.isOpen(at.next(*currentDirection, ahead), wanted);
    if (isPossible)
        nextDirection = wanted;
}

bool Ball::step() {
    if (!currentDirection)
        return false;
    offset += speed;
    if (offset < cellSize)
        return false;

    at = at.next(*currentDirection);
    // 20 frames of 2.5 units make a cell; the way on is chosen at its centre.
    offset = 0;
    if (nextDirection && maze.isOpen(at, *nextDirection))
        currentDirection = std::exchange(nextDirection, std::nullopt);
    else if (!maze.isOpen(at, *currentDirection))
        currentDirection.reset();
    return true;
}

} // namespace plotmere::maze

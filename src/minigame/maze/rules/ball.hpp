#pragma once

#include "minigame/maze/rules/maze.hpp"

namespace plotmere::maze {

/// Rolls from cell centre to cell centre until a wall stops it.
class Ball {
public:
    explicit Ball(const Maze& maze) : maze(maze) {}

    /// At rest it starts at once, if it can. Rolling, it remembers a reversal, or a turn that one of the next
    /// three cells allows, and takes it at the first cell that does.
    void setDirection(Direction wanted);
    /// One frame's move; true when it has entered a cell.
    bool step();

    Cell cell() const { return at; }
    engine::Point position() const { return placeBeyond(at, currentDirection, offset); }
    bool isRolling() const { return currentDirection.has_value(); }

private:
    const Maze& maze;
    Cell at = startCell;
    double offset = 0;
    std::optional<Direction> currentDirection;
    std::optional<Direction> nextDirection;
};

} // namespace plotmere::maze

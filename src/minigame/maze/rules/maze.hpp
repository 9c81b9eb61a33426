#pragma once

#include "engine/core/geometry.hpp"

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Files;
class Random;
} // namespace engine

namespace plotmere::maze {

enum class Direction : std::uint8_t { up, down, right, left };

inline constexpr std::array allDirections{Direction::up, Direction::down, Direction::right, Direction::left};

constexpr Direction reverseOf(Direction direction) {
    return static_cast<Direction>(static_cast<int>(direction) ^ 1);
}

/// From (1, 1) at the top left.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Cell&) const = default;

    constexpr Cell next(Direction direction, int steps = 1) const {
        switch (direction) {
        case Direction::up: return {x, y - steps};
        case Direction::down: return {x, y + steps};
        case Direction::right: return {x + steps, y};
        case Direction::left: return {x - steps, y};
        }
        return *this;
    }
};

constexpr int mazeSide = 99;
constexpr Cell startCell{50, 50};
/// In the maze's own units.
constexpr double cellSize = 50;

constexpr engine::Point cellToPixel(Cell cell) {
    return {cellSize * cell.x, cellSize * cell.y};
}

/// Where something is that has come `distance` units from a cell's centre.
engine::Point placeBeyond(Cell cell, std::optional<Direction> direction, double distance);

/// Both corners belong to it.
struct CellRange {
    Cell first;
    Cell last;
};

enum class WallKind : std::uint8_t { block, end, straight, corner, junction, cross };

/// Unturned, an end joins to the right, a straight piece both sides, a corner right and down, and a
/// junction all but up.
struct WallPiece {
    WallKind kind;
    /// Degrees, clockwise.
    int rotation;

    bool operator==(const WallPiece&) const = default;
};

class Maze {
public:
    static constexpr int levelCount = 3;

    /// None for a text that is no level, or one whose outer ring is open, whose start is walled, or that
    /// has a cell without a way out.
    static std::optional<Maze> parse(std::string_view levelFile);
    static std::optional<Maze> load(const engine::Files& files, int level);

    Maze mirrored(bool leftToRight, bool topToBottom) const;

    /// All that lies outside the grid is wall.
    bool isWall(Cell cell) const { return !isInside(cell) || walls[indexOf(cell)]; }
    bool isOpen(Cell cell, Direction direction) const { return !isWall(cell.next(direction)); }
    int openNeighbours(Cell cell) const;
    WallPiece pieceAt(Cell wall) const;

    /// Any open cell of the range, all equally likely, that is neither near the start nor taken.
    std::optional<Cell> findFreeCell(CellRange range, engine::Random& random,
                                     const std::function<bool(Cell)>& isTaken) const;

private:
    static constexpr bool isInside(Cell cell) {
        return cell.x >= 1 && cell.x <= mazeSide && cell.y >= 1 && cell.y <= mazeSide;
    }
    static constexpr std::size_t indexOf(Cell cell) { return (cell.y - 1) * mazeSide + cell.x - 1; }

    bool isPlayable() const;

    std::bitset<mazeSide * mazeSide> walls;
};

/// One of the levels in one of its four orientations; none when its file is missing or faulty.
std::optional<Maze> loadMaze(const engine::Files& files, engine::Random& random);

} // namespace plotmere::maze

/*
 * Reads a level into a grid of walls, checks that it can be played and answers questions about its
 * cells. The walls lie row by row in one bitset, which parse fills in reading order and indexOf
 * looks up. loadMaze ties this together: it picks a level, loads it and mirrors it at random. As
 * everything outside the grid counts as wall, lookups may step over the edge.
 */
#include "minigame/maze/rules/maze.hpp"

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/random.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace plotmere::maze {
namespace {

using enum WallKind;

/// By the neighbouring walls: up counts 1, down 2, right 4 and left 8.
constexpr std::array<WallPiece, 16> wallPieces{{
    {block, 0},
    {end, 270},
    {end, 90},
    {straight, 90},
    {end, 0},
    {corner, 270},
    {corner, 0},
    {junction, 270},
    {end, 180},
    {corner, 180},
    {corner, 90},
    {junction, 90},
    {straight, 0},
    {junction, 180},
    {junction, 0},
    {cross, 0},
}};

bool isNearStart(Cell cell) {
    // A square of 5 by 5 cells, 48 to 52 both ways.
    return std::abs(cell.x - startCell.x) <= 2 && std::abs(cell.y - startCell.y) <= 2;
}

bool isListOfASide(const nlohmann::json& list) {
    return list.is_array() && list.size() == mazeSide;
}

} // namespace

engine::Point placeBeyond(Cell cell, std::optional<Direction> direction, double distance) {
    const engine::Point centre = cellToPixel(cell);
    // 10 units to the right of cell (2, 3): its centre (100, 150) gives (110, 150).
    return direction ? centre + (cellToPixel(cell.next(*direction)) - centre) * (distance / cellSize)
                     : centre;
}

std::optional<Maze> Maze::parse(std::string_view levelFile) {
    const nlohmann::json file = engine::json::parse(levelFile);
    const nlohmann::json& rows = engine::json::member(file, "backgroundData");
    if (!isListOfASide(rows))
        return std::nullopt;
    Maze maze;
    std::size_t index = 0;
    for (const nlohmann::json& row : rows) {
        if (!isListOfASide(row))
            return std::nullopt;
        for (const nlohmann::json& cell : row) {
            if (cell != 0 && cell != 1)
                return std::nullopt;
            // The running index must match indexOf: cell (50, 50) is entry 49 * 99 + 49 = 4900.
            maze.walls[index++] = cell == 1;
        }
    }
    return maze.isPlayable() ? std::optional(maze) : std::nullopt;
}

std::optional<Maze> Maze::load(const engine::Files& files, int level) {
    return parse(
        files.read(engine::Folder::resources, fmt::format("minigame/level{}.json", level)).value_or(""));
}

// Column x takes its walls from column 100 - x, and rows likewise, so the start at 50 keeps its
// place and a playable maze stays playable.
Maze Maze::mirrored(bool leftToRight, bool topToBottom) const {
    Maze result;
    for (int y = 1; y <= mazeSide; ++y)
        for (int x = 1; x <= mazeSide; ++x)
            result.walls[indexOf({x, y})] =
                isWall({leftToRight ? mazeSide + 1 - x : x, topToBottom ? mazeSide + 1 - y : y});
    return result;
}

int Maze::openNeighbours(Cell cell) const {
    return static_cast<int>(std::count_if(allDirections.begin(), allDirections.end(),
                                          [&](Direction d) { return isOpen(cell, d); }));
}

WallPiece Maze::pieceAt(Cell wall) const {
    std::size_t joins = 0;
    // Walls above and to the right give 1 + 4 = 5, a corner turned by 270. Without isInside, the
    // outer ring would join to the walls that isWall reports beyond the grid.
    for (const Direction direction : allDirections)
        if (const Cell neighbour = wall.next(direction); isInside(neighbour) && isWall(neighbour))
            joins |= 1u << static_cast<int>(direction);
    return wallPieces[joins];
}

std::optional<Cell> Maze::findFreeCell(CellRange range, engine::Random& random,
                                       const std::function<bool(Cell)>& isTaken) const {
    std::vector<Cell> free;
    for (int x = range.first.x; x <= range.last.x; ++x)
        for (int y = range.first.y; y <= range.last.y; ++y)
            if (!isWall({x, y}) && !isNearStart({x, y}) && !isTaken({x, y}))
                free.push_back({x, y});
    return free.empty() ? std::nullopt : std::optional(random.pick(free));
}

bool Maze::isPlayable() const {
    for (int y = 1; y <= mazeSide; ++y) {
        for (int x = 1; x <= mazeSide; ++x) {
            // A closed ring keeps whatever moves through open cells on the grid.
            const bool isOnRing = x == 1 || y == 1 || x == mazeSide || y == mazeSide;
            if (!isWall({x, y}) && (isOnRing || openNeighbours({x, y}) == 0))
                return false;
        }
    }
    return !isWall(startCell);
}

std::optional<Maze> loadMaze(const engine::Files& files, engine::Random& random) {
    const auto maze = Maze::load(files, random.between(1, Maze::levelCount));
    // 1 leaves the maze as it is, 2 swaps left and right, 3 top and bottom, 4 both.
    const int orientation = random.between(1, 4);
    return maze ? std::optional(maze->mirrored(orientation % 2 == 0, orientation > 2)) : std::nullopt;
}

} // namespace plotmere::maze

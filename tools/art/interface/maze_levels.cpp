#include "art/core/random.hpp"
#include "art/interface/interface.hpp"

#include <fmt/format.h>

#include <array>

namespace art {
namespace {

using Cell = glm::ivec2;

constexpr int side = 99;
constexpr std::array<Cell, 4> ways{Cell(1, 0), Cell(0, 1), Cell(-1, 0), Cell(0, -1)};

struct Character {
    /// How often a corridor runs straight on.
    double straightness;
    /// The share of the remaining inner walls that is opened, so that a ghost can always be got round.
    double openness;
};

/// Avenues, alleys, and a mixture.
constexpr std::array<Character, 3> levels{{{0.75, 0.3}, {0.05, 0.24}, {0.4, 0.36}}};

/// Rooms lie where both coordinates, counted from 1, are even; corridors between them are one cell wide.
class Digger {
public:
    Digger(Character character, int seed) : character(character), random(std::to_string(seed)) {
        for (auto& row : rows)
            row.fill(1);
        digTree();
        openLoops();
    }

    std::string json() const {
        std::vector<std::string> lines;
        for (const auto& row : rows)
            lines.push_back(fmt::format("[{}]", fmt::join(row, ",")));
        return fmt::format("{{\"backgroundData\": [\n{}\n]}}\n", fmt::join(lines, ",\n"));
    }

private:
    static bool isInside(Cell cell) { return cell.x > 1 && cell.y > 1 && cell.x < side && cell.y < side; }
    Cell anyOf(const std::vector<Cell>& choices) {
        return choices[random.whole(0, static_cast<int>(choices.size()) - 1)];
    }
    int& at(Cell cell) { return rows[cell.y - 1][cell.x - 1]; }

    /// The ways from a room in which the cell `reach` steps away is still wall.
    std::vector<Cell> closedWays(Cell room, int reach) {
        std::vector<Cell> closed;
        for (const Cell way : ways)
            if (isInside(room + 2 * way) && at(room + reach * way) == 1)
                closed.push_back(way);
        return closed;
    }

    void digTree() {
        std::vector<Cell> trail{Cell(50, 50)};
        at(trail.back()) = 0;
        for (Cell way = ways[0]; !trail.empty();) {
            const Cell room = trail.back();
            const std::vector<Cell> choices = closedWays(room, 2);
            if (choices.empty()) {
                trail.pop_back();
                continue;
            }
            if (std::ranges::count(choices, way) == 0 || !random.chance(character.straightness))
                way = anyOf(choices);
            at(room + way) = at(room + 2 * way) = 0;
            trail.push_back(room + 2 * way);
        }
    }

    void openLoops() {
        for (int y = 2; y < side; y += 2) {
            for (int x = 2; x < side; x += 2) {
                const Cell room(x, y);
                const bool isDeadEnd =
                    std::ranges::count_if(ways, [&](Cell way) { return at(room + way) == 0; }) == 1;
                const std::vector<Cell> closed = closedWays(room, 1);
                if (!closed.empty() && (isDeadEnd || random.chance(character.openness)))
                    at(room + anyOf(closed)) = 0;
            }
        }
    }

    Character character;
    Random random;
    std::array<std::array<int, side>, side> rows{};
};

} // namespace

Files mazeLevels() {
    Files files;
    for (int level = 1; level <= std::ssize(levels); ++level)
        files.push_back(
            {fmt::format("minigame/level{}.json", level), Digger(levels[level - 1], level).json()});
    return files;
}

} // namespace art

/*
 * Bends straight lines into ragged ones by shifting midpoints at random, and finds the sea around
 * a coast drawn that way. seaAroundIsland roughens a closed ring seven times, marks the tiles
 * under it, and takes as sea what is neither marked nor between marks in both its row and its
 * column.
 */
#include "city/terrain/outlines.hpp"

#include "city/grid/grid.hpp"
#include "engine/core/random.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

int nearest(double value) {
    return floorToInt(value + 0.5);
}

// Marked tiles, with the first and the last of each row and column.
class Marks {
public:
    void mark(TilePos at) {
        cells[at] = true;
        rows[at.y].include(at.x);
        columns[at.x].include(at.y);
    }

    bool isMarked(TilePos at) const { return cells[at]; }
    bool isEnclosed(TilePos at) const { return rows[at.y].surrounds(at.x) && columns[at.x].surrounds(at.y); }

private:
    struct Extent {
        // An empty extent is inverted, so it surrounds nothing and the first place included
        // becomes both ends.
        int first = map::maxTilesX + 1;
        int last = 0;

        void include(int place) { *this = {std::min(first, place), std::max(last, place)}; }
        bool surrounds(int place) const { return first < place && place < last; }
    };

    Grid<std::uint8_t> cells;
    std::array<Extent, map::maxTilesY + 1> rows;
    std::array<Extent, map::maxTilesX + 1> columns;
};

void markLine(Marks& marks, TilePos from, TilePos to) {
    // Stepping along the longer extent leaves no gaps: {1, 1} to {4, 2} takes 3 steps, with x at
    // 1, 2, 3 and 4. Equal ends take 0 steps and still mark one tile.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int k = 0; k <= steps; ++k)
        marks.mark({std::clamp(nearest(from.x + divideOr(k * (to.x - from.x), steps)), 1, map::maxTilesX),
                    std::clamp(nearest(from.y + divideOr(k * (to.y - from.y), steps)), 1, map::maxTilesY)});
}

} // namespace

Course roughen(const Course& course, int reach, std::optional<Axis> shift, engine::Random& random) {
    Course finer{course.front()};
    for (std::size_t i = 1; i < course.size(); ++i) {
        const TilePos from = course[i - 1], to = course[i];
        const int dx = to.x - from.x, dy = to.y - from.y;
        const Axis axis = shift.value_or(std::abs(dy) < std::abs(dx) ? Axis::alongY : Axis::alongX);
        finer.push_back(step(from.moved(nearest(dx / 2.0), nearest(dy / 2.0)), rising(axis),
                             random.between(-reach, reach)));
        finer.push_back(to);
    }
    return finer;
}

std::vector<TilePos> seaAroundIsland(engine::Random& random) {
    // The ring ends where it starts, and roughen keeps the corners it is given, so it stays
    // closed. Its 6 stretches double to 768, while the reach shrinks from 17 tiles to 2.
    Course outline{{50, 30}, {20, 100}, {40, 170}, {150, 170}, {180, 100}, {150, 30}, {50, 30}};
    for (int stepsLeft = 7; stepsLeft >= 1; --stepsLeft)
        outline = roughen(outline, floorToInt(stepsLeft * 2.5), std::nullopt, random);

    Marks marks;
    for (std::size_t i = 1; i < outline.size(); ++i)
        markLine(marks, outline[i - 1], outline[i]);

    std::vector<TilePos> sea;
    for (TilePos at : wholeMap)
        if (!marks.isMarked(at) && !marks.isEnclosed(at))
            sea.push_back(at);
    return sea;
}

} // namespace plotmere

/*
 * Works out at compile time which squares a piece attacks from each square of an empty board,
 * direction by direction. The resulting table serves `attackRays`, so move generation only has to
 * follow a ray until it meets a piece.
 */
#include "minigame/chess/rules/geometry.hpp"

namespace plotmere::chess {
namespace {

/// As White sees it; Black's pawns take the opposite steps.
struct Step {
    // A step of 0, 0 marks an unused slot and ends the list, so real steps must come first.
    int rows = 0;
    int columns = 0;
};
using Steps = std::array<Step, 8>;

constexpr Steps everyDirection{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
// Indexed by PieceKind, from no piece to king. The pawn's entry holds its captures, not its
// advances.
constexpr ByKind<Steps> rayDirections{
    Steps{},
    Steps{{{1, -1}, {1, 1}}},
    Steps{{{1, -2}, {-1, 2}, {1, 2}, {-1, -2}, {2, -1}, {-2, 1}, {2, 1}, {-2, -1}}},
    Steps{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}},
    Steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
    everyDirection,
    everyDirection,
};

// Starts one step out, so the origin is not part of the ray.
constexpr Ray traceRay(Square origin, Step step, int maxRayLength) {
    Ray ray;
    int row = rowOf(origin) + step.rows;
    int column = columnOf(origin) + step.columns;
    while (ray.size() < maxRayLength && row >= 0 && row < 8 && column >= 0 && column < 8) {
        ray.add(squareAt(row, column));
        row += step.rows;
        column += step.columns;
    }
    return ray;
}

constexpr RayFan traceFan(Side side, PieceKind kind, Square origin) {
    RayFan fan;
    for (Step step : rayDirections[kind]) {
        if (step.rows == 0 && step.columns == 0)
            break;
        if (kind == pawnKind && side == blackSide)
            step = {-step.rows, -step.columns};
        // Rays that leave the board at once are dropped: a knight on a1 keeps two of its eight.
        if (const Ray ray = traceRay(origin, step, isSlidingKind(kind) ? 7 : 1); ray.size() > 0)
            fan.rays[fan.count++] = ray;
    }
    return fan;
}

constexpr auto buildRayTables() {
    BySide<ByKind<BySquare<RayFan>>> tables{};
    for (Side side : bothSides)
        for (int kind = pawnKind; kind <= kingKind; ++kind)
            for (Square origin = 0; origin < squareCount; ++origin)
                tables[side][kind][origin] = traceFan(side, static_cast<PieceKind>(kind), origin);
    return tables;
}

} // namespace

constinit const BySide<ByKind<BySquare<RayFan>>> rayTables = buildRayTables();

} // namespace plotmere::chess

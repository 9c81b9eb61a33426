/*
 * Blends the fixed values at the corners of a lattice cell into smooth noise, first along x, then
 * y, then z. The tiling version works in a plane, with the seed as its third coordinate.
 */
#include "art/core/random.hpp"

namespace art {

float noise(glm::vec3 point) {
    // Floored before the cast, which would cut towards zero: -0.3 belongs to cell -1.
    const glm::vec3 corner = glm::floor(point);
    const glm::ivec3 cell(corner);
    const glm::vec3 t = glm::smoothstep(0.0F, 1.0F, point - corner);
    const auto row = [&](int y, int z) {
        return glm::mix(latticeValue(cell.x, y, z), latticeValue(cell.x + 1, y, z), t.x);
    };
    const auto layer = [&](int z) { return glm::mix(row(cell.y, z), row(cell.y + 1, z), t.y); };
    return glm::mix(layer(cell.z), layer(cell.z + 1), t.z);
}

float tilingNoise(glm::vec2 point, glm::ivec2 cells, int seed) {
    const glm::vec2 scaled = glm::fract(point) * glm::vec2(cells);
    const glm::ivec2 cell(scaled);
    const glm::vec2 t = glm::smoothstep(0.0F, 1.0F, scaled - glm::vec2(cell));
    const auto row = [&](int y) {
        // The remainder makes the last cell blend into cell 0, so opposite edges meet.
        return glm::mix(latticeValue(cell.x % cells.x, y % cells.y, seed),
                        latticeValue((cell.x + 1) % cells.x, y % cells.y, seed), t.x);
    };
    return glm::mix(row(cell.y), row(cell.y + 1), t.y);
}

} // namespace art

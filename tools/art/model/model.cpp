/*
 * Turns shapes into the vertices, triangles, materials and lamps of one mesh. Shapes are given in
 * the current frame; addVertex moves them into world space and addTriangle stamps them with the
 * current role. The frame and role live in `state`, which the Scope objects replace and later
 * restore, so scopes must end in the reverse order of their making. Polygons go through face and
 * triangulate, while grids of points go through skin.
 */
#include "art/model/model.hpp"

#include <glm/ext/matrix_transform.hpp>

#include <numeric>

namespace art {
namespace {

/// Twice the polygon's area, along its normal.
Vec3 areaVector(const Path& corners) {
    // Sums a fan of triangles from the first corner. In a hollow outline the parts that turn the
    // wrong way subtract themselves, so the direction still holds. Fewer than three corners give
    // zero.
    Vec3 sum(0);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        sum += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

/// Cuts a polygon into triangles by clipping its ears.
std::vector<glm::uvec3> triangulate(const Path& corners) {
    const Vec3 normal = areaVector(corners);
    // Positive when a, b, c turn the same way as the whole polygon, whichever way round it was
    // drawn.
    const auto turn = [&](unsigned a, unsigned b, unsigned c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<unsigned> left(corners.size());
    std::iota(left.begin(), left.end(), 0U);
    std::vector<glm::uvec3> triangles;
    // `misses` counts the corners refused since the last cut. After a full round without an ear
    // the loop gives up, so a degenerate outline yields fewer triangles instead of hanging. A
    // square 0 1 2 3 gives (3, 0, 1), then (3, 1, 2).
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        i %= left.size();
        const unsigned a = left[(i + left.size() - 1) % left.size()], b = left[i],
                       c = left[(i + 1) % left.size()];
        // The test is strict along the ear's two outer edges, so a point that coincides with a, b
        // or c does not block the cut. It is lenient along c to a, because a corner lying on the
        // new edge must block it.
        const auto inside = [&](unsigned p) {
            return p != a && p != b && p != c && turn(a, b, p) > 0 && turn(b, c, p) > 0 &&
                   turn(c, a, p) > -1e-9;
        };
        // The small tolerance lets corners on a straight line be clipped too; they would otherwise
        // remain and stall the loop.
        if (turn(a, b, c) > -1e-9 && std::ranges::none_of(left, inside)) {
            triangles.emplace_back(a, b, c);
            left.erase(left.begin() + std::ptrdiff_t(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

glm::dmat4 about(Vec3 pivot, const glm::dmat4& change) {
    // Read from right to left: the pivot goes to the origin, the change is applied, and the pivot
    // goes back.
    return glm::translate(glm::translate(glm::dmat4(1), pivot) * change, -pivot);
}

} // namespace

Model::Scope Model::transformed(const glm::dmat4& change) {
    // The new change is multiplied on the right, so it acts first and nested frames are measured
    // within the outer one. Normals need the inverse transpose to stay perpendicular under uneven
    // stretching, which rules out a stretch factor of zero.
    const glm::dmat4 transform = state.transform * change;
    return {*this, {transform, glm::transpose(glm::inverse(glm::mat3(transform))), state.role}};
}

Model::Scope Model::at(Place place) {
    // Points are scaled, then turned, then moved. At Place {4, 6, 0, 90} with scale 1, the point
    // (1, 0, 0) turns to (0, 1, 0) and lands on (4, 7, 0).
    const glm::dmat4 moved = glm::translate(glm::dmat4(1), {place.x, place.y, place.z});
    return transformed(
        glm::scale(glm::rotate(moved, glm::radians(place.turn), {0, 0, 1}), Vec3(place.scale)));
}

Model::Scope Model::turned(Axis axis, double degrees, Vec3 pivot) {
    Vec3 direction(0);
    // The axis doubles as a vector index, so Axis must keep the order X, Y, Z.
    direction[int(axis)] = 1;
    return transformed(about(pivot, glm::rotate(glm::dmat4(1), glm::radians(degrees), direction)));
}

Model::Scope Model::stretched(Vec3 factors, Vec3 pivot) {
    return transformed(about(pivot, glm::scale(glm::dmat4(1), factors)));
}

Model::Scope Model::flipped() {
    glm::dmat4 swap(1);
    std::swap(swap[0], swap[1]);
    return transformed(swap);
}

Model::Scope Model::as(Role role) {
    return {*this, {state.transform, state.normalTransform, role}};
}

Vec3 Model::toWorld(Vec3 point) const {
    return state.transform * glm::dvec4(point, 1);
}

bool Model::shows(const Wall& wall) const {
    // The sum is a dot product with (1, 1, 1), the direction towards the camera. A wall facing (1,
    // 0, 0) gives 1 and shows, one facing (-1, 0, 0) gives -1 and does not. The tolerance counts
    // walls seen exactly edge-on as visible.
    const glm::vec3 outwards = state.normalTransform * glm::vec3(polar(1, wall.turn + 90), 0);
    return outwards.x + outwards.y + outwards.z > -1e-3F;
}

std::uint32_t Model::addVertex(Vec3 position, Vec3 normal) {
    const glm::vec3 turnedNormal = state.normalTransform * glm::vec3(normal);
    const float length = glm::length(turnedNormal);
    // A zero normal marks a flat face and must stay zero; normalising it would divide by zero.
    built.vertices.push_back({toWorld(position), length > 1e-12F ? turnedNormal / length : glm::vec3(0)});
    return std::uint32_t(built.vertices.size() - 1);
}

void Model::addTriangle(glm::uvec3 corners, std::uint32_t material) {
    built.triangles.push_back({corners, material, state.role});
}

std::uint32_t Model::indexOf(const Material& material) {
    // Shapes reuse the materials of the shapes just before them; an older one may be listed twice.
    constexpr std::size_t recent = 24;
    std::vector<Material>& known = built.materials;
    // Adding `recent` to i, rather than subtracting it from the size, avoids unsigned wrap-around
    // while the list is short.
    for (std::size_t i = known.size(); i > 0 && i + recent > known.size(); --i)
        if (known[i - 1] == material)
            return std::uint32_t(i - 1);
    known.push_back(material);
    return std::uint32_t(known.size() - 1);
}

void Model::face(const Path& corners, const Material& material) {
    const std::uint32_t index = indexOf(material);
    const auto first = std::uint32_t(built.vertices.size());
    for (const Vec3 corner : corners)
        addVertex(corner);
    for (const glm::uvec3 triangle : triangulate(corners))
        addTriangle(triangle + first, index);
}

// Joins rows of points into a surface. There must be at least one row, and all must be as long as
// the first. A closed skin also joins the last column to the first: two rows of 8 points give 16
// triangles closed and 14 open.
void Model::skin(const std::vector<Path>& rows, bool closed, const Material& material, Shading shading) {
    const std::uint32_t index = indexOf(material);
    const auto first = std::uint32_t(built.vertices.size());
    const int height = int(rows.size());
    const int width = int(rows.front().size());
    const auto column = [&](int i) { return closed ? (i + width) % width : std::clamp(i, 0, width - 1); };
    const auto point = [&](int row, int i) { return rows[std::clamp(row, 0, height - 1)][column(i)]; };
    const auto normal = [&](int row, int i) {
        // Adding up three rows gives a usable direction even where one row shrinks to a point, as
        // at a pole, and its own differences are zero.
        Vec3 across(0);
        for (int near = row - 1; near <= row + 1; ++near)
            across += point(near, i + 1) - point(near, i - 1);
        return glm::cross(across, point(row + 1, i) - point(row - 1, i));
    };
    for (int row = 0; row < height; ++row)
        for (int i = 0; i < width; ++i)
            addVertex(rows[row][i], shading == Shading::Smooth ? normal(row, i) : Vec3(0));
    for (int row = 0; row + 1 < height; ++row)
        for (int i = 0; i < (closed ? width : width - 1); ++i) {
            const std::uint32_t a = first + row * width + i;
            const std::uint32_t b = first + row * width + column(i + 1);
            addTriangle({a, b, b + width}, index);
            addTriangle({a, b + width, a + width}, index);
        }
}

void Model::lump(Vec3 centre, Vec3 radii, const Material& material, Shading shading) {
    // An icosahedron: two poles and two rings of five.
    const std::uint32_t index = indexOf(material);
    const double spin = random.between(0, 72);
    const auto corner = [&](Vec3 direction) {
        // The normal is that of the even ellipsoid and ignores the random bulge, so a smooth lump
        // shades softly.
        return addVertex(centre + direction * radii * random.between(0.9, 1.25),
                         shading == Shading::Smooth ? direction / radii : Vec3(0));
    };
    // The order of these calls matters: the ring is found at `bottom + 1`, and each corner also
    // draws a random number.
    const std::uint32_t top = corner({0, 0, 0.9});
    const std::uint32_t bottom = corner({0, 0, -0.9});
    const std::uint32_t ring = bottom + 1;
    for (int i = 0; i < 10; ++i)
        corner({polar(0.894, spin + 36 * i), i % 2 == 0 ? 0.447 : -0.447});
    // Even corners lie high and odd ones low. Each step adds one triangle of the zigzag band and
    // one that joins two corners of equal height to their pole, 20 in all.
    for (std::uint32_t i = 0; i < 10; ++i) {
        addTriangle({ring + i, ring + (i + 1) % 10, ring + (i + 2) % 10}, index);
        addTriangle({ring + i, ring + (i + 2) % 10, i % 2 == 0 ? top : bottom}, index);
    }
}

double Model::coatHeight(const Outline& area, double z) {
    constexpr double coatThickness = 0.004;
    // Boxes are compared in world space, so patches painted in different frames still stack. The
    // first patch at z = 0 lies at 0.004 and one overlapping it at 0.008. The comparison is
    // strict, so patches that merely share an edge can keep the same layer.
    Coat coat{Vec3(1e9), Vec3(-1e9), 1};
    for (const Vec2 corner : area) {
        coat.low = glm::min(coat.low, toWorld({corner, z}));
        coat.high = glm::max(coat.high, toWorld({corner, z + coatThickness}));
    }
    for (const Coat& earlier : coats)
        if (glm::all(glm::lessThan(earlier.low, coat.high)) &&
            glm::all(glm::lessThan(coat.low, earlier.high)))
            coat.layer = std::max(coat.layer, earlier.layer + 1);
    coats.push_back(coat);
    return z + coat.layer * coatThickness;
}

void Model::include(const Mesh& other) {
    // Both offsets must be read before anything is appended. Vertices of skipped triangles are
    // still copied, which keeps the other mesh's indices valid after a plain shift.
    const auto firstVertex = std::uint32_t(built.vertices.size());
    const auto firstMaterial = std::uint32_t(built.materials.size());
    built.materials.insert(built.materials.end(), other.materials.begin(), other.materials.end());
    for (const Vertex& vertex : other.vertices)
        addVertex(vertex.position, vertex.normal);
    for (const Triangle& triangle : other.triangles)
        if (triangle.role == Role::Solid)
            addTriangle(triangle.corners + firstVertex, triangle.material + firstMaterial);
}

void Model::lamp(Vec3 position, double reach, Hex colour, double strength) {
    // Reach follows the length of the transformed x axis, so under an uneven stretch only the x
    // factor counts.
    const double scale = glm::length(Vec3(state.transform[0]));
    built.lamps.push_back({toWorld(position), linear(colour) * float(strength), float(reach * scale)});
}

} // namespace art

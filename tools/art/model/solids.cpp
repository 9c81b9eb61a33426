/*
 * Builds solids and flat coats out of triangles. Most solids are a stack of rings: `loft` skins
 * the sides between them and closes both ends with a face, while `lathe`, `ellipsoid` and
 * `surface` call `skin` themselves and add no ends. The rings of one stack are made with equal
 * counts and matching starts, so that points of the same index belong together. Facet counts and
 * sharp corners decide between flat and smooth shading.
 */
#include "art/model/model.hpp"

namespace art {
namespace {

constexpr int mostFacets = 12;

// Compares the cosine of the turn with 0.8, so a turn of about 37 degrees or more is a crease. A
// square corner gives 0 and is one. A repeated point compares 0 with 0 and counts as one too.
bool isCrease(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = corner - before, out = after - corner;
    return glm::dot(in, out) <= 0.8 * glm::length(in) * glm::length(out);
}

/// An outline shades smoothly when none of its corners is sharp and no side is much longer than the rest.
Shading shadingOf(const Outline& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % count], c = outline[(i + 2) % count];
        // The count is tested as well because a regular ring of ten turns by only 36 degrees and
        // would pass as smooth. Lengths are compared one way only: on a closed outline, a lone
        // long side has a shorter one after it.
        if (count <= mostFacets || isCrease(a, b, c) || glm::distance(a, b) > 2 * glm::distance(b, c))
            return Shading::Flat;
    }
    return Shading::Smooth;
}

/// A ring of `sides` points around `centre`, square to `direction`.
Path ringAround(Vec3 centre, Vec3 direction, double radius, int sides) {
    const Vec3 forward = glm::normalize(direction);
    // The helper axis must not run along `forward`, or the cross product would be zero and could
    // not be normalised. Close to upright, x takes over from z, which makes the ring's first point
    // jump; `untwist` makes up for that in a tube. `direction` must not be zero, so the callers
    // rule that out.
    const Vec3 side =
        glm::normalize(glm::cross(forward, std::abs(forward.z) > 0.999 ? Vec3(1, 0, 0) : Vec3(0, 0, 1)));
    const Vec3 up = glm::cross(side, forward);
    Path ring;
    for (const Vec2 p : regular({0, 0}, radius, sides))
        ring.push_back(centre + side * p.x + up * p.y);
    return ring;
}

/// Rolls a ring's points round until they line up with those of the ring before.
void untwist(Path& ring, const Path& before, Vec3 step) {
    // The old first point, carried along by `step`, marks where the new ring should start.
    // Rotating keeps the order round the ring, so only the start changes.
    const auto offset = [&](Vec3 point) { return glm::distance(point, before.front() + step); };
    std::rotate(ring.begin(), std::ranges::min_element(ring, {}, offset), ring.end());
}

} // namespace

void Model::loft(const std::vector<Path>& rings, const Material& material, Shading shading) {
    skin(rings, true, material, shading);
    face(rings.front(), material);
    face(rings.back(), material);
}

Box Model::box(Box box, const Material& material) {
    const std::uint32_t index = indexOf(material);
    const auto first = std::uint32_t(built.vertices.size());
    // The bits of `corner` choose the far end in x, y and z: 5 is binary 101, so it lies at the
    // far x, the near y and the top.
    for (int corner = 0; corner < 8; ++corner)
        addVertex(
            {box.x + box.w * (corner & 1), box.y + box.d * (corner >> 1 & 1), box.z + box.h * (corner >> 2)});
    // Corners are listed round the rim, so that both triangles share a diagonal: 0, 1, 3, 2 gives
    // 0-1-3 and 0-3-2.
    for (const glm::uvec4 side :
         {glm::uvec4(0, 1, 3, 2), {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}) {
        addTriangle(first + glm::uvec3(side.x, side.y, side.z), index);
        addTriangle(first + glm::uvec3(side.x, side.z, side.w), index);
    }
    return box;
}

// The returned box has the small plan of the top but starts at `box.z` with the full height, so
// its `top()` is where a next part can stand. A 10 by 10 box with an inset of (2, 1) ends in 6 by
// 8.
Box Model::taper(Box box, Vec2 inset, const Material& material) {
    const Box upper{box.x + inset.x, box.y + inset.y, box.z, box.w - 2 * inset.x, box.d - 2 * inset.y, box.h};
    loft({raised(box.plan().outline(), box.z), raised(upper.plan().outline(), box.top())}, material);
    return upper;
}

void Model::prism(const Outline& plan, double z, double height, const Material& material) {
    loft({raised(plan, z), raised(plan, z + height)}, material, shadingOf(plan));
}

void Model::extrudeX(const Outline& section, double fromX, double toX, const Material& material) {
    // The scope needs a name: as an unnamed value it would end before `extrudeY` runs.
    const Scope swapped = flipped();
    extrudeY(section, fromX, toX, material);
}

void Model::extrudeY(const Outline& section, double fromY, double toY, const Material& material) {
    std::vector<Path> ends(2);
    for (const Vec2 p : section) {
        ends[0].emplace_back(p.x, fromY, p.y);
        ends[1].emplace_back(p.x, toY, p.y);
    }
    loft(ends, material, shadingOf(section));
}

void Model::surface(int stepsU, int stepsV, const std::function<Vec3(double, double)>& point,
                    const Material& material) {
    std::vector<Path> rows(stepsV + 1);
    // Both ends are included, so 3 by 2 steps make 3 rows of 4 points. Each step count must be at
    // least 1, as it is a divisor.
    for (int v = 0; v <= stepsV; ++v)
        for (int u = 0; u <= stepsU; ++u)
            rows[v].push_back(point(double(u) / stepsU, double(v) / stepsV));
    skin(rows, false, material, Shading::Smooth);
}

void Model::lathe(Vec3 foot, const Outline& profile, const Material& material, int sides) {
    const Outline circle = regular({0, 0}, 1, sides);
    std::vector<Path> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        Path& ring = rings.emplace_back();
        for (const Vec2 direction : circle)
            ring.push_back(foot + Vec3(direction * profile[i].x, profile[i].y));
        // Each stretch between creases gets a skin of its own, and its last ring is kept to begin
        // the next. With creases at points 1 and 2 of four, the skins cover 0-1, 1-2 and 2-3.
        // Testing for the last point first keeps `profile[i + 1]` in range.
        if (i > 0 && (i + 1 == profile.size() || isCrease(profile[i - 1], profile[i], profile[i + 1]))) {
            skin(rings, true, material, sides > mostFacets ? Shading::Smooth : Shading::Flat);
            rings.erase(rings.begin(), rings.end() - 1);
        }
    }
}

Vec3 Model::cylinder(Vec3 foot, double radius, double height, const Material& material, int sides) {
    return cone(foot, radius, height, material, radius, sides);
}

Vec3 Model::cone(Vec3 foot, double radius, double height, const Material& material, double topRadius,
                 int sides) {
    loft({raised(regular(foot, radius, sides), foot.z),
          raised(regular(foot, topRadius, sides), foot.z + height)},
         material, sides > mostFacets ? Shading::Smooth : Shading::Flat);
    return foot + Vec3(0, 0, height);
}

Vec3 Model::dome(Vec3 foot, double radius, double height, const Material& material, int sides) {
    lathe(foot, arc({0, 0}, {radius, height}, 0, 90, 7), material, sides);
    return foot + Vec3(0, 0, height);
}

void Model::sphere(Vec3 centre, double radius, const Material& material) {
    ellipsoid(centre, Vec3(radius), material);
}

void Model::ellipsoid(Vec3 centre, Vec3 radii, const Material& material) {
    // The length of the transform's first column brings in the current scale, so detail follows
    // the final size. A radius of 1 gives 5 steps unscaled and 10 at scale 3.
    const double largest = std::max({radii.x, radii.y, radii.z}) * glm::length(Vec3(state.transform[0]));
    const int steps = std::clamp(int(3 + largest * 2.5), 4, 16);
    std::vector<Path> rings;
    for (const Vec2 p : arc({0, 0}, {1, 1}, -90, 90, steps))
        rings.push_back(raised(ellipse(centre, Vec2(radii) * p.x, steps * 2), centre.z + radii.z * p.y));
    skin(rings, true, material, Shading::Smooth);
}

void Model::beam(Vec3 from, Vec3 to, double thickness, const Material& material) {
    if (from == to)
        return;
    // `ringAround` wants the distance to the corners, which is half the diagonal: a thickness of 2
    // needs 1.41.
    const double radius = thickness / std::numbers::sqrt2;
    loft({ringAround(from, to - from, radius, 4), ringAround(to, to - from, radius, 4)}, material);
}

void Model::rod(Vec3 from, Vec3 to, double radius, const Material& material, double endRadius) {
    if (from == to)
        return;
    const int sides = std::max(radius, endRadius) < 0.4 ? 6 : 16;
    loft({ringAround(from, to - from, radius, sides),
          ringAround(to, to - from, endRadius < 0 ? radius : endRadius, sides)},
         material, Shading::Smooth);
}

void Model::tube(const Path& line, double radius, const Material& material) {
    std::vector<Path> rings;
    Vec3 reached(0);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside the line the direction runs from the point before to the point after, so a ring
        // splits the bend between two stretches; at the ends it follows the single stretch. Where
        // it comes to zero no ring can be set, and the point is skipped.
        const Vec3 direction = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
        if (glm::length(direction) < 1e-9)
            continue;
        Path ring = ringAround(line[i], direction, radius, radius < 0.4 ? 6 : 12);
        if (!rings.empty())
            untwist(ring, rings.back(), line[i] - reached);
        rings.push_back(std::move(ring));
        reached = line[i];
    }
    if (rings.size() > 1)
        loft(rings, material, Shading::Smooth);
}

void Model::sweep(const Path& line, const Outline& section, const Material& material) {
    std::vector<Path> rings(line.size());
    // Each point of the section draws one edge along the whole line, x sideways and y up, and so
    // adds one point to every ring.
    for (const Vec2 p : section) {
        const Path edge = beside(line, p.x);
        for (std::size_t i = 0; i < line.size(); ++i)
            rings[i].push_back(edge[i] + Vec3(0, 0, p.y));
    }
    loft(rings, material);
}

void Model::patch(Rect area, const Material& material, double z) {
    patchShape(area.outline(), material, z);
}

void Model::patchShape(const Outline& area, const Material& material, double z) {
    face(raised(area, coatHeight(area, z)), material);
}

void Model::disc(Vec2 centre, double radius, const Material& material, double z) {
    patchShape(regular(centre, radius, radius < 1 ? 10 : 36), material, z);
}

void Model::stroke(const Outline& line, double width, const Material& material, double z) {
    // The coat height depends on the ground covered, so the two edges are worked out twice: first
    // at `z` to find that ground, then at the height that `coatHeight` gives for it.
    Outline covered;
    for (const double side : {-width / 2, width / 2})
        for (const Vec3 point : beside(raised(line, z), side))
            covered.emplace_back(point);
    const Path centre = raised(line, coatHeight(covered, z));
    skin({beside(centre, -width / 2), beside(centre, width / 2)}, false, material, Shading::Flat);
}

} // namespace art

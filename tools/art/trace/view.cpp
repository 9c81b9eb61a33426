/*
 * Works out how large a picture a mesh needs and where its origin falls in it, and digests what
 * the picture depends on.
 */
#include "art/trace/view.hpp"

namespace art {

Bounds projectedBounds(const Mesh& mesh, double floor) {
    // Starts inside out, and stays so if the mesh has no solids.
    Bounds bounds;
    for (const Triangle& triangle : mesh.triangles)
        for (int i = 0; i < 3 && triangle.role == Role::Solid; ++i) {
            Vec3 corner = mesh.vertices[triangle.corners[i]].position;
            corner.z = std::max(corner.z, floor);
            bounds.low = glm::min(bounds.low, project(corner));
            bounds.high = glm::max(bounds.high, project(corner));
        }
    return bounds;
}

View viewAround(const Mesh& mesh, Vec3 centre, double zoom, int margin) {
    const Bounds bounds = projectedBounds(mesh, -1e9);
    const Vec2 middle = project(centre);
    // The longer reach counts on both sides, which keeps the centre in the middle: reaches of 10
    // and 30 with a margin of 2 give 64 pixels.
    const glm::ivec2 half =
        glm::ivec2(glm::ceil(glm::max(bounds.high - middle, middle - bounds.low) * zoom)) + margin;
    return {.width = 2 * half.x, .height = 2 * half.y, .origin = Vec2(half) - middle * zoom, .zoom = zoom};
}

Digest digestOf(const Mesh& mesh, const View& view) {
    Digest digest;
    digest.addText(sourceDigest("trace")).add(view);
    return digest.add(mesh.vertices).add(mesh.triangles).add(mesh.materials).add(mesh.lamps);
}

} // namespace art

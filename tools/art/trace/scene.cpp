/*
 * Answers ray queries against a mesh through Embree. The constructor hands the mesh's own vertex
 * and triangle arrays to a search tree, and `cast` and `blocked` then ask that tree for the
 * nearest face or for a bare yes or no. Triangle numbers from Embree index the mesh directly,
 * which leads on to corner normals, material and role. Neither query looks at roles, so unseen
 * faces stop rays here too.
 */
#include "art/trace/scene.hpp"

#include <embree3/rtcore.h>

#include <memory>
#include <stdexcept>
#include <tbb/task_arena.h>

namespace art {
namespace {

RTCDevice device() {
    static const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> shared(rtcNewDevice(nullptr),
                                                                          rtcReleaseDevice);
    // A failed creation leaves the static null, so later calls throw as well.
    if (!shared)
        throw std::runtime_error("Embree does not run on this processor");
    return shared.get();
}

RTCRay makeRay(glm::vec3 from, glm::vec3 direction, float nearest, float farthest) {
    return {from.x, from.y, from.z, nearest, direction.x, direction.y, direction.z, 0, farthest, ~0U, 0, 0};
}

} // namespace

Scene::Scene(const Mesh& mesh)
    : mesh(mesh), surfaces(mesh.materials.begin(), mesh.materials.end()), handle(rtcNewScene(device())) {
    for (const Vertex& vertex : mesh.vertices)
        highest = std::max(highest, vertex.position.z);
    if (!mesh.triangles.empty()) {
        RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        // The buffers are shared, not copied, so the mesh's vectors must neither change nor move
        // while the scene is in use. Offset 0 means that the position must stay the first member
        // of a vertex, as the corners must in a triangle.
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                   mesh.vertices.data(), 0, sizeof(Vertex), mesh.vertices.size());
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                   mesh.triangles.data(), 0, sizeof(Triangle), mesh.triangles.size());
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(handle, geometry);
        rtcReleaseGeometry(geometry);
    }
    // Built on one thread, the tree is always the same, and so is the winner among coinciding faces.
    tbb::task_arena(1).execute([this] { rtcCommitScene(handle); });
}

Scene::~Scene() {
    rtcReleaseScene(handle);
}

std::optional<Hit> Scene::cast(glm::vec3 from, glm::vec3 direction, float nearest) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{makeRay(from, direction, nearest, 1e9F), {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(handle, &context, &query);
    const RTCHit& hit = query.hit;
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;

    const Triangle& triangle = mesh.triangles[hit.primID];
    glm::vec3 faceNormal = glm::normalize(glm::vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z));
    if (glm::dot(faceNormal, direction) > 0)
        faceNormal = -faceNormal;
    glm::vec3 normal = mesh.vertices[triangle.corners.x].normal * (1 - hit.u - hit.v) +
                       mesh.vertices[triangle.corners.y].normal * hit.u +
                       mesh.vertices[triangle.corners.z].normal * hit.v;
    const float agreement = glm::dot(normal, faceNormal);
    // Multiplying by the agreement turns the normal to the ray's side, and normalising removes its
    // size: at -0.8 the normal is simply reversed. Near 0 the sign means little, so the face's own
    // normal serves.
    normal = std::abs(agreement) < 1e-3F ? faceNormal : glm::normalize(normal * agreement);
    const float distance = query.ray.tfar;
    return Hit{from + direction * distance,  faceNormal,   normal, distance,
               &surfaces[triangle.material], triangle.role};
}

bool Scene::blocked(glm::vec3 from, glm::vec3 direction, float distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = makeRay(from, direction, 0, distance);
    rtcOccluded1(handle, &context, &ray);
    // Embree sets `tfar` to minus infinity when something is in the way.
    return ray.tfar < 0;
}

} // namespace art

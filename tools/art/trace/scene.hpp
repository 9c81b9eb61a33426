#pragma once

#include "art/model/mesh.hpp"
#include "art/trace/surface.hpp"

#include <optional>

struct RTCSceneTy;

namespace art {

struct Hit {
    glm::vec3 point;
    glm::vec3 faceNormal; ///< Both normals point to the side that the ray came from.
    glm::vec3 normal;
    float distance;
    const Surface* surface;
    Role role;
};

/// A mesh that rays can be cast at. The mesh must outlive it.
class Scene {
public:
    explicit Scene(const Mesh& mesh);
    Scene(const Scene&) = delete;
    ~Scene();

    std::optional<Hit> cast(glm::vec3 from, glm::vec3 direction, float nearest = 0) const;
    bool blocked(glm::vec3 from, glm::vec3 direction, float distance = 1e9F) const;

    const std::vector<Lamp>& lamps() const { return mesh.lamps; }
    float top() const { return highest; }

private:
    const Mesh& mesh;
    std::vector<Surface> surfaces;
    RTCSceneTy* handle;
    float highest = 0;
};

} // namespace art

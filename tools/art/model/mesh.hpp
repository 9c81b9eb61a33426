#pragma once

#include "art/model/material.hpp"

#include <cstdint>
#include <vector>

namespace art {

/// What the camera makes of a surface. All but a shadow catcher cast shadows.
enum class Role : std::uint32_t {
    Solid,
    Holdout,       ///< Hides what lies behind it and leaves the picture clear there.
    Unseen,        ///< The camera looks through it.
    ShadowCatcher, ///< Clear but for the shadows and the lamplight that fall on it.
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal; ///< Zero on a flat face.
};

struct Triangle {
    glm::uvec3 corners;
    std::uint32_t material;
    Role role;
};

/// A light that is on at night.
struct Lamp {
    glm::vec3 position;
    Rgb light;
    float reach; ///< In metres; no light arrives beyond it.
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Material> materials;
    std::vector<Lamp> lamps;
};

} // namespace art

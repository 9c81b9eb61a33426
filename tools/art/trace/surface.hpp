#pragma once

#include "art/model/material.hpp"

namespace art {

/// A material made ready for shading: its colours are amounts of light.
class Surface {
public:
    explicit Surface(const Material& material);

    /// The share of light that is scattered at a point of a face with the given normal.
    Rgb albedo(glm::vec3 point, glm::vec3 normal) const;
    /// Stands in for the albedo where the pattern cannot be made out.
    Rgb meanAlbedo() const { return glm::mix(first, second, 0.3F); }

    Rgb dayGlow;
    Rgb nightGlow;
    float gloss;
    float floodlight;

private:
    Pattern pattern;
    Rgb first;
    Rgb second;
    float size;
};

} // namespace art

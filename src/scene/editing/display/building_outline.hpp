#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

class WorldRendering;
struct BuildingSpec;

/// A glowing copy of a building, which stands out above the city. Its origin is the base tile's centre.
class BuildingOutline {
public:
    /// `textureReference` names the variant that the building's tile shows, if any.
    BuildingOutline(WorldRendering& world, const Group& parent, const BuildingSpec& row,
                    std::string_view textureReference = {});

    void setMirrored(bool isMirrored) const { outline.setXScale(isMirrored ? -1 : 1); }
    /// White, or red where the building may not stand.
    void setValid(bool isValid) const;

    const Group outline;
    Image border;
    Image image;
};

/// Four arrows that pulse outwards from a footprint of this size, whose base tile is at the origin.
void getMoveArrows(const ui::Kit& kit, const Group& parent, int size);

enum class Tint { red, orange, yellow, clear };

/// Lays a flat colour over an object, or over all that a group holds.
void addTint(const Node& object, Tint tint);

} // namespace plotmere

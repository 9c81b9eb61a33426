#pragma once

#include "scene/editing/tools/floating_building.hpp"

namespace plotmere {

/// Moves or flips a building that stands on the map, at no cost.
class MoveTool final : public FloatingBuilding {
public:
    MoveTool(Workbench& use, TilePos start);

private:
    void addControls(const Group& group) override;
    void confirm() override;
    void store();
};

} // namespace plotmere

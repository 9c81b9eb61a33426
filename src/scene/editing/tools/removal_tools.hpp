#pragma once

#include "scene/editing/display/building_outline.hpp"
#include "scene/editing/tool.hpp"

namespace plotmere {

/// Takes the buildings on these base tiles off the map, without a refund, and saves.
void deleteSelectedBuildings(Workbench& use, const std::vector<TilePos>& buildings);

/// Lets the player pick buildings, one tap each, to do something to all of them at once.
class PickingTool : public Tool {
public:
    bool buildingOnTouch(TilePos base, const TouchEvent& event) final;

protected:
    /// `tintsPictureOnly`: the tint leaves the building's moving parts and its badge alone.
    PickingTool(Workbench& use, UiMode mode, Tint tint, bool tintsPictureOnly, TilePos first);

    /// Base tiles, in the order picked.
    std::vector<TilePos> picked;

private:
    /// YES, with at least one building picked.
    virtual void confirm() = 0;
    void addControls(const Group& group) final;
    void onClose() final;
    void toggle(TilePos base);
    void setTint(TilePos base, Tint shown) const;

    Tint tint;
    bool tintsPictureOnly;
};

class DeleteTool final : public PickingTool {
public:
    DeleteTool(Workbench& use, TilePos first) : PickingTool(use, UiMode::remove, Tint::red, true, first) {}

private:
    void confirm() override;
    void ask(const std::string& question);
    void remove();
};

/// Stores all that is picked in the warehouse, or nothing.
class StoreTool final : public PickingTool {
public:
    StoreTool(Workbench& use, TilePos first)
        : PickingTool(use, UiMode::warehouse, Tint::orange, false, first) {}

private:
    void confirm() override;
    void offerWarehouse();
};

} // namespace plotmere

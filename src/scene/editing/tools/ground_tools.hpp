/*
 * Declares the water and texture tools, which supply only what a tap or a rectangle does to the
 * ground and leave corners, limits and undo to their bases.
 */
#pragma once

#include "scene/editing/tools/map_tool.hpp"

namespace plotmere {

class WaterTool final : public BlockTool {
public:
    explicit WaterTool(Workbench& use);

private:
    void addControls(const Group& group) override;
    bool tapTile(TilePos tile) override;
    void tapBlock(const Block& block) override { setWater(use.city, editor, block, addingWater); }
    // Lets the boats go again; called from MapTool::onClose.
    void resumeCity() override;

    /// What the first corner did, the rectangle does too.
    bool addingWater = false;
};

class TextureTool final : public BlockTool {
public:
    explicit TextureTool(Workbench& use);

private:
    void addControls(const Group& group) override;
    void addPalette(const Group& group);
    void select(int groundType);
    bool tapTile(TilePos tile) override;
    void tapBlock(const Block& block) override;
};

} // namespace plotmere

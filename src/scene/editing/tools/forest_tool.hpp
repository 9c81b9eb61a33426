#pragma once

#include "scene/editing/rules/forest.hpp"
#include "scene/editing/tools/map_tool.hpp"

namespace plotmere {

/// Plants any number of rectangles with trees, which YES pays for all at once.
class ForestTool final : public BlockTool {
public:
    explicit ForestTool(Workbench& use);

private:
    void addControls(const Group& group) override;
    bool isBlockMode() const override { return true; }
    bool tapTile(TilePos tile) override;
    void tapBlock(const Block& block) override { plant(block.area); }
    Forester forester() const;
    void plant(TileArea area);
    void regenerate();
    void showPlanted();
    void showChooser(const Group& group);
    bool isTooDear() const;
    void commit();

    ForestTrees trees;
    /// The last rectangle.
    TileArea placeTrees{};
    double currentMoveCost = 0;
    /// Active while regenerated trees are still fading in.
    Task settling;
};

} // namespace plotmere

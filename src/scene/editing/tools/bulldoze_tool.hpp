#pragma once

#include "scene/editing/rules/bulldozing.hpp"
#include "scene/editing/tools/map_tool.hpp"

namespace plotmere {

/// Clears a rectangle of its networks and trees. Taps only choose it; YES does the work.
class BulldozeTool final : public BlockTool {
public:
    explicit BulldozeTool(Workbench& use);

private:
    void addControls(const Group& group) override;
    bool isBlockMode() const override { return true; }
    bool tapTile(TilePos tile) override;
    void tapBlock(const Block& block) override { highlightBulldozeArea(block.area); }
    void resumeCity() override { tintMarked(false); }
    void highlightBulldozeArea(std::optional<TileArea> area);
    void tintMarked(bool isRed) const;
    void commit();
    void clearMarked();

    std::optional<TileArea> selection;
    std::vector<BulldozeMark> marks;
};

} // namespace plotmere

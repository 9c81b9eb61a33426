#pragma once

#include "scene/editing/tools/map_tool.hpp"

namespace plotmere {

enum class UpgradeMode;

/// Lines roads and paths with trees and other props, free of charge.
class UpgradeTool final : public BlockTool {
public:
    explicit UpgradeTool(Workbench& use);

private:
    void addControls(const Group& group) override;
    void addKindStrip(const Group& group);
    ModeBar::Switch networkSwitch(std::string_view key, UpgradeMode network);
    void select(int kind);
    UpgradeBrush brush();
    bool tapTile(TilePos tile) override;
    void tapBlock(const Block& block) override;
    void askToUpgradeAll();
    void upgradeAll();
};

} // namespace plotmere

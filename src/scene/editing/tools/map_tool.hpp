#pragma once

#include "city/networks/network_editor.hpp"
#include "scene/editing/display/mode_bar.hpp"
#include "scene/editing/rules/ground_edits.hpp"
#include "scene/editing/tool.hpp"

namespace plotmere {

/// A tool whose taps change the map at once, through the undo cache. No map save runs while it is open.
class MapTool : public Tool {
public:
    bool onMapTap(TilePos tile) final;

protected:
    MapTool(Workbench& use, UiMode mode, EditCache::Mode undo);

    /// Shows the grid lines, and the ground through the buildings.
    void revealGround() const;
    /// The number of tiles whose first change added something.
    double countAdded() const;

    /// The end of YES: keeps the changes, closes and saves.
    void commitEdits();
    /// NO.
    void cancelEdits();
    /// After a change that may have felled trees or moved a network.
    void rebuildNetworks() const;

    NetworkEditor editor;
    /// The start of a straight line, or the first corner of a rectangle.
    std::optional<TilePos> lastTap;

private:
    virtual void tap(TilePos tile) = 0;
    /// Restarts the traffic, and undoes any look of the tool's own.
    virtual void resumeCity() {}
    void cancel() override { cancelEdits(); }
    void onClose() final;
};

/// A tool that works on one tile and, with a second tap, on the rectangle between the two.
class BlockTool : public MapTool {
protected:
    using MapTool::MapTool;

    ModeBar::Switch blockModeSwitch();
    /// Keeps the painted textures for good, and counts the tiles.
    void countTextures() const;

    int blockLimit = maxBlockChanges;
    /// The last tap asked for a rectangle above the limit.
    bool isOverLimit = false;

private:
    void tap(TilePos tile) final;
    virtual bool isBlockMode() const;
    /// Answers whether the tile becomes a rectangle's first corner.
    virtual bool tapTile(TilePos tile) = 0;
    virtual void tapBlock(const Block& block) = 0;
};

} // namespace plotmere

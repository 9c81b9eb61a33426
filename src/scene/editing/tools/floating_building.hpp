#pragma once

#include "city/grid/placement.hpp"
#include "scene/editing/display/building_outline.hpp"
#include "scene/editing/tool.hpp"

namespace plotmere {

/// What placing and moving share: a copy of the building that floats above the map, follows the finger and
/// says whether it may stand there. The map itself is not touched before YES, so NO has nothing to undo.
class FloatingBuilding : public Tool {
public:
    bool onMapTap(TilePos tile) final;
    bool touchHasSelection() const final { return isDragged; }

    /// The rest of that finger's touch drags the building.
    void follow(int finger) const { copy.image.takeFocus(finger); }

protected:
    /// `building.start` is where a building that is moved stands.
    FloatingBuilding(Workbench& use, UiMode mode, const Placement& building, TilePos base, int upgrade);

    /// Puts the building on the map at `base`, and closes.
    virtual void confirm() = 0;
    /// NO. With rapid build on it also ends what may be a chain of copies: every rebuild, and a save.
    virtual void refuse();
    void centreOnMoveObject() const;
    /// Takes the footprint's trees and draws the building that has just come to `base`.
    void settle();
    /// A new building makes way at once for a tree on the tile where it starts. Until YES or NO the tree is
    /// the tool's one edit of the map, so saves wait for it.
    void fellStartTree();
    /// Brings that tree back, unless the building is to stand over its tile at `placedAt`.
    void giveBackStartTree(std::optional<TilePos> placedAt = {});

    Placement building;
    /// Where it is shown.
    TilePos base;
    /// Holds the buttons.
    Group buttons;
    Image yesButton;
    static constexpr double buttonPitch = 68;

private:
    void onClose() final;
    void addButtons();
    bool drag(const TouchEvent& event);
    void showAt(TilePos tile);
    void flip();
    void fadeNeighbours();
    void restoreNeighbours();
    void showSubway(bool isShown) const;

    const Group uiOverlay;
    const BuildingOutline copy;
    bool isValid = false;
    bool isDragged = false;
    std::optional<TilePos> felledTree;
    /// Base tiles.
    std::vector<TilePos> faded;
};

} // namespace plotmere

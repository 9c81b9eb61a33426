#pragma once

#include "frame/ui/display_types.hpp"
#include "render/world/view_state.hpp"
#include "scene/editing/workbench.hpp"

namespace plotmere {

/// One interaction mode of the city scene, from its opening to its YES or NO. `Workbench::open` makes it.
class Tool {
public:
    virtual ~Tool() { controls.remove(); }
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    bool isOpen() const { return !scope.isClosed(); }

    /// A touch has ended on a map tile without having become a pan. Answers whether it is consumed.
    virtual bool onMapTap(TilePos) { return false; }
    /// Any phase of a touch on a building, outside a pan.
    virtual bool buildingOnTouch(TilePos /*base*/, const TouchEvent&) { return false; }
    virtual bool touchHasSelection() const { return false; }

    /// Builds the controls for the window as it is now.
    void layOut();
    /// Cancels the tool; when its map is gone there is nothing to put back, and it just closes.
    void abandon();

protected:
    /// Any mode but `none` hides the bars until it closes.
    Tool(Workbench& use, UiMode mode);

    /// NO: undoes what is unconfirmed, and closes.
    virtual void cancel() { close(); }
    /// Takes away all that the tool shows, and returns to normal play.
    void close();

    Workbench& use;
    const UiMode mode;
    /// Ends when the tool closes.
    Scope scope;

private:
    /// `group` is empty, and its coordinates are the screen's.
    virtual void addControls(const Group& /*group*/) {}
    /// Undoes what the tool did to the look and the traffic of the city. The mode is `none` already.
    virtual void onClose() {}

    const int mapGeneration;
    const Group controls;
    Bounds laidOutFor;
};

} // namespace plotmere

#pragma once

#include "city/grid/player_notices.hpp"
#include "city/networks/edit_cache.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/scope.hpp"
#include "frame/ui/fade.hpp"
#include "scene/editing/editing_host.hpp"
#include "scene/editing/editing_needs.hpp"

#include <memory>

namespace plotmere {

class Tool;

/// The choices that last for the run, from one opening of a tool to the next.
struct ToolMemory {
    int lastTextureSelected = 0;
    int lastRoadPathUpgradeSelected = 1;
    /// None until the player has chosen one.
    std::optional<int> forestTreeSet;
};

/// What all tools work with, and the place of the one that is open.
class Workbench final : public EditingNeeds, public PlayerNotices {
public:
    explicit Workbench(const EditingNeeds& needs);
    ~Workbench() override;

    /// Cancels the open tool, and opens another. A tool may call this from its own handlers.
    template <class Kind, class... Args>
    Kind& open(Args&&... args) {
        cancelTool();
        auto opened = std::make_shared<Kind>(*this, std::forward<Args>(args)...);
        adopt(opened);
        return *opened;
    }

    /// Null when none is open.
    Tool* tool() const;
    void cancelTool();
    /// Empties the world's layers of pop-ups and highlights.
    void hideOverlays() const;

    void fadeBars(double alpha, engine::Millis time = 150ms) const;
    /// Unless the player keeps the grid lines on.
    void fadeGrid(double alpha) const;
    /// Of all buildings but trees and those on roads and monorails. Without `keepEyeTool` a see-through
    /// building shows its footprint.
    void setBuildingTransparency(double alpha, bool keepEyeTool = false) const;
    /// It may lie off the map.
    TilePos tileAtScreenCentre() const;

    /// Moves the tutorial on by `steps`, if it runs, and shows its step after the delay.
    void continueTutorial(int steps, engine::Millis delay);

    /// Once a frame, however many tiles ask for it.
    void playPlaceSound() override;
    void animateText(std::string_view text, TilePos tile) override;
    void showRefusal(std::string_view key, TilePos tile) override;

    EditCache cache;
    ToolMemory memory;
    /// For what a tool leaves to be done after it has closed.
    engine::Scope scope;

private:
    void adopt(std::shared_ptr<Tool> opened);

    std::shared_ptr<Tool> current;
    std::optional<engine::Millis> lastPlaceSound;
};

} // namespace plotmere

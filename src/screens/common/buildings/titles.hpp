#pragma once

#include "engine/core/signal.hpp"
#include "frame/ui/kit.hpp"

namespace engine {
class Device;
}

namespace plotmere {

class Catalogue;
class DataServer;
class RecordKeeper;
struct BuildingSpec;
struct GameStats;
struct RunState;

/// Draws the top row of a building's card, through which the player renames it, stars it and reads about it.
class BuildingTitles {
public:
    struct Needs {
        const ui::Kit& kit;
        Catalogue& catalogue;
        GameStats& gameStats;
        DataServer& dataServer;
        RecordKeeper& recordKeeper;
        const RunState& run;
        engine::Device& device;
    };

    explicit BuildingTitles(const Needs& needs) : needs(needs) {}

    /// Returns the close mark, which has no listener yet. The entry of a new name belongs to `popups`, the
    /// pop-up scope of the screen. Each row of the building that is shown when it is renamed, which may be
    /// one of a screen made afresh meanwhile, shows the new name and calls its `onRenamed`.
    Group addTitleRow(const Group& card, Bounds cardBox, const BuildingSpec& row, Scope& popups,
                      const std::function<void()>& onRenamed = {}) const;

private:
    void drawName(const Group& slot, double room, const BuildingSpec& row, Scope& popups) const;
    void toggleName(Scope& popups, const BuildingSpec& row) const;
    /// Without a name the building gets its own back.
    void rename(const BuildingSpec& row, const std::optional<std::string>& name) const;
    void drawFavouriteMark(const Group& slot, const BuildingSpec& row) const;

    Needs needs;
    /// Tells the rows that are shown. The rows are drawn by a const service, and hearing of a rename is no
    /// part of what it is.
    mutable engine::Signal<void(const BuildingSpec&)> renamed;
};

} // namespace plotmere

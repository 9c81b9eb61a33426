#pragma once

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

    /// Returns the close mark, which has no listener yet.
    Group addTitleRow(const Group& card, Bounds cardBox, const BuildingSpec& row,
                      const std::function<void()>& onRenamed = {}) const;

private:
    void drawName(const Group& slot, double room, const BuildingSpec& row,
                  const std::function<void()>& onRenamed) const;
    void toggleName(Scope& owner, const BuildingSpec& row, const std::function<void()>& onRenamed) const;
    /// Without a name the building gets its own back.
    void rename(const BuildingSpec& row, const std::optional<std::string>& name) const;
    void drawFavouriteMark(const Group& slot, const BuildingSpec& row) const;

    Needs needs;
};

} // namespace plotmere

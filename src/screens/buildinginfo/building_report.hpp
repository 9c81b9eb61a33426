#pragma once

#include "city/grid/city.hpp"
#include "scene/overlay/overlay_request.hpp"
#include "screens/common/buildings/facts.hpp"

// What the information screen says about a placed building.
namespace plotmere {

struct GameStats;

/// Why a building is not working.
struct BuildingWarnings {
    /// That of the first warning, translated; empty when all is well.
    std::string message;
    std::optional<Fixit> fixit;
    bool blocksUpgrading = false;
    /// Atlas frames.
    std::vector<std::string_view> icons;
    /// A picture file that shows what the building lacks, in place of its own picture.
    std::string_view illustration;
};

enum class InfoButton { getGold, getDiamonds, trading, remove, play, fixIt, upgrade, upgradeAll, close };

/// One cause of the difference between a building's residents or jobs and its capacity.
struct BreakdownRow {
    /// A translation key.
    std::string_view cause;
    double value = 0;
    double percent = 0;
    /// Translated lines that explain the value. A service that does not reach the building has none.
    std::vector<std::string> details;
};

class BuildingReport {
public:
    /// The tile must hold a building.
    BuildingReport(const City& city, const GameStats& gameStats, const Language& language, TilePos at);

    std::vector<Fact> facts() const;
    BuildingWarnings warnings() const;
    /// From left to right.
    std::vector<InfoButton> buttons(bool eyeToolView) const;
    /// Empty when the building is exactly at its capacity, or empty itself.
    std::vector<BreakdownRow> breakdown() const;

    const Tile& tile;
    const TileStats& stats;
    const BuildingSpec& row;

private:
    bool worksOrEarns() const { return row.jobs > 0 || row.yield > 0; }
    bool yieldsWealth() const;
    bool isClockAhead() const;
    std::optional<InfoButton> actionButton() const;
    void addYield(FactSheet& sheet) const;
    void addRunways(FactSheet& sheet) const;
    std::vector<std::string> ecologyDetails() const;

    const City& city;
    const GameStats& gameStats;
    const Language& language;
    TilePos at;
};

} // namespace plotmere

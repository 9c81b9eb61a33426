/*
 * Finds the buildings on the map whose requirements their tile does not meet, and ranks them for
 * the advisor. One table pairs a requirement flag of the building with the tile flag that
 * satisfies it, and the `Reason` values are indices into that table, so the two must change
 * together. Scanning a tile walks the table; texts, icons and severity are later worked out from
 * the reasons collected.
 */
#include "screens/advisor/warnings.hpp"

#include "city/grid/city.hpp"

#include <algorithm>
#include <array>

namespace plotmere::advisor {
namespace {

struct Need {
    bool BuildingSpec::*isNeeded;
    bool TileBuilding::*isMet;
    std::string_view text;
    std::string_view icon;
};

/// In the order of `Reason`.
constexpr auto needs = std::to_array<Need>({
    {&BuildingSpec::onRoad, &Tile::isOnRoad, "must be placed on a valid road", "popupnoroad"},
    {&BuildingSpec::needsRoad, &Tile::hasRoad, "building needs a road connection", "popupnoroad"},
    {&BuildingSpec::needsRailway, &Tile::hasRailway, "building needs a valid monorail connection",
     "popupnorail"},
    {&BuildingSpec::needsTrack, &Tile::hasTrack, "building needs a valid railway connection", "popupnorail"},
    {&BuildingSpec::nextToWater, &Tile::hasWater, "building must be placed near water", "popupnofreshwater"},
    {&BuildingSpec::onWater, &Tile::isOnWater, "building must be placed on water", "popupnofreshwater"},
    {&BuildingSpec::needsPower, &Tile::hasPower, "building has no power", "popupnopower"},
    {&BuildingSpec::needsWater, &Tile::hasWater, "building has no water", "popupnowater"},
    {&BuildingSpec::needsTrash, &Tile::hasTrash, "building has no trash", "popupnotrash"},
});

// Walking the table from the top leaves the reasons in ascending order without duplicates, so
// `front()` is the most urgent one. The severity and the sort both rely on that.
std::vector<Reason> reasonsOf(const Tile& tile) {
    std::vector<Reason> reasons;
    for (std::size_t i = 0; i < needs.size(); ++i)
        if (tile.building->*needs[i].isNeeded && !(tile.*needs[i].isMet))
            reasons.push_back(static_cast<Reason>(i));
    return reasons;
}

} // namespace

std::string_view textOf(Reason reason) {
    return needs[static_cast<std::size_t>(reason)].text;
}

std::string_view iconOf(Reason reason) {
    return needs[static_cast<std::size_t>(reason)].icon;
}

Severity Warning::severity() const {
    if (building->type == BuildingType::utilities)
        return Severity::problem;
    // {noRoad, noPower} gives a warning, as its first reason comes before noPower; {noPower,
    // noTrash} is normal.
    return reasons.front() < Reason::noPower ? Severity::warning : Severity::normal;
}

std::vector<Warning> findWarnings(const City& city) {
    std::vector<Warning> warnings;
    for (const TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        if (!tile.building)
            continue;
        if (std::vector<Reason> reasons = reasonsOf(tile); !reasons.empty())
            warnings.push_back({tile.building, at, std::move(reasons)});
    }
    // False sorts before true and the count is negated, so a utility with one reason precedes
    // another building with three. Equal keys keep the order of `wholeMap`.
    std::ranges::stable_sort(warnings, {}, [](const Warning& warning) {
        return std::tuple(warning.building->type != BuildingType::utilities, -std::ssize(warning.reasons),
                          warning.reasons.front());
    });
    return warnings;
}

} // namespace plotmere::advisor

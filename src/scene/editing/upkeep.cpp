/*
 * Renews what is derived from the buildings after an edit. Callers gather flags with note, pass
 * them to rebuild once, then save and have the statistics redone.
 */
#include "scene/editing/upkeep.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/rebuild.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "scene/editing/editing_needs.hpp"
#include "scene/editing/workbench.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

// Flags are only ever added, so one StaleData can take in many buildings, in any order.
void StaleData::note(const BuildingSpec& row, const Tile& tile) {
    water |= tile.isWater;
    coverage |= isCityService(&row);
    transport |= isOneOf(row.type, {BuildingType::transport, BuildingType::military}) ||
                 isOneOf<std::string_view>(row.name, {"i92", "i93", "i94", "i95", "s188", "s205", "s504",
                                                      "pr19", "s217", "i115", "c42"});
}

void rebuild(const EditingNeeds& use, StaleData stale) {
    if (stale.water)
        rebuildWater(use.city);
    if (stale.transport) {
        // The sweep comes first, because the vehicles are checked against what it renews.
        rebuildTransportation(use.city);
        use.traffic.checkAeroplanes();
        use.traffic.checkHelicopters();
        use.traffic.checkBoats();
    }
    if (stale.coverage)
        rebuildTileStats(use.city);
}

void saveAndRecalculate(Workbench& use) {
    use.mapSaver.saveMap({.upload = true, .force = true});
    // A run starts with a sweep of the whole map, and the frame of an edit has had its share of sweeps.
    use.scope.everyFrameWhile([&statistics = use.simulation.statistics, isEditFrame = true]() mutable {
        // The first call only clears the flag and asks for another frame; the second starts the
        // statistics and ends the loop.
        if (std::exchange(isEditFrame, false))
            return true;
        statistics.reCalculateStats();
        return false;
    });
}

} // namespace plotmere

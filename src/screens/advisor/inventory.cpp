/*
 * Sorts the catalogue's buildings onto shelves, one for each type, apart for those that the city
 * has and those that it lacks. Working type by type gives the shelves the order of listedTypes.
 * The result points into the catalogue and owns no building.
 */
#include "screens/advisor/inventory.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "frame/core/catalogue.hpp"

#include <algorithm>

namespace plotmere::advisor {
namespace {

void shelve(std::vector<Shelf>& shelves, Shelf shelf) {
    if (shelf.empty())
        return;
    // The name settles ties between buildings unlocked at the same level, which keeps their order
    // steady.
    std::ranges::sort(shelf, {}, [](const BuildingSpec* row) { return std::tie(row->unlock, row->name); });
    shelves.push_back(std::move(shelf));
}

} // namespace

Inventory takeInventory(const City& city, std::optional<BuildingType> filter) {
    Inventory inventory;
    for (const BuildingType type : listedTypes) {
        if (filter && type != filter)
            continue;
        Shelf placed, others;
        // Taken by reference because its address is kept; that of a copy would dangle.
        for (const BuildingSpec& row : city.catalogue.getBuildings())
            if (row.type == type && row.display && !isBuildingATree(row.name))
                (city.buildingsPlaced.of(row) > 0 ? placed : others).push_back(&row);
        shelve(inventory.inCity, std::move(placed));
        shelve(inventory.notInCity, std::move(others));
    }
    return inventory;
}

} // namespace plotmere::advisor

/*
 * Keeps stored buildings in slots, where a slot holds the upgrade levels of copies of one
 * building. Adding fills a slot with room before it opens a new one, and loading and removing end
 * in `compress`, which joins slots that fit together. A move works on the live slots and can be
 * undone from the copy that `beginMove` took.
 */
#include "state/warehouse.hpp"

#include "frame/core/limits.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plotmere {
namespace {

constexpr int maxUpgrade = 10;

} // namespace

void Warehouse::init(std::vector<WarehouseSlot> saved, int capacity) {
    items = std::move(saved);
    // Removes slots without a name or copies first, as the other methods count on a slot holding
    // at least one copy.
    std::erase_if(items,
                  [](const WarehouseSlot& slot) { return slot.building.empty() || slot.values.empty(); });
    for (WarehouseSlot& slot : items)
        for (int& upgrade : slot.values)
            upgrade = std::clamp(upgrade, 0, maxUpgrade);
    setCapacity(capacity);
    compress();
}

int Warehouse::getCountOfBuildings() const {
    int total = 0;
    for (const WarehouseSlot& slot : items)
        total += slot.count();
    return total;
}

int Warehouse::getCountOfBuilding(std::string_view id) const {
    int total = 0;
    for (const WarehouseSlot& slot : items)
        if (slot.building == id)
            total += slot.count();
    return total;
}

Warehouse::Usage Warehouse::getUsage() const {
    const int used = static_cast<int>(items.size());
    // Three of 8 slots give 37.5, rounded down to 37 percent, with 5 free. Saved slots may
    // outnumber the capacity; the percentage then passes 100 and `freeSlots` is negative.
    return {static_cast<int>(std::floor(static_cast<double>(used) / slotsOwned * 100)), slotsOwned - used};
}

void Warehouse::setCapacity(int slots) {
    // The lower bound of 1 also keeps `getUsage` from dividing by zero. Lowering the capacity
    // discards no slots.
    slotsOwned = std::clamp(slots, 1, limits::maxWarehouseSpace);
}

bool Warehouse::addBuildingToWarehouse(std::string_view id, int upgrade) {
    for (WarehouseSlot& slot : items) {
        if (slot.building == id && slot.count() < limits::maxWarehouseDepth) {
            slot.values.push_back(upgrade);
            return true;
        }
    }
    // Checked only after the search, since a full warehouse can still take a copy into a slot that
    // is not full.
    if (getUsage().freeSlots <= 0)
        return false;
    items.push_back({std::string(id), {upgrade}});
    return true;
}

void Warehouse::removeBuildingFromWarehouse(std::string_view id, int slot, std::optional<int> index) {
    // The range is checked before the slot is read, as `slot` counts from 1 and may be stale.
    if (slot >= 1 && std::cmp_less_equal(slot, items.size()) && items[slot - 1].building == id) {
        WarehouseSlot& stack = items[slot - 1];
        const int copy = index && *index >= 1 && *index <= stack.count() ? *index : stack.count();
        stack.values.erase(stack.values.begin() + (copy - 1));
        if (stack.values.empty())
            items.erase(items.begin() + (slot - 1));
    }
    // One copy fewer can make two slots of a building fit into one. Slot numbers may shift here,
    // so read them anew after a removal.
    compress();
}

// Without a `beginMove` there is nothing to restore. Dropping the copy makes a second call
// harmless to later changes.
void Warehouse::endMove(bool keep) {
    if (!keep && beforeMove)
        items = std::move(*beforeMove);
    beforeMove.reset();
}

// A slot only ever merges into an earlier one, and the last slots are tried first.
void Warehouse::compress() {
    for (std::size_t into = 0; into < items.size(); ++into) {
        for (std::size_t from = items.size() - 1; from > into; --from) {
            WarehouseSlot& target = items[into];
            const WarehouseSlot& source = items[from];
            // Slots merge whole or not at all. If a slot could hold 3, sizes 2, 2 and 1 of one
            // building would become 3 and 2: the last joins the first, and the middle one no
            // longer fits.
            if (source.building != target.building ||
                source.count() + target.count() > limits::maxWarehouseDepth)
                continue;
            // The copies must be taken over before the erase, which ends the life of `source`.
            target.values.insert(target.values.end(), source.values.begin(), source.values.end());
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
        }
    }
}

} // namespace plotmere

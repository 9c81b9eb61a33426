#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

/// Stored copies of one building. Never empty while it is in a warehouse.
struct WarehouseSlot {
    std::string building;
    std::vector<int> values; ///< The upgrade level of each copy, in the order stored.

    int count() const { return static_cast<int>(values.size()); }
    bool operator==(const WarehouseSlot&) const = default;
};

/// Buildings taken off the map, to be placed again at the level they had.
/// Slots, and the copies within a slot, count from 1.
class Warehouse {
public:
    struct Usage {
        int percent; ///< Of the slots owned.
        int freeSlots;
    };

    /// Takes over saved slots. They may outnumber the capacity or be deeper than storing allows.
    void init(std::vector<WarehouseSlot> saved, int capacity);
    void reset() { *this = {}; }

    const std::vector<WarehouseSlot>& getBuildings() const { return items; }
    int getCountOfBuildings() const;
    int getCountOfBuilding(std::string_view id) const;
    Usage getUsage() const;

    int capacity() const { return slotsOwned; }
    void setCapacity(int slots);

    /// False, with nothing changed, when there is no room.
    [[nodiscard]] bool addBuildingToWarehouse(std::string_view id, int upgrade);
    /// Does nothing unless the slot holds that building. Without a valid index the newest copy goes.
    void removeBuildingFromWarehouse(std::string_view id, int slot, std::optional<int> index = {});

    /// Brackets the storing of a selection, which is kept whole or not at all.
    void beginMove() { beforeMove = items; }
    void endMove(bool keep);

private:
    void compress();

    std::vector<WarehouseSlot> items;
    int slotsOwned = 1;
    std::optional<std::vector<WarehouseSlot>> beforeMove;
};

} // namespace plotmere

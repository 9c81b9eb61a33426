/*
 * Checks the warehouse through its public calls alone: each test fills one with holding(), changes
 * it and compares the whole slot list, so order and levels count as well as totals. A slot is a
 * building name with one level per copy, and the tests pin ten copies as the most a slot takes.
 * Adding, removing and merging all work on that one list.
 */
#include "state/warehouse.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

using Slots = std::vector<WarehouseSlot>;

WarehouseSlot stack(const std::string& building, std::size_t copies, int level = 0) {
    return {building, std::vector(copies, level)};
}

Warehouse holding(Slots slots, int capacity) {
    Warehouse warehouse;
    warehouse.init(std::move(slots), capacity);
    return warehouse;
}

TEST(Warehouse, StacksToTenAndOpensSlotsUpToItsCapacity) {
    // Nine copies fill the only slot but for one place: "b" needs a slot of its own and is
    // refused, the tenth "a" fits, and the eleventh would need a second slot.
    Warehouse warehouse = holding({stack("a", 9)}, 1);
    EXPECT_FALSE(warehouse.addBuildingToWarehouse("b", 0));
    EXPECT_TRUE(warehouse.addBuildingToWarehouse("a", 0));
    EXPECT_FALSE(warehouse.addBuildingToWarehouse("a", 0));

    warehouse.setCapacity(8);
    EXPECT_TRUE(warehouse.addBuildingToWarehouse("a", 2));
    EXPECT_TRUE(warehouse.addBuildingToWarehouse("b", 1));
    // Goes to the open second "a" slot, not to a new one, though "b" has been added since.
    EXPECT_TRUE(warehouse.addBuildingToWarehouse("a", 7));
    EXPECT_EQ(warehouse.getBuildings(), (Slots{stack("a", 10), {"a", {2, 7}}, {"b", {1}}}));
    EXPECT_EQ(warehouse.getCountOfBuilding("a"), 12);
    EXPECT_EQ(warehouse.getCountOfBuildings(), 13);
    // Three of eight slots are 37.5 percent, cut to 37.
    EXPECT_EQ(warehouse.getUsage().percent, 37);
    EXPECT_EQ(warehouse.getUsage().freeSlots, 5);
}

TEST(Warehouse, RemovesOneCopyAndClosesTheGap) {
    const Slots before{{"a", {0, 3, 5}}, {"b", {1}}, {"c", {2}}};
    // Slot and index both count from 1: index 2 of {0, 3, 5} takes out the 3. With no index, or
    // one beyond the stack such as 9, the single "b" still goes. A name that is not in the slot,
    // or a slot outside 1 to 3, changes nothing.
    const struct {
        const char* id;
        int slot;
        std::optional<int> index;
        Slots after;
    } cases[] = {
        {"a", 1, 2, {{"a", {0, 5}}, {"b", {1}}, {"c", {2}}}},
        {"b", 2, {}, {{"a", {0, 3, 5}}, {"c", {2}}}},
        {"b", 2, 9, {{"a", {0, 3, 5}}, {"c", {2}}}},
        {"b", 1, 1, before},
        {"a", 0, 1, before},
        {"a", 4, 1, before},
    };
    for (const auto& [id, slot, index, after] : cases) {
        Warehouse warehouse = holding(before, 3);
        warehouse.removeBuildingFromWarehouse(id, slot, index);
        EXPECT_EQ(warehouse.getBuildings(), after) << id << " in slot " << slot;
    }
}

TEST(Warehouse, MergesLaterSlotsIntoEarlierOnesLastFirst) {
    // The last stack is tried first: 6 + 2 = 8 fits, after which 8 + 3 = 11 does not. From the
    // front, 6 + 3 = 9 would have left the pair over.
    EXPECT_EQ(holding({stack("a", 6), stack("b", 1), stack("a", 3, 1), stack("a", 2, 2)}, 4).getBuildings(),
              (Slots{{"a", {0, 0, 0, 0, 0, 0, 2, 2}}, stack("b", 1), stack("a", 3, 1)}));

    // At first 6 + 5 = 11 keeps the stacks apart; the removal makes it 5 + 5 = 10, so they merge
    // at once.
    Warehouse warehouse = holding({stack("a", 6), stack("b", 1), stack("a", 5)}, 3);
    warehouse.removeBuildingFromWarehouse("a", 1, 1);
    EXPECT_EQ(warehouse.getBuildings(), (Slots{stack("a", 10), stack("b", 1)}));
}

TEST(Warehouse, KeepsASelectionWholeOrNotAtAll) {
    for (const bool keep : {true, false}) {
        Warehouse warehouse = holding({stack("a", 1)}, 2);
        warehouse.beginMove();
        // One copy joins a stack and the other opens a slot, so undoing has to reverse both kinds
        // of adding.
        ASSERT_TRUE(warehouse.addBuildingToWarehouse("a", 4) && warehouse.addBuildingToWarehouse("b", 0));
        warehouse.endMove(keep);
        EXPECT_EQ(warehouse.getCountOfBuildings(), keep ? 3 : 1);
    }
}

} // namespace
} // namespace plotmere

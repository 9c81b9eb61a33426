/*
 * Turns a warehouse into the cells and lines of text that its screen shows, and sells it further
 * slots. The cells of the slots, the header and the list of filters all start from
 * `occupiedSlots`, so they agree on which slots count. A cell carries its slot's number, with
 * which `slotOf` finds the stored levels again. Nothing is cached: cells made before the warehouse
 * changes have to be asked for afresh.
 */
#include "screens/citywarehouse/warehouse_contents.hpp"

#include "city/simulation/building_figures.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/language.hpp"
#include "frame/core/limits.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

// Slots are numbered from 1, the vector from 0. The number is not checked here and must belong to
// an existing slot; 0 would wrap round to a huge index.
const WarehouseSlot& slotOf(const Warehouse& warehouse, int slot) {
    return warehouse.getBuildings()[static_cast<std::size_t>(slot - 1)];
}

} // namespace

std::vector<WarehouseCell> WarehouseContents::occupiedSlots(TypeFilter filter) const {
    std::vector<WarehouseCell> cells;
    // The number goes up for skipped slots too, so it stays the slot's place in the warehouse:
    // when the second of three is filtered out, the cells carry 1 and 3.
    for (int number = 1; const WarehouseSlot& slot : warehouse.getBuildings()) {
        const BuildingSpec* row = catalogue.getBuilding(slot.building);
        if (row && (!filter || row->type == filter))
            cells.push_back({.building = row,
                             .slot = number,
                             .count = slot.count(),
                             .upgrade = slot.count() == 1 ? slot.values.front() : 0});
        ++number;
    }
    return cells;
}

std::vector<WarehouseCell> WarehouseContents::slotCells(TypeFilter filter) const {
    std::vector<WarehouseCell> cells = occupiedSlots(filter);
    // Slots hidden by the filter are made up for by empty cells: with a capacity of 5 and 3 slots
    // in use, of which 1 passes, 4 empty cells follow it.
    while (std::ssize(cells) < warehouse.capacity())
        cells.push_back({.piece = WarehouseCell::Piece::empty});
    if (warehouse.capacity() < limits::maxWarehouseSpace)
        cells.push_back({.piece = WarehouseCell::Piece::unlock});
    return cells;
}

std::vector<WarehouseCell> WarehouseContents::stackCells(int slot) const {
    const WarehouseSlot& stack = slotOf(warehouse, slot);
    const BuildingSpec* row = catalogue.getBuilding(stack.building);
    // The way back takes place 0, so the copy with index 2 is also at place 2 of the result.
    std::vector<WarehouseCell> cells{{.piece = WarehouseCell::Piece::back}};
    for (int index = 1; const int level : stack.values)
        cells.push_back({.building = row, .slot = slot, .index = index++, .upgrade = level});
    return cells;
}

std::vector<Fact> WarehouseContents::header(const Language& language, TypeFilter filter) const {
    const std::vector<WarehouseCell> slots = occupiedSlots(filter);
    double value = 0;
    int copies = 0;
    // The levels are read from the slot itself, because the cell of a stack carries upgrade 0
    // whatever its copies have.
    for (const WarehouseCell& cell : slots) {
        copies += cell.count;
        for (const int level : slotOf(warehouse, cell.slot).values)
            value += worthAt(*cell.building, level);
    }
    FactSheet sheet(language);
    const auto spaces = [&](double some, double all) {
        return language.translate("<> of <> spaces", some, all);
    };
    const std::string none = language.translate("none");
    const std::string worth =
        sheet.money(value) + " - " + sheet.amount(copies, copies == 1 ? "building" : "buildings");
    sheet.add("warehouse capacity", spaces(warehouse.capacity(), limits::maxWarehouseSpace));
    sheet.add("warehouse value", value > 0 ? worth : none);
    sheet.add("warehouse usage",
              value > 0 ? spaces(static_cast<double>(slots.size()), warehouse.capacity()) : none);
    return sheet.facts;
}

std::vector<TypeFilter> WarehouseContents::filters() const {
    using enum BuildingType;
    std::vector<TypeFilter> present{std::nullopt};
    for (const BuildingType type : {residential, commercial, industrial, community, sports, utilities,
                                    transport, military, farming, decorations, arcology})
        if (!occupiedSlots(type).empty())
            present.emplace_back(type);
    return present;
}

// The upper bound is tested first, which keeps `slotOf` within the vector when a remembered slot
// is gone. `slot` must be at least 1.
bool WarehouseContents::holds(int slot, const BuildingSpec& row) const {
    return slot <= std::ssize(warehouse.getBuildings()) && slotOf(warehouse, slot).building == row.name;
}

std::vector<Fact> storedFacts(const Language& language, const BuildingSpec& row, int upgrade) {
    FactSheet sheet(language);
    const double worth = worthAt(row, upgrade);
    sheet.add("type", language.translate(nameOf(row.type)));
    sheet.add("value", worth > 0 ? sheet.money(worth) : language.translate("none"));
    sheet.addUpgrade(upgrade);
    if (row.residential > 0)
        sheet.add("residents", sheet.number(residentsAt(row, upgrade)));
    if (row.jobs > 0)
        sheet.add("employs", sheet.number(jobsAt(row, upgrade)));
    sheet.add("size", fmt::format("{0} x {0}", row.size));
    return sheet.facts;
}

// With 12 gold this leaves 2 and adds one space; with 9 it returns before touching anything. It
// tests the gold alone: the limit on capacity is applied in `slotCells`, which offers the unlock
// cell only below it.
bool buySlot(GameStats& gameStats) {
    if (gameStats.getGold() < slotPrice)
        return false;
    gameStats.addGold(-slotPrice);
    gameStats.totalGoldSpent += slotPrice;
    gameStats.warehouse.setCapacity(gameStats.warehouse.capacity() + 1);
    return true;
}

} // namespace plotmere

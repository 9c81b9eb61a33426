#pragma once

#include "screens/common/buildings/facts.hpp"

// What the warehouse screen shows, apart from how it looks.
namespace plotmere {

class Catalogue;
class Warehouse;
struct GameStats;

/// Of a further slot, in gold.
constexpr int slotPrice = 10;

/// Absent lets every type through.
using TypeFilter = std::optional<BuildingType>;

struct WarehouseCell {
    enum class Piece { building, empty, unlock, back };

    Piece piece = Piece::building;
    const BuildingSpec* building = nullptr;
    /// Of the slot, and of the copy within it; both from 1.
    int slot = 0;
    int index = 1;
    /// With more than one copy the cell is a stack, and has no level of its own.
    int count = 1;
    int upgrade = 0;
};

/// Reads a warehouse, leaving out any building that the catalogue lacks.
class WarehouseContents {
public:
    WarehouseContents(const Warehouse& warehouse, const Catalogue& catalogue)
        : warehouse(warehouse), catalogue(catalogue) {}

    /// The slots that pass, empty ones up to the capacity, and the one that is for sale.
    std::vector<WarehouseCell> slotCells(TypeFilter filter) const;
    /// The way back, and each copy in a slot.
    std::vector<WarehouseCell> stackCells(int slot) const;
    /// Capacity, value and usage.
    std::vector<Fact> header(const Language& language, TypeFilter filter) const;
    /// No filter, and then each type that is present.
    std::vector<TypeFilter> filters() const;
    bool holds(int slot, const BuildingSpec& row) const;

private:
    std::vector<WarehouseCell> occupiedSlots(TypeFilter filter) const;

    const Warehouse& warehouse;
    const Catalogue& catalogue;
};

/// The sheet of a stored building's card.
std::vector<Fact> storedFacts(const Language& language, const BuildingSpec& row, int upgrade);

/// False, with nothing changed, when the player lacks the gold.
bool buySlot(GameStats& gameStats);

} // namespace plotmere

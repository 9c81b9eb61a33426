/*
 * Sorts buildings into families by comparing their ids with fixed lists or first letters, and
 * turns types and categories into tabs and translation keys. Nothing here keeps state, and a
 * family told by a list gains a member only when its id is added to that list. Families may
 * overlap: each car park, monorail station and passenger station also counts as transportation,
 * while the freight station does not.
 */
#include "city/grid/building_kinds.hpp"

#include "city/grid/city.hpp"

#include <cmath>
#include <numbers>

namespace plotmere {

bool isBuildingACarpark(std::string_view id) {
    return isOneOf(id, {"g45", "g46", "m17", "g67", "g68", "g69", "g70", "g71", "g72", "g73"});
}

// Every id that begins with "p" belongs here without being listed, so a new id with that letter
// joins the family by itself.
bool isBuildingTransportation(std::string_view id) {
    return isOneOf(id, {"m1", "m2", "m3", "m4", "m30", "m57", "m63", "m164"}) || id.starts_with('p') ||
           isBuildingACarpark(id);
}

bool isMonorailStation(std::string_view id) {
    return isOneOf(id, {"m2", "m4"});
}

bool isPassengerStation(std::string_view id) {
    return isOneOf(id, {"m63", "m164"});
}

bool isFreightStation(std::string_view id) {
    return id == "m175";
}

bool isMarina(std::string_view id) {
    return isOneOf(id, {"c25", "c106"});
}

bool isShipPort(std::string_view id) {
    return isOneOf(id, {"m5", "m7", "m84", "m121", "m137", "m138", "m91", "m92", "m93", "m94", "m95", "m96",
                        "m97", "m98", "i92", "i93", "i94", "i95"});
}

bool isHeliport(std::string_view id) {
    return isOneOf(id, {"s188", "s205", "s217", "s504", "i115", "c42", "m32", "pr19"});
}

bool canRenameBuilding(std::string_view id) {
    return !isOneOf(id, {"c54", "i33", "s1", "s110", "m152", "m28", "m29", "d0", "d35", "c143"});
}

// The limit itself is still allowed: 200 copies pass and the 201st makes the kind bad. Trees,
// landscape and transportation are exempt, however many there are.
bool isBadForRanking(const BuildingSpec& row, const BuildingCounts& buildingsPlaced) {
    constexpr int mostCopies = 200;
    return !isBuildingATree(row.name) && !isBuildingALandscape(row.name) &&
           buildingsPlaced.of(row) > mostCopies && !isBuildingTransportation(row.name);
}

std::optional<std::string_view> getPowerType(std::string_view id) {
    if (isOneOf(id, {"u1", "u3", "u18"}))
        return "wind power";
    if (isOneOf(id, {"u9", "u11", "u27", "u28"}))
        return "solar power";
    if (id == "u10")
        return "geothermal";
    if (isOneOf(id, {"u12", "u24", "u25", "u26"}))
        return "hydroelectric";
    if (isOneOf(id, {"u5", "u6"}))
        return "fossil";
    if (isOneOf(id, {"u7", "u14", "u15"}))
        return "nuclear";
    if (isOneOf(id, {"u13", "u20"}))
        return "futuristic";
    return std::nullopt;
}

// The names stand in the order of the enum, which starts at 1, so residential reads index 0 and
// premium index 10. A value outside the enum makes `at` throw.
std::string_view getType(Category category) {
    constexpr auto names = std::to_array<std::string_view>(
        {"residential", "commercial", "industrial", "community", "sports", "utilities",
         "transport and military", "special", "farming", "decorations", "premium"});
    return names.at(static_cast<std::size_t>(category) - 1);
}

// Special and premium are never returned, because no building type leads to them; transport and
// military share one tab.
std::optional<Category> getCategory(BuildingType type) {
    switch (type) {
    case BuildingType::residential: return Category::residential;
    case BuildingType::commercial: return Category::commercial;
    case BuildingType::industrial: return Category::industrial;
    case BuildingType::community: return Category::community;
    case BuildingType::sports: return Category::sports;
    case BuildingType::utilities: return Category::utilities;
    case BuildingType::transport:
    case BuildingType::military: return Category::transportAndMilitary;
    case BuildingType::farming: return Category::farming;
    case BuildingType::decorations: return Category::decorations;
    default: return std::nullopt;
    }
}

// The area of a circle one tile wider than the radius, rounded down: radius 4 gives pi * 25 =
// 78.5, so 78.
int getAreaOfEffectByRadius(double radius) {
    return static_cast<int>(std::floor(std::numbers::pi * ((radius + 1) * (radius + 1))));
}

} // namespace plotmere

#pragma once

#include "frame/core/building_spec.hpp"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

// Families of buildings, told by their ids. Each test is false for the empty id of an empty tile.
namespace plotmere {

class BuildingCounts;

template <class Value>
constexpr bool isOneOf(const Value& value, std::initializer_list<std::type_identity_t<Value>> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr bool isBuildingATree(std::string_view id) {
    return id.starts_with('t');
}

constexpr bool isBuildingALandscape(std::string_view id) {
    return id.starts_with('l');
}

bool isBuildingACarpark(std::string_view id);
bool isBuildingTransportation(std::string_view id);
bool isMonorailStation(std::string_view id);
bool isPassengerStation(std::string_view id);
bool isFreightStation(std::string_view id);
bool isMarina(std::string_view id);
bool isShipPort(std::string_view id);
bool isHeliport(std::string_view id);

inline bool isCityService(const BuildingSpec* row) {
    return row && row->cityService != CityService::none;
}

/// The player may give all other buildings a name of their own.
bool canRenameBuilding(std::string_view id);

/// So many copies that the city counts as a monotonous one.
bool isBadForRanking(const BuildingSpec& row, const BuildingCounts& buildingsPlaced);

/// The kind of a power plant, as a translation key.
std::optional<std::string_view> getPowerType(std::string_view id);

/// The tabs of the build menu, by their numbers.
enum class Category {
    residential = 1,
    commercial,
    industrial,
    community,
    sports,
    utilities,
    transportAndMilitary,
    special,
    farming,
    decorations,
    premium,
};

/// A category's name, as a translation key.
std::string_view getType(Category category);
/// Arcologies have no tab of their own.
std::optional<Category> getCategory(BuildingType type);

/// The number of tiles that the building pages quote for a service's reach.
int getAreaOfEffectByRadius(double radius);

} // namespace plotmere

/*
 * Turns building types and city services into their catalogue names and back, using a name's place
 * in its table as the enum's value.
 */
#include "frame/core/building_spec.hpp"

#include <algorithm>
#include <array>

namespace plotmere {
namespace {

// Must keep the order and length of BuildingType, or names shift to the wrong types: "commercial"
// stands at 2, the value of its enumerator.
constexpr auto typeNames = std::to_array<std::string_view>(
    {"admin", "residential", "commercial", "industrial", "community", "sports", "utilities", "transport",
     "military", "farming", "decorations", "arcology"});
constexpr auto serviceNames =
    std::to_array<std::string_view>({"", "police", "fire", "health", "education", "emergency"});

template <class Enum>
std::optional<Enum> parse(const auto& names, std::string_view name) {
    // The match is exact, capitals included; an unknown name gives nullopt.
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

} // namespace

std::string_view nameOf(BuildingType type) {
    return typeNames[static_cast<std::size_t>(type)];
}

std::string_view nameOf(CityService service) {
    return serviceNames[static_cast<std::size_t>(service)];
}

std::optional<BuildingType> parseBuildingType(std::string_view name) {
    return parse<BuildingType>(typeNames, name);
}

std::optional<CityService> parseCityService(std::string_view name) {
    return parse<CityService>(serviceNames, name);
}

} // namespace plotmere

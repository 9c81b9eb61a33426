#pragma once

#include "frame/core/building_spec.hpp"

#include <array>
#include <optional>
#include <vector>

namespace plotmere {

class City;

namespace advisor {

/// In the order in which they are listed.
inline constexpr std::array listedTypes{
    BuildingType::residential, BuildingType::commercial, BuildingType::industrial,  BuildingType::community,
    BuildingType::sports,      BuildingType::utilities,  BuildingType::decorations, BuildingType::transport,
    BuildingType::military,    BuildingType::farming,    BuildingType::arcology};

/// The buildings of one type, by the level that unlocks them and then by id; never empty.
using Shelf = std::vector<const BuildingSpec*>;

/// What the build menu offers, but for trees, by whether the city has a copy.
struct Inventory {
    std::vector<Shelf> inCity;
    std::vector<Shelf> notInCity;
};

Inventory takeInventory(const City& city, std::optional<BuildingType> filter);

} // namespace advisor

} // namespace plotmere

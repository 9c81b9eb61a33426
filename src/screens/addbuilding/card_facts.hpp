#pragma once

#include "city/grid/prices.hpp"
#include "screens/common/buildings/facts.hpp"

namespace plotmere {

class Purse;

/// As the build menu writes it; empty for a premium building.
std::string priceTag(const Language& language, BuildPrice price);

/// The sheet of a building's card in the build menu.
std::vector<Fact> cardFacts(const Language& language, const BuildingSpec& row, BuildPrice price,
                            const Purse& purse);

} // namespace plotmere

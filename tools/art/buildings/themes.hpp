#pragma once

#include "art/pipeline/recipes.hpp"

// The themes, a file each.
namespace art {

void addApartments(Recipes& recipes);
void addEstates(Recipes& recipes);
void addHouses(Recipes& recipes);

} // namespace art

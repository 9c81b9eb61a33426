#pragma once

#include "art/pipeline/recipes.hpp"

namespace art {

Recipes buildingRecipes();

// The themes, a file each.
void addSamples(Recipes& recipes);

} // namespace art

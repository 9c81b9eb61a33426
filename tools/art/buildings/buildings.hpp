#pragma once

#include "art/pipeline/recipes.hpp"

namespace art {

/// A model for every building of the catalogue.
Recipes buildingRecipes();

} // namespace art

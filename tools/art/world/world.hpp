#pragma once

#include "art/paint/atlas.hpp"
#include "art/pipeline/recipes.hpp"

namespace art {

/// Every picture of the world but the buildings. The jobs refer to both arguments.
Jobs worldJobs(const Catalogue& catalogue, const Recipes& recipes);

/// The frames of the interface atlas that are shown in the world.
void addWorldFrames(Atlas& atlas);

} // namespace art

#include "art/buildings/buildings.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    for (const auto addTheme : {addSamples})
        addTheme(recipes);
    return recipes;
}

} // namespace art

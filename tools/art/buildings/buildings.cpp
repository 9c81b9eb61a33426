#include "art/buildings/buildings.hpp"

#include "art/buildings/themes.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    for (const auto addTheme :
         {addApartments, addEstates, addFactories, addFairground, addFarms, addHeavyIndustry, addHouses,
          addOffices, addPower, addRetail, addSanitation, addShops, addVenues})
        addTheme(recipes);
    return recipes;
}

} // namespace art

#include "art/buildings/buildings.hpp"

#include "art/buildings/themes.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    for (const auto addTheme :
         {addApartments, addEstates, addFairground, addHouses, addOffices, addRetail, addShops, addVenues})
        addTheme(recipes);
    return recipes;
}

} // namespace art

#include "art/buildings/buildings.hpp"

#include "art/buildings/themes.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    for (const auto addTheme :
         {addApartments, addCivic, addCulture, addEstates, addFactories, addFairground, addFarms,
          addHeavyIndustry, addHouses, addLearning, addOffices, addPower, addRetail, addSanitation,
          addServices, addShops, addSports, addStadiums, addVenues})
        addTheme(recipes);
    return recipes;
}

} // namespace art

#include "art/buildings/buildings.hpp"

#include "art/buildings/themes.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    for (const auto addTheme :
         {addAirport, addApartments, addCivic,         addCulture,  addEstates,  addFactories,  addFairground,
          addFarms,   addHarbours,   addHeavyIndustry, addHouses,   addLearning, addMilitary,   addOffices,
          addParking, addPower,      addRetail,        addRoadside, addRunways,  addSanitation, addServices,
          addShops,   addSports,     addStadiums,      addTransit,  addVenues})
        addTheme(recipes);
    return recipes;
}

} // namespace art

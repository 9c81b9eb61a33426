/*
 * Collects the recipes of all listed themes in one table, which each add function extends in turn.
 */
#include "art/buildings/buildings.hpp"

#include "art/buildings/themes.hpp"

namespace art {

Recipes buildingRecipes() {
    Recipes recipes;
    // The loop can run over a bare list because these functions share one signature. A theme
    // missing from it adds nothing to the result.
    for (const auto addTheme :
         {addAirport,       addApartments, addArcologies, addCivic,      addCulture,  addEstates,
          addFactories,     addFairground, addFarms,      addFields,     addHarbours, addHeavyIndustry,
          addHistoricHomes, addHouses,     addLandmarks,  addLandscape,  addLearning, addMilitary,
          addMonuments,     addOffices,    addParking,    addParks,      addPower,    addPrecincts,
          addRetail,        addRoadside,   addRunways,    addSanitation, addSeasonal, addServices,
          addShops,         addSports,     addStadiums,   addTransit,    addVenues})
        addTheme(recipes);
    return recipes;
}

} // namespace art

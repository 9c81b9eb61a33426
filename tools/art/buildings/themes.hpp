/*
 * Declares one function per theme, which takes the table of recipes by reference and adds that
 * theme's buildings to it. The builders themselves can stay hidden in their own source files, so a
 * caller needs nothing but these names.
 */
#pragma once

#include "art/pipeline/recipes.hpp"

// The themes, a file each.
namespace art {

// A definition must match its line here exactly: with another parameter type it would be a
// separate overload, and calls to the declared one would fail to link.
void addAirport(Recipes& recipes);
void addApartments(Recipes& recipes);
void addArcologies(Recipes& recipes);
void addCivic(Recipes& recipes);
void addCulture(Recipes& recipes);
void addEstates(Recipes& recipes);
void addFactories(Recipes& recipes);
void addFairground(Recipes& recipes);
void addFarms(Recipes& recipes);
void addFields(Recipes& recipes);
void addHarbours(Recipes& recipes);
void addHeavyIndustry(Recipes& recipes);
void addHistoricHomes(Recipes& recipes);
void addHouses(Recipes& recipes);
void addLandmarks(Recipes& recipes);
void addLandscape(Recipes& recipes);
void addLearning(Recipes& recipes);
void addMilitary(Recipes& recipes);
void addMonuments(Recipes& recipes);
void addOffices(Recipes& recipes);
void addParking(Recipes& recipes);
void addParks(Recipes& recipes);
void addPower(Recipes& recipes);
void addPrecincts(Recipes& recipes);
void addRetail(Recipes& recipes);
void addRoadside(Recipes& recipes);
void addRunways(Recipes& recipes);
void addSanitation(Recipes& recipes);
void addSeasonal(Recipes& recipes);
void addServices(Recipes& recipes);
void addShops(Recipes& recipes);
void addSports(Recipes& recipes);
void addStadiums(Recipes& recipes);
void addTransit(Recipes& recipes);
void addVenues(Recipes& recipes);

} // namespace art

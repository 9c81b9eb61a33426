#pragma once

#include "city/grid/city.hpp"

// What one building gives and takes. The statistics, the building pages and the reports share these.
namespace plotmere {

// At an upgrade level, before the surroundings have had their effect.

/// From a catalogue amount of power, water or trash: above 0 what is produced, below 0 what is needed.
double utilityAt(double amount, int upgrade);
/// A tenth more for each level.
double boosted(double amount, int upgrade);
double residentsAt(const BuildingSpec& row, int upgrade);
double jobsAt(const BuildingSpec& row, int upgrade);
double happinessAt(const BuildingSpec& row, int upgrade);
/// Below 0 for greenery.
double pollutionAt(const BuildingSpec& row, int upgrade);
/// In money, whatever the building is paid in.
double worthAt(const BuildingSpec& row, int upgrade);
/// The food of one harvest.
double foodAt(const BuildingSpec& row, int upgrade, double incomeMultiplier);

// The effect of the surroundings.

double happinessFactorOf(const TileCoverage& coverage, double pollutionFactor);
/// A factor above 0 raises the value and one below 0 lowers it, whatever the value's sign.
double withHappinessFactor(double value, double factor);
/// Clean surroundings (a factor above 0) lessen pollution and strengthen greenery.
double withPollutionFactor(double pollution, double factor);
/// Trees and landscape pieces are what they are, wherever they stand.
bool isScenery(const BuildingSpec& row);

/// The type under which a building's jobs are counted: an arcology's are commercial or industrial.
BuildingType employerType(const BuildingSpec& row);

enum class Lack { road, roadUnderneath, monorail, track, power, water, trash };

/// The first need, in the order above, that the last statistics found unmet. A building that lacks nothing
/// works; any other shows a warning. The tile must hold a building.
std::optional<Lack> lackOf(const Tile& tile);

/// Gives a building that was just placed or upgraded its figures at once, as if it lacked nothing.
void reCalculateStatisticsForBuilding(Tile& tile, double incomeMultiplier);

} // namespace plotmere

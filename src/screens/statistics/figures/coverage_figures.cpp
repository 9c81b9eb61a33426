/*
 * Rates how well each occupied building is served by four city services and by ecology, and splits
 * the city's bonus residents and jobs among them. Each site is tested against every service, and
 * those short of full coverage are listed in a band. The ecology bonus can only be worked out
 * after the loop, as it is what remains of the whole bonus.
 */
#include "screens/statistics/figures/coverage_figures.hpp"

#include "city/simulation/building_figures.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere::stats {
namespace {

struct Service {
    CityService kind;
    double TileCoverage::*coverage;
};

constexpr auto services = std::to_array<Service>({
    {CityService::police, &TileCoverage::police},
    {CityService::fire, &TileCoverage::fire},
    {CityService::health, &TileCoverage::health},
    {CityService::education, &TileCoverage::education},
});

/// An ecology factor this near to its limit of 0.4 counts as full coverage.
constexpr double fullEcology = 0.397;

std::size_t serviceBand(double coverage) {
    // Quarter steps, with band 0 kept for no coverage at all: 0.1 gives 1, 0.5 gives 3.
    return coverage >= 0.75 ? 4 : coverage >= 0.5 ? 3 : coverage >= 0.25 ? 2 : coverage > 0 ? 1 : 0;
}

std::size_t ecologyBand(double factor) {
    // The same quarters on a scale that ends at 0.4, but a value on a border falls in the lower
    // band: 0.2 gives 2.
    return factor > 0.3 ? 4 : factor > 0.2 ? 3 : factor > 0.1 ? 2 : factor > 0 ? 1 : 0;
}

bool isOccupied(const Site& site) {
    return std::max(site.tile.rt_residential, site.tile.rt_jobs) > 0;
}

void addToBand(CoverageRow& row, const Site& site, std::size_t band, double fill) {
    ++row.bandCounts[band];
    row.buildings.push_back({&site.row, site.at, band, fill});
}

void addTo(CoverageRow& row, const Service& service, const Site& site) {
    const bool isEducation = service.kind == CityService::education;
    // An emergency building counts once each for police, fire and health, and so three times in
    // the total.
    if (site.row.cityService == service.kind ||
        (site.row.cityService == CityService::emergency && !isEducation))
        ++row.number;
    if (!isOccupied(site))
        return;

    const double coverage = site.coverage.*service.coverage;
    // Education matters where people live, and the other services where the tile can yield.
    const bool isServed = isEducation ? site.tile.rt_residential > 0 : site.tile.canYield;
    if (isServed && !site.row.onWater && coverage < 1)
        addToBand(row, site, serviceBand(coverage), coverage);

    // Rounded for each building, so the row's bonus is a sum of whole numbers.
    const auto bonusOn = [&](double capacity) {
        return roundHalfUp(capacity * coverage * limits::bonusFactorForCityServices);
    };
    if (site.hasResidents())
        row.bonusResidents += bonusOn(residentsAt(site.row, site.tile.upgrade));
    if (site.hasJobs())
        row.bonusJobs += bonusOn(jobsAt(site.row, site.tile.upgrade));
}

} // namespace

Coverage coverageOf(const CitySurvey& survey) {
    Coverage coverage;
    CoverageRow& ecology = coverage.rows.back();
    Occupancy occupancy;
    for (const Site& site : survey.sites) {
        occupancy.add(site);
        for (std::size_t index = 0; index < services.size(); ++index)
            addTo(coverage.rows[index], services[index], site);
        // The factor 2.5 stretches the 0 to 0.4 scale to 0 to 1: 0.2 fills half a bar.
        if (const double factor = site.tile.pollutionFactor; isOccupied(site) && factor < fullEcology)
            addToBand(ecology, site, ecologyBand(factor), factor * 2.5);
    }

    ecology.service = "ecology";
    // Starts from the whole bonus, and the loop below takes each service's part away. With 100
    // bonus residents and services giving 20, 15, 10 and 25, ecology keeps 30.
    ecology.bonusResidents = coverage.total.bonusResidents = occupancy.bonusResidents();
    ecology.bonusJobs = coverage.total.bonusJobs = occupancy.bonusJobs();
    for (std::size_t index = 0; index < services.size(); ++index) {
        CoverageRow& row = coverage.rows[index];
        row.service = nameOf(services[index].kind);
        coverage.total.number += row.number;
        ecology.bonusResidents -= row.bonusResidents;
        ecology.bonusJobs -= row.bonusJobs;
    }
    return coverage;
}

} // namespace plotmere::stats

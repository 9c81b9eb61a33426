#pragma once

#include "city/storage/city_services.hpp"
#include "city/terrain/new_map.hpp"
#include "engine/core/scope.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

/// What the player chose in the reset wizard.
struct ResetChoice {
    Terrain terrain;
    ResetMode mode = ResetMode::easy;
    std::optional<double> water, trees; ///< The sliders, 0 to 100.
    std::optional<int> land;            ///< The ground texture of the whole map.
};

Vegetation vegetationFor(const ResetChoice& choice);

/// Throws the city away and starts again on a new landscape.
class CityReset {
public:
    CityReset(engine::Scheduler& scheduler, const CityServices& services)
        : services(services), scope(scheduler) {}

    /// Ends by starting play. The files keep the old city until the new one is first saved.
    void resetMyMap(ResetChoice choice);

private:
    void makeMap(const ResetChoice& choice);

    CityServices services;
    engine::Scope scope;
};

} // namespace plotmere

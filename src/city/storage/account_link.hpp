#pragma once

#include "city/storage/city_services.hpp"
#include "engine/core/scope.hpp"
#include "state/saved_map.hpp"

namespace plotmere {

class SavedRecord;
struct CityRow;

/// Finds a city that was secured under the player's e-mail address, and makes it the player's own.
class AccountLink {
public:
    AccountLink(engine::Scheduler& scheduler, const CityServices& services)
        : services(services), scope(scheduler) {}

    /// Registers the city under a verified address and looks for others there. Only when both have worked
    /// does the record take the address; `done` is told, and an established city that was found is offered.
    /// None of that happens once the caller's scope has ended.
    void checkAndLoadASavedCity(engine::Scope& caller, const std::string& email,
                                const std::function<void(bool)>& done);

    /// Switches to another city and starts play in it. Nothing changes until both its record and its map have
    /// arrived; if either does not, play goes on in the present city and the player is told.
    void syncToExistingMap(const std::string& cityId);

private:
    void consider(const std::optional<CityRow>& found);
    void switchTo(const std::string& cityId, const SavedRecord& record, const SavedMap& map);
    void giveUp();

    CityServices services;
    engine::Scope scope;
};

} // namespace plotmere

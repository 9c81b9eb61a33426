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

    /// Reports the record's address and offers an established city that is found under it, unless the
    /// caller's scope has ended by then.
    void checkAndLoadASavedCity(engine::Scope& caller);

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

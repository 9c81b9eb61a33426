#pragma once

#include "city/storage/city_services.hpp"
#include "engine/core/scope.hpp"
#include "state/saved_map.hpp"

namespace plotmere {

/// Puts a stored city on the grid: the player's own, or another for a visit.
class CityLoader {
public:
    using Ready = std::function<void()>;

    CityLoader(engine::Scheduler& scheduler, const CityServices& services)
        : services(services), scope(scheduler) {}

    /// Takes the own map from the file or the data server, or else makes a new island. Whatever goes wrong,
    /// `ready` runs once a city stands and its statistics are known. The record must have been loaded.
    void getMyMap(Ready ready);

    /// Downloads another player's map for a visit; the caller then runs the statistics. On failure the city
    /// on the grid stays. Offline no answer comes.
    void getMap(engine::Scope& caller, const std::string& cityId, std::function<void(bool)> answer);
    /// Puts on the disk all that the own city has saved, and the save that is running, before the city stops
    /// being the one played.
    void leaveOwnCity();

private:
    enum class Absence { offline, unreachable, notStored };

    void askServer(std::optional<SavedMap> local, Ready ready);
    void playServerMap(const SavedMap& map, bool hadLocal, Ready ready);
    void playLocalMap(const SavedMap& map, Absence absence, Ready ready);
    void play(const SavedMap& map, Ready ready);
    void playNewIsland(Absence absence, Ready ready);
    void protectServerCopy(Absence absence);
    void logMessage(std::string_view key);

    CityServices services;
    engine::Scope scope;
};

} // namespace plotmere

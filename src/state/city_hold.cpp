/*
 * Takes the lock on a file in the city's folder and keeps it as a member, so that it goes when the
 * hold is destroyed. A handed descriptor is tried first; failing that, the file is opened by its
 * path and tried until the wait is over.
 */
#include "state/city_hold.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <thread>

namespace plotmere {
namespace {

/// Often enough that a game started as the last one ends comes up with no wait that a player notices.
constexpr std::chrono::milliseconds retryEvery{25};

} // namespace

CityInUse::CityInUse(const std::string& folder)
    : std::runtime_error(fmt::format("the city in {} is open in another game", folder)) {}

CityHold::CityHold(const std::string& folder, const engine::Log& log, std::chrono::milliseconds wait,
                   std::optional<int> handed) {
    const std::string path = folder + "/" + std::string(fileName);
    if (handed) {
        lock.emplace(path, *handed);
        if (lock->isHeld())
            return;
        if (lock->isHeldElsewhere())
            throw CityInUse(folder);
        // This and other errors go on to the file's path below.
        if (lock->error() == std::errc::bad_file_descriptor)
            log.warn(
                fmt::format("warning: descriptor {} is not the lock of the city in {}, so it is not taken",
                            *handed, folder));
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Each round replaces the lock object by a fresh try. The first comes before the deadline is
    // looked at, so a wait of 0 still tries once; 5000ms allows about 200 tries.
    for (lock.emplace(path); lock->isHeldElsewhere(); lock.emplace(path)) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw CityInUse(folder);
        std::this_thread::sleep_for(retryEvery);
    }
    if (!lock->isHeld())
        log.warn(
            fmt::format("warning: the city in {} cannot be locked, so another game could open it too - {}",
                        folder, lock->error().message()));
}

} // namespace plotmere

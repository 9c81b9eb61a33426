#include "state/city_hold.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>

namespace plotmere {

CityInUse::CityInUse(const std::string& folder)
    : std::runtime_error(fmt::format("the city in {} is open in another game", folder)) {}

CityHold::CityHold(const std::string& folder, const engine::Log& log)
    : lock(folder + "/" + std::string(fileName)) {
    if (lock.isHeldElsewhere())
        throw CityInUse(folder);
    if (!lock.isHeld())
        log.warn(
            fmt::format("warning: the city in {} cannot be locked, so another game could open it too - {}",
                        folder, lock.error().message()));
}

} // namespace plotmere

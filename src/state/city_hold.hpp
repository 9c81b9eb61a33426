#pragma once

#include "engine/core/file_lock.hpp"

#include <stdexcept>
#include <string_view>

namespace engine {
class Log;
}

namespace plotmere {

/// Another game holds the city's folder. The message is the one that the player is shown.
class CityInUse : public std::runtime_error {
public:
    explicit CityInUse(const std::string& folder);
};

/// Keeps every other game off a city's documents folder for as long as it lives, so that two games never play
/// one city and save over each other's work. Every program that writes a city takes one before it writes
/// anything, and keeps it until it has written its last.
class CityHold {
public:
    /// The file of the folder whose lock is the hold. It stays when the hold ends; only the lock counts.
    static constexpr std::string_view fileName = "lock";

    /// Makes the folder when it is missing. Throws `CityInUse` when another game holds it. A folder that
    /// cannot be locked, as one that cannot be written, is played unheld, with a warning.
    CityHold(const std::string& folder, const engine::Log& log);

private:
    engine::FileLock lock;
};

} // namespace plotmere

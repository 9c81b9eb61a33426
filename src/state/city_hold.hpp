#pragma once

#include "engine/core/file_lock.hpp"

#include <chrono>
#include <optional>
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
    /// How long a game waits for a city that another holds. A game that has just ended holds it to its end,
    /// through its final save (about a second), and the system lets a killed game's go up to about half a
    /// second after the kill; a game started again at once must not be refused for that.
    static constexpr std::chrono::milliseconds waitForCity{5000};

    /// Makes the folder when it is missing. Throws `CityInUse` when another game still holds it after `wait`;
    /// nothing is written meanwhile. A folder that cannot be locked, as one that cannot be written, is played
    /// unheld, with a warning.
    ///
    /// `handed` is a descriptor of the city's lock file that the launcher which started this game opened and
    /// has already waited for, holding the lock when it got it: it is tried once, and a city held elsewhere
    /// is refused at once. One that is not of the city's lock file is ignored, with a warning.
    CityHold(const std::string& folder, const engine::Log& log, std::chrono::milliseconds wait = waitForCity,
             std::optional<int> handed = std::nullopt);

private:
    std::optional<engine::FileLock> lock;
};

} // namespace plotmere

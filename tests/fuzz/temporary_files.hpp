#pragma once

#include <cstdlib>
#include <filesystem>

namespace fuzz {

/// Saves and databases flush every write to the disk, which would take most of a target's time. A folder in
/// memory makes that free, when the system has one and the user has not chosen another.
inline void keepTemporaryFilesInMemory() {
    constexpr const char* memory = "/dev/shm";
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory(memory))
        ::setenv("TMPDIR", memory, 0);
}

} // namespace fuzz

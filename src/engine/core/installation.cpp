/*
 * Finds folders from the program's own location and the user's environment, without making them.
 */
#include "engine/core/installation.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string findResourceFolder(const std::string& application) {
    // A program at /opt/game/bin/play gives the prefix /opt/game; a link that cannot be read
    // throws.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share" / application;
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

std::string userDataFolder(const std::string& application) {
    // A relative value is passed over, as if unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

} // namespace engine

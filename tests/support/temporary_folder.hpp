#pragma once

#include "engine/core/files.hpp"
#include "engine/core/private_folder.hpp"

#include <filesystem>

namespace support {

/// A folder of the test's own in the temporary folder, removed with it. Held as a game holds its own, so that
/// a game started meanwhile never clears it, and one started after a test that was killed does.
struct TemporaryFolder {
    /// Removes all that the folder holds, and keeps the folder, since one made again under its name would not
    /// be held.
    void clear() const {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
    }

    const engine::PrivateFolder folder;
    const std::string path = folder.path();
};

} // namespace support

#pragma once

#include <string>

namespace engine {

class StepWatch;

/// A new, empty folder `plotmere-XXXXXX` in the temporary folder (`TMPDIR`, else /tmp) that only this user
/// can enter, removed with this object. The
/// object holds a lock on the folder for its life, which the system lets go however the process ends: a
/// folder that no lock holds is one that a killed or crashed process left, and `clearLeftFolders` removes it.
class PrivateFolder {
public:
    /// Throws when no folder can be made. `watch` is told of the folder's path once it is made, before it is
    /// held, the one moment at which another process may clear it: the folder is then made again.
    explicit PrivateFolder(StepWatch* watch = nullptr);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return location; }

private:
    int descriptor = -1;
    std::string location;
};

/// Removes, with all that they hold, the private folders in the temporary folder that no process holds, and
/// returns how many it removed: those of the user's own that bear the name and the permissions that a game
/// gives its own. It follows no link.
int clearLeftFolders();

} // namespace engine

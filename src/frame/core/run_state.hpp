#pragma once

#include <string>

namespace plotmere {

/// Facts of the current run that every layer consults and none saves.
struct RunState {
    /// The city's identity on the data server: the device's own at first, then that of the loaded record.
    std::string deviceID;
    /// Once set, nothing is saved or uploaded for the rest of the run, to protect a better save.
    bool customerDebug = false;
    /// The answer of the last `Connection::test`.
    bool gameOnline = false;
};

} // namespace plotmere

/*
 * Decides whether the data server can be used and stores the answer in the shared `RunState`; a
 * loopback server counts as reachable without asking the device about its networks.
 */
#include "frame/core/connection.hpp"

#include "engine/core/device.hpp"
#include "engine/core/http.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"

namespace plotmere {

bool Connection::test() {
    const std::string& server = settings.dataServerBaseUrl;
    run.gameOnline = !server.empty() && (engine::isLoopbackAddress(server) || device.canReachNetworks());
    return run.gameOnline;
}

} // namespace plotmere

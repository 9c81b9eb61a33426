#pragma once

namespace engine {
class Device;
}

namespace plotmere {

struct RunState;
struct Settings;

class Connection {
public:
    Connection(const engine::Device& device, const Settings& settings, RunState& run)
        : device(device), settings(settings), run(run) {}

    /// Whether a data server is set and can be reached; the answer is also left in `gameOnline`.
    bool test();

private:
    const engine::Device& device;
    const Settings& settings;
    RunState& run;
};

} // namespace plotmere

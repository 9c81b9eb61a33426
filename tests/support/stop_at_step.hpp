#pragma once

#include "engine/core/files.hpp"

#include <unistd.h>

namespace support {

/// Ends the process, as a kill would, once the files have made a given number of steps durable, so that a
/// test run in a child process can stop a save between any two of them.
class StopAtStep final : public engine::StepWatch {
public:
    /// The status with which the child ends when it is stopped.
    static constexpr int stoppedExit = 3;

    explicit StopAtStep(int step) : stop(step) {}
    void reached(std::string_view) override {
        if (++taken == stop)
            _exit(stoppedExit);
    }

private:
    const int stop;
    int taken = 0;
};

} // namespace support

#pragma once

#include "engine/core/workers.hpp"

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace support {

/// Holds a writing thread at a job of its own until it is opened, as a slow disk would.
class WriterGate {
public:
    explicit WriterGate(engine::Workers& writer) {
        writer.post([opened = opened.get_future().share()] { opened.wait(); });
    }
    ~WriterGate() { open(); }
    WriterGate(const WriterGate&) = delete;
    WriterGate& operator=(const WriterGate&) = delete;

    void open() {
        if (!std::exchange(isOpen, true))
            opened.set_value();
    }

    /// Opens it from another thread a little later, for a call that waits for the writer meanwhile. The
    /// thread must be joined before the gate goes.
    [[nodiscard]] std::jthread openSoon() {
        return std::jthread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open();
        });
    }

private:
    std::promise<void> opened;
    bool isOpen = false;
};

} // namespace support

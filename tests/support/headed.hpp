/*
 * Builds a whole engine for tests that need a display and touches, and plays a finger on it.
 * Touches go in through the input while the scheduler is stepped by hand, so a gesture takes a
 * known number of frames.
 */
#pragma once

#include "engine/core/installation.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/engine.hpp"
#include "support/temporary_folder.hpp"

namespace support {

/// The engine with a 960 by 540 screen that nobody sees, one pixel a point.
struct Headed {
    // Declared before the log, whose callback writes here for as long as the log lives.
    std::vector<std::string> printed;
    engine::Log log{[this](std::string_view line) { printed.emplace_back(line); }};
    TemporaryFolder home;
    engine::Files files{engine::findResourceFolder("plotmere"), home.path};
    engine::Engine machine{{.width = 960, .height = 540, .isOffScreen = true}, {960, 540}, files, log};
    engine::Scheduler& scheduler = machine.scheduler;
    engine::Display& display = machine.display;
    engine::Input& input = machine.input;
    engine::Group stage = display.stage();
    engine::Scope scope{scheduler};

    // With no moves the loop is skipped: the touch begins, one frame passes, and it ends on the
    // same point.
    void tap(engine::Point where) { drag(where, where, 0); }

    /// One move a frame.
    void drag(engine::Point from, engine::Point to, int moves = 10) {
        input.sendTouch(engine::TouchPhase::began, 0, from);
        scheduler.step();
        for (int move = 1; move <= moves; ++move) {
            // The 1.0 keeps the division from being a whole-number one: move 3 of 10 lies at 0.3
            // of the way.
            input.sendTouch(engine::TouchPhase::moved, 0, from + (to - from) * (1.0 * move / moves));
            scheduler.step();
        }
        // No frame follows the end, so a test that waits for later effects must step the scheduler
        // itself.
        input.sendTouch(engine::TouchPhase::ended, 0, to);
    }
};

} // namespace support

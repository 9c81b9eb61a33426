/*
 * Gathers the lower services that tests of the game's rules need, with no screen. Members are
 * built from top to bottom and many take references to earlier ones, so their order is part of how
 * this works.
 */
#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/installation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/scope.hpp"
#include "engine/core/virtual_device.hpp"
#include "frame/core/build.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "support/temporary_folder.hpp"

namespace support {

/// Everything below the game's rules, on a virtual clock and with an empty documents folder.
struct Headless {
    std::vector<std::string> printed;
    engine::Log log{[this](std::string_view line) { printed.emplace_back(line); }};
    engine::Scheduler scheduler;
    // Tied to the scheduler and started at a fixed time, so a run does not depend on the real
    // date.
    engine::VirtualClock clock{scheduler, 1'750'000'000};
    // A fixed seed makes each run draw the same numbers.
    engine::Random random{1};
    TemporaryFolder home;
    // Needs the path of `home`, which therefore has to exist already.
    engine::Files files{engine::findResourceFolder(plotmere::build::folderName), home.path};
    engine::VirtualDevice device;
    plotmere::Settings settings = plotmere::loadSettings(files);
    plotmere::RunState run{.deviceID = device.info().id};
    // Takes the device, settings and run state declared above it.
    plotmere::Connection connection{device, settings, run};
    plotmere::Language language{files, log};
    engine::Scope scope{scheduler};
};

} // namespace support

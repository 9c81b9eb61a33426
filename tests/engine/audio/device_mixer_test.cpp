/*
 * Opens the mixer where there is no sound device and checks that a single log line is all that is
 * said, with nothing on stderr.
 */
#include "engine/audio/device_mixer.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

TEST(DeviceMixer, WithoutASoundDeviceOneLineSaysSo) {
    if (std::filesystem::exists("/dev/snd"))
        GTEST_SKIP() << "this machine has sound devices";
    // The library that says most: the others find no server, and say nothing.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the pointer from getenv. An empty optional means the
    // variable was not set, so that it can be unset again rather than left empty.
    const std::optional<std::string> before = driver ? std::optional<std::string>(driver) : std::nullopt;
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    const support::TemporaryFolder folder;
    const Files files(folder.path, folder.path);
    std::vector<std::string> lines;
    const Log log([&lines](std::string_view line) { lines.emplace_back(line); });
    Scheduler scheduler;

    // The capture redirects the descriptor itself, so it also catches what a C library prints
    // without going through log.
    testing::internal::CaptureStderr();
    const auto mixer = openMixer(scheduler, files, log);
    const std::string printed = testing::internal::GetCapturedStderr();
    if (before)
        ::setenv("SDL_AUDIODRIVER", before->c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(printed, "");
    EXPECT_THAT(lines, testing::ElementsAre("no sound device, playing silently"));
}

} // namespace
} // namespace engine

#include "engine/core/system_opener.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

/// A desktop whose page opener is the script given, found on the path as the desktop's own would be.
struct SystemOpenerTest : testing::Test {
    SystemOpenerTest() : path(std::getenv("PATH")) {
        ::setenv("PATH", folder.path.c_str(), 1);
        unopened.connect(scope, [this](const std::string& url) { told.push_back(url); });
    }
    ~SystemOpenerTest() override { ::setenv("PATH", path.c_str(), 1); }

    void installOpener(std::string_view script) {
        const std::string file = folder.path + "/xdg-open";
        // The path names only the folder of the opener, so the script finds the system's tools by a path of
        // its own.
        std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\nhere=$(dirname \"$0\")\n" << script << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    /// Steps until the opener has ended, or for at most ten seconds of real time.
    void waitForTheOpener() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(folder.path + "/ended") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Its end is seen at the next look.
        for (int look = 0; look < 20; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            scheduler.run(100ms);
        }
    }

    support::TemporaryFolder folder;
    const std::string path;
    Scheduler scheduler;
    Scope scope{scheduler};
    Signal<void(const std::string&)> unopened;
    std::vector<std::string> told;
    SystemOpener opener{scheduler, unopened};
};

TEST_F(SystemOpenerTest, AnOpenerThatIsMissingCannotStartAndOneThatFailsSoonIsTold) {
    const std::string url = "file:///a%20b/help.html#game=Plotmere";
    EXPECT_FALSE(opener.open(url)) << "no opener on the path";

    // The script notes its end in a file of its own, since the end of a file's writing is no end of the
    // process.
    const std::pair<const char*, bool> endings[] = {
        {"exit 3", true}, {"exit 0", false}, {"kill -9 $$", true}};
    for (const auto& [ending, isTold] : endings) {
        told.clear();
        std::filesystem::remove(folder.path + "/ended");
        installOpener(fmt::format(R"([ "$1" = '{}' ] || exit 0; touch "$here/ended"; {})", url, ending));
        ASSERT_TRUE(opener.open(url)) << ending;
        waitForTheOpener();
        EXPECT_EQ(told, isTold ? std::vector{url} : std::vector<std::string>{}) << ending;
    }
}

TEST_F(SystemOpenerTest, AnOpenerThatFailsOnlyAfterItsPatienceHasShownThePage) {
    installOpener(
        R"(while [ -d "$here" ] && [ ! -e "$here/go" ]; do sleep 0.01; done; touch "$here/ended"; exit 1)");
    ASSERT_TRUE(opener.open("https://example.org/"));
    scheduler.run(SystemOpener::patience + 1s);
    std::ofstream go(folder.path + "/go");
    waitForTheOpener();
    EXPECT_THAT(told, testing::IsEmpty()) << "as when a browser that it ran ends in failure";
}

} // namespace
} // namespace engine

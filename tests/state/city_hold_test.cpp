/*
 * Checks the lock that keeps a city's folder to one running game. A test builds a CityHold on a
 * temporary folder and tries another while the first lives; destroying the first frees the folder
 * again. Warnings are collected from the log, which tells a quiet hold from one that went ahead
 * with a complaint.
 */
#include "engine/core/log.hpp"
#include "state/city_hold.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <optional>
#include <thread>

namespace plotmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

TEST(CityHold, ASecondGameOfTheProcessIsRefusedTheCityUntilTheFirstEnds) {
    const support::TemporaryFolder home;
    // Nothing here creates this folder, and no warning may come, so the hold must cope with a
    // folder that is not there yet.
    const std::string folder = home.path + "/city";
    std::vector<std::string> warnings;
    const engine::Log log([&warnings](std::string_view line) { warnings.emplace_back(line); });
    {
        const CityHold first(folder, log);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { const CityHold second(folder, log, 200ms); },
                    testing::ThrowsMessage<CityInUse>("the city in " + folder + " is open in another game"));
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 200ms) << "refused before its wait was over";
    }
    const CityHold next(folder, log);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST(CityHold, AGameWaitsForACityThatIsLetGoMeanwhile) {
    const support::TemporaryFolder home;
    const engine::Log log;
    // Declared before the thread, which joins when it is destroyed, so the optional outlives the
    // thread that resets it.
    std::optional<CityHold> ending(std::in_place, home.path, log);
    // As a game that ends while the next starts: it holds the city through its final save.
    std::jthread end([&ending] {
        std::this_thread::sleep_for(300ms);
        ending.reset();
    });
    // Relies on the default wait being longer than the 300 ms for which the first hold stays.
    EXPECT_NO_THROW(const CityHold next(home.path, log));
}

TEST(CityHold, ACityHandedByTheLauncherIsTriedOnceAndAStrangeDescriptorIgnored) {
    const support::TemporaryFolder home;
    std::vector<std::string> warnings;
    const engine::Log log([&warnings](std::string_view line) { warnings.emplace_back(line); });
    const std::string lockFile = home.path + "/" + std::string(CityHold::fileName);
    {
        const CityHold playing(home.path, log);
        // The launcher has waited for it already: the two waits must not add up.
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_THROW(
            const CityHold handed(home.path, log, CityHold::waitForCity, ::open(lockFile.c_str(), O_RDONLY)),
            CityInUse);
        // Taking less than the full wait shows that a handed descriptor is not waited for again,
        // even though waitForCity is passed.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, CityHold::waitForCity);
    }
    // There is a descriptor to hand over only if the lock file outlasts the hold above, as this
    // open does not create it.
    const CityHold handed(home.path, log, CityHold::waitForCity, ::open(lockFile.c_str(), O_RDONLY));
    EXPECT_THROW(const CityHold second(home.path, log, 0ms), CityInUse);
    EXPECT_THAT(warnings, IsEmpty());

    const support::TemporaryFolder elsewhere;
    // The descriptor belongs to the first folder's lock file, so it says nothing about this
    // folder. The hold warns and takes the folder's own lock instead, as the refused second hold
    // shows.
    const CityHold strange(elsewhere.path, log, CityHold::waitForCity, ::open(lockFile.c_str(), O_RDONLY));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is not the lock of the city in " + elsewhere.path)));
    EXPECT_THROW(const CityHold second(elsewhere.path, log, 0ms), CityInUse)
        << "the city is held all the same";
}

TEST(CityHold, AFolderThatCannotBeLockedIsPlayedUnheld) {
    const support::TemporaryFolder home;
    // replaceFile reports failure by a true result. A plain file where the folder should be leaves
    // no place for a lock, yet the hold is built without throwing.
    ASSERT_FALSE(engine::replaceFile(home.path + "/file", "not a folder"));
    std::vector<std::string> warnings;
    const engine::Log log([&warnings](std::string_view line) { warnings.emplace_back(line); });
    const CityHold hold(home.path + "/file", log);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be locked, so another game could open it too")));
}

} // namespace
} // namespace plotmere

#include "engine/core/file_lock.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(FileLock, KeepsOutEveryOtherLockOfTheFileInAnyProcessUntilItEnds) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path + "/city/lock";
    {
        const FileLock first(path);
        ASSERT_TRUE(first.isHeld()) << first.error().message();
        const FileLock second(path);
        EXPECT_FALSE(second.isHeld());
        EXPECT_TRUE(second.isHeldElsewhere());
        const pid_t child = fork();
        if (child == 0)
            _exit(FileLock(path).isHeldElsewhere() ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(FileLock(path).isHeld());
}

TEST(FileLock, AFileThatCannotBeMadeIsAnErrorAndNoOtherHolder) {
    const support::TemporaryFolder folder;
    ASSERT_FALSE(replaceFile(folder.path + "/file", "not a folder"));
    const FileLock lock(folder.path + "/file/lock");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(lock.isHeldElsewhere());
    EXPECT_TRUE(lock.error());
}

} // namespace
} // namespace engine

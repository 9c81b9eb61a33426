/*
 * Tries FileLock against other locks in the same process, in a forked child, and on descriptors
 * opened beforehand. A lock lasts as long as its object, so the braces and the unnamed temporaries
 * decide what is held at each check.
 */
#include "engine/core/file_lock.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(FileLock, KeepsOutEveryOtherLockOfTheFileInAnyProcessUntilItEnds) {
    const support::TemporaryFolder folder;
    // Nothing here makes the folder "city", so taking the lock has to.
    const std::string path = folder.path + "/city/lock";
    {
        const FileLock first(path);
        ASSERT_TRUE(first.isHeld()) << first.error().message();
        const FileLock second(path);
        EXPECT_FALSE(second.isHeld());
        EXPECT_TRUE(second.isHeldElsewhere());
        // The child opens the file anew, so its lock competes with the inherited one. It answers
        // through its exit status, and _exit keeps the destructors of its copies of first and
        // folder from running.
        const pid_t child = fork();
        if (child == 0)
            _exit(FileLock(path).isHeldElsewhere() ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(FileLock(path).isHeld());
}

TEST(FileLock, TakesOverAnInheritedDescriptorOnlyOfItsOwnFile) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path + "/lock";
    const auto isClosedOnExec = [](int descriptor) {
        return (::fcntl(descriptor, F_GETFD) & FD_CLOEXEC) != 0;
    };
    // Opened and locked, as the program that starts the game hands it over.
    const int handed = ::open(path.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(handed, LOCK_EX | LOCK_NB), 0);
    {
        const FileLock adopted(path, handed);
        EXPECT_TRUE(adopted.isHeld()) << adopted.error().message();
        // The descriptor was opened without O_CLOEXEC, so the flag can only come from the
        // adoption.
        EXPECT_TRUE(isClosedOnExec(handed));
        EXPECT_TRUE(FileLock(path).isHeldElsewhere());
    }
    EXPECT_TRUE(FileLock(path).isHeld()) << "the adopted lock ends with its holder";

    const FileLock holder(path);
    // The right file, but this descriptor was opened separately and carries no lock, so holder
    // still keeps it out.
    const int late = ::open(path.c_str(), O_RDONLY);
    EXPECT_TRUE(FileLock(path, late).isHeldElsewhere());

    const int stranger = ::open((folder.path + "/other").c_str(), O_RDONLY | O_CREAT, 0600);
    const FileLock refused(path, stranger);
    EXPECT_FALSE(refused.isHeld());
    EXPECT_EQ(refused.error(), std::errc::bad_file_descriptor);
    EXPECT_TRUE(isClosedOnExec(stranger)) << "left open, but not to the programs that the game starts";
    ::close(stranger);
}

TEST(FileLock, AFileThatCannotBeMadeIsAnErrorAndNoOtherHolder) {
    const support::TemporaryFolder folder;
    // An ordinary file stands where the lock's folder would have to be, so the lock file cannot be
    // made. That must not look like another running game.
    ASSERT_FALSE(replaceFile(folder.path + "/file", "not a folder"));
    const FileLock lock(folder.path + "/file/lock");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(lock.isHeldElsewhere());
    EXPECT_TRUE(lock.error());
}

} // namespace
} // namespace engine

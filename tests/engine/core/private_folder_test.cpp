#include "engine/core/files.hpp"
#include "engine/core/private_folder.hpp"
#include "support/no_free_descriptors.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Private folders made in a temporary folder of the test's own, so that only its own are ever cleared.
class PrivateFolders : public testing::Test {
protected:
    PrivateFolders() { ::setenv("TMPDIR", temporary.path.c_str(), 1); }

    ~PrivateFolders() override {
        for (const pid_t child : children)
            kill(child);
        if (earlier)
            ::setenv("TMPDIR", earlier->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    /// The folder of a process that makes one, puts a file in it, and plays on until it is killed.
    std::string heldByAChild() {
        int report[2];
        if (::pipe(report) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        const pid_t child = ::fork();
        if (child == 0) {
            // Never back into the test's own code: the child ends here, whatever happens.
            try {
                const PrivateFolder folder;
                std::ignore = replaceFile(folder.path() + "/sc.jpg", "the city");
                std::ignore = ::write(report[1], folder.path().data(), folder.path().size());
                for (;;)
                    ::pause();
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(report[1]);
        std::string path(4096, '\0');
        const ssize_t count = ::read(report[0], path.data(), path.size());
        ::close(report[0]);
        path.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        children.push_back(child);
        return path;
    }

    /// Ends the process as a kill does, and waits until the system has let go of what it held.
    static void kill(pid_t child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

    const support::TemporaryFolder temporary;
    const support::TemporaryFolder outside;
    const std::optional<std::string> earlier =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    std::vector<pid_t> children;
};

TEST_F(PrivateFolders, OnlyThoseThatNoProcessHoldsAreCleared) {
    ASSERT_FALSE(replaceFile(outside.path + "/kept", "not the game's"));
    const PrivateFolder here;
    const std::string playing = heldByAChild();
    const std::string killed = heldByAChild();
    // What a game could not have made: a link leading out, inside the folder and in its place.
    fs::create_directories(killed + "/downloads/pictures");
    fs::create_symlink(outside.path + "/kept", killed + "/downloads/link");
    fs::create_directory_symlink(outside.path, temporary.path + "/plotmere-linked");
    // Of another name or kind than a game's folder, or made by the user, with the permissions of any other.
    for (const std::string name : {"plotmere-short", "game-abcdef", "other-abcdef", "plotmere-backup"})
        fs::create_directory(temporary.path + "/" + name);
    fs::permissions(temporary.path + "/plotmere-backup", fs::perms(0755));
    ASSERT_FALSE(replaceFile(temporary.path + "/plotmere-backup/save", "the user's"));
    ASSERT_FALSE(replaceFile(temporary.path + "/plotmere-afile1", ""));
    // As the superuser can make it, a folder of another user.
    const std::string theirs = temporary.path + "/plotmere-theirs";
    fs::create_directory(theirs);
    fs::permissions(theirs, fs::perms(0700));
    const bool isOthers = ::chown(theirs.c_str(), 65534, 65534) == 0;
    if (!isOthers)
        fs::remove(theirs);
    kill(children.back());
    children.pop_back();

    EXPECT_EQ(clearLeftFolders(), 1);
    EXPECT_FALSE(fs::exists(killed));
    for (const std::string& kept :
         {here.path(), playing, temporary.path + "/plotmere-linked", temporary.path + "/plotmere-short",
          temporary.path + "/game-abcdef", temporary.path + "/other-abcdef",
          temporary.path + "/plotmere-afile1", temporary.path + "/plotmere-backup/save"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    if (isOthers)
        EXPECT_TRUE(fs::exists(theirs)) << "another user's";
    else
        std::cout << "not run by the superuser: another user's folder is not tried\n";
    EXPECT_EQ(readFile(playing + "/sc.jpg"), "the city");
    EXPECT_EQ(readFile(outside.path + "/kept"), "not the game's");

    kill(children.back());
    children.pop_back();
    EXPECT_EQ(clearLeftFolders(), 1);
    EXPECT_FALSE(fs::exists(playing));
    EXPECT_TRUE(fs::exists(here.path()));
}

TEST_F(PrivateFolders, AFolderTakenBeforeItIsHeldIsLeftForAnotherMadeAndHeld) {
    /// Another game that clears left folders, at the moment between a folder's making and its lock.
    struct Clearer final : StepWatch {
        explicit Clearer(bool isStillClearing) : isStillClearing(isStillClearing) {}
        ~Clearer() override {
            if (taken >= 0)
                ::close(taken);
        }
        void reached(std::string_view folder) override {
            if (!first.empty())
                return;
            first = folder;
            if (!isStillClearing)
                clearLeftFolders();
            else if (taken = ::open(first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); taken >= 0)
                ::flock(taken, LOCK_EX | LOCK_NB);
        }
        /// Whether it holds the folder still, rather than having removed it already.
        const bool isStillClearing;
        std::string first;
        int taken = -1;
    };
    for (const bool isStillClearing : {false, true}) {
        SCOPED_TRACE(isStillClearing ? "held by the other" : "removed by the other");
        Clearer other(isStillClearing);
        {
            const PrivateFolder folder(&other);
            EXPECT_NE(folder.path(), other.first);
            EXPECT_EQ(fs::exists(other.first), isStillClearing);
            if (other.taken >= 0)
                ::close(std::exchange(other.taken, -1));
            EXPECT_EQ(clearLeftFolders(), isStillClearing ? 1 : 0);
            EXPECT_TRUE(fs::is_directory(folder.path()));
            ASSERT_FALSE(replaceFile(folder.path() + "/sc.jpg", "the city"));
        }
        EXPECT_TRUE(fs::is_empty(temporary.path));
    }
}

TEST_F(PrivateFolders, AFolderThatCannotBeOpenedIsRemovedAndToldWhy) {
    // No descriptor left to open the folder with, once it is made. The sanitizers need descriptors of their
    // own to check the error, so the limit is lifted again, as `none` ends, before it is caught.
    const auto makeWithoutDescriptors = [] {
        const support::NoFreeDescriptors none;
        const PrivateFolder folder;
    };
    std::error_code told;
    try {
        makeWithoutDescriptors();
    } catch (const std::system_error& error) {
        told = error.code();
    }
    EXPECT_EQ(told, std::errc::too_many_files_open);
    EXPECT_TRUE(fs::is_empty(temporary.path));
}

TEST_F(PrivateFolders, ATemporaryFolderThatCannotBeUsedIsNamed) {
    const std::string file = temporary.path + "/a-file";
    ASSERT_FALSE(replaceFile(file, ""));
    for (const std::string& unusable : {temporary.path + "/missing", file}) {
        ::setenv("TMPDIR", unusable.c_str(), 1);
        try {
            const PrivateFolder folder;
            ADD_FAILURE() << unusable;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string_view(error.what()).find("cannot make a folder in " + unusable),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace engine

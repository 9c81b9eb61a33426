#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(Files, WritesReplaceWholeAndLeaveNoDraft) {
    const support::TemporaryFolder home;
    const Files files("", home.path);
    ASSERT_FALSE(files.write(Folder::documents, "save", "a long first version"));
    ASSERT_FALSE(files.write(Folder::documents, "save", "short"));
    EXPECT_EQ(files.read(Folder::documents, "save"), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path), {}), 1);
    EXPECT_TRUE(files.write(Folder::documents, "no/such/folder", "x"));
}

TEST(Files, NamesCannotLeaveTheirFolder) {
    const support::TemporaryFolder home;
    ASSERT_FALSE(replaceFile(home.path + "/secret", "x"));
    const Files files("", home.path + "/documents");
    for (const std::string& name :
         {std::string("../secret"), home.path + "/secret", std::string("a/../../secret")}) {
        EXPECT_FALSE(files.read(Folder::documents, name)) << name;
        EXPECT_TRUE(files.write(Folder::documents, name, "y")) << name;
    }
}

/// Ends the process when the replacement has taken its given number of steps.
struct EndAtStep final : StepWatch {
    explicit EndAtStep(int step) : step(step) {}
    void reached(std::string_view) override {
        if (--step == 0)
            _exit(0);
    }
    int step;
};

TEST(Files, AReplacementCutShortIsFinishedOrUndoneByTheNext) {
    const Replacement both[] = {{"a", "a~", "new a"}, {"b", "b~", "new b"}};
    struct Case {
        int stepsTaken;
        bool isTorn; ///< the ledger lost its last byte
        std::string_view expected;
    };
    // The steps: the two drafts, the ledger, the two renames, the folder flushed, the ledger removed.
    const Case cases[] = {{1, false, "old"}, {2, false, "old"}, {3, false, "new"}, {3, true, "old"},
                          {4, false, "new"}, {5, false, "new"}, {6, false, "new"}, {7, false, "new"}};
    for (const Case& cut : cases) {
        const support::TemporaryFolder home;
        Files files("", home.path);
        ASSERT_FALSE(files.write(Folder::documents, "a", "old a") ||
                     files.write(Folder::documents, "b", "old b"));
        if (const pid_t child = fork(); child == 0) {
            EndAtStep end(cut.stepsTaken);
            files.watchSteps(&end);
            std::ignore = files.replaceTogether(Folder::documents, "ledger", both);
            _exit(1);
        } else {
            int status = 1;
            waitpid(child, &status, 0);
            ASSERT_EQ(status, 0) << cut.stepsTaken;
        }
        if (cut.isTorn)
            std::filesystem::resize_file(home.path + "/ledger",
                                         std::filesystem::file_size(home.path + "/ledger") - 1);
        EXPECT_EQ(files.finishReplacing(Folder::documents, "ledger").outcome,
                  !cut.isTorn && cut.stepsTaken >= 3 && cut.stepsTaken <= 6 ? Replacing::finished
                                                                            : Replacing::none)
            << cut.stepsTaken;
        const std::string expected(cut.expected);
        EXPECT_EQ(files.read(Folder::documents, "a"), expected + " a") << cut.stepsTaken;
        EXPECT_EQ(files.read(Folder::documents, "b"), expected + " b") << cut.stepsTaken;
        EXPECT_FALSE(files.exists(Folder::documents, "ledger")) << cut.stepsTaken;
        // The next replacement clears away what this one left, whatever it was.
        ASSERT_FALSE(files.replaceTogether(Folder::documents, "ledger", both));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path), {}), 2) << cut.stepsTaken;
    }
}

TEST(Files, AReplacementWhoseRenameFailsWaitsUntilItCanBeFinished) {
    const support::TemporaryFolder home;
    const Files files("", home.path);
    const auto read = [&](std::string_view name) { return files.read(Folder::documents, name); };
    ASSERT_FALSE(files.write(Folder::documents, "a", "old a"));
    // A folder that is not empty cannot be renamed over.
    std::filesystem::create_directories(home.path + "/b/in the way");
    const Replacement first[] = {{"a", "a~", "first a"}, {"b", "b~", "first b"}};
    const Replacement second[] = {{"a", "a~", "second a"}, {"b", "b~", "second b"}};

    const std::error_code inTheWay = std::make_error_code(std::errc::is_a_directory);

    const auto failure = files.replaceTogether(Folder::documents, "ledger", first);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, 1U);
    EXPECT_TRUE(failure->isRename);
    EXPECT_EQ(failure->error, inTheWay);
    EXPECT_EQ(read("a"), "first a");
    // Neither a start nor a later replacement may drop the half that is still to come, nor overwrite it.
    const Finishing start = files.finishReplacing(Folder::documents, "ledger");
    EXPECT_EQ(start.outcome, Replacing::unfinished);
    EXPECT_EQ(start.error, inTheWay);
    const auto blocked = files.replaceTogether(Folder::documents, "ledger", second);
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->isRename);
    EXPECT_EQ(blocked->error, inTheWay);
    EXPECT_EQ(read("a"), "first a");
    EXPECT_EQ(read("b~"), "first b");
    EXPECT_TRUE(files.exists(Folder::documents, "ledger"));
    // Meanwhile the newest whole copy of each file is the renamed one or the draft still waiting.
    EXPECT_EQ(files.newestCopy(Folder::documents, "ledger", "a"), "a");
    EXPECT_EQ(files.newestCopy(Folder::documents, "ledger", "b"), "b~");
    EXPECT_EQ(files.newestCopy(Folder::documents, "ledger", "c"), "c");

    // Once the way is clear, the next replacement completes the first before it makes its own.
    std::filesystem::remove_all(home.path + "/b");
    ASSERT_FALSE(files.replaceTogether(Folder::documents, "ledger", second));
    EXPECT_EQ(read("a"), "second a");
    EXPECT_EQ(read("b"), "second b");
    EXPECT_EQ(files.newestCopy(Folder::documents, "ledger", "b"), "b");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path), {}), 2);
}

} // namespace
} // namespace engine

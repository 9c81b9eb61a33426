#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine

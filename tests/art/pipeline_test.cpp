/*
 * Tests the job runner's reuse of earlier work and the packing of frames into a sheet. The runner
 * tests share a fixture that gives each test its own temporary folder, with one cache beside the
 * checkouts. Whether a job was made again shows if its key was found.
 */
#include "art/core/sheet.hpp"
#include "art/pipeline/runner.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace art {
namespace {

namespace fs = std::filesystem;

class Runner : public testing::Test {
protected:
    ~Runner() override { fs::remove_all(root); }

    /// Runs a job whose file holds `text`, and says whether it had to be made.
    bool makes(const std::string& text, const std::string& checkout = "first") {
        const Job job{"job", "group", [&] {
                          // The key depends on the text alone, so equal texts count as the same
                          // work in whichever checkout they are asked for.
                          return Plan{Digest().addText(text), [&] { return Files{{"a/b.txt", text}}; }};
                      }};
        const bool made = runJobs({job}, {root / checkout, root / "cache"}, [](const Job&) {}).at(0).made;
        // Checked on each call, so that a job reported as not made must still have left the right
        // file behind.
        EXPECT_EQ(readFile(root / checkout / "a/b.txt"), text);
        return made;
    }

    /// A new folder, so that what a killed run left behind cannot be taken for what this one made.
    const fs::path root = [] {
        // mkdtemp writes the name that it chose over the six X's, so it needs a string that can be
        // changed.
        std::string pattern = fs::temp_directory_path() / "plotmere-art-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
        return fs::path(pattern);
    }();
};

TEST_F(Runner, MakesOnlyWhatNoCheckoutHasMadeBefore) {
    EXPECT_TRUE(makes("one"));
    EXPECT_FALSE(makes("one"));
    EXPECT_TRUE(makes("two"));
    EXPECT_FALSE(makes("one"));
    // The second checkout starts empty, so only the shared cache can supply this file.
    EXPECT_FALSE(makes("two", "second"));
}

TEST_F(Runner, ReplacesALostFileAndADamagedCacheEntry) {
    makes("one");
    fs::remove(root / "first/a/b.txt");
    EXPECT_FALSE(makes("one"));
    // Only one text has been made, so the first entry found is the one to cut to nine bytes. The
    // next call uses a new checkout, which has no intact file of its own.
    fs::resize_file(fs::directory_iterator(root / "cache")->path(), 9);
    EXPECT_TRUE(makes("one", "second"));
}

// The bad job comes first and throws while it is being planned. Its message must come back as its
// fault, and the job after it must still write its file.
TEST_F(Runner, ReportsAFailedJobAndFinishesTheOthers) {
    const Jobs jobs{{"bad", "", []() -> Plan { throw std::runtime_error("no such row"); }},
                    paintedJob("good", "", "core", [] {
                        return Files{{"good.txt", "!"}};
                    })};
    const std::vector<Outcome> outcomes = runJobs(jobs, {root / "first", root / "cache"}, [](const Job&) {});
    EXPECT_TRUE(outcomes[0].failed);
    EXPECT_THAT(outcomes[0].faults, testing::ElementsAre("no such row"));
    EXPECT_TRUE(fs::exists(root / "first/good.txt"));
}

TEST(PackedSheet, GivesEveryFrameBackInOrder) {
    std::vector<Frame> frames;
    frames.reserve(12);
    // Sizes, colours and scales vary so that a mix-up shows: frame 2 is 6 by 12 pixels at scale 1.
    // Twelve frames also take the names past "9", where sorting as text would put "10" before "2".
    for (int i = 0; i < 12; ++i)
        frames.push_back({std::to_string(i),
                          Image(3 + i * 7 % 11, 2 + i * 5 % 13, pixel(Rgb(float(i) / 12), 0.6F)),
                          1.0 + i % 2});
    const Files files = packedSheet("sheet", frames);
    const std::vector<Frame> unpacked = unpackSheet(files.at(0).bytes, files.at(1).bytes);
    ASSERT_EQ(unpacked.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(unpacked[i].name, frames[i].name);
        EXPECT_EQ(unpacked[i].scale, frames[i].scale);
        // A plain truth value keeps a failure from printing the bytes of both pictures.
        EXPECT_TRUE(pngFile("", unpacked[i].image).bytes == pngFile("", frames[i].image).bytes) << i;
    }
    // The copy brings its name along, and a sheet must refuse a name that it already has.
    frames.push_back(frames.front());
    EXPECT_THROW(packedSheet("sheet", frames), std::runtime_error);
}

} // namespace
} // namespace art

/*
 * Checks that pictures decoded ahead on a pool of workers equal those decoded directly, and that
 * the bytes held and the count still expected follow what is taken. Each test writes small PNGs
 * into a temporary folder, announces their names with expect and collects them with take. Decoding
 * runs on other threads, so a test that looks at its progress first waits on heldBytes. Each
 * prefetch is declared after the pool and the files it is given, so that it is destroyed before
 * them.
 */
#include "engine/core/workers.hpp"
#include "engine/graphics/picture_prefetch.hpp"
#include "support/temporary_folder.hpp"
#include "support/waiting.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct PicturePrefetchTest : testing::Test {
    support::TemporaryFolder resources;
    support::TemporaryFolder home;
    // Built from the paths of both folders, so it must stay declared after them.
    Files files{resources.path, home.path};

    /// Each larger than the one before, with a clear margin and soft edges.
    std::vector<std::string> writePictures(int count) {
        std::filesystem::create_directories(resources.path + "/pictures");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            // Sizes differ so that a byte count tells which picture is held: 40 by 36 pixels make
            // 5,760 bytes, the next, 43 by 38, make 6,536.
            Pixels pixels(40 + 3 * i, 36 + 2 * i);
            for (int y = 10; y < pixels.height - 10; ++y)
                for (int x = 10; x < pixels.width - 10; ++x) {
                    const auto alpha = static_cast<std::uint8_t>(x == 10 ? 128 : 255);
                    pixels.at(x, y) = premultiplied(
                        Colour{x * 0.03f, y * 0.05f, i * 0.1f, static_cast<float>(alpha) / 255});
                }
            names.push_back(fmt::format("pictures/{}.png", i));
            EXPECT_FALSE(replaceFile(files.path(Folder::resources, names.back()), encodePng(pixels)));
        }
        return names;
    }

    Pixels decodedOnTheSpot(const std::string& name) const {
        // value() throws when nothing could be decoded, so this is only for names known to hold a
        // picture.
        return decodePicture(files.read(Folder::resources, name).value_or("")).value();
    }
    std::size_t bytesOf(const std::string& name) const { return decodedOnTheSpot(name).data.size() * 4; }
};

TEST_F(PicturePrefetchTest, GivesWhatDecodingOnTheSpotGives) {
    const std::vector<std::string> names = writePictures(4);
    Workers workers(2);
    PicturePrefetch ahead(workers, files);
    ahead.expect(std::span(names).first(2));
    ahead.expect(std::vector<std::string>{names[2], names[3], "missing.png"}, Sampling::trimmed);

    const auto packed = [&](const std::string& name) {
        const Pixels pixels = decodedOnTheSpot(name);
        return packPixels(pixels, pixels.whole(), Sampling::trimmed).value();
    };
    // A packed picture is held as several levels, and heldBytes counts them all.
    const auto bytesPacked = [&](const std::string& name) {
        std::size_t bytes = 0;
        for (const Pixels& level : packed(name).levels)
            bytes += level.data.size() * 4;
        return bytes;
    };
    // The missing file adds nothing, so this sum is reached once the other four are decoded,
    // whether or not the missing one has been tried.
    const std::size_t all =
        bytesOf(names[0]) + bytesOf(names[1]) + bytesPacked(names[2]) + bytesPacked(names[3]);
    support::waitUntil("every picture decoded", [&] { return ahead.heldBytes() == all; });
    // Out of their order, and one in another form than it was expected in.
    EXPECT_EQ(ahead.take(names[3], Sampling::trimmed), Decoded(packed(names[3])));
    EXPECT_EQ(ahead.take(names[1]), Decoded(decodedOnTheSpot(names[1])));
    EXPECT_EQ(ahead.take(names[2]), Decoded(decodedOnTheSpot(names[2])));
    EXPECT_EQ(ahead.take(names[0]), Decoded(decodedOnTheSpot(names[0])));
    EXPECT_EQ(ahead.take("missing.png", Sampling::trimmed), Decoded());
    // Already taken above, so nothing is held for it and take has to produce it afresh.
    EXPECT_EQ(ahead.take(names[0]), Decoded(decodedOnTheSpot(names[0])));
    // names[2] was expected trimmed but taken plain, and that too used up its expectation. Where
    // both forms are expected, as in a later test, the other one stays.
    EXPECT_EQ(ahead.expectedCount(), 0u);
    EXPECT_EQ(ahead.heldBytes(), 0u);

    const Pixels trimmed = decodedOnTheSpot(names[3]);
    EXPECT_LT(packed(names[3]).part.width, trimmed.width);
    EXPECT_FALSE(packPixels(trimmed, trimmed.whole(), Sampling::blocky));
    EXPECT_FALSE(packPixels(Pixels(1500, 10), {0, 0, 1500, 10}, Sampling::smooth));
}

TEST_F(PicturePrefetchTest, DecodesInTheOrderExpectedAndHoldsNoMoreThanItMay) {
    const std::vector<std::string> names = writePictures(4);
    // A single worker, so that the pictures are decoded one after another.
    Workers workers(1);
    // Room for one picture at a time, so that what is held tells which one was decoded.
    PicturePrefetch ahead(workers, files, 1);
    ahead.expect(names);
    for (const std::string& name : names) {
        support::waitUntil(name, [&] { return ahead.heldBytes() > 0; });
        // Time for a worker that wrongly went on to decode another.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(ahead.heldBytes(), bytesOf(name)) << name;
        // Taking the picture makes the room that lets the worker go on; the wait of the next round
        // depends on it.
        EXPECT_EQ(ahead.take(name), Decoded(decodedOnTheSpot(name))) << name;
    }
    EXPECT_EQ(ahead.heldBytes(), 0u);
}

TEST_F(PicturePrefetchTest, TakesAFileExpectedTwiceInOneFormOnce) {
    const std::vector<std::string> names = writePictures(3);
    Workers workers(1);
    PicturePrefetch ahead(workers, files);
    ahead.expect(std::vector<std::string>{names[0], names[1], names[0]});
    ahead.expect(std::vector<std::string>{names[1], names[2]});
    ahead.expect(std::vector<std::string>{names[2]}, Sampling::trimmed);
    // Three plain pictures and one trimmed: repeats count once, within a call as well as across
    // calls.
    EXPECT_EQ(ahead.expectedCount(), 4u);
    for (const std::string& name : names)
        EXPECT_EQ(ahead.take(name), Decoded(decodedOnTheSpot(name))) << name;
    EXPECT_EQ(ahead.expectedCount(), 1u) << "the packed form is still expected";
}

TEST_F(PicturePrefetchTest, WhileAWorkerDecodesWhatIsAskedForTheAskingThreadDecodesWhatComesNext) {
    const std::vector<std::string> names = writePictures(3);
    // A file that its writer holds back: the worker that reads it waits for it.
    const std::string slow = "pictures/slow.png";
    const std::string slowPath = files.path(Folder::resources, slow);
    ASSERT_EQ(mkfifo(slowPath.c_str(), 0600), 0);
    const std::string slowBytes = files.read(Folder::resources, names[0]).value();

    Workers workers(1);
    PicturePrefetch ahead(workers, files);
    std::promise<void> begun;
    std::future<void> writer = std::async(std::launch::async, [&] {
        // Opening for writing waits for the reader: the worker.
        std::ofstream fifo(slowPath, std::ios::binary);
        begun.set_value();
        // A wait that fails is only noted, so that the bytes still follow and the worker's read
        // ends with a whole picture.
        try {
            // The only worker is stuck in the slow file, so these two can only come from the
            // thread that waits in take.
            support::waitUntil("the next two decoded meanwhile",
                               [&] { return ahead.heldBytes() == bytesOf(names[1]) + bytesOf(names[2]); });
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
        fifo << slowBytes;
    });
    ahead.expect(std::vector<std::string>{slow, names[1], names[2]});
    // The writer's open returns once the worker has opened the file for reading. Without this
    // wait, take could come before the worker has begun on the slow picture.
    begun.get_future().wait();
    EXPECT_EQ(ahead.take(slow), Decoded(decodedOnTheSpot(names[0])));
    writer.get();
    EXPECT_EQ(ahead.take(names[2]), Decoded(decodedOnTheSpot(names[2])));
    EXPECT_EQ(ahead.take(names[1]), Decoded(decodedOnTheSpot(names[1])));
}

TEST_F(PicturePrefetchTest, LetsGoOfWhatIsNotTakenAndLeavesNoWorkBehind) {
    const std::vector<std::string> names = writePictures(12);
    Workers workers(1);
    {
        // The pool's only thread is busy, so the prefetch's work waits in the pool until after it is gone,
        // and the files with it.
        std::promise<void> release;
        // A shared future can be copied along with the lambda that holds it, which a plain one
        // cannot.
        workers.post([blocked = release.get_future().share()] { blocked.wait(); });
        {
            const Files gone(resources.path, home.path);
            PicturePrefetch ahead(workers, gone);
            ahead.expect(names);
        }
        // Only now does the queued work get its turn, with both the prefetch and its Files
        // destroyed, so it must touch neither.
        release.set_value();
    }

    PicturePrefetch ahead(workers, files);
    ahead.expect(names);
    EXPECT_EQ(ahead.take(names[0]), Decoded(decodedOnTheSpot(names[0])));
    // Drops what is expected and what is held, even while the worker may be in the middle of a
    // picture. A later take still gives the right pixels.
    ahead.forget();
    EXPECT_EQ(ahead.expectedCount(), 0u);
    EXPECT_EQ(ahead.heldBytes(), 0u);
    EXPECT_EQ(ahead.take(names[5]), Decoded(decodedOnTheSpot(names[5])));
    // Goes with its work under way.
    ahead.expect(names);
    support::waitUntil("a picture decoded", [&] { return ahead.heldBytes() > 0; });
}

} // namespace
} // namespace engine

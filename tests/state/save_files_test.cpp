#include "support/headless_state.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace plotmere {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto documents = engine::Folder::documents;

SavedMap mapOf(const std::string& record) {
    return SavedMap(20, std::vector(20, record));
}

/// While it lives, writes beyond a size fail part-way, as they do on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{bytesLeft, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct SavingFiles : testing::Test, support::HeadlessState {
    std::optional<std::string> contents(std::string_view name) const { return files.read(documents, name); }

    const SavedMap older = mapOf("53");
    const SavedMap newer = mapOf("47,1,1750000000,r1,10,1750000000");
};

TEST_F(SavingFiles, TheOpensslToolDecryptsASave) {
    const std::string record = R"({"cityName":"Zürich"})";
    saveFiles.saveRecord(record);
    ASSERT_FALSE(files.write(documents, "phrase", settings.savePassPhrase));

    const std::string command =
        fmt::format("cd '{}' && key=$(md5sum < phrase | head -c 32 | od -An -v -tx1 | tr -d ' \\n') && "
                    "openssl enc -d -aes-256-cbc -a -A -K $key -iv {:032} -in config -out plain",
                    home.path, 0);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(contents("plain"), record);
}

TEST_F(SavingFiles, AStagedSaveLandsInItsFourthFrameEvenIfSavingIsSwitchedOffMeanwhile) {
    saveFiles.save(newer);
    run.customerDebug = true;
    scheduler.run(3 * engine::stepTime);
    EXPECT_FALSE(contents("data"));
    scheduler.step();
    EXPECT_TRUE(contents("data"));

    saveFiles.save(older);
    saveFiles.saveImmediate(older);
    saveFiles.saveRecord("{}");
    scheduler.run(1s);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    EXPECT_FALSE(contents("config"));
}

TEST_F(SavingFiles, OfOverlappingSavesTheLaterStands) {
    for (int frames = 0; frames <= 4; ++frames) {
        for (const bool immediate : {true, false}) {
            saveFiles.save(older);
            scheduler.run(frames * engine::stepTime);
            immediate ? saveFiles.saveImmediate(newer) : saveFiles.save(newer);
            EXPECT_EQ(saveFiles.loadMap(), newer);
            scheduler.run(1s);
            EXPECT_EQ(saveFiles.loadMap(), newer) << frames << " frames apart";
        }
    }
}

TEST_F(SavingFiles, AnUnreadableSaveIsKeptUnderAnotherName) {
    const auto encrypted = [](const SaveCipher& cipher, const std::string& text) {
        return toBase64(*cipher.encrypt(text));
    };
    const SaveCipher cipher(settings.savePassPhrase);
    const std::string whole = encrypted(cipher, encodeMap(older));
    const std::string damaged[] = {"", "not base64!", whole.substr(0, 64), encrypted(cipher, "[[1]]"),
                                   encrypted(SaveCipher("another phrase"), encodeMap(older))};
    for (int number = 1; const std::string& text : damaged) {
        ASSERT_FALSE(files.write(documents, "data", text) || files.write(documents, "config", text));
        EXPECT_FALSE(saveFiles.loadMap());
        EXPECT_FALSE(saveFiles.loadRecord());
        EXPECT_EQ(contents(fmt::format("data.unreadable-{}", number)), text);
        EXPECT_EQ(contents(fmt::format("config.unreadable-{}", number++)), text);
    }
    EXPECT_THAT(printed, Contains("file is corrupt"));
}

TEST_F(SavingFiles, AFullDiskLeavesTheOldFile) {
    goOnline();
    saveFiles.saveImmediate(older);
    {
        const FullDisk disk(1000);
        saveFiles.saveImmediate(newer);
        saveFiles.save(newer);
        scheduler.run(1s);
    }
    EXPECT_EQ(saveFiles.loadMap(), older);
    EXPECT_THAT(printed, Contains(StartsWith("warning: cannot write temp file - ")));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_THAT(*http.requests[0].body, HasSubstr("event=warning"));
}

TEST_F(SavingFiles, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    saveFiles.saveImmediate(older);
    std::mt19937 moments(1);
    for (int round = 0; round < 300; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) {
            saveFiles.saveImmediate(round % 2 ? newer : older);
            saveFiles.save(round % 2 ? older : newer);
            scheduler.run(4 * engine::stepTime);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments() % 6000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_THAT(saveFiles.loadMap(), AnyOf(older, newer)) << "round " << round;
    }
}

} // namespace
} // namespace plotmere

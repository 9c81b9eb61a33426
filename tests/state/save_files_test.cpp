#include "support/headless_state.hpp"
#include "support/waiting.hpp"
#include "support/writer_gate.hpp"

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
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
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
    saveFiles.finishWrites();
    ASSERT_FALSE(files.write(documents, "phrase", settings.savePassPhrase));

    const std::string command =
        fmt::format("cd '{}' && key=$(md5sum < phrase | head -c 32 | od -An -v -tx1 | tr -d ' \\n') && "
                    "openssl enc -d -aes-256-cbc -a -A -K $key -iv {:032} -in config -out plain",
                    home.path, 0);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(contents("plain"), record);
}

TEST_F(SavingFiles, ASaveAskedForBeforeSavingIsSwitchedOffStillLands) {
    saveFiles.save(newer);
    run.customerDebug = true;
    saveFiles.save(older);
    saveFiles.saveImmediate(older);
    saveFiles.saveRecord("{}");
    scheduler.run(1s);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    EXPECT_FALSE(contents("config"));
}

TEST_F(SavingFiles, SavesWaitForNothingAndReadsWaitForEverySaveBefore) {
    saveFiles.saveImmediate(older);
    saveFiles.finishWrites();
    const std::optional<std::string> olderFile = contents("data");
    printed.clear();

    support::WriterGate gate(fileWriter);
    saveFiles.saveRecord(R"({"xp":7})");
    saveFiles.save(mapOf("61"));
    saveFiles.saveImmediate(newer);
    scheduler.run(1s);
    EXPECT_EQ(contents("data"), olderFile);
    EXPECT_FALSE(contents("config"));
    EXPECT_THAT(printed, IsEmpty());

    const std::jthread opener = gate.openSoon();
    EXPECT_EQ(saveFiles.loadRecord().value().xp(), 7);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    // The staged save had been overtaken before its turn came, and was dropped.
    EXPECT_THAT(printed, ElementsAre("save! config", "save! data"));
}

TEST_F(SavingFiles, TheOutcomeOfASaveIsPrintedInAFrameAfterIt) {
    saveFiles.save(older);
    EXPECT_THAT(printed, IsEmpty());
    support::waitUntil("the outcome", [&] {
        scheduler.step();
        return !printed.empty();
    });
    EXPECT_THAT(printed, ElementsAre("save data"));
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
    saveFiles.finishWrites();
    {
        const FullDisk disk(1000);
        saveFiles.saveImmediate(newer);
        saveFiles.finishWrites();
        saveFiles.save(newer);
        saveFiles.finishWrites();
    }
    EXPECT_EQ(saveFiles.loadMap(), older);
    EXPECT_THAT(printed, Contains(StartsWith("warning: cannot write temp file - ")));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_THAT(*http.requests[0].body, HasSubstr("event=warning"));
}

TEST_F(SavingFiles, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    saveFiles.saveImmediate(older);
    saveFiles.finishWrites();
    std::mt19937 moments(1);
    for (int round = 0; round < 300; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A forked process has no writing thread but the one that it starts.
            support::StateLayer game(*this, http, catalogue);
            for (;;) {
                game.saveFiles.saveImmediate(round % 2 ? newer : older);
                game.saveFiles.finishWrites();
                game.saveFiles.save(round % 2 ? older : newer);
                game.saveFiles.finishWrites();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments() % 6000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_THAT(saveFiles.loadMap(), AnyOf(older, newer)) << "round " << round;
    }
}

} // namespace
} // namespace plotmere

/*
 * Saves records and maps through a writing thread and checks what is on the disk, what is loaded
 * back and what the player is told, also when the disk is full, a file is damaged or the process
 * is killed. SavingFiles links a fixed own map to the save files, so that saving a record takes
 * the map along. Loads wait for the saves queued before them, while contents reads the folder as
 * it is, so tests call finishWrites before they look at raw files. Outcomes reach the printed list
 * and a listener set with tellNoticesTo.
 */
#include "support/full_disk.hpp"
#include "support/headless_state.hpp"
#include "support/waiting.hpp"
#include "support/writer_gate.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace plotmere {
namespace {

using support::FullDisk;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto documents = engine::Folder::documents;

// Fills 20 rows of 20 cells with one record, so maps made from different records differ in each
// cell and a comparison shows any mixture of two saves.
SavedMap mapOf(const std::string& record) {
    return SavedMap(20, std::vector(20, record));
}

/// An own map that stands still.
struct StandingMap final : OwnMapSource {
    // The function returned owns a copy of the map as it is now. A test can therefore change the
    // map after asking for a save without changing what that save writes.
    MapRecords takeOwnMap() override {
        return [map = map] { return map; };
    }
    bool holdsRecord() override { return false; }
    void saveWaitingNow() override {}

    SavedMap map;
};

struct SavingFiles : testing::Test, support::HeadlessState {
    // Reads the file as it is on the disk at this moment, without waiting for queued saves; empty
    // if there is no such file.
    std::optional<std::string> contents(std::string_view name) const { return files.read(documents, name); }

    /// As the periodic save does.
    void saveWithRecord(const SavedMap& map) {
        // The map must be set first, since saveRecord takes it through the link. Both config and
        // data are then written, and the record "{}" has no xp.
        ownMap.map = map;
        saveFiles.saveRecord("{}");
    }

    StandingMap ownMap;
    // Declared after ownMap, to which it refers, so that it is built after it and destroyed before
    // it.
    OwnMapLink link{saveFiles, ownMap};

    const SavedMap older = mapOf("53");
    const SavedMap newer = mapOf("47,1,1750000000,r1,10,1750000000");
};

TEST_F(SavingFiles, TheOpensslToolDecryptsASave) {
    // The ü is two bytes in UTF-8, so the comparison at the end also covers text beyond ASCII.
    const std::string record = R"({"cityName":"Zürich"})";
    saveFiles.saveRecord(record);
    saveFiles.finishWrites();
    ASSERT_FALSE(files.write(documents, "phrase", settings.savePassPhrase));

    // The key is the text of the MD5 sum, not its 16 bytes: od turns the 32 hex characters into 64
    // hex digits, the 256 bits that the cipher takes. The IV is 32 hex digits, which is why the
    // format pads to that width. With -a -A, openssl reads base64 that stands on a single line.
    const std::string command =
        fmt::format("cd '{}' && key=$(md5sum < phrase | head -c 32 | od -An -v -tx1 | tr -d ' \\n') && "
                    "openssl enc -d -aes-256-cbc -a -A -K $key -iv {:032} -in config -out plain",
                    home.path, 0);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(contents("plain"), record);
}

TEST_F(SavingFiles, ASaveAskedForBeforeSavingIsSwitchedOffStillLands) {
    saveWithRecord(newer);
    // From here on new saves are refused, but the one already queued keeps its right to be
    // written.
    run.customerDebug = true;
    ownMap.map = older;
    saveFiles.saveRecord(R"({"xp":7})");
    saveFiles.saveImmediate(older);
    // Gives a refused save that was merely delayed the time to show itself. The record found must
    // be "{}", which has no xp, and not the one with 7.
    scheduler.run(1s);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    EXPECT_FALSE(saveFiles.loadRecord().value().xp());
}

TEST_F(SavingFiles, SavesWaitForNothingAndReadsWaitForEverySaveBefore) {
    saveFiles.saveImmediate(older);
    saveFiles.finishWrites();
    const std::optional<std::string> olderFile = contents("data");
    // Drops the outcome of the first save, so that the list below holds those of the queued saves
    // alone.
    printed.clear();

    support::WriterGate gate(fileWriter);
    // Three saves queue behind the gate: a record with map 61, a record of xp 7 with the same map,
    // and the newer map alone. The second holds both files of the first, which is dropped. The
    // third holds just the map, so the second is still written whole before its data is replaced.
    saveWithRecord(mapOf("61"));
    saveFiles.saveRecord(R"({"xp":7})");
    saveFiles.saveImmediate(newer);
    scheduler.run(1s);
    EXPECT_EQ(contents("data"), olderFile);
    EXPECT_FALSE(contents("config"));
    EXPECT_THAT(printed, IsEmpty());

    // loadRecord blocks this thread until the writer is through, so another thread has to open the
    // gate. Declared after the gate, the opener is joined before the gate is destroyed.
    const std::jthread opener = gate.openSoon();
    EXPECT_EQ(saveFiles.loadRecord().value().xp(), 7);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    // The first had been overtaken before its turn came, and was dropped.
    EXPECT_THAT(printed, ElementsAre("save! config", "save data", "save! data"));
}

// Behind a slow disk the saves queue up, each with a copy of the map; one that later saves overtake for
// every file it holds can never be written, and lets go of its copy at once.
TEST_F(SavingFiles, ASaveOvertakenBeforeItsTurnLetsGoOfItsMap) {
    // With no own map to follow, saveRecord queues the record without a map. The link is put back
    // for the next case.
    const auto recordAlone = [&] {
        saveFiles.followOwnMap(nullptr);
        saveFiles.saveRecord(R"({"xp":3})");
        saveFiles.followOwnMap(&ownMap);
    };
    const auto mapAlone = [&] { saveFiles.saveImmediate(newer); };
    const auto both = [&] { saveWithRecord(newer); };
    // The save under test holds xp 1 and the older map. It is let go once the later saves cover
    // both files, in one save or in two. After a map alone its xp 1 still has to land, and after a
    // record alone its older map does.
    const struct {
        std::string_view later;
        std::vector<std::function<void()>> saves;
        bool isLetGo;
        std::optional<double> xp; ///< of the record that stands at the end
        const SavedMap& map;
    } cases[] = {
        {"the record and the map", {both}, true, std::nullopt, newer},
        {"the record, then the map", {recordAlone, mapAlone}, true, 3, newer},
        // Its record, or its map, is still to be written, and the map goes with the record.
        {"the map alone", {mapAlone}, false, 1, newer},
        {"the record alone", {recordAlone}, false, 3, older},
    };
    for (const auto& [later, saves, isLetGo, xp, map] : cases) {
        support::WriterGate gate(fileWriter);
        auto copy = std::make_shared<int>();
        const std::weak_ptr<int> held = copy;
        // The exchange leaves the local pointer empty, so the queued save is the sole owner and
        // the weak pointer expires when the save drops its function.
        saveFiles.save(R"({"xp":1})", [copy = std::exchange(copy, {}), map = older] { return map; });
        for (const auto& save : saves)
            save();
        // The gate is still shut, so a copy gone by now was released by the later saves and not by
        // being written.
        EXPECT_EQ(held.expired(), isLetGo) << later;

        gate.open();
        EXPECT_EQ(saveFiles.loadRecord().value().xp(), xp) << later;
        EXPECT_EQ(saveFiles.loadMap(), map) << later;
        EXPECT_TRUE(held.expired()) << later;
    }
}

TEST_F(SavingFiles, TheOutcomeOfASaveIsPrintedInAFrameAfterIt) {
    saveWithRecord(older);
    EXPECT_THAT(printed, IsEmpty());
    // The writer finishes on its own thread at an unknown moment, so frames are stepped until one
    // prints the outcome.
    support::waitUntil("the outcome", [&] {
        scheduler.step();
        return !printed.empty();
    });
    EXPECT_THAT(printed, ElementsAre("save! config", "save data"));
}

TEST_F(SavingFiles, OfOverlappingSavesTheLaterStands) {
    // Puts 0 to 4 frames between the two saves, to meet the first at different points of its way
    // to the disk.
    for (int frames = 0; frames <= 4; ++frames) {
        for (const bool immediate : {true, false}) {
            saveWithRecord(older);
            scheduler.run(frames * engine::stepTime);
            immediate ? saveFiles.saveImmediate(newer) : saveWithRecord(newer);
            // Checked at once and again after a second, in which an older save that was still
            // under way could come back over the newer one.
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
    // In order: an empty file, text that is not base64, a file cut off after 64 characters, a text
    // that decrypts but is neither a map nor a record, and a map encrypted with another phrase.
    const std::string damaged[] = {"", "not base64!", whole.substr(0, 64), encrypted(cipher, "[[1]]"),
                                   encrypted(SaveCipher("another phrase"), encodeMap(older))};
    // Earlier copies stay, so the number grows by one with each text, up to 5. It is raised in the
    // last check of the round, after both names have used it.
    for (int number = 1; const std::string& text : damaged) {
        ASSERT_FALSE(files.write(documents, "data", text) || files.write(documents, "config", text));
        EXPECT_FALSE(saveFiles.loadMap());
        EXPECT_FALSE(saveFiles.loadRecord());
        EXPECT_EQ(contents(fmt::format("data.unreadable-{}", number)), text);
        EXPECT_EQ(contents(fmt::format("config.unreadable-{}", number++)), text);
    }
    EXPECT_THAT(printed, Contains("file is corrupt"));
}

TEST_F(SavingFiles, AFullDiskLeavesTheOldFilesAndIsReported) {
    // Being online turns each warning into a request, which is counted below.
    goOnline();
    saveWithRecord(older);
    saveFiles.finishWrites();
    const std::optional<std::string> oldRecord = contents("config");
    {
        // Room for the record's draft, but not for the map's.
        const FullDisk disk(1000);
        saveFiles.saveImmediate(newer);
        saveFiles.finishWrites();
        // This record would fit, but it takes the linked map along, whose draft does not.
        saveFiles.saveRecord(R"({"xp":7})");
        saveFiles.finishWrites();
        saveFiles.save(R"({"xp":8})", [&] { return newer; });
        saveFiles.finishWrites();
    }
    EXPECT_EQ(saveFiles.loadMap(), older);
    // Neither xp 7 nor xp 8 may have landed: a record is not put in place without the map saved
    // with it.
    EXPECT_EQ(contents("config"), oldRecord);
    EXPECT_THAT(printed, Contains("warning: could not open temp file for data").Times(3));
    ASSERT_EQ(http.requests.size(), 3u);
    for (const auto& request : http.requests)
        EXPECT_THAT(*request.body, HasSubstr("event=warning"));
}

/// Keeps what the save files tell the player.
struct HeardFailures final : SaveNotices {
    // The reason arrives as a view, so it is copied to outlive the call.
    void saveFailed(std::string_view reason) override { reasons.emplace_back(reason); }
    void savedAgain() override { ++savesAgain; }
    void fileKept(const KeptFile& file) override { kept.push_back(file); }

    std::vector<std::string> reasons;
    int savesAgain = 0;
    std::vector<KeptFile> kept;
};

TEST_F(SavingFiles, ARunOfFailedSavesIsToldAtItsFirstFailureWithTheSystemsReasonAndAtItsEnd) {
    const std::string noRoom = std::make_error_code(std::errc::file_too_large).message();
    // finishWrites after each save keeps a later one from overtaking it, so a call with 3 gives
    // three failures and three warnings.
    const auto failToSave = [&](int times) {
        const FullDisk disk(1000);
        for (int save = 0; save < times; ++save) {
            saveWithRecord(mapOf(std::to_string(save)));
            saveFiles.finishWrites();
        }
    };
    log.silence();
    HeardFailures heard;
    // The first save of the run fails before anyone listens.
    failToSave(1);
    // A listener set during a run of failures is told of it at once, without another save.
    saveFiles.tellNoticesTo(&heard);
    EXPECT_THAT(heard.reasons, ElementsAre(noRoom));
    failToSave(3);
    EXPECT_THAT(heard.reasons, ElementsAre(noRoom)) << "told once, not at every retry";
    EXPECT_THAT(printed, Contains("warning: could not open temp file for data").Times(4));
    EXPECT_EQ(heard.savesAgain, 0);

    // Once there is room, the next save writes both files and ends the run, and the next failure is told
    // again.
    saveWithRecord(newer);
    saveFiles.saveRecord(R"({"xp":8})");
    EXPECT_EQ(saveFiles.loadRecord().value().xp(), 8);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    EXPECT_EQ(heard.savesAgain, 1) << "once, not at every save";
    // Two failures add a single reason, as they belong to one new run.
    failToSave(2);
    EXPECT_THAT(heard.reasons, ElementsAre(noRoom, noRoom));

    // A failure that a later save made good goes untold, and so does its end.
    saveWithRecord(older);
    saveFiles.finishWrites();
    EXPECT_EQ(heard.savesAgain, 2);
    // The next failure and the save that ends it both happen with nobody listening, so the counts
    // stay at 2 after the listener returns.
    saveFiles.tellNoticesTo(nullptr);
    failToSave(1);
    saveWithRecord(newer);
    saveFiles.finishWrites();
    saveFiles.tellNoticesTo(&heard);
    EXPECT_EQ(heard.reasons.size(), 2u);
    EXPECT_EQ(heard.savesAgain, 2);
}

// A file that a start must keep a copy of is saved over only once the copy exists: here the copies are too
// large for the room left, while the saves that would replace the files are not.
TEST_F(SavingFiles, AFileOwedACopyIsNotSavedOverUntilTheCopyIsMade) {
    const SaveCipher cipher(settings.savePassPhrase);
    // 1e400 is beyond the range of a double, yet the record still loads, and so its file is owed a
    // copy. The name of 20,000 characters makes that copy larger than the 10,000 allowed below.
    const std::string outOfRange =
        toBase64(*cipher.encrypt(R"({"money":1e400,"cityName":")" + std::string(20'000, 'x') + R"("})"));
    // Each of the 400 cells has 62 characters, at least 24,800 in all and too many for the limit,
    // while maps of "61" or "62" fit well within it.
    const SavedMap largeMap = mapOf("47,1,1750000000,r1,10,1750000000" + std::string(30, ','));
    // keep is a function so that it runs later, while the disk is full; copy is the text that the
    // kept file must hold in the end.
    const struct {
        std::string_view file;
        std::function<void()> keep;
        const char* keptAs;
        std::string copy;
    } cases[] = {
        {"config", [&] { ASSERT_TRUE(saveFiles.loadRecord()); }, "config.unreadable-1", outOfRange},
        {"data", [&] { saveFiles.keepIncompleteMap(largeMap, 3); }, "data.incomplete-1",
         toBase64(*cipher.encrypt(encodeMap(largeMap)))},
    };
    const std::string noRoom = std::make_error_code(std::errc::file_too_large).message();
    for (const auto& [file, keep, keptAs, copy] : cases) {
        home.clear();
        saveWithRecord(older);
        saveFiles.finishWrites();
        if (file == "config") {
            ASSERT_FALSE(files.write(documents, "config", outOfRange));
        }
        HeardFailures heard;
        saveFiles.tellNoticesTo(&heard);
        std::optional<std::string> before;
        {
            const FullDisk disk(10'000);
            keep();
            // Read after the copy has failed, this is the file that the saves below must leave
            // alone.
            before = contents(file);
            EXPECT_THAT(heard.reasons, ElementsAre(noRoom)) << file << ": told at once";
            for (const bool immediate : {false, true}) {
                // Tries both ways of saving, with maps small enough to be written if nothing held
                // them back.
                immediate ? saveFiles.saveImmediate(R"({"xp":7})", [&] { return mapOf("61"); })
                          : saveWithRecord(mapOf("62"));
                saveFiles.finishWrites();
                EXPECT_TRUE(contents(file) == before) << file;
            }
        }
        // Saving itself was not switched off; the saves wait for the copy.
        EXPECT_FALSE(run.customerDebug) << file;
        EXPECT_THAT(heard.reasons, ElementsAre(noRoom)) << file;
        EXPECT_THAT(printed,
                    Contains(HasSubstr(fmt::format("cannot be kept - {}; \"{}\" is not saved over until "
                                                   "it is",
                                                   noRoom, file))));

        // With room, the copy comes first.
        saveWithRecord(newer);
        saveFiles.finishWrites();
        EXPECT_TRUE(contents(keptAs) == copy) << keptAs;
        // The copy holds the old content while the file itself has moved on, all within one save.
        EXPECT_FALSE(contents(file) == before) << file;
        EXPECT_EQ(saveFiles.loadMap(), newer) << file;
        EXPECT_EQ(heard.savesAgain, 1) << file;
        ASSERT_THAT(heard.kept, testing::SizeIs(1)) << file;
        EXPECT_EQ(heard.kept[0].keptAs, keptAs);
        // The listener lives for one round of the loop, and the save files must not keep a pointer
        // to it.
        saveFiles.tellNoticesTo(nullptr);
    }
}

TEST_F(SavingFiles, EachFileKeptIsToldWithTheNameThatItIsKeptAs) {
    const SaveCipher cipher(settings.savePassPhrase);
    saveWithRecord(older);
    saveFiles.finishWrites();
    ASSERT_FALSE(files.write(documents, "data", "damaged") ||
                 files.write(documents, "config", toBase64(*cipher.encrypt(R"({"gold":-1e999})"))));
    ASSERT_TRUE(saveFiles.loadRecord());
    ASSERT_FALSE(saveFiles.loadMap());
    // The same map is kept twice: it is told twice, but under one name, since the first copy
    // serves for both.
    saveFiles.keepIncompleteMap(newer, 1);
    saveFiles.keepIncompleteMap(newer, 1);
    ASSERT_FALSE(files.write(documents, "config", "damaged"));
    ASSERT_FALSE(saveFiles.loadRecord());

    HeardFailures heard;
    saveFiles.tellNoticesTo(&heard);
    using enum KeptFile::Cause;
    using Holding = KeptFile::Holding;
    // Turned into tuples, the notices can be compared field by field.
    const auto told = [](const KeptFile& file) {
        return std::tuple(file.holding, file.cause, file.tilesLost, file.keptAs);
    };
    std::vector<std::tuple<Holding, KeptFile::Cause, int, std::string>> heardKept;
    std::ranges::transform(heard.kept, std::back_inserter(heardKept), told);
    // The notices arose before anyone listened, and are told late in the order of their causes.
    // The second damaged record gets number 2 because number 1 is taken.
    EXPECT_THAT(heardKept,
                ElementsAre(std::tuple(Holding::record, numbersOutOfRange, 0, "config.unreadable-1"),
                            std::tuple(Holding::map, unreadable, 0, "data.unreadable-1"),
                            std::tuple(Holding::map, tilesLost, 1, "data.incomplete-1"),
                            std::tuple(Holding::map, tilesLost, 1, "data.incomplete-1"),
                            std::tuple(Holding::record, unreadable, 0, "config.unreadable-2")));
    EXPECT_THAT(heard.reasons, IsEmpty());
}

// What the reading left out, such as a cell that is no text (a newer build's, say), is in the file only.
TEST_F(SavingFiles, AMapThatLostTilesIsKeptAsItsFileHeldIt) {
    const SaveCipher cipher(settings.savePassPhrase);
    std::string text = encodeMap(older);
    // Replaces the first cell, four characters with its quotes, by an object. The map must still
    // load, with that cell left out.
    text.replace(text.find(R"("53")"), 4, R"({"record":"53,,,r1"})");
    const std::string file = toBase64(*cipher.encrypt(text));
    ASSERT_FALSE(files.write(documents, "data", file));
    const std::optional<SavedMap> map = saveFiles.loadMap();
    ASSERT_TRUE(map);
    saveFiles.keepIncompleteMap(*map, 1);
    EXPECT_TRUE(contents("data.incomplete-1") == file) << "the copy is the file itself";

    // A map from elsewhere, as the server's, is kept as it was read.
    saveFiles.keepIncompleteMap(newer, 1);
    // This map did not come from the file, so it is encoded and encrypted anew, and it gets the
    // next number because it differs from the first copy.
    EXPECT_TRUE(contents("data.incomplete-2") == toBase64(*cipher.encrypt(encodeMap(newer))));
}

TEST_F(SavingFiles, ARecordSavedAfterTheMapFileWasSetAsideWritesTheMapAgain) {
    saveWithRecord(older);
    saveFiles.finishWrites();
    ASSERT_FALSE(files.write(documents, "data", "damaged"));
    EXPECT_FALSE(saveFiles.loadMap());
    // The map equals the one saved before, yet it must not be skipped as unchanged, since its file
    // is no longer there.
    saveWithRecord(older);
    EXPECT_EQ(saveFiles.loadMap(), older);
}

TEST_F(SavingFiles, AStartClearsAwayTheDraftsOfSavesCutShortAndKeepsTheBackups) {
    const std::string_view kept[] = {"config", "data", "config.unreadable-1", "data.replaced-2",
                                     "settings.json"};
    // Drafts are recognised by their names alone: a tmp ending, a draft suffix with any letters
    // after it, or both, and the file named commit.
    const std::string_view left[] = {"configtmp",         "datatmp",         "config.draft-Ab12Cd",
                                     "data.draft-9xYz0q", "datatmp.draft-x", "commit"};
    for (const std::string_view name : kept)
        ASSERT_FALSE(files.write(documents, name, name));
    for (const std::string_view name : left)
        ASSERT_FALSE(files.write(documents, name, "half a save"));
    // Building the state layer does the clearing; no load or save is asked for.
    const support::StateLayer next(*this, http, catalogue);
    std::vector<std::string> found = files.names(documents);
    std::ranges::sort(found);
    EXPECT_THAT(found,
                ElementsAre("config", "config.unreadable-1", "data", "data.replaced-2", "settings.json"));
    // Each file was given its own name as content, so one that was swapped or rewritten would
    // show.
    for (const std::string_view name : kept)
        EXPECT_EQ(contents(name), name);
}

/// The record and the map saved while the map file cannot be replaced: a folder that is not empty stands in
/// its way, so that the record takes its place and the map waits in its draft.
struct SavingPastABlockedMap : SavingFiles {
    void SetUp() override {
        saveWithRecord(older);
        saveFiles.finishWrites();
        // finishWrites has to come before this, or the writer could put the file back after its
        // removal. A folder with something in it then takes the name, and renaming a file onto it
        // fails.
        files.remove(documents, "data");
        std::filesystem::create_directories(home.path + "/data/in the way");
        ownMap.map = newer;
        saveFiles.saveRecord(R"({"xp":7})");
        saveFiles.finishWrites();
    }

    const std::string renameFailed =
        "warning: rename failed - " + std::make_error_code(std::errc::is_a_directory).message();
};

TEST_F(SavingPastABlockedMap, TheSaveIsLoadedWholeUntilItCanBeFinished) {
    EXPECT_THAT(printed, Contains(renameFailed));
    // Later saves cannot pass it, and say why.
    ownMap.map = mapOf("61");
    // The unfinished save has to be completed first, and its rename fails again, which makes two
    // warnings. The record of xp 8 does not land.
    saveFiles.saveRecord(R"({"xp":8})");
    saveFiles.finishWrites();
    EXPECT_THAT(printed, Contains(renameFailed).Times(2));

    EXPECT_EQ(saveFiles.loadRecord().value().xp(), 7);
    EXPECT_EQ(saveFiles.loadMap(), newer);
    {
        // A new state layer knows nothing of the save in memory, so it must find the waiting map
        // from the files alone.
        support::StateLayer next(*this, http, catalogue);
        EXPECT_EQ(next.saveFiles.loadRecord().value().xp(), 7);
        EXPECT_EQ(next.saveFiles.loadMap(), newer);
    }
    EXPECT_TRUE(std::filesystem::is_directory(home.path + "/data"));

    // Once the way is clear, the map loaded is the one that the next save keeps.
    std::filesystem::remove_all(home.path + "/data");
    // The own map is still 61, so this save carries it with xp 9, and both must replace the
    // waiting pair.
    saveFiles.saveRecord(R"({"xp":9})");
    EXPECT_EQ(saveFiles.loadRecord().value().xp(), 9);
    EXPECT_EQ(saveFiles.loadMap(), mapOf("61"));
}

TEST_F(SavingPastABlockedMap, AnotherCityTakesNothingOfIt) {
    const std::optional<std::string> waitingMap = contents("datatmp");
    ASSERT_TRUE(waitingMap);
    saveFiles.retireCity();
    // Everything under a name that a load looks at has to go, the waiting draft and the commit
    // file too; otherwise the new city could be given the old map.
    for (const std::string_view name : {"commit", "config", "data", "datatmp"})
        EXPECT_FALSE(files.exists(documents, name)) << name;
    EXPECT_EQ(contents("datatmp.replaced-1"), waitingMap);
    EXPECT_TRUE(files.exists(documents, "config.replaced-1"));
    // Even the folder in the way is moved aside under the new name, not deleted.
    EXPECT_TRUE(std::filesystem::is_directory(home.path + "/data.replaced-1"));

    // With the names free, the new city's map can take its place, and a fresh start must find it
    // and not the draft set aside.
    saveFiles.saveImmediate(R"({"xp":1})", [&] { return older; });
    saveFiles.finishWrites();
    support::StateLayer next(*this, http, catalogue);
    EXPECT_EQ(next.saveFiles.loadRecord().value().xp(), 1);
    EXPECT_EQ(next.saveFiles.loadMap(), older);
}

TEST_F(SavingFiles, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    saveFiles.saveImmediate(older);
    saveFiles.finishWrites();
    // The fixed seed gives the same row of delays in each run, though where a delay meets the
    // writer still varies.
    std::mt19937 moments(1);
    for (int round = 0; round < 300; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A forked process has no writing thread but the one that it starts.
            support::StateLayer game(*this, http, catalogue);
            StandingMap standing;
            // The standing map is the opposite of the one saved directly, so each turn of the loop
            // below replaces the map file twice, and both maps are valid at any moment.
            standing.map = round % 2 ? older : newer;
            const OwnMapLink following(game.saveFiles, standing);
            for (;;) {
                game.saveFiles.saveImmediate(round % 2 ? newer : older);
                game.saveFiles.finishWrites();
                game.saveFiles.saveRecord("{}");
                game.saveFiles.finishWrites();
            }
        }
        // Waits 0 to 5,999 microseconds, so that the kill falls anywhere from the child's start to
        // the middle of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(moments() % 6000));
        kill(writer, SIGKILL);
        // Waits until the child is gone, so that it writes nothing more while the files are read,
        // and leaves no dead process behind.
        waitpid(writer, nullptr, 0);
        // A missing or unreadable map fails as well, since a whole one was saved before the first
        // round.
        ASSERT_THAT(saveFiles.loadMap(), AnyOf(older, newer)) << "round " << round;
    }
}

} // namespace
} // namespace plotmere

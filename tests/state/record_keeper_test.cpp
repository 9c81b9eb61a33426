/*
 * Checks how the game's state becomes a JSON record and how a record becomes state again. Many
 * tests restore a handwritten record, save at once and compare single fields, so one comparison
 * covers both reading and writing. Fields that a record lacks go back to their defaults, which
 * lets a series of cases run on the same state. In each state used here getTime is called before
 * anything is restored or saved.
 */
#include "state/saved_fields.hpp"
#include "support/headless_state.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

struct RecordKeeping : testing::Test, support::HeadlessState {
    RecordKeeping() { recordLoader.getTime(); }

    // A text that cannot be decoded makes value() throw, so the test fails here and not at a later
    // comparison.
    void restore(std::string_view text) { recordKeeper.restoreGameStats(SavedRecord::decode(text).value()); }

    json saved() {
        // saveData does nothing while firstLoad is set, so it is cleared first, also after a
        // record that had set it.
        gameStats.firstLoad = false;
        recordKeeper.saveData();
        return json::parse(recordKeeper.savedGameStats());
    }

    /// Gives every saved field a value of its own that is not its default.
    void playForAges() {
        recordKeeper.startNewInstall();
        double figure = 2000;
        // Counting up gives each number a value of its own, so two fields mixed up in saving or
        // loading show as a difference. The lines below then overwrite the fields that have a
        // narrower range or a type of their own.
        for (const SavedNumber& row : savedNumbers)
            gameStats.*row.field = ++figure;
        // The opposite of what a missing switch is read as, so a switch that is not saved comes
        // back changed.
        for (const SavedSwitch& row : savedSwitches)
            gameStats.*row.field = !row.whenMissing;
        for (const SavedText& row : savedTexts)
            gameStats.*row.field = row.key;
        gameStats.setMoney(999'999'999'999'999);
        gameStats.setGold(7);
        gameStats.setDiamonds(8);
        gameStats.xp = 12345;
        gameStats.level = 77;
        gameStats.tutorialStep = 15;
        gameStats.cityName = "Zürich + 100%";
        // This sum is not the same double as 0.3, so it survives only if it is written with all
        // its digits.
        gameStats.startHappiness = 0.1 + 0.2;
        gameStats.errorCount = gameStats.lowMemoryCount = 3;
        gameStats.hasInternetSave = gameStats.notRewardedForAdView = true;
        gameStats.detail = Detail::off;
        gameStats.dayNight = DayNight::alwaysNight;
        gameStats.upgradeMode = UpgradeMode::paths;
        gameStats.forestMode = 4;
        gameStats.achievements = {{.star = 5}, {}, {.star = 2}};
        gameStats.challenges = {{}, {.complete = true}};
        gameStats.warehouse.init({{"r1", {2, 7}}, {"c1", {0}}}, 9);
        gameStats.buildingNames = {{"r1", "my hut"}};
        gameStats.favouriteBuildings = {"c1"};
        gameStats.bonusBuildingsCollected = {{"g7", 1'700'000'000, true}};
        gameStats.friends = "'ann','bob'";
        gameStats.notificationsCollected = {1001, 1002};
        for (const SavedSeries& row : savedSeries)
            gameStats.lastThirtyDays.assign(row.series, {++figure, 0.5});
        gameStats.logMessage("well done, mayor", 1);
        language.setLanguage("de");
    }
};

TEST_F(RecordKeeping, SavedRestoredAndSavedAgainIsEqualButForTheFriendsOrder) {
    playForAges();
    json first = saved();
    // One below the limit of 1e15, and it must be written in digits.
    EXPECT_THAT(recordKeeper.savedGameStats(), HasSubstr(R"("money":999999999999999,)"));
    // One character for each achievement, its stars, with 0 for the empty one between 5 and 2;
    // challenges use 1 for complete.
    EXPECT_EQ(first["achievements"], "502");
    EXPECT_EQ(first["challenges"], "01");
    EXPECT_EQ(first["warehouse"][0], json::parse(R"({"building":"r1","values":[2,7],"count":2})"));

    support::HeadlessState later;
    later.recordLoader.getTime();
    // Read back from the save file that the first state wrote, so the path through the file is
    // covered too.
    later.recordKeeper.restoreGameStats(saveFiles.loadRecord().value());
    later.recordKeeper.saveData();

    // A restore reverses the list of friends, so this one field is turned by hand before the rest
    // is compared.
    first["friends"] = "'bob','ann'";
    // A diff of equal records is an empty array; otherwise the failure lists the fields that
    // differ.
    EXPECT_EQ(json::diff(first, json::parse(later.recordKeeper.savedGameStats())), json::array());
    EXPECT_EQ(later.gameStats.messageLog.at(0).message, "well done, mayor");
}

TEST_F(RecordKeeping, ANewInstallLeavesTheInternetSaveFlagOutUntilARestoreHasReadIt) {
    recordKeeper.startNewInstall();
    EXPECT_FALSE(saved().contains("hasInternetSave"));
    // The flag has three states: unset is left out of the record, and a restore that does not find
    // it settles it as false.
    restore(R"({"firstLoad":0})");
    EXPECT_EQ(saved()["hasInternetSave"], false);
}

// As the last build saved a city that had come without its install date.
TEST_F(RecordKeeping, ARecordOfTheLastBuildIsWrittenAgainInTheTypesOfItsFields) {
    restore(R"({"firstLoad":0,"startVersion":2.03,"level":4,"firstInstall":"0","friends":"'a','b'"})");
    const json again = saved();
    EXPECT_EQ(again["firstInstall"], "0");
    EXPECT_EQ(again["hasInternetSave"], false);
    EXPECT_EQ(again["friends"], "'b','a'");
    EXPECT_EQ(again["level"], 4);
    EXPECT_EQ(again["showBonusBuildings"], true);

    // A missing install date is saved as the number 0, while the text "0" above came back as text.
    // Both forms have to be kept apart.
    restore(R"({"firstLoad":0,"hasInternetSave":true})");
    EXPECT_EQ(saved()["firstInstall"], 0);
    EXPECT_EQ(saved()["hasInternetSave"], true);
}

TEST_F(RecordKeeping, RemovedFriendsLeaveTheirCommasInWhatIsSavedAndUploaded) {
    // Level 10 and some residents make the city one that is uploaded whole. The list is stored in
    // the reverse of the order it came in.
    restore(R"({"firstLoad":0,"level":10,"residential":5,"friends":"'c','b','a'"})");
    ASSERT_EQ(gameStats.friends, "'a','b','c'");
    // Removing an entry from the middle takes its comma along; removing the last, as below, leaves
    // the comma before it.
    gameStats.removeFriend("b");
    EXPECT_EQ(gameStats.friends, "'a','c'");
    gameStats.removeFriend("c");
    const json record = saved();
    EXPECT_EQ(record["friends"], "'a',");

    goOnline();
    dataServer.upload(scope, recordKeeper.savedGameStats(), [] { return SavedMap{}; }, {});
    fileWriter.finish();
    scheduler.step();
    // The quotes and the comma that was left over must arrive in the upload unchanged, here
    // percent-encoded.
    EXPECT_THAT(http.requests.back().body.value_or(""), HasSubstr("%22friends%22%3A%22%27a%27%2C%22"));

    restore(record.dump());
    EXPECT_EQ(gameStats.friends, ",'a'") << "the empty entry comes first once the list has turned";
    EXPECT_TRUE(gameStats.isFriend("a") && !gameStats.isFriend("b"));
}

TEST_F(RecordKeeping, ValuesOfTheWrongTypeCountAsMissing) {
    playForAges();
    // Only the names of the fields are used from this record, as every one of them gets a wrong
    // value below.
    const json keys = saved();
    gameStats.messageLog.clear();
    restore("{}");
    const json defaults = saved();
    EXPECT_EQ(defaults["money"], 2'000'000);
    EXPECT_EQ(defaults["lastNotificationID"], 1000);
    EXPECT_EQ(defaults["cityName"], language.translate("New City"));
    // The default lies half a day back, 43,200 seconds before now.
    EXPECT_EQ(defaults["timeLastBonusBuilding"], clock.unixTime() - 43'200);

    // An empty array is a proper value for the list fields, but it reads the same as a missing
    // list, so one set of defaults serves for all three.
    for (const char* wrong : {"null", R"({"a":[1]})", "[]"}) {
        json record;
        for (const auto& field : keys.items())
            record[field.key()] = json::parse(wrong);
        restore(record.dump());
        EXPECT_EQ(json::diff(defaults, saved()), json::array()) << wrong;
    }
}

TEST_F(RecordKeeping, LoadedValuesAreClampedAndConverted) {
    // Some results are derived. Balance 8 comes from rounding first, 11 - 3. In "3x9" the x counts
    // as 0 and 9 is lowered to 5, giving "305". Warehouse values are held between 0 and 10, the
    // count is taken from the values, and slots without a name or values go. In the daily series a
    // missing balance is residential less commercial less transport: 100 - 10 - 1 = 89, then the
    // given 7, then 80 with nothing to subtract.
    const struct {
        const char *loaded, *key, *savedAgain;
    } cases[] = {
        {R"({"level":0})", "level", "1"},
        {R"({"level":1e300})", "level", "1000"},
        {R"({"level":"12"})", "level", "12"},
        {R"({"xp":"inf"})", "xp", "0"},
        {R"({"money":2e15})", "money", "1000000000000000"},
        {R"({"gold":-4})", "gold", "0"},
        {R"({"residential":-3})", "residential", "0"},
        {R"({"residential":10.5,"commercial":3.4})", "balance", "8"},
        {R"({"totalValueCollectFromMilitary":1.5})", "totalValueCollectFromMilitary", "1.5"},
        {R"({"totalValueCollectFromSports":1.5})", "totalValueCollectFromSports", "2"},
        {R"({"fbId":10153456789012345})", "fbId", R"("10153456789012345")"},
        {R"({"cityName":"a&b"})", "cityName", R"("a b")"},
        {R"({"cityName":"Zürich über alles, grand city of the north"})", "cityName",
         R"("Zürich über alles, grand city")"},
        {R"({"buildingNames":[{"building":"r1","name":"  the tallest tower in the whole wide world"},
                              {"building":"c1","name":"my hut"}]})",
         "buildingNames",
         R"([{"building":"r1","name":"the tallest tower in the who"},{"building":"c1","name":"my hut"}])"},
        {R"({"buildingNames":[{"building":"r1","name":"ein sehr großes haus am see,     und mehr"}]})",
         "buildingNames", R"([{"building":"r1","name":"ein sehr großes haus am see,"}])"},
        {R"({"firstLoad":0,"tutorialStep":7})", "tutorialStep", "1"},
        {R"({"firstLoad":1,"tutorialStep":15})", "tutorialStep", "1"},
        {R"({"dayNight":9})", "dayNight", "2"},
        {R"({"achievements":"3x9"})", "achievements", R"("305")"},
        {R"({"language":"../x"})", "language", R"("en")"},
        {R"({"friends":"'a',,'b') OR ('1','c',"})", "friends", R"(",'c','b') OR ('1',,'a'")"},
        {R"({"notificationsCollected":"'0','5','0'"})", "notificationsCollected", R"("'0','5'")"},
        {R"({"startVersion":1.95})", "showBonusBuildings", "true"},
        {R"({"startVersion":1.9,"showBonusBuildings":true})", "showBonusBuildings", "null"},
        {R"({"warehouseCapacity":5})", "warehouseCapacity", "1"},
        {R"({"warehouse":[{"building":"a","values":[-1,99],"count":7},{"building":"","values":[1]},
                          {"building":"b","values":[],"count":3}]})",
         "warehouse", R"([{"building":"a","values":[0,10],"count":2}])"},
        {R"({"lastThirtyDays":{"residential":[100,90,80],"commercial":[10,10],"transport":[1],"balance":[null,7]}})",
         "lastThirtyDays",
         R"({"residential":[100,90,80],"commercial":[10,10],"transport":[1],"balance":[89,7,80]})"},
    };
    for (const auto& [loaded, key, savedAgain] : cases) {
        // No reset is needed between cases, since a restore replaces what the previous one set.
        restore(loaded);
        // An expected null means that the field was not saved: asking a JSON object for an absent
        // key yields null.
        EXPECT_EQ(saved()[key], json::parse(savedAgain)) << loaded;
    }
}

// Each number too large for a double is read as a value of the wrong type is, or as the end of its field's
// range, and the rest of the record stands.
TEST_F(RecordKeeping, ANumberOutOfRangeLosesOnlyItsOwnField) {
    // Overflows by its digits alone, without an exponent, and so takes another form than 1e400.
    const std::string tenThousandDigits = "1" + std::string(10'000, '0');
    // Fields with a range take its nearer end: level becomes 1000 or 1, happiness 100.
    // lastNotificationID returns to its default of 1000 instead. Entries inside lists become 0 and
    // keep their place, so [1e400,3] gives [0,3].
    const struct {
        std::string loaded;
        const char *key, *savedAgain;
    } cases[] = {
        {R"({"money":1e400,"gold":7})", "money", "1000000000000000"},
        {R"({"money":1e400,"gold":7})", "gold", "7"},
        {R"({"money":)" + tenThousandDigits + "}", "money", "1000000000000000"},
        {R"({"diamonds":-1e400})", "diamonds", "0"},
        {R"({"xp":1e400})", "xp", "10000000000"},
        {R"({"level":)" + tenThousandDigits + "}", "level", "1000"},
        {R"({"level":-)" + tenThousandDigits + "}", "level", "1"},
        {R"({"forestMode":1e400})", "forestMode", "4"},
        {R"({"happiness":1e400,"timePlayed":-1e400})", "happiness", "100"},
        {R"({"happiness":1e400,"timePlayed":-1e400})", "timePlayed", "0"},
        {R"({"lastNotificationID":1e999})", "lastNotificationID", "1000"},
        {R"({"lastThirtyDays":{"residential":[1e400,5],"balance":[-1e400]}})", "lastThirtyDays",
         R"({"residential":[0,5],"balance":[0,5]})"},
        {R"({"warehouse":[{"building":"a","values":[1e400,3]}],"warehouseCapacity":1e400})", "warehouse",
         R"([{"building":"a","values":[0,3],"count":2}])"},
        {R"({"bonusBuildingsCollected":[{"building":"g7","time":1e400,"built":true}]})",
         "bonusBuildingsCollected", R"([{"building":"g7","time":0,"built":true}])"},
    };
    for (const auto& [loaded, key, savedAgain] : cases) {
        const std::optional<SavedRecord> record = SavedRecord::decode(loaded);
        // Decoding must succeed despite the number and only note it. The text is shortened in the
        // message, as some records have ten thousand digits.
        ASSERT_TRUE(record) << loaded.substr(0, 80);
        EXPECT_TRUE(record->hasNumbersOutOfRange());
        recordKeeper.restoreGameStats(*record);
        EXPECT_EQ(saved()[key], json::parse(savedAgain)) << loaded.substr(0, 80);
    }
}

TEST_F(RecordKeeping, LongListsAndTheOlderWarehouseForm) {
    json record;
    std::string friends;
    for (int number = 1; number <= 150; ++number)
        friends += fmt::format("'f{}',", number);
    // The list ends in a comma, which makes an empty 151st entry. The last 100 entries are kept
    // and reversed: the empty one, then f150 down to f52.
    record["friends"] = friends;
    // The older form has one entry per stored building. Entries of the same building are gathered
    // into one slot, here twelve values of 3, and an upgrade of 0 is kept as a value.
    record["warehouse"] = std::vector(12, json{{"building", "a"}, {"upgrade", 3}});
    record["warehouse"].push_back({{"building", "b"}, {"upgrade", 0}});
    restore(record.dump());

    // The last of the 151 entries is the empty one after the final comma.
    EXPECT_TRUE(gameStats.friends.starts_with(",'f150','f149',")) << gameStats.friends;
    EXPECT_TRUE(gameStats.friends.ends_with(",'f53','f52'")) << gameStats.friends;
    EXPECT_THAT(gameStats.warehouse.getBuildings(),
                ElementsAre(WarehouseSlot{"a", std::vector(12, 3)}, WarehouseSlot{"b", {0}}));

    // Commas separate the messages in the saved log, so a message may not contain any: the one
    // inside 1,000 is dropped and the one before a space becomes a dash.
    gameStats.logMessage("won 1,000, again", 1);
    gameStats.logMessage(engine::utf8::encode(std::u32string(20'000, U'é')), 1);
    const std::string advisorLog = saved()["cityAdvisorLog"];
    EXPECT_TRUE(advisorLog.starts_with("won 1000 - again,é"));
    // The limit counts characters: 15,000 of them, although each é takes two bytes.
    EXPECT_EQ(engine::utf8::length(advisorLog), 15'000u);
}

TEST_F(RecordKeeping, RestoringRenamesBuildingsAndReportsAnUpdate) {
    // Going online first lets the note about the update leave as a request.
    goOnline();
    // Loaded before the restore, which writes the saved names into the catalogue. Of two names for
    // the same building the later one wins.
    catalogue = Catalogue::load(files);
    restore(
        R"({"currentVersion":"1.5","buildingNames":[{"building":"r1","name":"x"},{"building":"r1","name":"y"}]})");
    EXPECT_EQ(catalogue.getBuilding("r1")->displayName, "y");
    EXPECT_THAT(*http.requests.at(0).body, HasSubstr(engine::percentEncode("game was updated from 1.5 to ")));
}

TEST_F(RecordKeeping, NothingIsSavedInTheIntroductionOrOnAVisit) {
    // A fresh state still has firstLoad set, so this call is the one in the introduction. The next
    // clears it but also myMap, as on a visit.
    recordKeeper.saveData();
    gameStats.firstLoad = gameStats.myMap = false;
    recordKeeper.saveData();
    // Neither the text in memory nor the file may come into being.
    EXPECT_EQ(recordKeeper.savedGameStats(), "");
    EXPECT_FALSE(saveFiles.loadRecord());
}

TEST_F(RecordKeeping, AnEasyResetKeepsTheProgressAndAHardOneOnlyThePlayer) {
    playForAges();
    const json before = saved();
    // at() throws when a key is absent, so a field missing from a record cannot pass as an equal
    // null.
    const auto expectKept = [&](const json& after, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            EXPECT_EQ(after.at(key), before.at(key)) << key;
    };

    recordKeeper.reset(ResetMode::easy);
    const json easy = saved();
    expectKept(easy, {"money", "xp", "level", "food", "totalRoadsPlaced", "achievements", "warehouse",
                      "daysPlayed"});
    for (const char* key : {"residential", "netWorth", "powerSelling", "foodBuying", "moneyExchangedForGold"})
        EXPECT_EQ(easy[key], 0) << key;
    EXPECT_EQ(easy["lastThirtyDays"], json::object());
    // The detail had been switched off, and even an easy reset puts it back to its default.
    EXPECT_EQ(easy["detail"], 2);
    EXPECT_EQ(easy["resetCount"], before["resetCount"].get<int>() + 1);
    // The leading "resetLog" is the old content, since playForAges filled the text fields with
    // their own keys; the reset adds its kind and the clock's time after it.
    EXPECT_EQ(easy["resetLog"], "resetLogeasy Sun Jun 15 15:06:40 2025, ");

    // Runs on the state the easy reset left, yet is compared with the record from before both, so
    // the fields listed next must survive the two of them.
    recordKeeper.reset(ResetMode::hard);
    const json hard = saved();
    expectKept(hard, {"cityName", "email", "friends", "sound", "dayNight", "adsShown", "myViews",
                      "cityAdvisorLog", "hasInternetSave", "timeLastGhostBonus", "startVersion"});
    for (const char* key : {"xp", "score", "food", "totalRoadsPlaced", "daysPlayed", "upgradeRoadsMode"})
        EXPECT_EQ(hard[key], 0) << key;
    EXPECT_EQ(hard["money"], 2'000'000);
    EXPECT_EQ(hard["level"], 1);
    EXPECT_EQ(hard["achievements"], "");
    EXPECT_EQ(hard["warehouse"], json::array());
    EXPECT_EQ(hard["warehouseCapacity"], 1);
    // A hard reset starts this timer at the present moment, not at 0.
    EXPECT_EQ(hard["timeLastDailyBonus"], clock.unixTime());
}

} // namespace
} // namespace plotmere

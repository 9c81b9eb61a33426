/*
 * Checks how settings are read, layered and refused, and how page settings become addresses that a
 * browser can open. JSON is applied to the fixture's settings directly, or written to files in a
 * temporary home folder and loaded over the shipped ones. The last case changes the settings in
 * place and looks at whether the game counts as online.
 */
#include "support/headless.hpp"
#include "support/page_file.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

namespace fs = std::filesystem;

struct SettingsTest : testing::Test, support::Headless {};

TEST_F(SettingsTest, FaultsAreRefused) {
    // Refused are JSON that is broken or not an object, unknown names, values of the wrong type,
    // and pages that are missing, are folders or lie outside the resources.
    for (const char* json :
         {"[]", "{", R"({"dataServer": ""})", R"({"savePassPhrase": 1})", R"({"gamesListUrl": "file:///"})",
          R"({"gamesListUrl": "data/settings.json"})", R"({"developerDeviceIds": [1]})",
          R"({"helpPageUrl": "pages/nothing.html"})", R"({"helpPageUrl": "pages"})",
          R"({"helpPageUrl": "../README.md"})", R"({"helpPageUrl": "/etc/passwd"})",
          R"({"helpPageUrl": "file:///etc/passwd"})", R"({"supportPageUrl": "mailto:help@example.org"})"})
        EXPECT_THROW(settings.apply(json, "test", files), std::runtime_error) << json;
}

TEST_F(SettingsTest, FilesAreLaidOverTheShippedSettingsInTurnAndAFaultNamesItsFile) {
    const std::string launchers = home.path + "/launcher.json";
    const std::string players = home.path + "/player.json";
    // The result of replaceFile is an error, so false means that the file was written.
    ASSERT_FALSE(engine::replaceFile(launchers, R"({"dataServerBaseUrl": "http://127.0.0.1:1/",
                                                   "savePassPhrase": "the launcher's"})"));
    ASSERT_FALSE(engine::replaceFile(players, R"({"savePassPhrase": "the player's"})"));
    // Later files win: both give savePassPhrase and the player's is kept, while the server address
    // from the launcher's file survives because the player's file does not mention it.
    const Settings laid = loadSettings(files, {launchers, players});
    EXPECT_EQ(laid.dataServerBaseUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(laid.savePassPhrase, "the player's");
    EXPECT_EQ(laid.helpPageUrl, settings.helpPageUrl) << "a setting that no file gives stays as shipped";

    // The fault is in the second file, so the message must begin with that file's name and not the
    // launcher's.
    ASSERT_FALSE(engine::replaceFile(players, R"({"savePassPhrase": "the player's", "dataServer": ""})"));
    try {
        loadSettings(files, {launchers, players});
        // Reached only if nothing was thrown; without it the case would pass when a fault goes
        // unnoticed.
        ADD_FAILURE() << "a file with a fault was taken";
    } catch (const std::runtime_error& fault) {
        EXPECT_EQ(fault.what(), players + R"(: "dataServer" is not a setting)");
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsRefusedWithItsNameAndWhy) {
    const std::string missing = home.path + "/missing.json";
    // The words after the last colon are the system's own for a missing file and for a folder, so
    // these two rows depend on the platform's wording.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the name of a settings file is empty"},
        {missing, "cannot read the settings file " + missing + ": No such file or directory"},
        {home.path, "cannot read the settings file " + home.path + ": Is a directory"},
    };
    for (const auto& [file, refusal] : cases) {
        try {
            loadSettings(files, {file});
            ADD_FAILURE() << "taken: " << file;
        } catch (const std::runtime_error& fault) {
            EXPECT_EQ(fault.what(), refusal);
        }
    }
}

TEST_F(SettingsTest, APageNamedAmongTheResourcesBecomesTheAddressOfThatFileAndAWebAddressStays) {
    settings.apply(
        R"({"helpPageUrl": "pages/help.html", "faqPageUrl": "https://example.org/faq", "changeLogUrl": ""})",
        "test", files);
    // The address is turned back into a path before comparing, and the expected path is made
    // absolute and normal because the resources folder may be given relative to the working
    // directory.
    EXPECT_EQ(support::pageFile(settings.helpPageUrl),
              fs::absolute(files.path(engine::Folder::resources, "pages/help.html")).lexically_normal());
    EXPECT_EQ(settings.faqPageUrl, "https://example.org/faq");
    EXPECT_EQ(settings.changeLogUrl, "");

    // A browser takes the path percent-encoded, as bytes.
    const support::TemporaryFolder installed;
    // The folder name has a space and a letter beyond ASCII, the two kinds of character that need
    // encoding here.
    const std::string resources = installed.path + "/my games/plotmère";
    fs::create_directories(resources + "/pages");
    ASSERT_FALSE(engine::replaceFile(resources + "/pages/help.html", "<title>guide</title>"));
    const engine::Files elsewhere(resources, home.path);
    settings.apply(R"({"helpPageUrl": "pages/help.html"})", "test", elsewhere);
    // The space becomes %20, and è becomes %C3%A8, its two bytes in UTF-8. The temporary folder's
    // own path is expected unchanged, so it must hold nothing that needs encoding.
    EXPECT_EQ(settings.helpPageUrl, "file://" + installed.path + "/my%20games/plotm%C3%A8re/pages/help.html");
    EXPECT_EQ(support::pageTitle(settings.helpPageUrl), "guide");
}

TEST_F(SettingsTest, TheShippedSettingsNameTheShippedPages) {
    // Pointers to members let one loop read each field and compare the title of the page it leads
    // to. A renamed page or title has to be changed here as well.
    const std::pair<std::string Settings::*, const char*> pages[] = {
        {&Settings::helpPageUrl, "Plotmere: player guide"},
        {&Settings::faqPageUrl, "Plotmere: frequently asked questions"},
        {&Settings::changeLogUrl, "Plotmere: what's new"},
        {&Settings::privacyPolicyUrl, "Plotmere: privacy and terms of use"},
        {&Settings::supportPageUrl, "Plotmere: support"},
    };
    for (const auto& [field, title] : pages)
        EXPECT_EQ(support::pageTitle(settings.*field), title) << settings.*field;
    EXPECT_EQ(settings.gamesListUrl, "") << "the list of other games comes from a data server";
}

TEST_F(SettingsTest, OnlineNeedsAServerThatCanBeReached) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"", true, false},
        {"https://example.org/", false, false},
        {"https://example.org/", true, true},
        {"http://127.0.0.1:1/", false, true},
    };
    for (const auto& [server, isConnected, isOnline] : cases) {
        settings.dataServerBaseUrl = server;
        device.isConnected = isConnected;
        // The online flag is worked out here, so both inputs have to be set first.
        connection.test();
        EXPECT_EQ(run.gameOnline, isOnline) << server;
    }
}

} // namespace
} // namespace plotmere

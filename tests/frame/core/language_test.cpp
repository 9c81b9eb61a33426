/*
 * Checks how a translation is looked up, filled in and put into upper or lower case, and how the
 * language a device reports is mapped to one the game has. The first case writes its own small
 * translation file.
 */
#include "support/headless.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

struct LanguageTest : testing::Test, support::Headless {};

TEST_F(LanguageTest, TheKeyDecidesTheCase) {
    std::filesystem::create_directory(home.path + "/translations");
    ASSERT_FALSE(files.write(engine::Folder::documents, "translations/de.po", R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "visit <> in Plotmere"
msgstr "Besuche <> in Plotmere Über"

msgid "LEVEL <>"
msgstr "Stufe <>"
)"));
    // The file was written to the documents folder, so both folders of this object point there for
    // it to be found as a resource.
    const engine::Files resources(home.path, home.path);
    Language german(resources, log);
    german.setLanguage("DE");
    // A key in capitals gives capitals; the others are lowered, filled-in values included, though
    // Plotmere and Über keep their capitals.
    EXPECT_EQ(german.translate("visit <> in Plotmere", "Old Town"), "besuche old town in Plotmere Über");
    EXPECT_EQ(german.translate("LEVEL <>", 12), "STUFE 12");
    // Arguments fill the first free <> in turn, even one brought by an earlier argument: "<>%"
    // goes in first, then 0.5 lands inside it.
    EXPECT_EQ(german.translate("No <> <> <>", "<>%", 0.5), "no 0.5% <> <>");
    EXPECT_THAT(german.missingTranslations(), testing::ElementsAre("No <> <> <>"));
}

TEST_F(LanguageTest, TheDeviceChoosesAmongTheSpokenLanguages) {
    for (const auto& [reported, chosen] :
         {std::pair{"pt-BR", "pt"}, {"in", "id"}, {"sv", "en"}, {"RU", "ru"}})
        EXPECT_EQ(language.setLanguage(engine::DeviceInfo{.uiLanguage = reported}), chosen);
    // The loop ended on "ru", so this is the font for Russian.
    EXPECT_EQ(language.textFont(), "fonts/system-bold.ttf");
}

} // namespace
} // namespace plotmere

#include "engine/graphics/fonts.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"

namespace journeys {
namespace {

using namespace plotmere;
using SettingsPage = request::Settings::Page;

/// A screen, and the keys of the tabs and buttons to tap on it.
struct Stop {
    OverlayRequest screen;
    std::vector<std::string_view> taps;
};

class LanguageTour : public Journey, public testing::WithParamInterface<std::string_view> {
protected:
    std::vector<Stop> stops() {
        TilePos shop;
        for (const TilePos at : wholeMap)
            if (const BuildingSpec* row = city().city.buildings[at].building; row && row->yield > 0)
                shop = at;
        return {
            {request::AddBuilding{}},
            {request::AddBuilding{.building = "c178"}},
            {request::AddRoad{}},
            {request::BuildingInfo{shop}},
            {request::BuildingInfo{shop, request::BuildingInfo::Mode::upgrade}},
            {request::CityWarehouse{}},
            {request::CityStats{},
             {"UTILITIES", "EMPLOYMENT", "HAPPINESS", "ANALYTICS", "FINANCE", "COVERAGE", "TRADING", "USAGE",
              "TRANSPORT", "ECOLOGY", "POWER", "BUILDINGS"}},
            {request::CityAdvisor{}, {"BUILDINGS", "HISTORY"}},
            {request::CityAchievements{}, {"CHALLENGES"}},
            {request::CityMap{}},
            {request::CityExchange{}, {"TRADING"}},
            {request::CityInfo{}, {"STATS", "VIEWS", "LIKES", "RATINGS", "MORE GAMES"}},
            {request::CityLeaderboard{}, {"VIEWS", "FRIENDS"}},
            {request::SystemNotifications{}},
            {request::Settings{SettingsPage::menu}},
            {request::Settings{SettingsPage::account}, {"SECURE NOW"}},
            {request::Settings{SettingsPage::gameplay}},
            {request::Settings{SettingsPage::visual}},
            {request::Settings{SettingsPage::language}},
            {request::Settings{SettingsPage::reset}},
            {request::Settings{SettingsPage::help}},
            {request::Settings{SettingsPage::welcomeBack}},
            {request::Chess{}, {"PLAY"}},
            {request::BallGame{}},
        };
    }

    /// With PLOTMERE_TOUR_SHOTS naming a folder, every page is left there as a picture.
    void settle() {
        player->wait(900ms);
        if (const char* folder = std::getenv("PLOTMERE_TOUR_SHOTS"))
            player->shot(fmt::format("{}/{}-{:02}.png", folder, GetParam(), ++pagesSeen));
    }

    LocalSite site;
    int pagesSeen = 0;
};

// A missing glyph counts as a missing asset, which every journey checks for.
TEST_P(LanguageTour, EveryScreenFindsItsTextsAndGlyphs) {
    useSettings(site.settings());
    playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
        sample.language.setLanguage(GetParam());
        sample.gameStats.appRated = true;
    });
    Foundation& base = player->game.base;
    ASSERT_EQ(base.language.getLanguage(), GetParam());
    settle();

    for (const Stop& stop : stops()) {
        city().overlays.show(stop.screen);
        settle();
        for (const std::string_view key : stop.taps) {
            player->tapText(base.language.translate(key));
            settle();
        }
        player->wait(1s);
        city().overlays.close();
        player->wait(1s);
    }
    EXPECT_THAT(base.language.missingTranslations(), testing::IsEmpty());

    const std::string file = fmt::format("translations/{}.po", GetParam());
    const std::string everyText = player->files.read(engine::Folder::resources, file).value();
    for (const std::string_view line : engine::split(everyText, "\n"))
        player->machine.display.fonts().layOut(line, base.language.textFont(), 16);
}

INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(languageCodes.begin() + 1, languageCodes.end()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace journeys

/*
 * Leads the game through its screens, tools, rewards and tutorial in each translated language, and
 * fails if a text had no translation. The pages to visit are listed by stops() or opened by the
 * tour methods, and each is held by settle() long enough to be drawn and, on request,
 * photographed. Captions are tapped by their translation, so a tour also breaks where a button
 * does not show the translated text. The language collects the missing translations throughout,
 * which is why they are checked once, at the end.
 */
#include "drive/icons.hpp"
#include "engine/graphics/fonts.hpp"
#include "frame/core/languages.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "scene/events/tutorial_steps.hpp"

namespace journeys {
namespace {

using namespace plotmere;
using SettingsPage = request::Settings::Page;

/// A screen, and the keys of the tabs and buttons to tap on it.
struct Stop {
    OverlayRequest screen;
    // Translation keys, turned into the tour's language just before the tap. They are tapped in
    // this order without reopening the screen, so each caption must be visible on the page that
    // the previous tap left.
    std::vector<std::string_view> taps;
};

class LanguageTour : public Journey, public testing::WithParamInterface<std::string_view> {
protected:
    TilePos shop() {
        TilePos found;
        // Goes through the whole map and keeps the last tile whose building has a yield above
        // zero; without one, the result is a default TilePos.
        for (const TilePos at : wholeMap)
            if (const BuildingSpec* row = city().city.buildings[at].building; row && row->yield > 0)
                found = at;
        return found;
    }

    std::vector<Stop> stops() {
        // Needs a loaded city. The local name hides the method, hence this->.
        const TilePos shop = this->shop();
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

    // Tapped by position rather than by caption, for the wheel and the carousel alike.
    static constexpr Point popupButton{480, 498};

    /// Every tool's bar, and the help behind its info button.
    void tourTools(TilePos shop) {
        using enum UiMode;
        // Each tool is cancelled before the next one opens, so every bar is seen on its own.
        for (const UiMode tool : {road, road2, path, monorail, railway, subway, water, roadTunnel,
                                  railwayTunnel, overpass, roadUpgrade, texture, trees, bulldoze}) {
            city().editing.openTool(tool);
            settle();
            showHelp();
            city().editing.cancelTool();
            player->wait(500ms);
        }
        city().editing.showGridView();
        settle();
        city().editing.cancelTool();

        // Only begins the placement and cancels it, so the town stays as it was.
        city().editing.beginPlacing({.building = "c178"});
        settle();
        showHelp();
        city().editing.cancelPlacement();
        player->wait(500ms);

        player->look(shop);
        city().editing.selectBuilding(shop);
        settle();
        // Opens the question of removal and answers no: the shop must still stand for the drag
        // below.
        press(Icon::remove);
        settle();
        showHelp();
        press(Icon::no);
        city().editing.hideOverlays();
        player->wait(500ms);

        // A drag moves the selected building; from there it may go to the warehouse.
        player->tapTile(shop);
        player->wait(400ms);
        // Uses the view as it is at the moment of the call, so it is only right once look() has
        // brought the shop onto the screen.
        const auto onScreen = [&](TilePos at) {
            return city().world.layers.worldToScreen(gridToScreenXY(at));
        };
        player->drag(onScreen(shop), onScreen(shop.moved(2, 2)));
        player->wait(400ms);
        // Proves that the drag took hold of the building instead of the map. A failure leaves only
        // tourTools(); the test goes on with the rewards.
        ASSERT_EQ(city().world.view.uiMode, UiMode::move);
        settle();
        press(Icon::warehouse);
        ASSERT_EQ(city().world.view.uiMode, UiMode::warehouse);
        settle();
        showHelp();
        press(Icon::no);
        player->wait(500ms);
    }

    void showHelp() {
        tapFrame(*player, "info");
        settle();
        // A tap in the middle of the screen puts the help away, so that the caller finds its own
        // page again.
        player->tap({480, 270});
        player->wait(500ms);
    }

    void press(Icon icon) {
        drive::tapIcon(*player, icon);
        player->wait(400ms);
    }

    /// Taps the button of the pop-up that has just come up, then the caption of what it turns up.
    void spinAndTake(const std::string& caption) {
        settle();
        player->tap(popupButton);
        // What turns takes its time to stop, so the caption gets up to ten seconds. It must be
        // passed in already translated.
        waitFor(caption, 10s);
        settle();
        player->tapText(caption);
        player->wait(1s);
    }

    /// The level-up, the daily wheel before and after its spin, the bonus building, and the messages of
    /// a challenge and an achievement that are paid.
    void tourRewards() {
        const Language& language = player->game.base.language;
        city().levelUp.showLevelUpReward();
        settle();
        player->tapText(language.translate("CLOSE"));
        player->wait(1s);

        city().wheel.showDailyBonusWheel();
        spinAndTake(language.translate("CLOSE"));
        settle();

        city().carousel.showBonusBuildingCarousel();
        spinAndTake(language.translate("BUILD"));
        // Taking the bonus building with BUILD starts a placement, which has to end before the
        // messages are awaited.
        city().editing.cancelPlacement();

        // The town's own rewards may still be queued in the message bar.
        gameStats().challenges.at(0).active = true;
        city().simulation.rewards.payNextReward();
        waitForMessage(language.translate("new challenge"));
        AchievementProgress& achievement = gameStats().achievements.at(0);
        // Raises the star to at least one and keeps a higher one: 0 becomes 1, 3 stays 3.
        achievement.star = std::max(achievement.star, 1);
        achievement.active = true;
        city().simulation.rewards.payNextReward();
        waitForMessage(language.translate("new achievement"));
    }

    void waitForMessage(const std::string& start) {
        // The text serves both as the name of the wait and as the beginning to look for, since a
        // message goes on with details of its own. The minute leaves room for messages queued
        // before it.
        player->waitUntil(
            start,
            [&] {
                return std::ranges::any_of(player->texts(), [&](const engine::VisibleText& shown) {
                    return shown.text.starts_with(start);
                });
            },
            60s);
        settle();
    }

    /// With PLOTMERE_TOUR_SHOTS naming a folder, every page is left there as a picture.
    void settle() {
        // The guide's lines are wiped in over a second.
        player->wait(tour == "tutorial" ? 1500ms : 900ms);
        // The number grows only when pictures are taken, and its two digits keep them in order:
        // for the code de, the first page is de-screens-01.png.
        if (const char* folder = std::getenv("PLOTMERE_TOUR_SHOTS"))
            player->shot(fmt::format("{}/{}-{}-{:02}.png", folder, GetParam(), tour, ++pagesSeen));
    }

    LocalSite site;
    // Names the pictures and also sets how long settle() waits, so the tutorial test changes it
    // before launching.
    std::string_view tour = "screens";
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
    // Without this, a tour in the wrong language could pass, as the missing texts would be those
    // of that language.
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
    tourTools(shop());
    tourRewards();
    EXPECT_THAT(base.language.missingTranslations(), testing::IsEmpty());

    // The tour shows only part of the texts, so every line of the translation file is laid out as
    // well, in the language's own font. Keys and comments of the file go through it too, which
    // does no harm to the search for missing glyphs.
    const std::string file = fmt::format("translations/{}.po", GetParam());
    const std::string everyText = player->files.read(engine::Folder::resources, file).value();
    for (const std::string_view line : engine::split(everyText, "\n"))
        player->machine.display.fonts().layOut(line, base.language.textFont(), 16);
}

// A new install in the device's language: the terms, each step of the guide, the menus that its tasks open,
// the naming and the parting hint.
TEST_P(LanguageTour, TheTutorialFindsItsTextsAndGlyphs) {
    options.device.uiLanguage = std::string(GetParam());
    tour = "tutorial";
    launch();
    const Language& language = player->game.base.language;
    // The choice of the device's language is awaited, because the captions below are translated
    // with whatever language is set at that moment.
    player->waitUntil("the device's language", [&] { return language.getLanguage() == GetParam(); });
    waitFor(language.translate("ACCEPT"));
    settle();
    player->tapText(language.translate("ACCEPT"));
    waitForPlay();

    // Goes one step past the table. Step n has its entry at index n - 1, so with ten entries step
    // 11 is shown too, but has none to look up; the check on the size below guards that.
    for (int step = 1; step <= static_cast<int>(tutorialSteps.size()) + 1; ++step) {
        // Sets the step directly, so no task of the guide has to be carried out to reach the next
        // one.
        gameStats().tutorialStep = step;
        city().tutorial.showTutorialStep();
        settle();
        if (step <= static_cast<int>(tutorialSteps.size()))
            if (const std::optional<HudControl> control = tutorialSteps[step - 1].control) {
                tap(*control);
                settle();
                city().overlays.close();
                player->wait(1s);
            }
    }
    player->tapText(language.translate("RENAME"));
    settle();
    EXPECT_FALSE(gameStats().firstLoad);
    EXPECT_THAT(language.missingTranslations(), testing::IsEmpty());
}

/// English is left out: its texts are their own keys.
std::vector<std::string_view> translatedLanguages() {
    std::vector<std::string_view> codes;
    // Relies on English being the first entry of the table.
    for (const SpokenLanguage& language : std::span(spokenLanguages).subspan(1))
        codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace journeys

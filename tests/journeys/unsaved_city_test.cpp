#include "frame/core/languages.hpp"
#include "frame/core/theme.hpp"
#include "frame/ui/texts.hpp"
#include "journeys/city_scene_journey.hpp"
#include "journeys/game_process.hpp"
#include "scene/hud/top_bar.hpp"
#include "state/cipher.hpp"
#include "support/full_disk.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace journeys {
namespace {

using namespace plotmere;

/// Every save of a file beyond this size fails, as on a disk that is full.
constexpr rlim_t roomLeft = 1000;

/// A town whose saves fail, and what the player is told and asked about it.
class UnsavedCity : public Journey {
protected:
    void playTheTown() {
        playSample(bench::SampleCity::town,
                   [](bench::SampleGame& sample) { sample.gameStats.appRated = true; });
        cipher.emplace(player->game.base.settings.savePassPhrase);
    }

    /// In the system's words; the bar writes them in lower case.
    static std::string failure() { return std::make_error_code(std::errc::file_too_large).message(); }
    static std::string told() { return "the city could not be saved: " + engine::utf8::lower(failure()); }
    static std::string asked() { return told() + "\n\nthe last good save of your city is kept."; }

    void save() {
        city().mapSaver.saveMap({.force = true});
        player->game.base.fileWriter.finish();
        player->wait(500ms);
    }
    bool isMarkShown() const { return player->shows("not saved"); }
    Point mark() { return city().unsavedMark.bounds().centre(); }
    /// Whether the mark is drawn above this text of what has come over the city.
    bool isMarkOver(std::string_view cover) const {
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto mark = std::ranges::find(shown, "not saved", &engine::VisibleText::text);
        const auto covering = std::ranges::find(shown, cover, &engine::VisibleText::text);
        EXPECT_NE(covering, shown.end()) << cover;
        return mark != shown.end() && mark > covering;
    }
    /// What shows of a group, piece by piece, but for the mark.
    std::vector<engine::Bounds> shownPieces(const Node& node) {
        std::vector<engine::Bounds> pieces;
        const auto visit = [&](const auto& self, const Node& at, double alpha) -> void {
            alpha *= at.alpha();
            if (!at.isVisible() || alpha < 0.01 || at == city().unsavedMark.text().parent())
                return;
            if (const Group group = at.asGroup()) {
                for (const Node& child : group.children())
                    self(self, child, alpha);
            } else {
                pieces.push_back(at.contentBounds());
            }
        };
        visit(visit, node, 1);
        return pieces;
    }
    void expectClearOf(const Node& node) {
        const engine::Bounds shown = city().unsavedMark.bounds();
        for (const engine::Bounds& piece : shownPieces(node))
            EXPECT_FALSE(shown.overlaps(piece)) << "a piece at " << piece.xMin << " " << piece.yMin << " to "
                                                << piece.xMax << " " << piece.yMax;
    }
    /// Backs out of the screens over the city and what they opened.
    void closeScreens() {
        for (int screens = 0; player->game.base.kit.vistrel.isOverlay && screens < 3; ++screens) {
            player->key("back");
            player->wait(500ms);
        }
        ASSERT_FALSE(player->game.base.kit.vistrel.isOverlay);
    }
};

// However busy the bar is, the mark stays, under the level-up too, whose lock takes a tap on it; and it goes
// with the first save that reaches the disk.
TEST_F(UnsavedCity, AMarkStaysWhileTheSavesFailThroughALevelUpAndGoesAtTheSaveThatReachesTheDisk) {
    playTheTown();
    {
        const support::FullDisk disk(roomLeft);
        save();
        waitFor(told(), 1s);
        EXPECT_TRUE(isMarkShown());

        const int level = gameStats().level;
        gameStats().xp = city().simulation.tables.xpLevels.endOf(level);
        const std::string title = fmt::format("LEVEL {}", level + 1);
        waitFor(title);
        player->wait(1s);
        EXPECT_TRUE(isMarkShown());
        EXPECT_FALSE(isMarkOver(title)) << "drawn over the pop-up";
        player->tap(mark());
        player->waitUntil(
            "the pop-up's lock to close it", [&] { return !player->shows(title); }, 1s);

        // The rewards fly in, and achievements and the advisor take the bar.
        int secondsShown = 0;
        for (int second = 0; second < 90; ++second, player->wait(1s))
            secondsShown += isMarkShown();
        EXPECT_EQ(secondsShown, 90);

        city().messages.addMessage("a notice", 5000ms);
        player->tap(mark());
        player->wait(100ms);
        EXPECT_TRUE(player->shows(told())) << "a tap tells why";
    }
    save();
    EXPECT_FALSE(isMarkShown());
    waitFor("the city is saved again", 1s);
}

// Below the level ring, clear of every control that shows and of the message bar, at every shape of the
// window, and laid out again as it changes.
TEST_F(UnsavedCity, TheMarkCoversNoControlNorTheMessageBarAtAnyShape) {
    playTheTown();
    const support::FullDisk disk(roomLeft);
    save();
    waitFor(told(), 1s);
    for (const Window window :
         {Window{960, 540}, Window{1280, 720}, Window{1024, 768}, Window{2560, 1080}, Window{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << window);
        player->resize(window.width, window.height);
        player->wait(300ms);
        ASSERT_TRUE(isMarkShown());
        const engine::Bounds shown = city().unsavedMark.bounds();
        const engine::Bounds screen = player->machine.display.visibleArea();
        EXPECT_TRUE(screen.contains(shown.centre()));
        EXPECT_FALSE(shown.overlaps(TopBar::ringBounds(player->game.base.kit.screen)));
        for (const Group& bar : {city().hud.uiTopButtons, city().hud.uiBottomButtons})
            expectClearOf(bar);
        // The bar's band: 40 high, 100 above the foot.
        EXPECT_LT(shown.yMax, screen.yMax - 120);
    }
}

// In every language the mark's text keeps the size it is written at, which a longer translation does not
// shrink to where it cannot be read, and lies inside the mark.
TEST_F(UnsavedCity, TheMarksTextIsReadableAndInsideItInEveryLanguage) {
    playTheTown();
    player->resize(960, 540);
    const ui::Kit& kit = player->game.base.kit;
    const Group scratch = kit.display.stage().addGroup();
    for (const SpokenLanguage& language : spokenLanguages) {
        SCOPED_TRACE(language.code);
        player->game.base.language.setLanguage(language.code);
        city().unsavedMark.hide();
        city().unsavedMark.show(told());
        player->wait(100ms);
        const std::string text = kit.translate("not saved");
        const Text label = city().unsavedMark.text();
        const Text asWritten =
            ui::addText(kit, scratch, {}, text, {.size = 15, .width = 0, .font = theme::headingFont});
        EXPECT_NEAR(label.textWidth(), asWritten.textWidth(), 0.5) << "the text was made smaller";
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto letters = std::ranges::find(shown, text, &engine::VisibleText::text);
        ASSERT_NE(letters, shown.end());
        const engine::Bounds mark = city().unsavedMark.bounds();
        EXPECT_TRUE(mark.contains({letters->bounds.xMin, letters->bounds.yMin}) &&
                    mark.contains({letters->bounds.xMax, letters->bounds.yMax}));
        EXPECT_GE(letters->bounds.xMin, mark.xMin + 28) << "over the warning sign";
    }
    scratch.remove();
}

// A language chosen while the mark stands rewords it, laid out again for its longer word, and what it and the
// bar tell of the failure from then on; the system's reason stays as the system gives it.
TEST_F(UnsavedCity, TheMarkAndTheFailureItTellsSpeakALanguageChosenWhileItStands) {
    playTheTown();
    const support::FullDisk disk(roomLeft);
    save();
    waitFor(told(), 1s);
    tap(HudControl::menu);
    tap(HudControl::settings);
    for (const char* text : {"language", "deutsch"}) {
        player->tapText(text);
        player->wait(400ms);
    }
    player->key("back");
    player->wait(500ms);
    ASSERT_FALSE(player->game.base.kit.vistrel.isOverlay);
    ASSERT_EQ(player->game.base.language.getLanguage(), "de");

    EXPECT_FALSE(player->shows("not saved"));
    const std::vector<engine::VisibleText> shown = player->texts();
    const auto word = std::ranges::find(shown, "nicht gespeichert", &engine::VisibleText::text);
    ASSERT_NE(word, shown.end());
    // Its red ground, which the words would leave behind were it not laid out again.
    const engine::Bounds mark = city().unsavedMark.text().parent().child(1).contentBounds();
    EXPECT_TRUE(mark.contains({word->bounds.xMin, word->bounds.yMin}) &&
                mark.contains({word->bounds.xMax, word->bounds.yMax}))
        << "the mark was not laid out again for the longer word";

    const std::string inGerman =
        "die stadt konnte nicht gespeichert werden: " + engine::utf8::lower(failure());
    player->tap(mark.centre());
    player->wait(100ms);
    EXPECT_TRUE(player->shows(inGerman)) << "a tap tells it in German";
    player->wait(7s);
    ASSERT_FALSE(player->shows(inGerman));
    waitFor(inGerman, SaveAnnouncements::repeatAfter);
}

/// A screen over the city, as the bars open it, a text that it shows, and one that a tap where the mark
/// stands opens, if any.
struct Screen {
    std::string_view name;
    std::vector<HudControl> taps;
    std::string_view heading;
    std::string_view opened;
};

// Whatever comes over the bars comes over the mark: it is not drawn above the screen and a tap where it
// stands is the screen's, as a tap on the settings' first row opens its page; once the city is shown again,
// so is the mark, with its tap.
TEST_F(UnsavedCity, AScreenOverTheCityCoversTheMarkAndTakesItsTaps) {
    playTheTown();
    player->resize(960, 540);
    const support::FullDisk disk(roomLeft);
    save();
    waitFor(told(), 1s);
    const Point where = mark();
    for (const Screen& screen :
         {Screen{"settings", {HudControl::menu, HudControl::settings}, "game settings", "secure your city"},
          Screen{"build menu", {HudControl::build}, "residential", {}},
          Screen{"statistics", {HudControl::stats}, "overview", {}},
          Screen{"advisor", {HudControl::advisor}, "city advisor", {}}}) {
        SCOPED_TRACE(screen.name);
        for (const HudControl control : screen.taps)
            tap(control);
        waitFor(screen.heading, 1s);
        EXPECT_FALSE(isMarkOver(screen.heading)) << "drawn over the screen";
        player->tap(where);
        player->wait(500ms);
        EXPECT_FALSE(player->shows(told())) << "the tap reached the mark";
        if (!screen.opened.empty()) {
            EXPECT_TRUE(player->shows(screen.opened)) << "the tap did not reach the screen";
        }

        closeScreens();
        player->waitUntil("the mark",
                          [&] { return isMarkShown() && takesTouches(city().unsavedMark.text()); });
        player->tap(where);
        waitFor(told(), 500ms);
    }
}

// A failure that comes while a screen is open is told, and marked, once the city is shown again, at the shape
// that the window has taken meanwhile.
TEST_F(UnsavedCity, AFailureUnderAScreenIsMarkedOnceTheCityIsShown) {
    playTheTown();
    player->resize(960, 540);
    tap(HudControl::menu);
    tap(HudControl::settings);
    const support::FullDisk disk(roomLeft);
    save();
    player->wait(1s);
    EXPECT_FALSE(isMarkShown()) << "marked before the city is shown";
    EXPECT_FALSE(player->shows(told()));
    player->tap({65, 106});
    player->wait(500ms);
    EXPECT_TRUE(player->shows("secure your city")) << "the city & account page did not open";

    player->resize(1080, 1920);
    player->wait(500ms);
    closeScreens();
    waitFor(told(), 1s);
    ASSERT_TRUE(isMarkShown());
    const engine::Bounds shown = city().unsavedMark.bounds();
    const engine::Bounds ring = TopBar::ringBounds(player->game.base.kit.screen);
    EXPECT_TRUE(shown.xMin < ring.centre().x && ring.centre().x < shown.xMax);
    EXPECT_TRUE(ring.yMax < shown.yMin && shown.yMin < ring.yMax + 30) << "not just under the ring";
    player->wait(6s);
    ASSERT_FALSE(player->shows(told()));
    player->tap(shown.centre());
    waitFor(told(), 500ms);
}

// A tool takes the bars' place over the city, but not the mark's: it stays, with its tap, for a building
// placed from the build menu, which hid it, as for every other tool, clear of what each of them shows at any
// shape of the window; only the grid view, whose map lies where the mark stands, hides it while it is open.
TEST_F(UnsavedCity, TheMarkStaysInSightWhileAToolIsOpenClearOfItsControls) {
    playTheTown();
    player->resize(960, 540);
    const support::FullDisk disk(roomLeft);
    save();
    waitFor(told(), 1s);
    tap(HudControl::build);
    tapThumbnail("caravan");
    player->tapText("BUILD");
    player->wait(500ms);
    ASSERT_EQ(city().world.view.uiMode, UiMode::building);
    ASSERT_TRUE(isMarkShown()) << "hidden while a building is placed";
    ASSERT_FALSE(player->shows(told()));
    player->tap(mark());
    waitFor(told(), 500ms);
    city().editing.cancelPlacement();
    player->wait(500ms);

    using enum UiMode;
    for (const Window window :
         {Window{960, 540}, Window{1280, 720}, Window{1024, 768}, Window{2560, 1080}, Window{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << window);
        player->resize(window.width, window.height);
        for (const UiMode tool : {road, road2, path, monorail, railway, subway, water, roadTunnel,
                                  railwayTunnel, overpass, roadUpgrade, texture, trees, bulldoze}) {
            city().editing.openTool(tool);
            player->wait(400ms);
            SCOPED_TRACE(city().world.view.uiModeName());
            EXPECT_TRUE(isMarkShown() && takesTouches(city().unsavedMark.text()));
            expectClearOf(city().world.layers.uiDisplayGroup);
            city().editing.cancelTool();
            player->wait(200ms);
        }
        city().editing.showGridView();
        player->wait(400ms);
        EXPECT_FALSE(isMarkShown()) << "over the grid view's map";
        city().editing.cancelTool();
        player->wait(400ms);
        EXPECT_TRUE(isMarkShown() && takesTouches(city().unsavedMark.text()));
    }
}

/// Two ways to quit a city: closing its window, and YES to the question that the back key asks.
struct Quit {
    std::string_view name;
    void (*quit)(drive::Driver&);
};

class QuitOnAFailedSave : public UnsavedCity, public testing::WithParamInterface<Quit> {};

// The question tells why and that the last good save stays; TRY AGAIN asks again while there is no room,
// and ends the game with the city saved once there is.
TEST_P(QuitOnAFailedSave, AsksAndTryAgainSavesOnceThereIsRoom) {
    playTheTown();
    player->wait(10s);
    const std::optional<double> played = savedTimePlayed();
    {
        const support::FullDisk disk(roomLeft);
        GetParam().quit(*player);
        ASSERT_TRUE(city().lifecycle.isAskingToQuit());
        EXPECT_TRUE(player->shows(asked()));
        // As TRY AGAIN does: only a deliberate choice leaves without the save.
        player->key("back");
        player->waitUntil("the question again", [&] { return city().lifecycle.isAskingToQuit(); });
        EXPECT_FALSE(player->hasExited());
    }
    player->tapText("TRY AGAIN");
    player->waitUntil("the game to end", [&] { return player->hasExited(); });
    EXPECT_EQ(player->device.exitStatus(), 0);
    EXPECT_GT(savedTimePlayed().value_or(0), played.value_or(0));
    expectSavesReadable();
}

TEST_P(QuitOnAFailedSave, QuitAnywayEndsWithTheLastGoodSave) {
    playTheTown();
    const std::optional<std::string> record = savedFile("config");
    const std::optional<std::string> map = savedFile("data");
    {
        const support::FullDisk disk(roomLeft);
        GetParam().quit(*player);
        ASSERT_TRUE(city().lifecycle.isAskingToQuit());
        player->tapText("QUIT ANYWAY");
        player->waitUntil("the game to end", [&] { return player->hasExited(); });
    }
    EXPECT_EQ(savedFile("config"), record);
    EXPECT_EQ(savedFile("data"), map);
}

// A city that has no save on the disk, as one begun after an account link, is not said to keep one.
TEST_P(QuitOnAFailedSave, OfACityNotSavedYetSaysSo) {
    playTheTown();
    player->game.base.saveFiles.finishWrites();
    for (const std::string_view file : {"config", "data"})
        std::filesystem::remove(home.path + "/" + std::string(file));
    const support::FullDisk disk(roomLeft);
    GetParam().quit(*player);
    ASSERT_TRUE(city().lifecycle.isAskingToQuit());
    EXPECT_TRUE(player->shows(told() + "\n\nyour city has not been saved yet."));
}

INSTANTIATE_TEST_SUITE_P(UnsavedCity, QuitOnAFailedSave,
                         testing::Values(Quit{"ClosingTheWindow", [](drive::Driver& game) { game.quit(); }},
                                         Quit{"Yes",
                                              [](drive::Driver& game) {
                                                  game.key("back");
                                                  game.wait(300ms);
                                                  game.tapText("YES");
                                                  game.waitUntil("the answer", [&] {
                                                      return game.hasExited() ||
                                                             game.city().lifecycle.isAskingToQuit();
                                                  });
                                              }}),
                         [](const auto& quit) { return std::string(quit.param.name); });

// Nobody may be there to answer: the game says why where it prints, and ends with a failure, even when
// nothing reads what it prints any more, as after its terminal has closed.
TEST_F(UnsavedCity, EndedByASignalOnAFailedSaveItPrintsWhyAndExitsWithAFailure) {
    playTheTown();
    endRun();
    const std::optional<std::string> record = savedFile("config");
    const support::TemporaryFolder printing;
    const std::string errors = printing.path + "/errors";
    for (const bool isErrorReaderGone : {false, true}) {
        SCOPED_TRACE(isErrorReaderGone ? "nothing reads its errors" : "its errors are read");
        std::optional<GameProcess> game;
        {
            // The game that is started keeps the limit.
            const support::FullDisk disk(roomLeft);
            game.emplace(Spawn{.arguments = {"--home", home.path, "--time", std::to_string(options.time)},
                               .errors = errors,
                               .isErrorReaderGone = isErrorReaderGone});
        }
        ASSERT_TRUE(game->run("wait 20000"));
        game->send(SIGTERM);
        EXPECT_EQ(game->exitStatus(), 1);
        if (!isErrorReaderGone) {
            EXPECT_THAT(engine::readFile(errors).value_or(""),
                        testing::HasSubstr("Plotmere: the city could not be saved: " + failure() +
                                           "; the last good save is kept\n"));
        }
        EXPECT_EQ(savedFile("config"), record);
    }
}

} // namespace
} // namespace journeys

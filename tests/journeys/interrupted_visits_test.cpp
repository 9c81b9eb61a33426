#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "server/city_store.hpp"

namespace journeys {
namespace {

using plotmere::HudControl;

/// What the player does while the city chosen in the leaderboards loads.
struct Interruption {
    const char* name;
    /// A level-up has just been closed when VISIT is tapped, and the back key is pressed once its pop-up's
    /// pause is over; otherwise the screen's close button is tapped while the screen fades out.
    bool afterLevelUp;
    bool serverUp;
};

void PrintTo(const Interruption& way, std::ostream* out) {
    *out << way.name;
}

/// However the screen that a visit starts from goes, the visit ends in a city that the player can play:
/// never with the map held behind the loading card.
class InterruptedVisits : public Journey, public testing::WithParamInterface<Interruption> {
protected:
    void playTownWithTwin() {
        useSettings(site.settings());
        playSample(bench::SampleCity::town);
        server::CityStore store(site.folder.path + "/server.db");
        site.uploadWithTwin(*player, store);
        player->wait(2s);
    }

    /// Its pop-up holds the economy, and gives it back a while after it has gone.
    void closeALevelUp() {
        gameStats().xp = city().simulation.tables.xpLevels.endOf(gameStats().level);
        player->waitUntil("the level-up", [this] { return !gameStats().canOnFrame; });
        waitFor("CLOSE");
        player->wait(1s);
        player->tapText("CLOSE");
        player->wait(200ms);
    }

    /// As quickly as the screen lets a player, who can be there well within a pop-up's pause.
    void openLeaderboards() {
        const engine::Group button = city().hud.bottomBar.button(HudControl::leaderboard);
        player->tap(button.localToContent());
        waitFor("VISIT", 2s);
        player->wait(150ms);
    }

    std::string heldMap() {
        return fmt::format("held: overlay \"{}\", economy {}, loading card {}",
                           player->game.base.vistrel.overlayName(), gameStats().canOnFrame ? "on" : "off",
                           player->shows("loading, please wait...") ? "shown" : "gone");
    }

    LocalSite site;
};

TEST_P(InterruptedVisits, EndInACityThatPlays) {
    const Interruption& way = GetParam();
    playTownWithTwin();
    if (way.afterLevelUp)
        closeALevelUp();
    openLeaderboards();
    ASSERT_FALSE(gameStats().canOnFrame && way.afterLevelUp) << "the level-up's pause is not over yet";
    player->tapText("VISIT");
    ASSERT_EQ(player->game.base.vistrel.overlayName(), "cityleaderboard");
    if (!way.serverUp)
        site.takeDown();
    if (way.afterLevelUp) {
        player->wait(1s);
        ASSERT_EQ(player->game.base.vistrel.overlayName(), "cityleaderboard") << "the city is still loading";
        EXPECT_FALSE(gameStats().canOnFrame) << "the game loop, and so the back key, waits for the city";
        player->key("back");
    } else {
        tapFrame(*player, "closetop");
    }

    ASSERT_NO_THROW(waitForPlay()) << heldMap();
    player->wait(1s);
    EXPECT_EQ(gameStats().myMap, !way.serverUp) << "the visit goes on, or ends at home when it cannot load";
    EXPECT_TRUE(gameStats().canOnFrame && gameStats().loaded);
    EXPECT_EQ(player->game.base.vistrel.overlayName(), "");
    EXPECT_FALSE(player->shows("loading, please wait..."));
    EXPECT_EQ(player->shows("twin peaks"), way.serverUp) << "the visit bar names the city";

    // Neither the visit nor the way home is blocked by the one that went astray.
    if (way.serverUp) {
        player->tap({900, 505});
    } else {
        site.restart();
        openLeaderboards();
        player->tapText("VISIT");
    }
    waitForPlay();
    EXPECT_EQ(gameStats().myMap, way.serverUp);
}

/// A finger that comes down on a button of the bars just before a pop-up comes up, and lifts after it: the
/// button must not open a screen above the pop-up, where a visit could leave the pop-up over the next city.
TEST_F(InterruptedVisits, AButtonHeldWhileAPopUpComesUpOpensNothingAboveIt) {
    playTownWithTwin();
    gameStats().xp = city().simulation.tables.xpLevels.endOf(gameStats().level);
    const engine::Point button = city().hud.bottomBar.button(HudControl::leaderboard).localToContent();
    player->machine.input.sendTouch(engine::TouchPhase::began, 0, button);
    player->waitUntil("the level-up", [this] { return !gameStats().canOnFrame; });
    player->wait(100ms);
    player->machine.input.sendTouch(engine::TouchPhase::ended, 0, button);
    player->wait(1s);
    EXPECT_EQ(player->game.base.vistrel.overlayName(), "") << "a screen above the level-up";
    if (player->shows("VISIT")) {
        player->tapText("VISIT");
        player->wait(5s);
    }
    ASSERT_TRUE(player->shows("CLOSE"));
    EXPECT_FALSE(gameStats().canOnFrame)
        << "the level-up holds the economy, and the back key, while it is up";

    // The pop-up is closed as a player closes it, and the map is free again.
    player->tapText("CLOSE");
    ASSERT_NO_THROW(waitForPlay()) << heldMap();
    player->wait(1s);
    EXPECT_TRUE(gameStats().myMap && gameStats().canOnFrame) << heldMap();
    EXPECT_FALSE(player->shows("CLOSE")) << "the pop-up has gone";
    const auto corner = [this] {
        return city().world.layers.worldToScreen(plotmere::gridToScreenXY({0, 0}));
    };
    const engine::Point before = corner();
    player->drag({480, 270}, {630, 360}, 200ms);
    EXPECT_GT((corner() - before).length(), 10) << "the map takes drags; " << heldMap();
}

INSTANTIATE_TEST_SUITE_P(Ways, InterruptedVisits,
                         testing::Values(Interruption{"BackKeyAfterALevelUp", true, true},
                                         Interruption{"CloseButton", false, true},
                                         Interruption{"CloseButtonAndAFailedLoad", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace journeys

#include "engine/input/hit_test.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"

#include <deque>
#include <random>

namespace journeys {
namespace {

using engine::Millis;
using plotmere::HudControl;

/// Random input of every kind on the town, with the data server letting a quarter of the requests down. After
/// each batch the game must have no uncaught error, and the back key must free the map; at the end the saved
/// city must load. PLOTMERE_MONKEY_ACTIONS and PLOTMERE_MONKEY_SEED make a longer or another run.
class Monkey : public Journey {
protected:
    static constexpr int actionsABatch = 25;
    static constexpr int backPressesToFree = 8;
    static constexpr int batchesToChoose = 80;

    Monkey() : seed(fromEnvironment("PLOTMERE_MONKEY_SEED", 1)), site(seed), chance(seed) {
        options.seed = seed;
        options.print = [](std::string_view) {};
    }

    /// The town, with a twin of it on the server to visit.
    void playTown() {
        useSettings(site.settings());
        playSample(bench::SampleCity::town);
        server::CityStore store(site.folder.path + "/server.db");
        site.uploadWithTwin(*player, store);
        site.broken.faultShare = 0.25;
    }

    void run(std::uint64_t actions) {
        for (std::uint64_t done = 0; done < actions && !HasFatalFailure(); ++done) {
            act();
            ++screensReached[std::string(player->game.base.vistrel.overlayName())];
            if (player->hasExited())
                relaunch();
            if ((done + 1) % actionsABatch == 0)
                check();
            if ((done + 1) % 10'000 == 0)
                std::cout << fmt::format("{} actions, {} launches", done + 1, launches) << std::endl;
        }
        if (!HasFatalFailure())
            check();
    }

    /// The game as a player comes back to it, on the same documents and a little later.
    void relaunch() {
        options.time = player->clock.unixTime() + 60;
        ++launches;
        try {
            play();
        } catch (const std::exception& error) {
            FAIL() << error.what() << " on relaunching\n" << lastActions();
        }
    }

    void expectSavedCityLoads() {
        relaunch();
        EXPECT_TRUE(gameStats().myMap && gameStats().loaded);
        expectSavesReadable();
    }

    std::string lastActions() const {
        std::string text = fmt::format("seed {}, the last actions:", seed);
        for (const std::string& action : recent)
            text += "\n  " + action;
        return text;
    }

    std::uint64_t seed;
    FlakySite site;
    int launches = 0;
    int backPresses = 0;
    /// How many actions ended on each overlay, "" for none.
    std::map<std::string, int> screensReached;

private:
    template <typename T>
    T between(T low, T high) {
        if constexpr (std::is_integral_v<T>)
            return std::uniform_int_distribution<T>(low, high)(chance);
        else
            return std::uniform_real_distribution<T>(low, high)(chance);
    }

    /// Mostly within the content area, where the controls are, however wide or tall the window.
    engine::Point anywhere() {
        const engine::Bounds screen = player->machine.display.visibleArea();
        const engine::Bounds content{std::max(screen.xMin, 0.0), std::max(screen.yMin, 0.0),
                                     std::min(screen.xMax, plotmere::contentSize.width),
                                     std::min(screen.yMax, plotmere::contentSize.height)};
        const engine::Bounds& within = between(0, 3) == 0 ? screen : content;
        return {between(within.xMin, within.xMax), between(within.yMin, within.yMax)};
    }

    void note(std::string action) {
        recent.push_back(std::move(action));
        if (recent.size() > 40)
            recent.pop_front();
    }

    void act() {
        drive::Driver& game = *player;
        const int roll = between(0, 99);
        if (roll < 18) {
            const engine::Point where = anywhere();
            note(fmt::format("tap {:.0f} {:.0f}", where.x, where.y));
            game.tap(where);
        } else if (roll < 28) {
            // The round buttons have no texts, and are small targets for a tap anywhere.
            const auto control = static_cast<HudControl>(
                between(static_cast<int>(HudControl::build), static_cast<int>(HudControl::settings)));
            const engine::Group button =
                game.game.city ? city().hud.bottomBar.button(control) : engine::Group();
            if (!button.isLive() || !button.isVisible())
                return;
            // A button of a pop-up column is reached as a player reaches it, by opening its column first.
            if (const engine::Group column = button.parent(); !column.isVisible()) {
                const HudControl opener =
                    control < HudControl::notifications ? HudControl::terrain : HudControl::menu;
                note(fmt::format("tap the button {}, to open its column", static_cast<int>(opener)));
                game.tap(city().hud.bottomBar.button(opener).localToContent());
                game.wait(300ms);
                if (!player->game.city || !column.isVisible())
                    return;
            }
            note(fmt::format("tap the button {}", static_cast<int>(control)));
            game.tap(button.localToContent());
        } else if (roll < 60) {
            const auto texts = game.texts();
            if (texts.empty())
                return;
            const engine::VisibleText& text = texts[between<std::size_t>(0, texts.size() - 1)];
            note(fmt::format("tapText {}", text.text));
            game.tap(text.bounds.centre());
        } else if (roll < 70) {
            const engine::Point from = anywhere();
            const engine::Point to = anywhere();
            const Millis time(between(0, 600));
            note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} in {:.0f} ms", from.x, from.y, to.x, to.y,
                             time.count()));
            game.drag(from, to, time);
        } else if (roll < 74) {
            const double notches = between(-3.0, 3.0);
            note(fmt::format("wheel {:.2f}", notches));
            game.wheel(notches);
        } else if (roll < 79) {
            note("key back");
            game.key("back");
        } else if (roll < 82) {
            static constexpr const char* keys[] = {"enter", "backspace", "space", "left", "up", "a", "7"};
            const char* key = keys[between<std::size_t>(0, std::size(keys) - 1)];
            note(fmt::format("key {}", key));
            game.key(key);
        } else if (roll < 85) {
            if (!game.machine.input.wantsText())
                return;
            static constexpr const char* words[] = {"ville", "", "Zoë 北京", "a@b.c", "9999999999", "%s{}\\"};
            const char* word = words[between<std::size_t>(0, std::size(words) - 1)];
            note(fmt::format("type {}", word));
            game.type(word);
        } else if (roll < 95) {
            const Millis time(between(0, 3000));
            note(fmt::format("wait {:.0f} ms", time.count()));
            game.wait(time);
        } else if (roll < 97) {
            static constexpr std::pair<int, int> sizes[] = {{960, 540}, {1280, 720}, {540, 960},
                                                            {800, 600}, {320, 200},  {2560, 1080}};
            const auto [width, height] = sizes[between<std::size_t>(0, std::size(sizes) - 1)];
            note(fmt::format("resize {} {}", width, height));
            game.resize(width, height);
            game.wait(100ms);
        } else if (roll < 99) {
            const Millis away(between(1.0, 1e5) * between(1.0, 1e3));
            note(fmt::format("suspend for {:.0f} s", away.count() / 1000));
            game.suspend();
            game.wait(away);
            game.resume();
            game.wait(500ms);
        } else {
            const Millis time(between(5, 30) * 1000);
            note(fmt::format("wait {:.0f} s", time.count() / 1000));
            game.wait(time);
        }
    }

    bool isFree() {
        const plotmere::Foundation& base = player->game.base;
        if (!player->game.city || !city().camera.mapTouchOn || !base.vistrel.overlayName().empty())
            return false;
        // A tool takes the drags for itself.
        return !city().world.view.uiModeName().empty() || panByDrag({150, 90}) || panByDrag({-150, -90});
    }

    /// Whether a drag from the middle of the screen moves the map, which may be held at its edge.
    bool panByDrag(engine::Point by) {
        const auto corner = [this] {
            return city().world.layers.worldToScreen(plotmere::gridToScreenXY({0, 0}));
        };
        const engine::Point before = corner();
        const engine::Point middle = player->machine.display.visibleArea().centre();
        note(fmt::format("drag by {:.0f} {:.0f}, to see the map move", by.x, by.y));
        player->drag(middle, middle + by, 200ms);
        return player->game.city && (corner() - before).length() > 10;
    }

    /// The game must have survived everything, and the back key must free the map. The scene's own pop-ups
    /// and the message boxes ignore the back key until the player has chosen, so while one is up the monkey
    /// goes on choosing.
    void check() {
        const auto& errors = player->game.startUp.faults().uncaughtErrors();
        ASSERT_THAT(errors, testing::IsEmpty()) << lastActions();
        for (int press = 0; press < backPressesToFree; ++press) {
            if (isFree()) {
                batchesHeld = 0;
                return;
            }
            if (isBoxUp())
                break;
            note("key back, to free the map");
            player->key("back");
            player->wait(1500ms);
            ++backPresses;
            if (player->hasExited())
                relaunch();
        }
        const plotmere::SceneManager& vistrel = player->game.base.vistrel;
        const std::string where = fmt::format("scene \"{}\", overlay \"{}\"\n{}", vistrel.sceneName(),
                                              vistrel.overlayName(), whatHolds());
        ASSERT_TRUE(player->game.city && (!gameStats().canOnFrame || isBoxUp()))
            << "the back key does not free " << where << lastActions();
        ASSERT_LT(++batchesHeld, batchesToChoose) << "a pop-up holds " << where << lastActions();
    }

    /// What the topmost object that takes a touch at the point lies in.
    std::string_view takerAt(engine::Point point) {
        engine::Display& display = player->machine.display;
        const auto under = engine::listenersUnder(display, point);
        if (under.empty())
            return "nothing";
        const plotmere::WorldLayers& layers = city().world.layers;
        const std::pair<engine::Group, std::string_view> places[] = {
            {display.systemLayer(), "an alert"},
            {layers.popupDisplayGroup, "a pop-up"},
            {player->game.base.vistrel.stage, "a screen or its blocker"},
            {layers.uiDisplayGroup, "the bars"},
            {layers.masterDisplayGroup, "the map"},
            {display.stage(), "a box, card or cover"}};
        for (engine::Node node = under.front(); node; node = node.parent())
            for (const auto& [group, name] : places)
                if (node == group)
                    return name;
        return "something else";
    }

    /// A message box or a question, which the back key would leave for the city's own question to quit.
    bool isBoxUp() {
        return player->game.city &&
               takerAt(player->machine.display.visibleArea().centre()) == "a box, card or cover";
    }

    /// What may take the map's touches away from it, for the report of a map that stays held.
    std::string whatHolds() {
        if (!player->game.city)
            return "no city\n";
        const plotmere::CityGame& game = city();
        const plotmere::SceneManager& vistrel = player->game.base.vistrel;
        const plotmere::GameStats& stats = gameStats();
        const plotmere::WorldLayers& layers = game.world.layers;
        const std::string_view taker = takerAt(player->machine.display.visibleArea().centre());
        std::string shown;
        for (const engine::VisibleText& text : player->texts())
            shown += fmt::format(" \"{}\"", text.text);
        const bool isCaptured =
            layers.screenCaptureDisplayGroup.childCount() > 0 && layers.screenCaptureDisplayGroup.alpha() > 0;
        return fmt::format(
            "held by: overlay flag {}, canOverlay {}, active screen {}, economy {}, loaded {}, "
            "own city {}, playing {}, visit loading {}, map touch {}, touch selection {}, tool "
            "\"{}\", map alpha {:.2f}, screen capture {}, pop-ups {}, loading card {}, a touch in "
            "the middle goes to {}\ntexts:{}\n",
            vistrel.isOverlay, vistrel.canOverlay, static_cast<int>(vistrel.activeScene), stats.canOnFrame,
            stats.loaded, stats.myMap, game.play.isPlaying(), game.visits.isBusy(), game.camera.mapTouchOn,
            game.editing.touchHasSelection(), game.world.view.uiModeName(), layers.masterDisplayGroup.alpha(),
            isCaptured ? "shown" : "gone", layers.popupDisplayGroup.childCount(),
            player->shows("loading, please wait...") ? "shown" : "gone", taker, shown);
    }

    std::mt19937_64 chance;
    std::deque<std::string> recent;
    int batchesHeld = 0;
};

TEST_F(Monkey, NeitherBreaksNorSticksTheGameNorLosesTheCity) {
    playTown();
    const std::uint64_t actions = fromEnvironment("PLOTMERE_MONKEY_ACTIONS", 600);
    run(actions);
    if (HasFatalFailure())
        return;
    expectSavedCityLoads();
    std::cout << fmt::format(
        "{} actions, {} launches, {} presses of back to free the map; of the requests, {} "
        "passed on and {} let down\n",
        actions, launches, backPresses, site.broken.requestsPassedOn.load(),
        site.broken.requestsLetDown.load());
    for (const auto& [screen, count] : screensReached)
        std::cout << fmt::format("  {}: {}\n", screen, count);
}

} // namespace
} // namespace journeys

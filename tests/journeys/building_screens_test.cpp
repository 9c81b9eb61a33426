#include "city/simulation/building_counts.hpp"
#include "drive/icons.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "screens/addbuilding/building_card.hpp"
#include "screens/addbuilding/building_menu.hpp"
#include "screens/common/buildings/facts.hpp"

namespace journeys {
namespace {

using namespace plotmere;

class BuildingScreensJourney : public Journey {
protected:
    static constexpr Point firstThumbnail{65, 440};

    void tapText(std::string_view text) {
        tapAndWait([&] { player->tapText(text); });
    }
    void tapAt(Point where) {
        tapAndWait([&] { player->tap(where); });
    }
    void press(Icon icon) {
        tapAndWait([&] { drive::tapIcon(*player, icon); });
    }
    void tapAndWait(const std::function<void()>& tap) {
        tap();
        player->wait(700ms);
    }
    void enter(std::string_view text) {
        player->type(text);
        player->key("enter");
        player->wait(700ms);
    }
    void tapTab(Category tab) {
        dismissSubCategories();
        tapAt({480 + 83.0 * (static_cast<int>(tab) - 6), 90});
    }

    std::string_view overlay() { return player->game.base.vistrel.overlayName(); }
    const BuildingSpec& row(std::string_view id) { return *city().city.catalogue.getBuilding(id); }
};

/// Every text under `node`, shown or not: a thumbnail beyond the view is there all the same.
std::vector<engine::Text> allTexts(const engine::Node& node) {
    if (!node.asGroup().isLive())
        return engine::Text(node).text().empty() ? std::vector<engine::Text>{}
                                                 : std::vector{engine::Text(node)};
    std::vector<engine::Text> found;
    for (const engine::Node& child : node.asGroup().children())
        std::ranges::copy(allTexts(child), std::back_inserter(found));
    return found;
}

TEST_F(BuildingScreensJourney, TheTutorialLeadsFromANewInstallToANamedCity) {
    playThroughTutorial("Tapton");
    play();
    EXPECT_FALSE(gameStats().firstLoad);
    EXPECT_EQ(gameStats().cityName, "tapton");
    EXPECT_EQ(gameStats().totalBuildingsBuilt, 3);
}

TEST_F(BuildingScreensJourney, TheBuildMenuListsFiltersSearchesAndRemembers) {
    drive::Driver& game = playNewCity();
    tap(HudControl::build);
    tapTab(Category::residential);
    tapAt(firstThumbnail);
    EXPECT_FALSE(game.shows("all") || game.shows("BUILD")) << "the touch only takes the sub-categories away";
    for (const MenuTab& tab : menuTabs())
        for (std::size_t place = 0; place < tab.subCategories.size(); ++place) {
            tapTab(tab.category);
            const std::string_view name = place == 0 ? getType(tab.category) : tab.subCategories[place].name;
            if (place > 0)
                tapText(name);
            EXPECT_TRUE(game.shows(name) &&
                        !game.shows("all") == (place > 0 || tab.subCategories.size() == 1))
                << name;
        }

    tapFrame(game, "searchsmall");
    enter("caravan");
    tapThumbnail("caravan");
    tapFrame(game, "favouriteoff");
    tapFrame(game, "renameoff");
    enter("Wheels");
    tapFrame(game, "close");
    EXPECT_TRUE(game.shows("wheels") && !game.shows("BUILD"));

    tapFrame(game, "filter");
    tapText("show new buildings only");
    EXPECT_TRUE(game.shows("new"));
    tapText("show my favourites only");
    for (const std::string_view option : {"show gold", "show diamonds", "2 x 2"})
        tapText(option);
    // The premium tab, the last chosen, is still the menu's: its strips ignore the price switches.
    for (const auto& [option, isNarrowing] : {std::pair{"show money", false}, std::pair{"1 x 1", true}}) {
        EXPECT_TRUE(game.shows("1 buildings"));
        tapText(option);
        EXPECT_EQ(game.shows("nothing found") && game.shows(" buildings"), isNarrowing) << option;
        tapText(option);
    }
    tapFrame(game, "close");
    tapFrame(game, "closetop");

    tap(HudControl::build);
    EXPECT_TRUE(game.shows("my favourites"));
    game.drag(firstThumbnail, {400, 250});
    game.wait(1200ms);
    ASSERT_EQ(city().world.view.uiMode, UiMode::building);
    press(Icon::no);

    tap(HudControl::build);
    tapTab(Category::residential);
    dismissSubCategories();
    game.drag({700, 440}, {200, 440});
    game.wait(3s);
    EXPECT_FALSE(game.shows("wheels"));
    tapFrame(game, "closetop");
    tap(HudControl::build);
    EXPECT_FALSE(game.shows("wheels")) << "the strip opens where it was left";

    play();
    EXPECT_EQ(row("r1").displayName, "wheels");
    EXPECT_THAT(gameStats().favouriteBuildings, testing::ElementsAre("r1"));
}

// In the frame that builds the strip, and in each frame that scrolls it far, exactly the thumbnails whose
// slot centres lie within 1,000 points of the view exist, those beyond them in the strip's reach included.
TEST_F(BuildingScreensJourney, TheStripIsWholeFromItsFirstFrame) {
    drive::Driver& game = playNewCity();
    const ScreenMetrics& screen = game.game.base.kit.screen;
    const std::vector<const BuildingSpec*> entries =
        selectStripBuildings({}, city().city.catalogue, gameStats(), game.game.base.kit.language);
    std::vector<std::string> names;
    // From the first slot's centre: each slot is its picture's width, bounded to 100 to 180, and 10 more.
    std::vector<double> centres;
    double slotEnd = 0;
    for (const BuildingSpec* row : entries) {
        const double slot = std::clamp(row->width * stripScale(*row), 100.0, 180.0) + 10;
        centres.push_back(slotEnd + slot / 2);
        slotEnd += slot;
        names.push_back(shownName(game.game.base.kit.language, *row));
    }

    const auto expectWhole = [&](std::string_view when) {
        const std::vector<engine::Text> texts = allTexts(game.machine.display.root());
        // A thumbnail's name is a text of its own in the group that stands at the slot's centre.
        std::vector<std::pair<std::size_t, double>> thumbnails;
        for (const engine::Text& text : texts)
            if (const auto named = std::ranges::find(names, text.text()); named != names.end())
                thumbnails.emplace_back(named - names.begin(),
                                        text.parent().localToContent().x - screen.originX);
        // One thumbnail whose name no other entry bears gives where the strip stands.
        const auto anchor = std::ranges::find_if(thumbnails, [&](const auto& thumbnail) {
            return std::ranges::count(names, names[thumbnail.first]) == 1;
        });
        ASSERT_NE(anchor, thumbnails.end()) << when << ": no thumbnail";
        // L, the strip's position at the screen's left edge, against the centres here.
        const double viewLeft = centres[anchor->first] - anchor->second;
        std::vector<std::size_t> made;
        for (const auto& [named, x] : thumbnails) {
            const auto at = std::ranges::find_if(
                centres, [&, x = x](double centre) { return std::abs(centre - viewLeft - x) < 1; });
            ASSERT_NE(at, centres.end()) << when << ": " << names[named] << " stands between slots";
            EXPECT_EQ(names[static_cast<std::size_t>(at - centres.begin())], names[named]) << when;
            made.push_back(static_cast<std::size_t>(at - centres.begin()));
        }
        std::ranges::sort(made);
        std::vector<std::size_t> near;
        for (std::size_t index = 0; index < centres.size(); ++index)
            if (centres[index] > viewLeft - 1000 && centres[index] < viewLeft + screen.W + 1000)
                near.push_back(index);
        EXPECT_EQ(made, near) << when;
    };

    game.tap(city().hud.bottomBar.button(HudControl::build).localToContent());
    game.waitUntil("the strip", [&] {
        return std::ranges::any_of(allTexts(game.machine.display.root()), [](const engine::Text& text) {
            return text.text().ends_with(" buildings");
        });
    });
    expectWhole("first frame");
    ASSERT_GT(slotEnd, 4 * screen.W + 1000) << "the strip is long enough to scroll far";

    // The first move hands the touch from the thumbnail to the strip, and the next moves the strip all the
    // way in one frame. The finger rests before it lifts, so that the strip stops there.
    const auto swipe = [&](double from, double to, std::string_view when) {
        const double y = screen.originY + screen.H - Strip::lineHeight;
        game.machine.input.sendTouch(engine::TouchPhase::began, 0, {from, y});
        game.wait(engine::stepTime);
        game.machine.input.sendTouch(engine::TouchPhase::moved, 0, {from + (to > from ? 30 : -30), y});
        game.wait(engine::stepTime);
        game.machine.input.sendTouch(engine::TouchPhase::moved, 0, {to, y});
        game.wait(engine::stepTime);
        expectWhole(when);
        game.wait(200ms);
        game.machine.input.sendTouch(engine::TouchPhase::ended, 0, {to, y});
        game.wait(engine::stepTime);
    };
    game.wait(300ms);
    dismissSubCategories();
    // Clear of the page arrows at the edges.
    const double nearRight = screen.originX + screen.W - 150, nearLeft = screen.originX + 150;
    for (const std::string_view when : {"one swipe on", "two swipes on", "three swipes on"})
        swipe(nearRight, nearLeft, when);
    swipe(nearLeft, nearRight, "a swipe back");
}

// Whichever thumbnail is tapped, the strip brings it under the card's pointer, and the card to the middle.
// A thumbnail answers on its picture, not on its name. Near the start the strip is carried past its end for
// the card, and goes back at once when the card closes, so that it still scrolls to its last building.
TEST_F(BuildingScreensJourney, TheCardStandsInTheMiddleWithItsPointerOnTheThumbnail) {
    drive::Driver& game = playNewCity();
    tap(HudControl::build);
    tapText("caravan");
    EXPECT_FALSE(game.shows("BUILD"));
    const auto middleOf = [&](std::string_view text) {
        std::vector<double> middles;
        for (const engine::VisibleText& shown : game.texts())
            if (shown.text == text)
                middles.push_back(shown.bounds.centre().x);
        return middles;
    };
    for (const std::string_view name : {"caravan", "bungalow", "log cabin"}) {
        const std::vector<double> atRest = middleOf(name);
        tapThumbnail(name);
        EXPECT_THAT(middleOf("BUILD"), testing::ElementsAre(testing::DoubleNear(480, 1))) << name;
        EXPECT_THAT(middleOf(name), testing::Contains(testing::DoubleNear(480 + BuildingCard::pointerX, 1)))
            << name;
        game.tap({20, 470});
        EXPECT_EQ(middleOf(name), atRest) << name << " in the frame that closes the card";
        game.wait(700ms);
    }

    const std::string last = shownName(
        game.game.base.kit.language,
        *selectStripBuildings({}, city().city.catalogue, gameStats(), game.game.base.kit.language).back());
    // Held, the right arrow takes the strip to its end.
    game.drag({935, 270}, {935, 270});
    game.wait(5s);
    EXPECT_THAT(middleOf(last), testing::ElementsAre(testing::AllOf(testing::Gt(480), testing::Lt(900))));
}

TEST_F(BuildingScreensJourney, UpgradesAreSavedWhicheverWayTheScreenIsLeft) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    gameStats().setMoney(1e9);
    const TilePos home = findAround({100, 100}, [&](TilePos at) {
                             const BuildingSpec* spec = city().city.buildings[at].building;
                             return spec && spec->residential > 0 && spec->price > 0 &&
                                    city().city.buildings[at].upgrade < 5 &&
                                    city().city.buildingsPlaced.of(*spec) > 2;
                         }).value();
    const auto level = [&] { return city().city.buildings[home].upgrade; };
    const auto select = [&](Icon icon) {
        player->look(home);
        tapAndWait([&] { player->tapTile(home); });
        press(icon);
    };
    const int first = level();

    select(Icon::info);
    game.drag({800, 250}, {700, 250});
    game.wait(400ms);
    EXPECT_TRUE(game.shows("education") && !game.shows("value"));
    game.drag({800, 250}, {700, 250});
    game.wait(400ms);
    EXPECT_TRUE(game.shows("ecology") && !game.shows("happiness"));
    tapFrame(game, "next");
    tapFrame(game, "previous");
    tapText("UPGRADE");
    tapText("UPGRADE");
    EXPECT_EQ(level(), first + 1);
    gameStats().setMoney(0);
    tapText("UPGRADE");
    tapText("GET MONEY");
    EXPECT_EQ(overlay(), "cityexchange");
    game.wait(2s);
    play().wait(1s);
    EXPECT_EQ(level(), first + 1);

    gameStats().setMoney(1e9);
    select(Icon::upgrade);
    tapAt({60, 270});
    tapText("UPGRADE ALL");
    tapText("MAXIMUM");
    tapText("UPGRADE");
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(level(), maxUpgrade);
    const Copies copies = getCountOfBuildings(city().city, *city().city.buildings[home].building);
    EXPECT_EQ(copies.fullyUpgraded, copies.placed);
}

TEST_F(BuildingScreensJourney, StoredBuildingsAreFilteredDeletedAndPlacedAgain) {
    drive::Driver& game = playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
        sample.gameStats.warehouse.init({{"r1", {2, 7, 4}}, {"c7", {0}}, {"pr3", {1}}}, 3);
    });
    const Warehouse& warehouse = gameStats().warehouse;
    tap(HudControl::warehouse);
    tapThumbnail("unlock");
    EXPECT_TRUE(game.shows("4 of 200 spaces"));

    tapThumbnail("level 1");
    tapText("DELETE");
    tapText("YES");
    EXPECT_EQ(warehouse.getCountOfBuilding("pr3"), 0);

    tapText("all");
    tapText("commercial");
    tapThumbnail(row("c7").displayName);
    tapText("DELETE");
    EXPECT_TRUE(game.shows("all")) << "a filter ends with its last slot";

    tapThumbnail("caravan");
    tapThumbnail("level 7");
    tapText("BUILD");
    game.wait(500ms);
    press(Icon::yes);
    game.wait(2s);
    play();
    EXPECT_THAT(gameStats().warehouse.getBuildings(), testing::ElementsAre(WarehouseSlot{"r1", {2, 4}}));

    // The card of a building with copies in store leads to them.
    tap(HudControl::build);
    tapFrame(game, "searchsmall");
    enter("caravan");
    tapThumbnail("caravan");
    tapFrame(game, "warehouse");
    EXPECT_EQ(overlay(), "citywarehouse");
}

} // namespace
} // namespace journeys

#include "city/simulation/building_counts.hpp"
#include "drive/icons.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "screens/addbuilding/building_card.hpp"
#include "screens/addbuilding/building_menu.hpp"
#include "screens/common/buildings/facts.hpp"
#include "screens/common/buildings/widgets.hpp"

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
    /// Where the text stands across the screen, if it is shown.
    std::optional<double> xOf(std::string_view text) {
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto found = std::ranges::find(shown, text, &engine::VisibleText::text);
        return found == shown.end() ? std::nullopt : std::optional(found->bounds.centre().x);
    }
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

/// The tip of the open card's pointer, found from its button, which sits on the middle of its lower edge.
std::optional<Point> pointerTip(const drive::Driver& game) {
    for (const engine::VisibleText& shown : game.texts())
        if (shown.text == "BUILD")
            return shown.bounds.centre() + Point{BuildingCard::pointerX, cards::pointerLength};
    return std::nullopt;
}

/// Of the thumbnail in the strip that bears this name.
std::optional<Bounds> thumbnailPicture(drive::Driver& game, std::string_view name) {
    const ScreenMetrics& screen = game.game.base.kit.screen;
    for (const engine::Text& text : allTexts(game.machine.display.root()))
        if (const engine::Group cell = text.parent();
            text.text() == name &&
            std::abs(cell.localToContent().y - (screen.originY + screen.H - Strip::lineHeight)) < 0.5)
            return cell.children().front().contentBounds();
    return std::nullopt;
}

void expectPointerOn(drive::Driver& game, std::string_view name) {
    const std::optional<Point> tip = pointerTip(game);
    const std::optional<Bounds> picture = thumbnailPicture(game, name);
    ASSERT_TRUE(tip && picture) << name;
    EXPECT_NEAR(tip->x, picture->centre().x, 1) << name;
    EXPECT_TRUE(tip->y > picture->yMin && tip->y < picture->yMax)
        << name << ": the tip at " << tip->y << ", the picture from " << picture->yMin << " to "
        << picture->yMax;
}

// Each window shape keeps the tip of the card's pointer on the picture that opened the card: the first of the
// strip and, through the chevron, the one after it.
TEST_F(BuildingScreensJourney, TheCardsPointerEndsOnItsThumbnailAtEveryWindowShape) {
    drive::Driver& game = playNewCity();
    const ScreenMetrics& screen = game.game.base.kit.screen;
    for (const auto& [width, height] :
         {std::pair{960, 540}, {1024, 768}, {800, 600}, {1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(300ms);
        tap(HudControl::build);
        tapThumbnail("caravan");
        expectPointerOn(game, "caravan");
        tapAt({screen.originX + screen.W - 25, screen.originY + screen.H / 2});
        expectPointerOn(game, "deluxe caravan");
        tapFrame(game, "closetop");
    }
}

// A window that changes shape lays the menu out anew, with the card that was open over the same thumbnail,
// and the sub-categories do not come up again.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeKeepsTheCardOpen) {
    drive::Driver& game = playNewCity();
    tap(HudControl::build);
    tapThumbnail("bungalow");
    for (const auto& [width, height] : {std::pair{2560, 1080}, {1024, 768}, {960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(700ms);
        EXPECT_FALSE(game.shows("all"));
        expectPointerOn(game, "bungalow");
    }
    tapFrame(game, "close");
    EXPECT_FALSE(game.shows("BUILD"));
    tapThumbnail("log cabin");
    expectPointerOn(game, "log cabin");
}

// A search typed while the window changes shape lists its buildings in the new shape; one that found nothing
// stays empty, with no notice and no filters coming up again.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeKeepsWhatASearchShowed) {
    drive::Driver& game = playNewCity();
    tap(HudControl::build);
    tapTab(Category::sports);
    tapFrame(game, "searchsmall");
    game.resize(1024, 768);
    game.wait(700ms);
    enter("caravan");
    tapThumbnail("caravan");
    EXPECT_TRUE(game.shows("BUILD")) << "the strip stands where the new shape puts it";
    tapFrame(game, "close");

    tapFrame(game, "searchsmall");
    enter("towerzzzzq");
    game.wait(2s);
    tapFrame(game, "close");
    ASSERT_FALSE(game.shows("show money"));
    game.resize(960, 540);
    game.wait(700ms);
    EXPECT_TRUE(game.shows(" buildings") && game.shows("search"));
    EXPECT_FALSE(game.shows("sports") || game.shows("nothing found") || game.shows("show money"));

    tapTab(Category::sports);
    EXPECT_TRUE(game.shows("sports") && !game.shows(" buildings"));
}

// The tutorial's strip stays where the player left it when the window changes shape.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeKeepsTheTutorialsStripWhereItWas) {
    drive::Driver& game = playTutorial();
    readTutorialUntil(3);
    tap(HudControl::build);
    game.drag({700, 440}, {200, 440});
    game.wait(3s);
    const std::vector<engine::VisibleText> shown = game.texts();
    const auto middle = std::ranges::min_element(shown, {}, [](const engine::VisibleText& text) {
        return text.bounds.yMin > 400 ? std::abs(text.bounds.centre().x - 480) : 1e9;
    });
    ASSERT_NE(middle, shown.end());
    const std::string name = middle->text;
    const double x = middle->bounds.centre().x;
    ASSERT_GT(xOf("your first task is to boost population, so build a house").value_or(0), 0);
    game.resize(1024, 768);
    game.wait(700ms);
    EXPECT_NEAR(xOf(name).value_or(-1e9), x, 1) << name;
}

// A pop-up that is fading away does not come back with a new window shape.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeLetsTheSubCategoriesGoAsTheyFade) {
    drive::Driver& game = playNewCity();
    game.tap(city().hud.bottomBar.button(HudControl::build).localToContent());
    game.wait(400ms);
    ASSERT_TRUE(game.shows("houses"));
    game.wait(4900ms);
    game.resize(1024, 768);
    game.wait(300ms);
    EXPECT_FALSE(game.shows("houses"));
}

// Under each picture of a strip stand its name, as wide as the picture and 10 more but at least 100, and its
// price, each clear of what is above it and of the screen's edge; the largest pictures and the longest names
// in two languages.
TEST_F(BuildingScreensJourney, AStripsCaptionsStandClearOfTheirPictures) {
    drive::Driver& game = playNewCity();
    const ScreenMetrics& screen = game.game.base.kit.screen;
    const Language& language = game.game.base.language;
    const auto expectClear = [&](std::string_view strip) {
        SCOPED_TRACE(strip);
        int checked = 0;
        for (const engine::Text& name : allTexts(game.machine.display.root())) {
            const engine::Group cell = name.parent();
            const BuildingSpec* row = nullptr;
            for (const BuildingSpec& each : city().city.catalogue.getBuildings())
                if (!row && each.display && shownName(language, each) == name.text())
                    row = &each;
            if (!row ||
                std::abs(cell.localToContent().y - (screen.originY + screen.H - Strip::lineHeight)) > 0.5)
                continue;
            const std::vector<engine::Text> texts = allTexts(cell);
            ASSERT_EQ(texts.size(), 2u) << name.text();
            const Bounds picture = cell.children().front().contentBounds();
            const Bounds caption = name.contentBounds(), price = texts[1].contentBounds();
            EXPECT_NEAR(caption.width(),
                        std::clamp(row->width * std::min(stripScale(*row), 1.5) + 10, 100.0, 300.0), 0.01)
                << name.text();
            EXPECT_GE(caption.yMin, picture.yMax) << name.text();
            // The boxes of the lines reach beyond the letters.
            EXPECT_GE(price.yMin, caption.yMax - 2) << name.text();
            EXPECT_LE(price.yMax, screen.originY + screen.H) << name.text();
            ++checked;
        }
        EXPECT_GT(checked, 10);
    };
    for (const std::string_view code : {"en", "es"}) {
        SCOPED_TRACE(code);
        game.game.base.language.setLanguage(code);
        for (const std::string_view id : {"g151", "g35", "s36"}) {
            city().overlays.show(request::AddBuilding{.building = std::string(id)});
            game.wait(700ms);
            expectClear(id);
            city().overlays.close();
            game.wait(700ms);
        }
    }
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

// A window that changes shape lays the warehouse out anew on the filter, the stack of copies and the card
// that were shown.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeKeepsTheWarehouseAsItWas) {
    drive::Driver& game = playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
        sample.gameStats.warehouse.init({{"r1", {2, 7, 4}}, {"c7", {0}}}, 3);
    });
    tap(HudControl::warehouse);
    tapText("all");
    tapText("residential");
    tapThumbnail("caravan");
    tapThumbnail("level 7");
    for (const auto& [width, height] : {std::pair{2560, 1080}, {1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(700ms);
        EXPECT_TRUE(game.shows("DELETE") && game.shows("residential") && game.shows("back"));
    }
    tapFrame(game, "close");
    game.wait(300ms);
    EXPECT_FALSE(game.shows("DELETE"));
    EXPECT_TRUE(game.shows("level 4")) << "the copies of the stack";
}

// A window that changes shape keeps the list of filters open, and a stack of copies where it was scrolled.
TEST_F(BuildingScreensJourney, AChangeOfWindowShapeKeepsTheWarehousesListAndItsStackInPlace) {
    drive::Driver& game = playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
        sample.gameStats.warehouse.init({{"r1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3}}, {"c7", {0}}}, 3);
    });
    tap(HudControl::warehouse);
    tapText("all");
    game.resize(1024, 768);
    game.wait(700ms);
    EXPECT_TRUE(game.shows("residential") && game.shows("commercial")) << "the list is still open";
    tapText("residential");
    EXPECT_FALSE(game.shows("commercial"));

    tapThumbnail("caravan");
    game.drag({800, 620}, {200, 620});
    game.wait(3s);
    const std::optional<double> x = xOf("level 9");
    ASSERT_TRUE(x && *x < 700) << "the stack has moved";
    game.resize(960, 540);
    game.wait(700ms);
    EXPECT_NEAR(xOf("level 9").value_or(-1e9), *x, 1);
}

} // namespace
} // namespace journeys

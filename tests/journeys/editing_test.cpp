/*
 * Plays the city's editing tools through the buttons, pictures, icons and tile taps that a player
 * uses, then checks the outcome in the live city, in its saved form and after a restart. Every
 * test begins with playOnThePlot(), which clears a known patch of the sample town and brings it
 * into view; the tap helpers depend on that view, because they work at screen positions. An edit
 * stays provisional until the YES or NO icon settles it, and much of what is checked is the line
 * between the two. Some tests hold up or fill the disk, to see when a save happens and what the
 * player is told of it.
 */
#include "city/grid/construction.hpp"
#include "city/grid/prices.hpp"
#include "city/grid/rebuild.hpp"
#include "city/networks/pieces.hpp"
#include "city/storage/tile_record.hpp"
#include "drive/icons.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "scene/editing/rules/city_survey.hpp"
#include "state/cipher.hpp"
#include "support/full_disk.hpp"
#include "support/writer_gate.hpp"

namespace journeys {
namespace {

using namespace plotmere;

/// Bare land away from the town, with one tree on it.
constexpr TileArea plot{{20, 20}, {60, 60}};
// The view is centred here before most edits. The tree stands one tile along x from it, so a
// building on this tile has the tree as its neighbour.
constexpr TilePos middle{40, 40};
constexpr TilePos tree{41, 40};

// The helpers return to the test when an ASSERT inside them fails, and do not end it. A test that
// cannot go on without their result has to assert it again itself.
class EditingTheCity : public Journey {
protected:
    // Prepares the sample before play starts, so the game opens with the plot already bare. The
    // view is moved last, as it needs the running player.
    void playOnThePlot() {
        playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
            // One ring of tiles beyond the plot is cleared as well, so the plot's outermost tiles
            // have bare neighbours too.
            for (TilePos at : plot.grown(1)) {
                sample.city.buildings[at] = {};
                sample.city.buildings[at].noise = 0.5;
            }
            placeBuilding(sample.city, tree, *sample.catalogue.getBuilding("t109"), false, 0);
            // The tiles above were written directly and not through an editing tool, so what is
            // derived from them has to be worked out again, after the tree is in place.
            rebuildDerivedData(sample.city);
            sample.gameStats.appRated = true;
        });
        player->look(middle);
    }

    // Reaches a tool by the way a player would: four of them lie behind the terrain button, the
    // others are pictures behind the transport button. A tool listed in neither table makes
    // pictures.at() throw, so a new one has to be added to one of them.
    void open(UiMode tool) {
        const std::map<UiMode, HudControl> terrainTools{{UiMode::water, HudControl::water},
                                                        {UiMode::texture, HudControl::textures},
                                                        {UiMode::trees, HudControl::trees},
                                                        {UiMode::bulldoze, HudControl::bulldoze}};
        const std::map<UiMode, std::string> pictures{{UiMode::road2, "dirtroad"},
                                                     {UiMode::road, "road"},
                                                     {UiMode::overpass, "overpass"},
                                                     {UiMode::roadTunnel, "roadtunnel"},
                                                     {UiMode::roadUpgrade, "upgrade"},
                                                     {UiMode::path, "path"},
                                                     {UiMode::monorail, "monorail"},
                                                     {UiMode::railway, "track"},
                                                     {UiMode::railwayTunnel, "tracktunnel"},
                                                     {UiMode::subway, "subway"}};
        if (terrainTools.contains(tool)) {
            tap(HudControl::terrain);
            tap(terrainTools.at(tool));
        } else {
            tap(HudControl::transport);
            tapPicture(*player, player->machine.display.textures().picture("images/assets/addroad/" +
                                                                           pictures.at(tool) + ".png"));
        }
        ASSERT_EQ(mode(), tool);
    }

    // The wait gives the answer time to take effect before the test looks at it. A test that must
    // see the very frame of the tap calls drive::tapIcon() itself.
    void press(Icon icon) {
        drive::tapIcon(*player, icon);
        player->wait(400ms);
    }

    void tapText(std::string_view text) {
        player->tapText(text);
        player->wait(700ms);
    }

    // Taps in the order given, which matters to the tools that take the first tile as the start of
    // a stroke and the second as its end.
    void tapTiles(std::initializer_list<TilePos> tiles) {
        for (TilePos at : tiles) {
            player->tapTile(at);
            player->wait(400ms);
        }
    }

    /// The first building of the build menu.
    void chooseCaravan() {
        tap(HudControl::build);
        tapThumbnail("caravan");
        tapText("BUILD");
    }

    /// YES builds only where the outline is white: on a free tile that no button of the pop-up covers.
    void buildCaravan(TilePos at) {
        // The menu comes first and the view after it, so the tap on the tile is made with the plot
        // centred, wherever the view was when the building was chosen. The tap then moves the
        // floating building from where it started.
        chooseCaravan();
        player->look(middle);
        tapTiles({at});
        press(Icon::yes);
        ASSERT_EQ(tile(at).buildingId(), "r1") << "YES was refused, and the building still floats";
    }

    /// As on a touch screen, where a finger does not have the mouse's id.
    void dragWithAFinger(Point from, Point to) {
        constexpr int finger = 7;
        // Move 0 puts the finger down at the start, and moves 1 to 20 each cover a twentieth of
        // the way, so move 5 is a quarter along and move 20 is exactly at the end. The cast keeps
        // the fraction from being cut to 0 by integer division.
        constexpr int moves = 20;
        for (int move = 0; move <= moves; ++move) {
            player->machine.input.sendTouch(move == 0 ? TouchPhase::began : TouchPhase::moved, finger,
                                            from + (to - from) * (static_cast<double>(move) / moves));
            // A step of the engine passes between touches, so the game sees a finger travelling
            // and not one jump.
            player->wait(engine::stepTime);
        }
        player->machine.input.sendTouch(TouchPhase::ended, finger, to);
        player->wait(1200ms);
    }

    // Holds only for the view as it is now; work it out after the last look(), right before the
    // touch that uses it.
    Point onScreen(TilePos at) { return city().world.layers.worldToScreen(gridToScreenXY(at)); }
    UiMode mode() { return city().world.view.uiMode; }
    Tile& tile(TilePos at) { return city().city.buildings[at]; }
    // The plot as a save would write it, taken from the city in memory and not from the disk. Two
    // of these compare everything that is saved of the tiles, and nothing that is not.
    SavedMap records() { return writeTiles(city().city, plot); }
    // Counts tiles that carry the id, on the plot alone, so buildings of the same kind elsewhere
    // in the town do not disturb the number.
    int copiesOnThePlot(std::string_view id) {
        int count = 0;
        for (TilePos at : plot)
            count += tile(at).buildingId() == id;
        return count;
    }

    // Asks for no save itself: the game must have made one on its own, or the restarted city
    // differs from the one remembered here. It leaves the plot in view, so a test can go on
    // tapping tiles afterwards.
    void expectKeptAcrossARestart() {
        player->wait(1500ms);
        const SavedMap before = records();
        play().look(middle);
        EXPECT_EQ(records(), before);
    }
};

TEST_F(EditingTheCity, EveryMapToolUndoesOnNoAndKeepsOnYes) {
    playOnThePlot();
    gameStats().texturingMode = true;
    open(UiMode::texture);
    // The first tap turns the palette's page and the second picks a card on it. Both are fixed
    // screen points, so they follow the palette's layout.
    player->tap({932, 32});
    player->wait(400ms);
    player->tap({290, 30});
    player->wait(400ms);
    EXPECT_EQ(city().world.view.uiModeNumber, 32) << "the third card of the palette's second page";
    press(Icon::no);

    // The two tiles are tapped one after the other, as the start and the end of a stroke.
    struct Stroke {
        UiMode tool;
        TilePos from, to;
    };
    using enum UiMode;
    // The order counts, as later strokes work on what earlier ones left. The road along y 40 runs
    // from x 34 to 44 and crosses the water at x 36 and 37 on a bridge; the upgrade needs the road
    // and the path to be there; and the bulldozer comes last, touching the bridge only at x 37.
    for (const auto& [tool, from, to] : std::initializer_list<Stroke>{{water, {36, 35}, {37, 42}},
                                                                      {road, {34, 40}, {44, 40}},
                                                                      {road2, {39, 41}, {42, 41}},
                                                                      {path, {39, 38}, {44, 38}},
                                                                      {monorail, {39, 37}, {44, 37}},
                                                                      {railway, {39, 36}, {44, 36}},
                                                                      {subway, {40, 35}, {40, 43}},
                                                                      {roadTunnel, {39, 43}, {43, 43}},
                                                                      {railwayTunnel, {39, 34}, {44, 34}},
                                                                      {overpass, {46, 36}, {46, 41}},
                                                                      {roadUpgrade, {39, 38}, {43, 40}},
                                                                      {texture, {38, 38}, {42, 42}},
                                                                      {trees, {34, 41}, {38, 44}},
                                                                      {bulldoze, {37, 40}, {38, 42}}}) {
        // With these three an answer settles the stroke but leaves the tool open, so one more NO
        // is needed to close it. After a YES, that NO must not take back what was confirmed.
        const bool staysOpen = tool == roadTunnel || tool == railwayTunnel || tool == overpass;
        const SavedMap before = records();
        // NO goes first, so that YES starts from the same land and both can be compared with the
        // one record taken before them. The other way round, the confirmed stroke would make that
        // record out of date.
        for (Icon answer : {Icon::no, Icon::yes}) {
            open(tool);
            SCOPED_TRACE(city().world.view.uiModeName());
            tapTiles({from, to});
            press(answer);
            if (staysOpen)
                press(Icon::no);
            // One check for both answers: after NO the records must be equal, and after YES they
            // must differ, so a tool that does nothing fails as well.
            EXPECT_EQ(records() == before, answer == Icon::no);
            ASSERT_EQ(mode(), none);
        }
    }
    // The tools have all been closed by now, so the buttons and the buildings must be back at full
    // strength.
    EXPECT_EQ(city().hud.uiBottomButtons.alpha(), 1);
    EXPECT_EQ(city().world.view.buildingAlpha, 1);
    // The bulldozer took x 37 and 38, which leaves the road from x 39 to 44. This is its last
    // tile, joined to the rest on one side only.
    EXPECT_EQ(tile({44, 40}).indexRoad, plotmere::road::endWest);
    EXPECT_FALSE(tile({36, 40}).isRoad) << "the bridge goes as a whole";
    expectKeptAcrossARestart();
}

TEST_F(EditingTheCity, UnconfirmedEditsReachNoSave) {
    playOnThePlot();
    const SavedMap before = records();
    open(UiMode::trees);
    tapTiles({{36, 36}, {42, 42}});
    const SavedMap firstDraw = records();
    // Flip draws the trees anew on the same area, and the next flip comes too soon to do so again.
    press(Icon::flip);
    const SavedMap secondDraw = records();
    EXPECT_NE(secondDraw, firstDraw);
    press(Icon::flip);
    EXPECT_EQ(records(), secondDraw) << "the trees are still fading in";
    // Without money YES is refused, which keeps the tool open and the trees unconfirmed for the
    // save that follows.
    gameStats().setMoney(0);
    press(Icon::yes);
    EXPECT_EQ(mode(), UiMode::trees) << "it cannot be paid for";
    // The save is forced while the unconfirmed trees stand on the tiles, as the records above
    // show. After the restart the plot must be as it was before them, so they have to be left out
    // of what is written.
    city().mapSaver.saveMap({.force = true});
    player->quit();
    play();
    EXPECT_EQ(records(), before);
}

TEST_F(EditingTheCity, AllRoadsAreUpgradedAtOnceAndNoTakesItBack) {
    playOnThePlot();
    // Counts over the whole map, since the plot itself has no roads and the upgrade reaches those
    // of the town.
    const auto upgraded = [this] {
        int count = 0;
        for (TilePos at : wholeMap)
            count += tile(at).roadLevel > 0;
        return count;
    };
    const int before = upgraded();
    open(UiMode::roadUpgrade);
    press(Icon::upgradeAll);
    // This YES answers the question about upgrading everything. The edit itself is still open
    // afterwards, which is why the NO icon can take it back.
    tapText("YES");
    EXPECT_GT(upgraded(), before + 100);
    press(Icon::no);
    EXPECT_EQ(upgraded(), before);
}

TEST_F(EditingTheCity, ABuildingIsPlacedMovedFlippedCopiedStoredRetrievedAndDeleted) {
    playOnThePlot();
    const double built = gameStats().totalBuildingsBuilt;
    buildCaravan(tree);
    // The ASSERT in buildCaravan() ends only that helper; this one stops the test.
    ASSERT_EQ(tile(tree).buildingId(), "r1");
    EXPECT_EQ(gameStats().totalBuildingsBuilt, built + 1);
    // The level marks this building out from its later copy, and is looked for again when it comes
    // back from the warehouse.
    tile(tree).upgrade = 4;

    // Dragged, tapped on and flipped: it is built where it is shown.
    constexpr TilePos moved{38, 41};
    tapTiles({tree});
    // The drag from the tapped building is what starts the move. Where it ends does not matter,
    // because the tap that follows takes the building elsewhere before YES.
    player->drag(onScreen(tree), onScreen({43, 38}));
    ASSERT_EQ(mode(), UiMode::move);
    tapTiles({moved});
    press(Icon::flip);
    press(Icon::yes);
    EXPECT_EQ(tile(tree).buildingId(), "");
    EXPECT_TRUE(tile(moved).mirrorBuilding);

    // No tile is tapped for the copy. The game itself has to offer the free tile next to the
    // original, one further along x, and to carry over the flip.
    constexpr TilePos copy{39, 41};
    tapTiles({moved});
    press(Icon::build);
    press(Icon::yes);
    EXPECT_TRUE(tile(copy).mirrorBuilding);
    expectKeptAcrossARestart();

    // Onto its copy it cannot go.
    tapTiles({moved});
    // The restart above has put the view back on the middle, so the screen positions are those of
    // the new run.
    player->drag(onScreen(moved), onScreen(copy));
    press(Icon::yes);
    // The refused YES leaves the move open, and the building goes to the warehouse straight from
    // there.
    ASSERT_EQ(mode(), UiMode::move);
    press(Icon::warehouse);
    press(Icon::yes);
    EXPECT_EQ(tile(moved).buildingId(), "");
    ASSERT_EQ(gameStats().warehouse.getCountOfBuilding("r1"), 1);

    // Noted after the storing and compared after the retrieval, since taking a building out of the
    // warehouse must cost nothing.
    const double spent = gameStats().totalMoneySpent;
    // The building starts at the centre of the view, so no tile has to be tapped before YES.
    player->look({42, 38});
    tap(HudControl::warehouse);
    // The upgrade set by hand at the start has to outlast the move, the restart and the storing to
    // be found under this caption.
    tapThumbnail("level 4");
    tapText("BUILD");
    press(Icon::yes);
    EXPECT_EQ(tile({42, 38}).upgrade, 4);
    EXPECT_EQ(gameStats().totalMoneySpent, spent);
    EXPECT_EQ(gameStats().warehouse.getCountOfBuildings(), 0);

    tapTiles({copy});
    press(Icon::remove);
    // While the remove tool is open, a tap on another building adds it. One confirmation then
    // takes both, so no caravan is left.
    tapTiles({{42, 38}});
    press(Icon::yes);
    tapText("YES");
    EXPECT_EQ(copiesOnThePlot("r1"), 0);
    expectKeptAcrossARestart();
}

// A new building that starts on a tree takes its place at once; NO, or YES elsewhere, brings the tree back.
TEST_F(EditingTheCity, ATreeMakesWayForANewBuildingUntilItIsBuiltElsewhere) {
    playOnThePlot();
    const std::string_view treeId = tile(tree).buildingId();
    // The view has to be on the tree before the menu is opened, because a new building starts at
    // the centre of the view.
    const auto startOnTheTree = [&] {
        player->look(tree);
        chooseCaravan();
        ASSERT_EQ(mode(), UiMode::building);
        EXPECT_EQ(tile(tree).buildingId(), "");
    };
    startOnTheTree();
    press(Icon::no);
    EXPECT_EQ(tile(tree).buildingId(), treeId);

    startOnTheTree();
    // That is tile 37, 40, four away from the tree, so the tree's own tile is free for it to
    // return to.
    tapTiles({middle.moved(-3, 0)});
    press(Icon::yes);
    EXPECT_EQ(tile(tree).buildingId(), treeId);
    EXPECT_EQ(tile(middle.moved(-3, 0)).buildingId(), "r1");

    // Has to be the last of the three, as YES on this tile uses the tree up for good.
    startOnTheTree();
    press(Icon::yes);
    EXPECT_EQ(tile(tree).buildingId(), "r1");
    expectKeptAcrossARestart();
}

// The traffic follows the transport that a confirm changes: a helipad's helicopter comes and goes with it.
TEST_F(EditingTheCity, AHelipadBringsItsHelicopterAndTakesItAway) {
    playOnThePlot();
    const auto helicopters = [this] { return city().traffic.counts().helicopters; };
    // Lets the town's own traffic settle first. The counts below are compared with this one, so
    // helicopters the town already has do no harm.
    player->wait(3s);
    const int before = helicopters();
    // Put into the warehouse directly, so the helipad can be placed without being bought.
    ASSERT_TRUE(gameStats().warehouse.addBuildingToWarehouse("m32", 0));
    tap(HudControl::warehouse);
    tapThumbnail("military helipad");
    tapText("BUILD");
    player->look(middle);
    tapTiles({middle});
    press(Icon::yes);
    ASSERT_EQ(tile(middle).buildingId(), "m32");
    // The traffic follows the confirm with a delay, so the count is read a second later.
    player->wait(1s);
    EXPECT_EQ(helicopters(), before + 1);

    tapTiles({middle});
    press(Icon::remove);
    press(Icon::yes);
    ASSERT_EQ(tile(middle).buildingId(), "");
    player->wait(1s);
    EXPECT_EQ(helicopters(), before);
}

TEST_F(EditingTheCity, ABuildingPulledOutOfAMenuStaysUnderTheFinger) {
    playOnThePlot();
    // The warehouse holds nothing but this building, so it is the first one in its menu.
    gameStats().warehouse.init({{"r2", {3}}}, 1);
    for (const auto& [menu, id, target] : {std::tuple{HudControl::build, "r1", TilePos{36, 39}},
                                           {HudControl::warehouse, "r2", TilePos{36, 41}}}) {
        tap(menu);
        // The drag starts on the first thumbnail, which is at the same point in both menus. YES is
        // pressed without another tap on the land, so the building must lie where the finger left
        // it.
        dragWithAFinger({70, 440}, onScreen(target));
        press(Icon::yes);
        EXPECT_EQ(tile(target).buildingId(), id);
    }
    expectKeptAcrossARestart();
}

TEST_F(EditingTheCity, WhatHasNoRoomIsNeitherPlacedNorStored) {
    playOnThePlot();
    // Asked of the editor directly, with an id the catalogue does not have. It must not enter a
    // placing mode with nothing to place.
    city().editing.beginPlacing({.building = "nosuch"});
    EXPECT_EQ(mode(), UiMode::none);

    // This one building is enough to leave no room for the caravan, and it is the one that finds
    // no place on the map further down.
    gameStats().warehouse.init({{"p3", {0}}}, 1);
    buildCaravan(middle);
    tapTiles({middle, middle});
    press(Icon::warehouse);
    press(Icon::yes);
    tapText("NO");
    // NO to the question goes back to the tool without closing it, so the YES icon can ask the
    // same again.
    ASSERT_EQ(mode(), UiMode::warehouse);
    press(Icon::yes);
    tapText("YES");
    ASSERT_TRUE(player->shows("your warehouse"));
    EXPECT_EQ(tile(middle).buildingId(), "r1");

    // The stored building goes only on a road. With none left anywhere on the map, BUILD has to
    // refuse it at once, and it must still be in the warehouse afterwards.
    for (TilePos at : wholeMap)
        tile(at).isRoad = false;
    player->tap({70, 440});
    player->wait(400ms);
    tapText("BUILD");
    EXPECT_TRUE(player->shows("must be placed on road"));
    EXPECT_EQ(mode(), UiMode::none);
    EXPECT_EQ(gameStats().warehouse.getCountOfBuilding("p3"), 1);
}

TEST_F(EditingTheCity, AVisitorIsPaidForEachFireAndInGoldForEveryFifth) {
    playOnThePlot();
    buildCaravan(middle);
    player->wait(3s);
    // From here on the player is a visitor in this city; the caravan is built before that.
    gameStats().myMap = false;
    const double money = gameStats().getMoney();
    const double gold = gameStats().getGold();
    // Five fires bring 40,000 in all, which comes to 8,000 a fire, and the fifth adds the 1 gold.
    // The fire is lit again in each round because the tap puts it out.
    for (int fire = 0; fire < 5; ++fire) {
        tile(middle).isOnFire = true;
        tapTiles({middle});
        EXPECT_FALSE(tile(middle).isOnFire);
    }
    EXPECT_EQ(gameStats().getMoney(), money + 40'000);
    EXPECT_EQ(gameStats().getGold(), gold + 1);
}

TEST_F(EditingTheCity, RapidBuildGoesOnUntilTheMoneyRunsOutAndEveryEndSaves) {
    playOnThePlot();
    gameStats().rapidBuild = true;
    const BuildingSpec& house = *city().city.catalogue.getBuilding("r1");
    const int owned = city().city.buildingsPlaced.of(house);
    // The menu is opened before the money is set, and the sum covers exactly three caravans. The
    // price depends on how many are owned, so with 4 owned it would be the prices at 4, 5 and 6. A
    // fourth cannot be paid for, and the chain has to end by itself.
    chooseCaravan();
    gameStats().setMoney(getBuildPrice(house, owned).amount + getBuildPrice(house, owned + 1).amount +
                         getBuildPrice(house, owned + 2).amount);
    // The menu is not opened again between the copies: each YES but the last must offer the next
    // one.
    for (int copies = 0; copies < 3; ++copies)
        press(Icon::yes);
    EXPECT_EQ(mode(), UiMode::none);
    EXPECT_EQ(copiesOnThePlot("r1"), 3);
    player->wait(2s);
    expectKeptAcrossARestart();

    gameStats().setMoney(1e9);
    chooseCaravan();
    press(Icon::yes);
    // The chain is cut off here with neither a NO nor an empty purse. The confirmed caravan must
    // still be saved, which makes 3 + 1 = 4.
    player->suspend();
    play();
    EXPECT_EQ(copiesOnThePlot("r1"), 4);
}

// NO ends whatever chain of copies there may be, and saves, even when nothing was built.
TEST_F(EditingTheCity, WithRapidBuildOnNoSavesTheCity) {
    playOnThePlot();
    gameStats().rapidBuild = true;
    chooseCaravan();
    // Placed behind the editor's back, so no confirm has saved it. If NO made no save, the tree
    // would be missing after the restart.
    placeBuilding(city().city, middle.moved(5, 5), *city().city.catalogue.getBuilding("t109"), false, 0);
    press(Icon::no);
    expectKeptAcrossARestart();
}

TEST_F(EditingTheCity, ASuspendedGameHasItsLastConfirmedBuildingOnTheDisk) {
    playOnThePlot();
    // Reads the save file itself, undoing base64 and then the cipher. A map that cannot be decoded
    // gives -1, so it is not mistaken for one without caravans.
    const auto copiesOnTheDisk = [this] {
        const SaveCipher cipher(player->game.base.settings.savePassPhrase);
        const auto file = engine::readFile(home.path + "/data");
        const auto bytes = file ? fromBase64(*file) : std::nullopt;
        const auto text = bytes ? cipher.decrypt(*bytes) : std::nullopt;
        const std::optional<SavedMap> saved = decodeMap(text.value_or(""));
        if (!saved)
            return -1;
        int count = 0;
        for (TilePos at : plot) {
            // The saved map counts from 0 and the tiles from 1, so tile 20, 20 is at 19, 19. The
            // comma added at the end lets the id be found as the last field too, while a longer id
            // that begins with it does not match.
            const std::string record = saved->at(at.x - 1).at(at.y - 1) + ",";
            count += record.find(",r1,") != std::string::npos;
        }
        return count;
    };
    ASSERT_EQ(copiesOnTheDisk(), 0);
    chooseCaravan();
    // The writer is held up before YES, so the save that the confirm starts cannot reach the file
    // until the gate opens.
    support::WriterGate gate(player->game.base.fileWriter);
    press(Icon::yes);
    ASSERT_EQ(copiesOnThePlot("r1"), 1);
    EXPECT_EQ(copiesOnTheDisk(), 0) << "the disk is held up";
    {
        // Another thread has to open the gate, as this one is inside suspend() meanwhile. The
        // count right after the block shows that suspend() does not return before the save is
        // written. The jthread is joined when the block ends.
        const std::jthread opener = gate.openSoon();
        player->suspend();
    }
    EXPECT_EQ(copiesOnTheDisk(), 1);
}

TEST_F(EditingTheCity, ABuildingThatCannotBeSavedIsToldOnceAndTheNextSaveWithRoomKeepsIt) {
    playOnThePlot();
    const std::string told = "the city could not be saved: " +
                             engine::utf8::lower(std::make_error_code(std::errc::file_too_large).message());
    const double builtBefore = gameStats().totalBuildingsBuilt;
    chooseCaravan();
    player->look(middle);
    tapTiles({middle});
    {
        // No room for the map.
        const support::FullDisk disk(1000);
        press(Icon::yes);
        // Waits for the writer, so that the failure has happened before the notice is looked for.
        player->game.base.fileWriter.finish();
        waitFor(told, 1s);
        player->wait(7s);
        ASSERT_FALSE(player->shows(told)) << "the notice has had its time";
        // A second save that fails, well within the minute after which the notice would come back.
        city().mapSaver.saveMap({.force = true});
        player->game.base.fileWriter.finish();
        player->wait(1s);
        EXPECT_FALSE(player->shows(told)) << "told once, not at every save";
    }
    // The disk has room again once the block is left, so this save holds the building that the
    // failed ones could not keep.
    city().mapSaver.saveMap({.force = true});
    play().look(middle);
    EXPECT_EQ(tile(middle).buildingId(), "r1");
    EXPECT_EQ(gameStats().totalBuildingsBuilt, builtBefore + 1);
}

// While the saves go on failing, the notice comes back a minute after it was last shown, whatever the bar
// shows then; a save that reaches the disk ends that, and is told once.
TEST_F(EditingTheCity, AFailedSaveIsToldAgainEachMinuteUntilASaveReachesTheDisk) {
    playOnThePlot();
    const std::string told = "the city could not be saved: " +
                             engine::utf8::lower(std::make_error_code(std::errc::file_too_large).message());
    const std::string savedAgain = "the city is saved again";
    /// How long until the text is on the bar, in whole seconds, and none when not within the limit.
    const auto secondsUntil = [&](std::string_view text, int limit) -> std::optional<int> {
        // The bar is looked at before each wait, so a text already there gives 0.
        for (int second = 0; second <= limit; ++second, player->wait(1s))
            if (player->shows(text))
                return second;
        return std::nullopt;
    };
    {
        const support::FullDisk disk(1000);
        city().mapSaver.saveMap({.force = true});
        player->game.base.fileWriter.finish();
        waitFor(told, 1s);
        for (int minute = 1; minute <= 3; ++minute) {
            // By now the notice has left the bar; otherwise it would be found at second 0. The 6 s
            // here and the 54 s below make the full minute since it was last shown, and the other
            // notice put on the bar must not delay it. The next round counts from its return.
            player->wait(6s);
            city().messages.addMessage("a notice", 5000ms);
            EXPECT_EQ(secondsUntil(told, 60), 54) << "minute " << minute;
        }
    }
    city().mapSaver.saveMap({.force = true});
    player->game.base.fileWriter.finish();
    waitFor(savedAgain, 1s);
    player->wait(6s);
    // The limit is longer than a minute, so a text repeated at the pace of the failure notice
    // would be caught.
    EXPECT_EQ(secondsUntil(savedAgain, 70), std::nullopt) << "said once";
    EXPECT_FALSE(player->shows(told));
    const auto logged = [&](const std::string& text) {
        return std::ranges::count(gameStats().messageLog, text, &plotmere::LoggedMessage::message);
    };
    EXPECT_EQ(logged(told), 1) << "the notices that come back are not logged again";
    EXPECT_EQ(logged(savedAgain), 1);
}

// Behind a screen nothing is told. A run of failures that was never shown ends in silence; one that was shown
// is answered once the screen has gone, even when runs that were not shown have come and gone behind it.
TEST_F(EditingTheCity, TheCityIsSavedAgainIsSaidOnlyAfterAFailureWasShown) {
    playOnThePlot();
    const std::string told = "the city could not be saved: " +
                             engine::utf8::lower(std::make_error_code(std::errc::file_too_large).message());
    const std::string savedAgain = "the city is saved again";
    // The disk stays full until the writer has finished, as it is given back only when this
    // function returns. Without the wait, the write could come after there is room again.
    const auto save = [&](bool isDiskFull) {
        std::optional<support::FullDisk> disk;
        if (isDiskFull)
            disk.emplace(1000);
        city().mapSaver.saveMap({.force = true});
        player->game.base.fileWriter.finish();
        player->wait(100ms);
    };
    // The transport menu serves as the screen. The checks make sure that it really covers the city
    // during the saves and is gone afterwards.
    const auto behindAScreen = [&](const std::function<void()>& saves) {
        tap(HudControl::transport);
        ASSERT_TRUE(player->game.base.vistrel.isOverlay);
        saves();
        player->key("back");
        player->wait(1s);
        ASSERT_FALSE(player->game.base.vistrel.isOverlay);
    };
    /// How often the text has been on the bar, as the message log has it, once what is due has been told.
    const auto toldSoFar = [&](const std::string& text) {
        player->wait(10s);
        return std::ranges::count(gameStats().messageLog, text, &plotmere::LoggedMessage::message);
    };
    // The failure is over before the menu closes, so there is nothing left to tell.
    behindAScreen([&] {
        save(true);
        save(false);
    });
    EXPECT_EQ(toldSoFar(told), 0);
    EXPECT_EQ(toldSoFar(savedAgain), 0) << "a failure never shown";

    save(true);
    waitFor(told, 1s);
    // The first save ends the run that was shown; the other two are a hidden run of their own. Two
    // recoveries must give one answer, not two.
    behindAScreen([&] {
        save(false);
        save(true);
        save(false);
    });
    EXPECT_EQ(toldSoFar(savedAgain), 1) << "a failure shown";
}

// The next building can be chosen at once after YES, or later with a notice on the bar. Shown over the one
// before, it is refused: YES stays grey and the bars stay hidden until it is moved to free land.
TEST_F(EditingTheCity, BuildingsArePlacedOneAfterAnotherButNotOverEachOther) {
    playOnThePlot();
    const double builtBefore = gameStats().totalBuildingsBuilt;
    buildCaravan(middle);
    buildCaravan(middle.moved(-3, 0));
    // Long enough for older notices to go, so that the one added next is on the bar when the
    // building is chosen.
    player->wait(7s);
    city().messages.addMessage("a notice", 5000ms);
    chooseCaravan();
    player->look(middle);
    // The first caravan already stands here, so the YES that follows must be refused.
    tapTiles({middle});
    press(Icon::yes);
    EXPECT_EQ(mode(), UiMode::building);
    EXPECT_FALSE(takesTouches(city().hud.bottomBar.button(HudControl::build)));
    tapTiles({middle.moved(-6, 0)});
    press(Icon::yes);
    EXPECT_EQ(mode(), UiMode::none);
    EXPECT_EQ(tile(middle.moved(-6, 0)).buildingId(), "r1");
    // Three caravans were confirmed, and the refused YES must not count as a fourth.
    EXPECT_EQ(gameStats().totalBuildingsBuilt, builtBefore + 3);
}

TEST_F(EditingTheCity, TheStatisticsTakeInAConfirmedBuildingFromTheFrameAfterIt) {
    playOnThePlot();
    chooseCaravan();
    // Lets any count that is under way finish, so that the one seen later can only come from the
    // confirm.
    player->wait(3s);
    const Statistics& statistics = city().simulation.statistics;
    ASSERT_FALSE(statistics.statsRunning());
    const double residents = gameStats().residential;
    // Not press(), whose wait would run past the frame that the next line looks at.
    drive::tapIcon(*player, Icon::yes);
    EXPECT_FALSE(statistics.statsRunning()) << "the frame of the confirm";
    player->wait(engine::stepTime);
    EXPECT_TRUE(statistics.statsRunning());
    player->wait(3s);
    EXPECT_EQ(gameStats().residential, residents + 5);
}

// The legend stands at the screen's left edge, and moves 10 points past the icons there only while one shows.
TEST_F(EditingTheCity, TheEyeToolsLegendMakesRoomForTheSideIconsWhileTheyShow) {
    playOnThePlot();
    const SideIcons& icons = city().hud.sideIcons;
    player->waitUntil("the side icons", [&] { return icons.leftStackEdge().has_value(); });
    tap(HudControl::eyeTool);
    // Measured by the row's text, which stands somewhat inside the legend. Gives nothing while the
    // legend is not shown.
    const auto legendLeft = [&] {
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto row = std::ranges::find(shown, "residential", &engine::VisibleText::text);
        return row == shown.end() ? std::nullopt : std::optional(row->bounds.xMin);
    };
    ASSERT_TRUE(legendLeft());
    const double pastIcons = *legendLeft() - *icons.leftStackEdge();

    // All the icons have to go, since a single one left would keep the legend pushed aside.
    icons.showSecureCityIcon(false);
    icons.removeBonusBuildingIcon();
    icons.hideDailyBonus();
    player->wait(200ms);
    ASSERT_FALSE(icons.leftStackEdge());
    // Both distances include the text's inset in the legend, which cancels out. With an inset of 8
    // it would be 18 past the icons and 8 from the screen's edge, a difference of 10.
    EXPECT_NEAR(pastIcons - (*legendLeft() - player->game.base.kit.screen.originX), 10, 0.01);
}

TEST_F(EditingTheCity, TheEyeToolCyclesAndTheGridViewShowsEveryTab) {
    playOnThePlot();
    gameStats().enhancedEyeTool = true;
    const ViewState& view = city().world.view;
    tap(HudControl::eyeTool);
    tapText("industrial");
    EXPECT_EQ(view.eyeToolView_Show, EyeCategory::industrial);
    tap(HudControl::eyeTool);
    EXPECT_EQ(view.eyeToolView_Show, EyeCategory::residential) << "the legend does not move the cycle";
    // Eleven more presses go through the rest of the categories and end with the view switched
    // off.
    for (int presses = 0; presses < 11; ++presses)
        tap(HudControl::eyeTool);
    EXPECT_FALSE(view.eyeToolView);

    // Switched on again only so that opening the grid view has something to switch off.
    tap(HudControl::eyeTool);
    tap(HudControl::grid);
    EXPECT_FALSE(view.eyeToolView);
    // Equal maps fall together in the set, so its size reaches the number of tabs only when no two
    // tabs show the same values.
    std::set<std::vector<double>> maps;
    for (int tab = 0; tab < gridTabCount; ++tab) {
        tapText(captionOf(static_cast<GridTab>(tab)));
        std::vector<double> values;
        for (TilePos at : wholeMap)
            values.push_back(city().world.heatMap.at(at).gridView_Value);
        maps.insert(values);
    }
    EXPECT_EQ(maps.size(), gridTabCount);

    // Starts far from tile 100, 100, so the tap on the grid view has to move the camera there.
    player->look({30, 30});
    player->tap({160, 85});
    EXPECT_EQ(city().camera.centreTile(), (TilePos{100, 100}));
    player->tap({922, 38});
    player->wait(1s);
    EXPECT_FALSE(view.gridView);
    EXPECT_TRUE(gameStats().canAnimate);
}

} // namespace
} // namespace journeys

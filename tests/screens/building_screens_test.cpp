/*
 * Tests the rules behind the building screens: the build menu and its badges, the building card,
 * the information window with its upgrades and warnings, and the warehouse. Tests place rows,
 * often invented ones, on a real map through add, then ask for a fresh quote or report of the
 * tile. Quotes only calculate; carryOutUpgrade is what charges the purse and changes the city.
 * Menu tests change the switches of one BuildingMenu and read the resulting list through listed.
 */
#include "city/map_fixture.hpp"
#include "city/simulation/building_counts.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/build.hpp"
#include "screens/addbuilding/building_card.hpp"
#include "screens/addbuilding/building_menu.hpp"
#include "screens/addbuilding/card_facts.hpp"
#include "screens/buildinginfo/building_report.hpp"
#include "screens/buildinginfo/upgrades.hpp"
#include "screens/citywarehouse/warehouse_contents.hpp"
#include "screens/common/buildings/facts.hpp"

namespace plotmere {

// GoogleTest finds this through the namespace of Fact, so it has to stay outside the unnamed
// namespace below. Failures then print a label and value.
void PrintTo(const Fact& fact, std::ostream* out) {
    *out << fact.label << ": " << fact.value;
}

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Type = BuildingType;
using Facts = std::vector<Fact>;

class BuildingScreens : public MapTest {
protected:
    static constexpr TilePos here{20, 20};

    std::vector<const BuildingSpec*> listed() {
        return selectStripBuildings(menu, catalogue, gameStats, language);
    }

    // The upgrade level is set before the statistics are recalculated, because the tile's running
    // figures depend on it. The returned reference points into the city, so a test can go on to
    // alter the tile.
    Tile& add(const BuildingSpec& spec, TilePos at, int upgrade = 0) {
        put(spec, at);
        city.buildings[at].upgrade = upgrade;
        reCalculateStatisticsForBuilding(city.buildings[at], 1);
        return city.buildings[at];
    }

    UpgradeQuote quote(UpgradeScope scope, UpgradeStep step, TilePos at = here) {
        return quoteUpgrade(city, gameStats, language, at, scope, step);
    }
    BuildingReport report(TilePos at = here) { return {city, gameStats, language, at}; }

    BuildingMenu menu;
};

TEST_F(BuildingScreens, EveryOfferedBuildingIsListedWhenTheMenuOpensOnItAndNoListIsEmpty) {
    for (const BuildingSpec& spec : catalogue.getBuildings()) {
        // The space in front of the name must not keep the building from being found.
        menu.open({.building = " " + spec.name}, catalogue);
        // Exactly one entry is required, so a building listed twice fails as much as one left out.
        // Those not meant for display must be absent even when the menu is opened on them.
        EXPECT_EQ(std::ranges::count(listed(), &spec), spec.display ? 1 : 0) << spec.name;
    }
    for (const MenuTab& tab : menuTabs())
        for (const SubCategory& sub : tab.subCategories) {
            // Assigning a whole new menu also puts the other switches back to their defaults, so
            // no filter leaks from one category to the next.
            menu = {.lastMenu = tab.category, .lastMenuCategory = sub.name};
            EXPECT_FALSE(listed().empty()) << getType(tab.category) << ", " << sub.name;
        }
}

TEST_F(BuildingScreens, SwitchesSearchAndModesNarrowTheList) {
    menu.includeMoney = false;
    // Index 0 stands for size 1, so what remains is free and larger than one tile.
    menu.buildingSizes[0] = false;
    for (const BuildingSpec* spec : listed())
        EXPECT_TRUE(spec->price == 0 && spec->size > 1) << spec->name;

    menu.search("tower");
    // Searching turns the switches back on; otherwise the filters set above would hide matches.
    EXPECT_TRUE(menu.includeMoney && menu.buildingSizes[0]);
    EXPECT_GT(listed().size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(listed(), {}, &BuildingSpec::unlock));
    // The text is not treated as a pattern: as a regular expression this would match everything.
    menu.search(".*");
    EXPECT_TRUE(listed().empty());

    gameStats.favouriteBuildings = {"c7"};
    menu.toggleMode(BuildingMenu::Mode::showFavourites);
    EXPECT_THAT(listed(), ElementsAre(&row("c7")));
    menu.open({.fixit = Fixit::water}, catalogue);
    EXPECT_EQ(menu.heading(), "water");

    // With every size off nothing can be listed, and opening the menu again has to restore them.
    menu.buildingSizes.fill(false);
    EXPECT_TRUE(listed().empty());
    menu.open({}, catalogue);
    EXPECT_FALSE(listed().empty());
}

TEST_F(BuildingScreens, UnderThePremiumTabThePriceSwitchesAreIgnoredInEveryMode) {
    gameStats.favouriteBuildings = {"c7", "pr3"};
    for (const Category tab : {Category::premium, Category::commercial}) {
        // Favourites are shown whatever the tab, so c7 appears under premium and pr3 under
        // commercial. With the prices off, c7 survives under the premium tab alone, while pr3
        // survives under both.
        menu.chooseTab(tab);
        menu.toggleMode(BuildingMenu::Mode::showFavourites);
        menu.includeMoney = menu.includeGold = menu.includeDiamonds = false;
        if (tab == Category::premium)
            EXPECT_THAT(listed(), testing::UnorderedElementsAre(&row("c7"), &row("pr3")));
        else
            EXPECT_THAT(listed(), ElementsAre(&row("pr3")));
    }
}

TEST_F(BuildingScreens, BadgesCountWhatThisLevelBringsUntilItIsPlaced) {
    gameStats.currentVersion = build::version;
    EXPECT_THAT(countBadges(city, gameStats), testing::Each(0));
    const std::vector<const BuildingSpec*> homes = listed();
    // The home that unlocks last; raising the level to its unlock makes it new at this level.
    const BuildingSpec& fresh = **std::ranges::max_element(homes, {}, &BuildingSpec::unlock);
    gameStats.level = fresh.unlock;
    const int before = countBadges(city, gameStats)[0];
    put(fresh, here);
    // The counts are brought up to date after placing and before the badge is read again.
    countBuildings(city);
    EXPECT_EQ(countBadges(city, gameStats)[0], before - 1);
}

TEST_F(BuildingScreens, TheCardDescribesABuilding) {
    const auto facts = [&](const BuildingSpec& spec) {
        return cardFacts(language, spec, getBuildPrice(spec, 0), gameStats);
    };
    // The maximum is six times the base for residents, 10 to 60, and three times for jobs, 4 to
    // 12. The offline store is four times the yield, 500 to 2,000. A home that also yields money
    // is called mixed use.
    EXPECT_THAT(facts({.type = Type::residential, .gold = 1500, .residential = 10, .yield = 500}),
                IsSupersetOf(Facts{{"you have", "50 gold"},
                                   {"price", "1500 gold"},
                                   {"residents", "10  (max 60)"},
                                   {"stores (when offline)", "$2,000"},
                                   {"type", "mixed use"}}));
    // The area for radius 5 fits a circle of radius 6, whose 36 times pi is about 113.
    EXPECT_THAT(
        facts({.type = Type::community, .jobs = 4, .cityService = CityService::emergency, .radius = 5}),
        IsSupersetOf(Facts{{"price", "free"},
                           {"employs", "4  (max 12)"},
                           {"service", "police, fire, health"},
                           {"area of effect", "113 tiles"}}));
    // Compared as a whole list, because the point is what is missing: a premium building shows
    // neither a price nor the purse.
    EXPECT_EQ(facts({.name = "pr1", .type = Type::utilities, .trash = 20, .isPremium = true}),
              (Facts{{"type", "utilities"}, {"provides", "20 trash disposal"}}));
}

TEST(YieldMarks, TheBuildMenuAndTheWarehouseEachTakeTheFirstYieldInTheirOwnOrder) {
    // Each row sets two yields so that the order of preference shows. The menu puts diamonds
    // before gold and power before food, the warehouse the other way round. Consumption, a
    // negative figure, gets no icon, and neither does a money yield.
    const struct {
        BuildingSpec row;
        std::string_view menu, warehouse;
    } cases[] = {
        {{.yieldGold = 1, .yieldDiamonds = 1}, "diamonds", "gold"},
        {{.power = 5, .food = 5}, "buildinginfo2", "buildinginfo6"},
        {{.water = 5, .trash = 5}, "buildinginfo3", "buildinginfo3"},
        {{.power = -5, .yield = 100}, "", ""},
    };
    for (const auto& [row, menu, warehouse] : cases) {
        EXPECT_EQ(yieldIcon(row), menu);
        EXPECT_EQ(storedYieldIcon(row), warehouse);
    }
}

TEST_F(BuildingScreens, UpgradingAllChargesForTheCopiesBelowTheTop) {
    const BuildingSpec& home =
        invent({.name = "x1", .type = Type::residential, .price = 20, .xp = 3, .residential = 5});
    add(home, here);
    // A level costs the price plus 30% of it for each level reached: 20 + 6 = 26 for the first and
    // 20 + 60 = 80 for the tenth. The ten together come to 530.
    EXPECT_EQ(quote(UpgradeScope::thisCopy, UpgradeStep::oneLevel).cost, 26);
    EXPECT_THAT(quote(UpgradeScope::thisCopy, UpgradeStep::oneLevel).gains,
                ElementsAre("+1 resident", "+ 3 xp"));
    EXPECT_EQ(quote(UpgradeScope::thisCopy, UpgradeStep::maximum).cost, 530);

    add(home, {30, 30}, 9);
    add(home, {40, 40}, 10);
    // The copies are at levels 0, 9 and 10 and need 10, 1 and 0 more levels. That makes 11 levels
    // at one resident and 3 xp each, for 530 + 80 = 610.
    const UpgradeQuote all = quote(UpgradeScope::allCopies, UpgradeStep::maximum);
    EXPECT_THAT(all.gains, ElementsAre("+ 11 residents", "+ 33 xp"));
    carryOutUpgrade(city, gameStats, all);
    EXPECT_EQ(gameStats.getMoney(), Purse::startMoney - 610);
    EXPECT_EQ(gameStats.totalSpentOnResidential, 610);
    EXPECT_EQ(gameStats.totalBuildingsUpgraded, 11);
    // Two copies arrive at level ten; the one already there is not counted again.
    EXPECT_EQ(gameStats.totalUpgradesToLevelTen, 2);
    // The base of 5 plus one for each of the ten levels.
    EXPECT_EQ(city.buildings[here].rt_residential, 15);
    EXPECT_THAT(report().buttons(false), ElementsAre(InfoButton::close));
}

TEST_F(BuildingScreens, GainsKeepResidentsAndJobsApartAndSurviveZeroHappiness) {
    add(invent({.name = "x1", .type = Type::arcology, .gold = 5, .xp = 50, .residential = 100, .jobs = 40}),
        here);
    add(invent({.name = "x2", .type = Type::community, .price = 10}), {30, 30});
    for (const UpgradeScope scope : {UpgradeScope::thisCopy, UpgradeScope::allCopies}) {
        // One level adds a fifth of the base figure, 20 of 100 residents and 8 of 40 jobs, and the
        // two are worded separately.
        EXPECT_THAT(quote(scope, UpgradeStep::oneLevel).gains,
                    IsSupersetOf({"+ 20 residents", "+ 8 employment", "+ 5 xp"}));
        EXPECT_EQ(quote(scope, UpgradeStep::maximum).cost, 0);
        // The gap between the two spaces is where the figure would stand; with zero happiness it
        // is left blank.
        EXPECT_THAT(quote(scope, UpgradeStep::oneLevel, {30, 30}).gains, Contains("+  happiness"));
    }

    // A station with nobody at work still gains one on the next level, and both tabs are worded by that.
    add(invent({.name = "x3", .type = Type::transport, .jobs = 10}), {40, 40}).rt_jobs = 0;
    EXPECT_THAT(quote(UpgradeScope::thisCopy, UpgradeStep::oneLevel, {40, 40}).gains,
                Contains("+ 1 residents"));
    EXPECT_THAT(quote(UpgradeScope::thisCopy, UpgradeStep::maximum, {40, 40}).gains,
                Contains("+  residents"));
    // Over all the copies, a next level that brings less than one person words neither tab by people.
    city.buildings[{40, 40}].rt_jobs = 2;
    for (const UpgradeStep step : {UpgradeStep::oneLevel, UpgradeStep::maximum})
        EXPECT_THAT(quote(UpgradeScope::allCopies, step, {40, 40}).gains,
                    Not(Contains(HasSubstr("residents"))));
}

TEST_F(BuildingScreens, TheFirstWarningDecidesTheMessageAndTheButtons) {
    Tile& works = add(invent({.name = "x1", .trash = 5, .needsPower = true, .needsWater = true}), here);
    works.hasPower = works.hasWater = false;
    // The icons follow the order of the warnings, and the fix offered is for the first, power,
    // although water is missing too.
    EXPECT_THAT(report().warnings().icons, ElementsAre("popupnopower", "popupnowater"));
    EXPECT_EQ(report().warnings().fixit, Fixit::power);
    EXPECT_THAT(report().buttons(true), ElementsAre(InfoButton::fixIt, InfoButton::close));
    // The tile is changed in place and the next report reads it afresh, so the repair swaps the
    // fix button for the usual ones.
    works.hasPower = works.hasWater = true;
    EXPECT_THAT(report().buttons(true), ElementsAre(InfoButton::trading, InfoButton::upgrade));

    // The flags decide, not the display name: this one is called a taxiway but is still judged as
    // a runway. The next has the taxiway flag as well and is left alone.
    add(invent({.name = "x2", .displayName = "taxiway", .isRunway = true}), {30, 30});
    EXPECT_THAT(report({30, 30}).warnings().message, testing::StartsWith("runway is not long enough"));
    EXPECT_THAT(report({30, 30}).buttons(true), ElementsAre(InfoButton::remove, InfoButton::upgrade));
    add(invent({.name = "x3", .displayName = "my way", .isRunway = true, .isTaxiway = true}), {40, 40});
    EXPECT_THAT(report({40, 40}).warnings().message, IsEmpty());
}

TEST_F(BuildingScreens, EcologyAccountsForWhatServicesDoNot) {
    Tile& home = add(invent({.name = "x1", .type = Type::residential, .residential = 10}), here, 3);
    // As long as no figure departs from what the level gives, there is nothing to break down.
    EXPECT_TRUE(report().breakdown().empty());
    // At level 3 the home should hold 10 + 3 * 2 = 16 residents but now has 18. The first row
    // takes 1 away, so the second must account for 3 to reach the total, and 3 of 16 is 18.75%,
    // shown as 19.
    home.rt_residential = 18;
    city.tileStats[here].police = 1;
    const std::vector<BreakdownRow> rows = report().breakdown();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].value, -1);
    EXPECT_EQ(rows[1].value, 3);
    EXPECT_EQ(rows[1].percent, 19);
}

TEST_F(BuildingScreens, TheWarehouseKeepsSlotNumbersUnderAFilterAndSkipsUnknownBuildings) {
    // The id gone is not in the catalogue: it must produce neither a filter nor a failure.
    gameStats.warehouse.init({{"gone", {0}}, {"c7", {1}}, {"r1", {0, 3}}}, 3);
    const WarehouseContents contents(gameStats.warehouse, catalogue);
    // The empty entry stands for no filter, and the types follow in their own order, not that of
    // the stored ids.
    EXPECT_THAT(contents.filters(), ElementsAre(std::nullopt, Type::residential, Type::commercial));
    const std::vector<WarehouseCell> cells = contents.slotCells(Type::residential);
    ASSERT_EQ(cells.size(), 4u);
    // The number belongs to the slot in the whole warehouse and does not start afresh under a
    // filter. The last cell is the offer to unlock another slot.
    EXPECT_EQ(cells[0].slot, 3);
    EXPECT_EQ(cells[3].piece, WarehouseCell::Piece::unlock);
    // Both stored copies of r1 are counted, and c7 is left out by the filter.
    EXPECT_EQ(contents.header(language, Type::residential)[1].value, "$12.5k - 2 buildings");
    EXPECT_THAT(storedFacts(language, {.type = Type::utilities, .jobs = 10}, 5),
                Contains(Fact{"employs", "10"}));

    // Enough gold for one slot but not for a second. The refused purchase must leave the capacity
    // at 3 + 1.
    gameStats.setGold(19);
    EXPECT_TRUE(buySlot(gameStats));
    EXPECT_FALSE(buySlot(gameStats));
    EXPECT_EQ(gameStats.warehouse.capacity(), 4);
}

} // namespace
} // namespace plotmere

/*
 * Checks what the advisor screens say about a city: verdicts on its figures, the activity log, the
 * building history, warnings and the inventory. The verdict tests pass a few CityFigures through
 * judge and compare each line's wording and severity. The others build a log, a list of entries or
 * a small City by hand and check which rows come out and in what order. The catalogue is loaded
 * once per test from the files of the headless support class, and tests may rename its buildings.
 */
#include "city/grid/city.hpp"
#include "frame/core/catalogue.hpp"
#include "screens/advisor/history.hpp"
#include "screens/advisor/inventory.hpp"
#include "screens/advisor/verdicts.hpp"
#include "screens/advisor/warnings.hpp"
#include "state/game_stats.hpp"
#include "state/server_records.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>

namespace plotmere::advisor {
namespace {

using enum Severity;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

struct Advisor : testing::Test, support::Headless {
    Verdicts judge(const CityFigures& figures) const { return judgeCity(figures, language); }

    Catalogue catalogue = Catalogue::load(files);
};

// Matches a verdict line by part of its wording and its exact severity. Leaving the severity out
// still checks it, as normal.
auto line(const char* words, Severity severity = normal) {
    return FieldsAre(HasSubstr(words), severity);
}

TEST_F(Advisor, EmploymentIsJudgedByTheGapBetweenPeopleAndJobs) {
    // Jobs are the sum of commercial and industrial, and the gap is measured against the larger
    // side in these cases.
    const auto employment = [&](double residents, double commercial, double industrial) {
        return judge({.residential = residents, .commercial = commercial, .industrial = industrial})
            .employment;
    };
    EXPECT_THAT(employment(0, 0, 0), ElementsAre(line("no people living")));
    // A gap of one still counts as balanced; at two the advisor starts to comment.
    EXPECT_THAT(employment(100, 101, 0), ElementsAre(line("well done")));
    EXPECT_THAT(employment(100, 102, 0), ElementsAre(line("homes"), line("are 2 more jobs")));
    EXPECT_THAT(employment(0, 5, 0), ElementsAre(line("homes"), line("are 5 more jobs", problem),
                                                 line("100% of your available", problem)));
    // 110 people for 100 jobs leaves 10 without work, and 10 / 110 is 9.1%, a warning shown as 9%.
    // The next case has 10 out of 100, and that full 10% is already a problem. The advice differs
    // as well: industrial at 80 to 20, commercial at 60 to 30.
    EXPECT_THAT(employment(110, 80, 20), ElementsAre(line("industrial"), line("are 10 people", warning),
                                                     line("9% of your population", warning)));
    EXPECT_THAT(employment(100, 60, 30),
                ElementsAre(line("commercial"), line("are 10 people", problem), line("10% of", problem)));
}

TEST_F(Advisor, UtilitiesCountWhatIsBoughtAndTheFirstShortOneIsToBeFixed) {
    // The surplus is a share of what is bought, not of what is required: 200 bought for 100 leaves
    // 100 / 200 = 50%, and 250 leaves 150 / 250 = 60%. At 112 there is enough, but no percentage
    // is given.
    for (const auto& [bought, text, severity] :
         std::initializer_list<std::tuple<double, const char*, Severity>>{
             {0, "massive water shortage! your city has no water available", problem},
             {99, "not enough water available to run your city", problem},
             {109, "your city's water reserves are running low", warning},
             {112, "you have enough water to run your city", normal},
             {200, "you have enough water to run your city. surplus is 50%", normal},
             {250, "you have plenty of water to run your city. surplus is 60%", normal}}) {
        const Verdicts verdicts = judge({.waterBuying = bought, .waterRequired = 100});
        // The lines keep the order power, water, trash. The middle text is compared whole, so a
        // stray surplus sentence would show up.
        EXPECT_THAT(verdicts.utilities,
                    ElementsAre(line("require power"), FieldsAre(text, severity), line("require trash")));
        // A low reserve is a warning but offers nothing to fix; only a real shortage does.
        EXPECT_EQ(verdicts.fix, severity == problem ? std::optional(Fixit::water) : std::nullopt);
    }
    // Power and trash are both short and make the two problems, yet just the first becomes the
    // fix. The happiness of 0.9 supplies the warning.
    const Verdicts twoShort = judge({.powerRequired = 1, .trashRequired = 1, .rt_Happiness = 0.9});
    EXPECT_EQ(twoShort.fix, Fixit::power);
    EXPECT_EQ(twoShort.count(problem), 2);
    EXPECT_EQ(twoShort.count(warning), 1);
}

TEST_F(Advisor, PollutionHappinessAndIncomeHaveTheirBands) {
    // With no pollution at all, even a low ecology draws a single line.
    EXPECT_THAT(judge({.ecology = 5}).pollution, ElementsAre(line("no pollution")));
    // Pollution stays at 100, so each ecology value reads as a percentage of it. The pairs 231 and
    // 229, and 101 and 99, sit on either side of a change of band.
    for (const auto& [ecology, words, severity] :
         std::initializer_list<std::tuple<double, const char*, Severity>>{{301, "is very good", normal},
                                                                          {231, "is good", normal},
                                                                          {229, "is average", normal},
                                                                          {101, "is average", normal},
                                                                          {99, "below average", warning},
                                                                          {77, "below average", warning},
                                                                          {50, "too high", problem},
                                                                          {0, "critical", problem}})
        EXPECT_THAT(judge({.pollution = 100, .ecology = ecology}).pollution,
                    ElementsAre(line(words, severity), _));
    // Level: no verdict, and the closing line keeps its own place.
    const Verdicts level = judge({.pollution = 100, .ecology = 100});
    EXPECT_THAT(level.pollution, ElementsAre(line("improving ecology")));
    EXPECT_TRUE(level.isPollutionLevel);
    // No pollution also yields one line, so the number of lines cannot stand in for this flag.
    EXPECT_FALSE(judge({.ecology = 5}).isPollutionLevel);

    EXPECT_THAT(judge({.rt_Happiness = 1.7}).happiness, ElementsAre(line("maximum"), line("brilliantly")));
    // The two lines carry their own severities: 98% is a warning although the sentence after it is
    // cheerful and normal.
    EXPECT_THAT(judge({.rt_Happiness = 0.98}).happiness,
                ElementsAre(line("98%", warning), line("doing well")));
    EXPECT_THAT(judge({.rt_Happiness = 0.79}).happiness,
                ElementsAre(line("79%", problem), line("very unhappy")));

    // The balance line is absent at 95%, a warning at exactly 80% and a problem just below.
    EXPECT_THAT(judge({.incomeMultiplier = 0.95}).income, ElementsAre(line("earn 95%")));
    EXPECT_THAT(judge({.incomeMultiplier = 0.8}).income,
                ElementsAre(line("balance", warning), line("earn 80%")));
    EXPECT_THAT(judge({.incomeMultiplier = 0.79}).income, ElementsAre(line("balance", problem), _));
}

// Pins the message, its age and the divider, and lets the remaining four fields be anything.
auto row(const std::string& message, const char* age, bool hasDivider = false) {
    return FieldsAre(message, age, hasDivider, _, _, _, _);
}

TEST_F(Advisor, TheActivityLogRunsBackwardsAndSetsEarlierRunsApart) {
    // Times are in seconds and the log is read at 10,800: c is 1,800 old and so recent, b is 5,400
    // old and rounds down to one hour, a is three hours old. The first two have no time, which
    // marks them as coming from an earlier run. The saving message gets no row.
    const std::vector<LoggedMessage> log{{"oldest"},          {"old"},    {"a", 0}, {"b", 5400},
                                         {"saving...", 9000}, {"c", 9000}};
    EXPECT_THAT(activityRows(log, 10'800, language),
                ElementsAre(row("c", "recently"), row("b", "1 hour ago"), row("a", "3 hours ago"),
                            row("old", "", true), row("oldest", "")));
    // A log made up of earlier messages alone has nothing to be divided from.
    EXPECT_THAT(activityRows(std::span(log).first(1), 0, language), ElementsAre(row("oldest", "")));
}

TEST_F(Advisor, TheBuildingHistorySkipsWhatItCannotTrustAndGoesOn) {
    // Fixed names keep the expected wording independent of the data files, and they bring out both
    // verb forms: flats were, plant was.
    catalogue.setDisplayName("r186", "flats");
    catalogue.setDisplayName("u7", "plant");
    // Noon on 2 March 2027, since tm_mon counts from 0 and tm_year from 1900.
    const std::tm now{.tm_hour = 12, .tm_mday = 2, .tm_mon = 2, .tm_year = 127};
    // An unknown id and two unreadable dates drop out without stopping the entries after them, so
    // nine entries give six rows. The first date lies a week ahead and is shown as recent. A
    // leading minus marks a deletion.
    const std::vector<BuildingHistoryEntry> entries{{"r186", 1200, 0, 0, "2027-03-09 00:00:00"},
                                                    {"../../secret", 1, 0, 0, "2027-03-02 10:00:00"},
                                                    {"u7", 1, 0, 0, "yesterday"},
                                                    {"u7", 1, 0, 0, "2027-03"},
                                                    {"-r186", 0, 0, 0, "2027-03-02 09:30:00"},
                                                    {"u7", 5, 4, 3, "2027-03-01 11:00:00"},
                                                    {"forest", 70, 0, 0, "2027-02-27 11:00:00"},
                                                    {"forest", 0, 5, 0, "2027-02-27 10:30:00"},
                                                    {"u7", 0, 0, 0, "2027-02-27 10:00:00"}};
    const std::vector<HistoryRow> rows = buildingHistoryRows(entries, now, catalogue, language);
    const BuildingSpec *flats = catalogue.getBuilding("r186"), *plant = catalogue.getBuilding("u7");
    // The divider falls on the first row of each new day count: 1 day, then 3 days. Where an entry
    // carries money, gold and diamonds together, as with 5, 4 and 3, the diamonds are named. The
    // forest entries resolve to building t127.
    EXPECT_THAT(
        rows,
        ElementsAre(FieldsAre("flats were built", "recently", false, flats, "$1,200", false, true),
                    FieldsAre("flats were deleted", "2 hours ago", false, flats, std::nullopt, true, true),
                    FieldsAre("plant was built", "1 day ago", true, plant, "3 diamonds", false, true),
                    FieldsAre("forest was built", "3 days ago", true, catalogue.getBuilding("t127"), "$70",
                              false, false),
                    // A forest is priced in money alone, even when it cost none.
                    FieldsAre("forest was built", "3 days ago", false, catalogue.getBuilding("t127"), "$",
                              false, false),
                    FieldsAre("plant was built", "3 days ago", false, plant, "free", false, true)));
}

TEST_F(Advisor, WarningsPutUtilitiesFirstThenTheMostAndTheMostUrgentReasons) {
    // Both specs are declared before the city because its tiles point at them and must not outlive
    // them.
    const BuildingSpec home{
        .type = BuildingType::residential, .needsRoad = true, .needsPower = true, .needsWater = true};
    const BuildingSpec pump{.type = BuildingType::utilities, .needsPower = true};
    City city(catalogue);
    // The tiles are filled in the reverse of the expected order, so passing depends on the sort
    // and not on the map. The powered pump at 5,1 lacks nothing and gets no warning.
    city.buildings[{1, 1}].occupant() = {.building = &home, .hasWater = true, .hasRoad = true};
    city.buildings[{2, 1}].occupant() = {.building = &home, .hasPower = true, .hasWater = true};
    city.buildings[{3, 1}].occupant() = {.building = &home, .hasRoad = true};
    city.buildings[{4, 1}].occupant() = {.building = &pump};
    city.buildings[{5, 1}].occupant() = {.building = &pump, .hasPower = true};

    using enum Reason;
    const std::vector<Warning> warnings = findWarnings(city);
    // The pump leads although it has one reason and the home at 3,1 has two. Among the homes two
    // reasons beat one, and between single reasons a missing road beats missing power. This is an
    // assertion because the checks below index the list.
    ASSERT_THAT(warnings, ElementsAre(FieldsAre(&pump, TilePos{4, 1}, ElementsAre(noPower)),
                                      FieldsAre(&home, TilePos{3, 1}, ElementsAre(noPower, noWater)),
                                      FieldsAre(&home, TilePos{2, 1}, ElementsAre(noRoad)),
                                      FieldsAre(&home, TilePos{1, 1}, ElementsAre(noPower))));
    EXPECT_EQ(warnings[0].severity(), problem);
    EXPECT_EQ(warnings[2].severity(), warning);
    EXPECT_EQ(warnings[3].severity(), normal);
}

TEST_F(Advisor, TheInventorySplitsWhatIsOnOfferAndLeavesTreesOut) {
    City city(catalogue);
    // t127 is placed like the others but is a tree, so it is missing from the shelves expected
    // below.
    for (const char* id : {"r186", "u7", "t127"})
        city.buildingsPlaced.add(*catalogue.getBuilding(id));
    EXPECT_THAT(takeInventory(city, std::nullopt).inCity,
                ElementsAre(Shelf{catalogue.getBuilding("r186")}, Shelf{catalogue.getBuilding("u7")}));

    // Filtering by one type leaves one shelf of buildings not yet placed. The size is asserted
    // first because front on an empty list is undefined.
    const Inventory utilities = takeInventory(city, BuildingType::utilities);
    ASSERT_EQ(utilities.notInCity.size(), 1u);
    const Shelf& others = utilities.notInCity.front();
    EXPECT_THAT(others, testing::Not(testing::Contains(catalogue.getBuilding("u7"))));
    EXPECT_TRUE(std::ranges::is_sorted(others, {}, &BuildingSpec::unlock));
}

} // namespace
} // namespace plotmere::advisor

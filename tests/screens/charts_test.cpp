/*
 * Checks the arithmetic behind two charts without drawing either. The graph tests pass plain
 * numbers to axisTop and resample; the pie tests pass slices to layOutPie and read back its
 * sectors. Both pie tests depend on the order of those sectors, so a change in sorting breaks
 * them.
 */
#include "screens/common/graph.hpp"
#include "screens/common/pie_chart.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using testing::ElementsAre;

TEST(Graph, AxesEndOnRoundNumbers) {
    for (const auto& [largest, top] : std::vector<std::pair<double, double>>{{0, 0},
                                                                             {-5, 0},
                                                                             {0.5, 0.5},
                                                                             {3, 4},
                                                                             {25, 25},
                                                                             {100, 100},
                                                                             {101, 120},
                                                                             {1000, 1000},
                                                                             {2600, 4000},
                                                                             {81e6, 1e8}})
        EXPECT_DOUBLE_EQ(axisTop(largest), top) << largest;
}

TEST(Graph, TheCurveMeetsEveryDayAndNeverOvershoots) {
    // The jump from 10 to 90 and the fall to 0 would make an ordinary smooth curve swing below 10
    // or below 0.
    const std::vector<double> days{10, 10, 90, 0};
    // 41 points make four spans of ten, so the days land on 10, 20, 30 and 40 after a flat
    // lead-in.
    const std::vector<double> curve = resample(days, 41);
    for (std::size_t day = 0; day < days.size(); ++day)
        EXPECT_DOUBLE_EQ(curve[10 * (day + 1)], days[day]);
    EXPECT_THAT(std::vector(curve.begin(), curve.begin() + 21), testing::Each(10));
    EXPECT_THAT(curve, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(90))));
}

std::vector<std::string> describe(const std::vector<PieSlice>& slices) {
    std::vector<std::string> labels;
    for (const PieSector& sector : layOutPie(slices, {}))
        labels.push_back(std::string(sector.label) + " " + engine::numberText(sector.percent));
    return labels;
}

TEST(PieChart, GathersTheSmallAndKeepsTheUnusedLast) {
    EXPECT_THAT(describe({{0, "a"}, {0, "b"}}), testing::IsEmpty());
    // The share of a is about 0.5%, yet it shows as 1, so the figures still add up to 100.
    EXPECT_THAT(describe({{5, "a"}, {1000, "b"}}), ElementsAre("b 99", "others 1"));
    // Slices count by magnitude, 70 + 1 + 9 + 20 = 100, so -20 leads as 20. The 68 given with the
    // first slice is shown in place of its share of 70.
    EXPECT_THAT(describe({{70, "not used", {}, 68}, {1, "a"}, {9, "b"}, {-20, "c"}}),
                ElementsAre("c 20", "b 9", "others 1", "not used 68"));
}

TEST(PieChart, CrowdedLabelsMoveApart) {
    const std::vector<PieSector> sectors =
        layOutPie({{94, "a"}, {-3, "b"}, {3, "c"}}, {.negative = engine::black});
    EXPECT_EQ(sectors[1].colour, engine::black);
    // At 3% each, b and c span only 10.8 degrees, so their labels are held 25 apart in height.
    EXPECT_DOUBLE_EQ(sectors[1].outer.y - sectors[2].outer.y, 25);
    EXPECT_DOUBLE_EQ(sectors[2].angleEnd, 360);
}

} // namespace
} // namespace plotmere

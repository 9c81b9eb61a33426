/*
 * Checks how numbers, lengths of time and ranks are turned into text for the player. Most cases
 * are tables of an input and its expected strings, run through the fixture's language object, and
 * the number case also switches that language on the way.
 */
#include "frame/core/formatting.hpp"
#include "support/headless.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

struct FormattingTest : testing::Test, support::Headless {};

TEST_F(FormattingTest, Numbers) {
    // Each row holds the value, its shortened form and its exact form. Shortening starts at
    // 10,000, and the unit is chosen before rounding: 999,999 is 999.999 thousand, which rounds to
    // 1000k and not to 1m.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "", "0"},
        {-0.5, "-1", "-1"},
        {9999, "9,999", "9,999"},
        {10000, "10k", "10,000"},
        {12345, "12.35k", "12,345"},
        {99999, "100k", "99,999"},
        {999999, "1000k", "999,999"},
        {1.5e12, "1.5t", "1,500,000,000,000"},
        {-123456, "-123.46k", "-123,456"},
        {std::numeric_limits<double>::quiet_NaN(), "", "0"},
    };
    for (const auto& [value, shortened, exact] : cases) {
        EXPECT_EQ(commaValue(language, value), shortened);
        EXPECT_EQ(commaValue(language, value, Digits::exact), exact);
    }
    language.setLanguage("fr");
    EXPECT_EQ(commaValue(language, 1234567, Digits::exact), "1 234 567");
    language.setLanguage("de");
    EXPECT_EQ(commaValue(language, 1234), "1.234");
    // German groups thousands with a dot, yet the shortened form keeps the dot as its decimal
    // sign.
    EXPECT_EQ(commaValue(language, 1500000), "1.5m");
}

TEST_F(FormattingTest, Durations) {
    // The first text lists days, hours and minutes, the second stops at the day once there is one:
    // 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and wait as "1 day ". The
    // trailing blanks and commas are part of the expected text.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "", "immediate"},
        {30, "0 mins", "under 1 min"},
        {3600, "1 hr,  ", "1 hr "},
        {7260, "2 hrs,  1 min", "2 hrs 1 min"},
        {93784, "1 day,  2 hrs,  3 mins", "1 day "},
        {172800, "2 days,  ", "2 days "},
    };
    for (const auto& [seconds, played, waiting] : cases) {
        EXPECT_EQ(getTimePlayed(language, seconds), played);
        EXPECT_EQ(convertMinutes(language, seconds), waiting);
    }
}

TEST_F(FormattingTest, Ranks) {
    // 12 takes "th" although it ends in 2, and 101 is shown without a suffix.
    for (const auto& [rank, text] :
         {std::pair{1, "1st"}, {12, "12th"}, {22, "22nd"}, {93, "93rd"}, {101, "101"}})
        EXPECT_EQ(rankValue(language, rank), text);
}

} // namespace
} // namespace plotmere

/*
 * Checks isEmailAddress with one address that passes and nine that fail.
 */
#include "screens/settings/email_entry.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

TEST(EmailRules, AnAddressNeedsAUserAHostAndAnEnding) {
    EXPECT_TRUE(isEmailAddress("a.b+c%d@mail-1.example.org"));
    // An ending of one letter, or with a digit in it, fails too.
    for (const char* text : {"", "@example.org", "a@.org", "a@example", "a.b@example", "a@example.o",
                             "a@example.o2", "a@b@c.org", "a&b@c.org"})
        EXPECT_FALSE(isEmailAddress(text)) << text;
}

} // namespace
} // namespace plotmere

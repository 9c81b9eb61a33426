/*
 * Checks the summary of the game's state that goes to the support page, once as plain text and
 * once form-encoded in the fragment of the opened URL.
 */
#include "state/contact_support.hpp"
#include "state/game_stats.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ContactSupport, OpensThePageWithTheSummaryInItsFragment) {
    support::Headless game;
    game.settings.supportPageUrl = "https://example.org/support";
    GameStats stats;
    stats.email = "a.b@x.org";
    // The line break must not reach the summary: it becomes a space, which the URL then shows as a
    // plus.
    stats.cityName = "two\nlines";
    stats.rt_Happiness = 0.75;
    stats.incomeMultiplier = 0.8;
    stats.residential = 12'500;
    stats.resumeCount = 2;
    stats.placePadlocks();

    ContactSupport contactSupport(stats, game.run, game.settings, game.language, game.clock, game.device);
    EXPECT_THAT(contactSupport.getDebugInfo(),
                AllOf(HasSubstr(", lM = nil, "),
                      EndsWith(", size = 100%, bal = 12.5k, d = medium, nF = true, sR = 2")));
    contactSupport.show();
    // Fractions turn into percentages before encoding: 0.75 becomes 75%, and its percent sign then
    // %25.
    EXPECT_THAT(
        game.device.openedUrls.at(0),
        AllOf(StartsWith("https://example.org/support#game=Plotmere&email=a.b%40x.org&debug=game+id+%3D0123"),
              HasSubstr("city+%3D+two+lines"), HasSubstr("hap+%3D+75%25%2C+inc+%3D+80%25")));
}

} // namespace
} // namespace plotmere

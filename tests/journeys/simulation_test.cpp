/*
 * Starts a new city, leaves it alone, and checks from its messages and statistics that it earns
 * and warns of nothing.
 */
#include "journeys/journey.hpp"

namespace plotmere {
namespace {

using namespace std::chrono_literals;
using LivingCity = journeys::Journey;

TEST_F(LivingCity, LeftToItselfItEarnsAndItsAdvisorSpeaks) {
    drive::Driver& game = playNewCity();

    // Only the opening words are compared, so whatever figure follows "is" may differ between
    // runs.
    const auto isLogged = [this](std::string_view start) {
        return std::ranges::any_of(gameStats().messageLog,
                                   [start](const auto& entry) { return entry.message.starts_with(start); });
    };
    game.waitUntil("the first advice", [&] { return isLogged("well done! city happiness is"); });
    game.waitUntil(
        "the first takings", [this] { return gameStats().totalValueCollectFromCommercial > 0; }, 120s);
    game.wait(7s);
    EXPECT_GT(gameStats().lastThirtyDays.at(Series::income, 1), 0);
    EXPECT_EQ(gameStats().buildingsWithWarnings, 0);
}

} // namespace
} // namespace plotmere

#include "engine/core/log.hpp"
#include "state/city_hold.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CityHold, ASecondGameOfTheProcessIsRefusedTheCityUntilTheFirstEnds) {
    const support::TemporaryFolder home;
    const std::string folder = home.path + "/city";
    std::vector<std::string> warnings;
    const engine::Log log([&warnings](std::string_view line) { warnings.emplace_back(line); });
    {
        const CityHold first(folder, log);
        EXPECT_THAT([&] { const CityHold second(folder, log); },
                    testing::ThrowsMessage<CityInUse>("the city in " + folder + " is open in another game"));
    }
    const CityHold next(folder, log);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST(CityHold, AFolderThatCannotBeLockedIsPlayedUnheld) {
    const support::TemporaryFolder home;
    ASSERT_FALSE(engine::replaceFile(home.path + "/file", "not a folder"));
    std::vector<std::string> warnings;
    const engine::Log log([&warnings](std::string_view line) { warnings.emplace_back(line); });
    const CityHold hold(home.path + "/file", log);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be locked, so another game could open it too")));
}

} // namespace
} // namespace plotmere

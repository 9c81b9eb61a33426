/*
 * Holds the rules of the game record that take more than a line: how amounts add up, how the clock
 * is set, and how the message log and the list of friends are kept.
 */
#include "state/game_stats.hpp"

#include "engine/core/text.hpp"
#include "frame/core/limits.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

constexpr std::size_t maxLoggedMessages = 250;
constexpr double firstBuildWithBonusBuildings = 1.95;

std::string quoted(std::string_view cityId) {
    // The quotes keep ids apart: a search for `'12'` does not find `'123'`.
    return fmt::format("'{}'", cityId);
}

} // namespace

double Purse::sum(double held, double amount) {
    // With 10 held, adding 2.5 gives 12 and adding -2.5 gives 7. An infinite amount or NaN changes
    // nothing, which for the setters means 0.
    return std::isfinite(amount) ? std::max(0.0, held + std::floor(amount)) : held;
}

bool GameStats::qualifiesForBonusBuildings() const {
    return startVersion >= firstBuildWithBonusBuildings &&
           bonusBuildingsCollected.size() < limits::bonusBuildings.size();
}

void GameStats::setGameTime(double time) {
    gameTime = time;
    // At time 1000 this gives 940, as if the last upload were 60 seconds old.
    lastOnlineSaveTime = time - uploadInterval;
}

void GameStats::placePadlocks() {
    if (myMap)
        citySize = fullCitySize;
}

void GameStats::logMessage(std::string_view text, double deviceTime) {
    if (text.empty() || text.find("...") != std::string_view::npos)
        return;
    if (messageLog.size() >= maxLoggedMessages) {
        // Leaves 249 messages, so the new one makes 250.
        messageLog.resize(maxLoggedMessages);
        messageLog.erase(messageLog.begin());
    }
    messageLog.push_back({std::string(text), deviceTime});
}

bool GameStats::isFriend(std::string_view cityId) const {
    return friends.find(quoted(cityId)) != std::string::npos;
}

void GameStats::addFriend(std::string_view cityId) {
    friends += (friends.empty() ? "" : ",") + quoted(cityId);
}

void GameStats::removeFriend(std::string_view cityId) {
    friends = engine::replaceAll(engine::replaceAll(friends, quoted(cityId), ""), ",,", ",");
}

bool GameStats::hasCollectedNotification(std::int64_t id) const {
    return std::ranges::find(notificationsCollected, id) != notificationsCollected.end();
}

} // namespace plotmere

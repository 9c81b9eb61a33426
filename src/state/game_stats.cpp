#include "state/game_stats.hpp"

#include "frame/core/limits.hpp"

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

constexpr std::size_t maxLoggedMessages = 250;
constexpr double firstBuildWithBonusBuildings = 1.95;

} // namespace

double Purse::sum(double held, double amount) {
    return std::isfinite(amount) ? std::max(0.0, held + std::floor(amount)) : held;
}

bool GameStats::qualifiesForBonusBuildings() const {
    // One that has been won but not yet placed stays on offer.
    const auto built = std::count_if(bonusBuildingsCollected.begin(), bonusBuildingsCollected.end(),
                                     [](const auto& entry) { return entry.built; });
    return startVersion >= firstBuildWithBonusBuildings && built < std::ssize(limits::bonusBuildings);
}

void GameStats::setGameTime(double time) {
    gameTime = time;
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
        messageLog.resize(maxLoggedMessages);
        messageLog.erase(messageLog.begin());
    }
    messageLog.push_back({std::string(text), deviceTime});
}

bool GameStats::isFriend(std::string_view cityId) const {
    return std::ranges::find(friends, cityId) != friends.end();
}

bool GameStats::hasCollectedNotification(std::int64_t id) const {
    return std::ranges::find(notificationsCollected, id) != notificationsCollected.end();
}

} // namespace plotmere

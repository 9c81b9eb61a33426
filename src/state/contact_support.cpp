/*
 * Gathers one line of facts about the device, the build and the city, and opens the support page
 * with it. `show` takes that line from `getDebugInfo`, encodes it along with the game's name and
 * the player's address, and puts the three values after the `#` of the link. The record and the
 * settings are only read, through references that must outlive the object.
 */
#include "state/contact_support.hpp"

#include "engine/core/device.hpp"
#include "frame/core/build.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "state/date_text.hpp"
#include "state/game_stats.hpp"

#include <fmt/core.h>

#include <cmath>

namespace plotmere {
namespace {

using engine::numberText;

// Line breaks become spaces first. The percent encoding is told to leave spaces alone, so that the
// last step can turn them into `+`: "a\nb c" gives "a+b+c".
std::string encode(std::string_view value) {
    return engine::replaceAll(engine::percentEncode(engine::replaceAll(value, "\n", " "), " _-.~"), " ", "+");
}

// Rounds down to a whole number, so 0.876 gives "87%".
std::string percent(double share) {
    return numberText(std::floor(share * 100)) + "%";
}

std::string_view detailName(Detail detail) {
    return detail == Detail::maximum ? "high" : detail == Detail::normal ? "medium" : "off";
}

} // namespace

void ContactSupport::show() {
    device.openOwnUrl(fmt::format("{}#game={}&email={}&debug={}", settings.supportPageUrl,
                                  encode(build::gameName), encode(gameStats.email), encode(getDebugInfo())));
}

std::string ContactSupport::getDebugInfo() const {
    constexpr std::size_t megabyte = 1024 * 1024;
    const engine::MemoryUse memory = device.memoryUse();

    // This is the city's id, while "device id" below is the device's own. It carries no comma,
    // since `add` puts one before each later pair.
    std::string line = "game id =" + run.deviceID;
    const auto add = [&line](std::string_view name, std::string_view value) {
        line += fmt::format(", {} = {}", name, value);
    };
    add("device id", device.info().id);
    add("game", build::gameName);
    add("city", gameStats.cityName);
    add("build", fmt::format("{} ({})", build::buildNumber, build::buildCode));
    add("sV", numberText(gameStats.startVersion));
    add("model", getDeviceModel(device.info()));
    add("mem", fmt::format("{}MB GPU= {}MB", memory.heapBytes / megabyte, memory.textureBytes / megabyte));
    add("level", numberText(gameStats.level));
    add("days", numberText(gameStats.daysPlayed));
    add("e", gameStats.email);
    add("aR", numberText(gameStats.appRatedValue));
    add("rC", numberText(gameStats.resetCount));
    add("lan", language.getLanguage());
    add("s", numberText(gameStats.avgFPS.value_or(0)));
    // An absent count reads "nil", which keeps it apart from a count of 0.
    add("lM", gameStats.lowMemoryCount ? numberText(*gameStats.lowMemoryCount) : "nil");
    add("a", numberText(gameStats.adsShown));
    add("gT", dateText(clock, gameStats.gameTime));
    add("fI", gameStats.firstInstall.value_or("0"));
    add("dB", dateText(clock, gameStats.timeLastDailyBonus));
    add("hap", percent(gameStats.rt_Happiness));
    add("inc", percent(gameStats.incomeMultiplier));
    add("size", percent(gameStats.citySize / GameStats::fullCitySize));
    add("bal", commaValue(language,
                          std::floor(gameStats.residential - gameStats.commercial - gameStats.industrial)));
    add("d", detailName(gameStats.detail));
    if (gameStats.noFill)
        add("nF", "true");
    if (gameStats.resumeCount > 0)
        add("sR", numberText(gameStats.resumeCount));
    return line;
}

} // namespace plotmere

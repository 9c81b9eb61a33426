/*
 * Assembles the body of a city's upload in two steps. `uploadForm` copies the figures out of the
 * game's state and decides whether the city is sent whole; `body` then needs only that form and
 * the two encoded texts, and no longer touches the state.
 */
#include "state/upload_form.hpp"

#include "frame/core/build.hpp"
#include "state/game_stats.hpp"
#include "state/wire_text.hpp"

namespace plotmere {
namespace {

// A city that was reset counts as established even at a low level, but either way something must
// be built: level 1 with one reset and 5 residential passes, the same with three zero sums does
// not.
bool isKeptWhole(const GameStats& stats) {
    return (stats.level >= GameStats::establishedLevel || stats.resetCount > 0) &&
           stats.residential + stats.commercial + stats.industrial > 0;
}

} // namespace

// Uses the form up: the text is moved out of the summary, so call it once per form.
std::string UploadForm::body(std::string_view savedGameStats, std::string_view encodedMap) && {
    if (hasWholeCity)
        summary.add("data", savedGameStats).add("map", encodedMap);
    return std::move(summary).text();
}

UploadForm uploadForm(const GameStats& gameStats, std::string_view deviceID, std::string_view storeName) {
    Form form;
    form.add("did", deviceID)
        .add("fbid", gameStats.fbId)
        .add("name", gameStats.cityName)
        .add("res", gameStats.residential)
        .add("com", gameStats.commercial)
        .add("xp", gameStats.xp)
        .add("lev", gameStats.level)
        .add("hap", gameStats.happiness)
        .add("net", gameStats.netWorth)
        .add("mon", gameStats.getMoney())
        .add("gol", gameStats.getGold())
        .add("eco", gameStats.ecology)
        .add("ind", gameStats.industrial)
        .add("dia", gameStats.getDiamonds())
        .add("ver", build::buildNumber)
        .add("gpid", gameStats.gpId)
        .add("appleid", gameStats.appleId)
        .add("rating", gameStats.appRatedValue)
        .add("email", gameStats.email);
    // Without a ranking no rank fields are sent; otherwise they are numbered from 1, as `rank1`,
    // `rank2` and so on.
    if (gameStats.ranking)
        for (int number = 1; const double figure : *gameStats.ranking)
            form.add("rank" + std::to_string(number++), figure);
    form.add("pla", storeName);
    return {std::move(form), isKeptWhole(gameStats)};
}

} // namespace plotmere

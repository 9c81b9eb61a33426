/*
 * Measures how quickly the statistics screen responds in the metropolis sample city, played
 * through the driver. Each figure is the longer of the processor time of the action itself and the
 * longest frame that follows it; all but the freezing of the city have a target of 16 ms. The
 * order of the steps matters, since each one acts on the screen that the step before has left.
 */
#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"

#include <fmt/core.h>

namespace bench {

using namespace plotmere;

void measureStatistics(Report& report) {
    constexpr double frameMs = 16;
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    // Written before the driver is built, because the game starts from this home folder.
    writeSampleCity(SampleCity::metropolis, home, {});
    {
        drive::Options options{.print = [](std::string_view) {}};
        options.launch.home = home;
        drive::Driver player(options);
        player.waitUntil(
            "play to begin", [&] { return player.game.city && player.city().world.renderer.isWarm(); }, 120s);
        GameStats& gameStats = player.game.base.gameStats;
        gameStats.daysPlayed = DailySeries::maxDays;
        gameStats.lastThirtyDays.assign(Series::residential, std::vector(DailySeries::maxDays, 1000.0));

        // The longest frame from the tap until the page has faded in.
        const auto measure = [&](std::string_view name, const std::function<void()>& open) {
            const double tapMs = processorMs(open);
            report.add(std::string(name), std::max(tapMs, player.measure(400ms).frameMs.max), "ms", frameMs);
        };
        // The city is frozen 50 ms before the screen is built, and that is the graphics driver's work.
        const double askingMs = processorMs([&] { player.city().overlays.show(request::CityStats{}); });
        report.add("freezing the city", std::max(askingMs, player.measure(34ms).frameMs.max), "ms");
        // Does nothing itself: the request to show the screen was made above. The building comes
        // 50 ms after the freezing, so it falls after the 34 ms measured there and within these
        // 400 ms.
        measure("opening the screen", [] {});
        for (const char* tab : {"EMPLOYMENT", "HAPPINESS", "FINANCE", "COVERAGE", "TRADING", "USAGE",
                                "TRANSPORT", "60 DAYS", "ECOLOGY", "ANALYTICS"})
            measure(fmt::format("the {} page", tab), [&] { player.tapText(tab); });
        measure("the list of homes", [&] { player.tapText("residential"); });
    }
}

} // namespace bench

#pragma once

#include "screens/common/overlay_screen.hpp"
#include "screens/common/tabs.hpp"
#include "screens/statistics/figures/city_survey.hpp"
#include "screens/statistics/page.hpp"

namespace plotmere {

/// Nine report pages on the city's figures. Only a trade changes anything.
class StatisticsScreen final : public OverlayScreen {
public:
    StatisticsScreen(const stats::Needs& needs, const request::CityStats& request);

private:
    /// In the order of the strip.
    enum PageTab : std::size_t {
        overview,
        analytics,
        finance,
        coverage,
        ecology,
        trading,
        usage,
        transport,
        sixtyDays
    };

    /// A page's y.
    struct PageTop {
        /// Where the window is more than 700 high.
        double onTallScreens;
        double otherwise;
    };

    void build() override;
    /// The keys are translated here.
    Tab describe(std::string_view caption, std::string_view headingKey, PageTop top,
                 std::function<void(const stats::Page&)> buildPage);
    void onTraded();

    stats::Needs use;
    request::CityStats::Page showWhat;
    stats::CitySurvey survey;
    Tabs tabs;
};

} // namespace plotmere

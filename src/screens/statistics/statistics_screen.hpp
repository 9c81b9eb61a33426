#pragma once

#include "screens/common/overlay_screen.hpp"
#include "screens/common/tabs.hpp"
#include "screens/statistics/figures/city_survey.hpp"
#include "screens/statistics/page.hpp"
#include "screens/statistics/page_dialog.hpp"

namespace plotmere {

/// Nine report pages on the city's figures. Only a trade changes anything.
class StatisticsScreen final : public OverlayScreen {
public:
    StatisticsScreen(const stats::Needs& needs, const request::CityStats& request);

    /// Made afresh for a new window shape, it opens on the page that was shown, with the dialog that was up
    /// over it as it stood.
    void takeOver(const Scene& previous) override;

    /// That of the dialogs over the pages.
    Group screenGroup() const { return popup; }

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
    Tab describe(PageTab tab, std::string_view caption, std::string_view headingKey, PageTop top,
                 std::function<void(const stats::Page&)> buildPage);
    void onTraded();

    stats::Needs use;
    request::CityStats::Page showWhat;
    stats::CitySurvey survey;
    Tabs tabs;
    /// Each as it was last built.
    std::array<std::optional<stats::Page>, sixtyDays + 1> builtPages;
    /// The dialog of the screen taken over, to be opened again over the page shown.
    std::optional<stats::Reopening> reopening;
};

} // namespace plotmere

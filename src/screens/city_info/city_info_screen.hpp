#pragma once

#include "screens/city_info/pages.hpp"
#include "screens/common/city_list.hpp"
#include "screens/common/overlay_screen.hpp"
#include "screens/common/status_area.hpp"
#include "screens/common/tabs.hpp"
#include "state/data_server.hpp"

namespace plotmere {

class Visits;

/// The player's progress and lifetime figures, and what other players have made of the city.
class CityInfoScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        const GameStats& gameStats;
        const RunState& run;
        const City& city;
        const GameTables& tables;
        DataServer& dataServer;
        Visits& visits;
        GamesSite gamesSite;
    };

    explicit CityInfoScreen(const Needs& needs);

private:
    enum Page : std::size_t { info, stats, views, likes, ratings, more, pageCount };

    void build() override;
    void onChosen(Page page);
    void loadList(Page page);
    void loadRatings();
    void loadGames();
    /// No tab can be chosen while a list or the ratings are on their way.
    void beginWaiting();
    void endWaiting(bool nothingFound);

    Needs use;
    Tabs tabs;
    std::optional<CityList> visitList;
    std::optional<StatusArea> status;
    std::optional<Ratings> heldRatings;
    bool hasGames = false;
};

} // namespace plotmere

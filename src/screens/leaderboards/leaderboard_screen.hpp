#pragma once

#include "screens/common/city_list.hpp"
#include "screens/common/overlay_screen.hpp"
#include "screens/common/status_area.hpp"
#include "screens/leaderboards/leaderboard_tabs.hpp"

namespace plotmere {

class RecordKeeper;
class Visits;
struct RunState;

/// The data server's rankings, the player's friends and the search for a city.
class LeaderboardScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        DataServer& dataServer;
        Visits& visits;
        const RunState& run;
    };

    explicit LeaderboardScreen(const Needs& needs);

    /// Made afresh for a new window shape, it shows the tab and the list that were shown, or asks again for a
    /// list that had not come yet.
    void takeOver(const Scene& previous) override;

private:
    void build() override;
    void onClose() override { overlays.close(result::LeaderboardClosed{}); }

    void choose(const LeaderboardTab& tab);
    void showTakenOver();
    void askForName(const LeaderboardTab& tab);
    void load(const LeaderboardTab& tab);
    /// Empties the list, and gives what is to fill it again.
    DataServer::CityRows beginLoading(const LeaderboardTab& tab);
    void show(const LeaderboardTab& tab, std::vector<CityRow> cities);
    void showRank(const std::vector<CityRow>& cities) const;
    void removeFriend(const CityRow& city);

    Needs use;
    std::optional<CityList> list;
    std::optional<LeaderboardTabs> tabs;
    std::optional<StatusArea> status;
    Group footer;
    Text rankText;
    /// The tab chosen, and the one whose list is on the screen: a search that was given up leaves them apart.
    const LeaderboardTab* shown = nullptr;
    const LeaderboardTab* listed = nullptr;
    std::vector<CityRow> listedCities;
    std::string searched;
    bool isLoading = false;
    const LeaderboardScreen* takenOver = nullptr;
};

} // namespace plotmere

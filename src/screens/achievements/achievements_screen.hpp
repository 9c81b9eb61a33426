#pragma once

#include "screens/achievements/goal_rows.hpp"
#include "screens/common/overlay_screen.hpp"
#include "screens/common/tabs.hpp"

namespace plotmere {

class Simulation;

/// The player's progress in the achievements and the challenges.
class AchievementsScreen final : public OverlayScreen {
public:
    struct Needs : ShowMeCard {
        Simulation& simulation;
        /// True for ascending. It lasts from one opening to the next, but is not saved.
        bool& achievementsSortOrder;
    };

    explicit AchievementsScreen(const Needs& needs);

    /// Made afresh for a new window shape, it shows the building's card that was up.
    void takeOver(const Scene& previous) override;

private:
    using DrawRow = void (GoalRows::*)(const Goal&, const Group&) const;

    void build() override;
    void addSortToggle();
    void toggleOrder();
    Tab tabFor(std::string_view caption, std::string_view title, GoalList& list, DrawRow draw);
    void buildList(const Group& page, GoalList& list, DrawRow draw) const;

    Needs use;
    std::optional<ShowMeCard::Shown> takenOverCard;
    GoalList achievements;
    GoalList challenges;
    std::optional<GoalRows> rows;
    Tabs tabs;
    Text counter;
    Image arrow;
};

} // namespace plotmere

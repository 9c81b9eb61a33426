#pragma once

#include "screens/achievements/goals.hpp"
#include "screens/common/show_me_card.hpp"

namespace plotmere {

/// Draws the rows of the two lists. A row's origin is at the screen's left edge.
class GoalRows {
public:
    static constexpr double height = 150;

    /// Building cards open in `screenGroup`.
    GoalRows(const ShowMeCard& needs, const Group& screenGroup)
        : use(needs), kit(needs.kit), screenGroup(screenGroup) {}

    void drawAchievement(const Goal& goal, const Group& row) const;
    /// The goal must outlive the row.
    void drawChallenge(const Goal& goal, const Group& row) const;

private:
    /// Stretches an x of the content area to the screen.
    double across(double x) const { return x * kit.screen.W / contentSize.width; }

    void addTitle(const Goal& goal, const Group& parent) const;
    /// Behind a row's content, and again behind the buildings that a challenge asks for.
    void addBar(const Group& parent) const;
    /// What both kinds of row show. Returns the group for the rest, which is dimmed once the goal is met.
    Group addContent(const Goal& goal, const Group& row) const;
    void addReward(const Goal& goal, const Group& content) const;
    void addProgress(const Goal& goal, const Group& content) const;
    void addButton(const Group& parent, std::string_view key, std::function<void()> onRelease) const;
    void showRequiredBuildings(const Goal& goal, const Group& row, const Group& content) const;
    /// Returns the width that it takes.
    double addRequiredCopy(const RequiredCopy& copy, const Group& shelf, double left, Millis delay) const;

    ShowMeCard use;
    const ui::Kit& kit;
    Group screenGroup;
};

} // namespace plotmere

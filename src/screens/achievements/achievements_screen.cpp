/*
 * Evaluates the player's progress and shows it as two sorted, scrolling lists, one to a tab.
 * build() fills the two GoalList members, and the tab pages draw from them through GoalRows. The
 * sort order lives outside the screen, behind a reference in Needs, and a page reads it when it is
 * built. Rows may keep references into the lists, so the lists have to stay members, and a page
 * has to be rebuilt once its list is sorted again.
 */
#include "screens/achievements/achievements_screen.hpp"

#include "city/simulation/simulation.hpp"
#include "frame/ui/texts.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "screens/common/row_list.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

AchievementsScreen::AchievementsScreen(const Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityAchievements), use(needs) {}

void AchievementsScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    if (const auto* screen = dynamic_cast<const AchievementsScreen*>(&previous))
        takenOverCard = ShowMeCard::shownIn(screen->popup);
}

void AchievementsScreen::build() {
    // Both evaluations come before the lists, which copy the records as they stand; later progress
    // does not show until the next build.
    use.simulation.achievements.recalculateAchievements();
    use.simulation.achievements.recalculateChallenges();
    achievements = listAchievements(use.simulation.tables, use.gameStats, kit.language);
    challenges = listChallenges(use.simulation.tables, use.gameStats, kit.language);
    rows.emplace(use, popup);

    addFrame();
    addFolderPanel();
    addSortToggle();
    tabs = addPageTabs(TabRow::strip(kit.screen, 2, 15, 250),
                       {tabFor("ACHIEVEMENTS", "achievements", achievements, &GoalRows::drawAchievement),
                        tabFor("CHALLENGES", "challenges", challenges, &GoalRows::drawChallenge)});
    if (takenOverCard)
        use.showBuildingCard(popup, *std::exchange(takenOverCard, {}));
}

void AchievementsScreen::addSortToggle() {
    const Group toggle = popup.addGroup({kit.screen.closeButtonX, 60});
    arrow = kit.getImage(toggle, "uparrow", {-13, 0}, Size{25, 25})
                .setRotation(use.achievementsSortOrder ? 180 : 0);
    counter = ui::addText(kit, toggle, {-40, 0}, "", {.size = 14, .width = 340, .align = Align::right});
    cards::addHitArea(toggle, {-250, -15, 0, 15}).onTouchEnded([this] { toggleOrder(); });
}

void AchievementsScreen::toggleOrder() {
    use.achievementsSortOrder = !use.achievementsSortOrder;
    // Turns 0 into 180 and 180 into 0, which keeps to the angles that addSortToggle() chooses
    // from.
    arrow.setRotation(180 - arrow.rotation());
    tabs.rebuild(tabs.current());
    // With two pages, 1 - current is the index of the other one, whose list is still in the old
    // order until buildList() sorts it.
    tabs.markStale(1 - tabs.current());
}

Tab AchievementsScreen::tabFor(std::string_view caption, std::string_view title, GoalList& list,
                               DrawRow draw) {
    return {.caption = kit.translate(caption),
            .origin = {kit.screen.originX, 0},
            .build = [this, &list, draw](const Group& page) { buildList(page, list, draw); },
            .onChosen =
                [this, title, &list] {
                    setHeading(kit.translate(title));
                    counter.setText(kit.translate("<> of <> completed", list.completed, list.total));
                }};
}

void AchievementsScreen::buildList(const Group& page, GoalList& list, DrawRow draw) const {
    // The list's lower edge comes to 95 + H - 120, or H - 25: on a screen 600 high it runs from y
    // 95 to y 575.
    constexpr double top = 95;
    list.sort(use.achievementsSortOrder);
    addRowList(page, {.box = {0, top, kit.screen.W, top + kit.screen.H - 120},
                      .count = list.goals.size(),
                      .rowHeight = GoalRows::height,
                      .draw = [this, &list, draw](std::size_t index, const Group& row) {
                          (*rows.*draw)(list.goals[index], row);
                      }});
}

} // namespace plotmere

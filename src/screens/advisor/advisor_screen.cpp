/*
 * Builds the advisor overlay: a frame, a folder panel and a row of tabs whose pages come from the
 * builders in pages.hpp. The city is judged once, in the constructor, and the first tab's page and
 * two of the badges read that same result. A card taken over from an earlier advisor screen is
 * held until build opens it, so takeOver has to come before build.
 */
#include "screens/advisor/advisor_screen.hpp"

#include "screens/common/tabs.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using advisor::Page;
using advisor::Severity;

/// After the tab's caption; none for 0.
void addBadge(const ui::Kit& kit, const ui::TabButton& tab, int number, Severity severity, double shift = 0) {
    if (number <= 0)
        return;
    // A caption 80 wide puts the badge 40 + 20 = 60 to the right of the tab's position, or 90 with
    // a shift of 30.
    const Group badge =
        tab.parent().addGroup(tab.position() + Point{tab.text().textWidth() / 2 + 20 + shift, 0});
    const Text count =
        badge.addText({.text = std::to_string(number), .position = {0, 0.5}, .size = 12, .width = 30});
    // A count of three digits or more would stand out of the disc, which then stretches to hold it.
    kit.getImage(badge, "roundall", {}, Size{std::max(20.0, count.textWidth() + 6), 20})
        .setFill(advisor::colourOf(severity).withAlpha(0.8))
        .toBack();
}

} // namespace

AdvisorScreen::AdvisorScreen(const advisor::Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityAdvisor),
      use(needs),
      verdicts(advisor::judgeCity(needs.gameStats, needs.kit.language)) {}

void AdvisorScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    // A previous screen of another kind fails the cast and leaves no card to reopen.
    if (const auto* screen = dynamic_cast<const AdvisorScreen*>(&previous))
        takenOverCard = ShowMeCard::shownIn(screen->popup);
}

void AdvisorScreen::build() {
    addFrame();
    addFolderPanel();

    // The heading is kept as a view and translated only when its tab is chosen, so it must be a
    // literal or otherwise outlive the tabs.
    const auto tab = [this](std::string_view caption, std::string_view heading, auto buildPage) {
        return Tab{.caption = kit.translate(caption),
                   .origin = {kit.screen.originX, Page::top},
                   .build =
                       [this, buildPage](const Group& group) {
                           buildPage(Page{use, group, popup});
                       },
                   .onChosen = [this, heading] { setHeading(kit.translate(heading)); }};
    };
    std::vector<Tab> pages{
        tab("ADVISOR", "city advisor", [this](const Page& page) { buildAdvisorPage(page, verdicts); }),
        tab("HISTORY", "activity log", advisor::buildHistoryPage),
        tab("BUILDINGS", "buildings", advisor::buildBuildingsPage)};
    // The warnings page goes in last and only when needed, so the other tabs keep their indices
    // and its own is pages.size() - 1.
    const int warnings = use.gameStats.buildingsWithWarnings;
    if (warnings > 0)
        pages.push_back(tab("WARNINGS", "warnings", advisor::buildWarningsPage));
    const Tabs tabs = addPageTabs(TabRow::strip(kit.screen, pages.size()), pages);

    const int problems = verdicts.count(Severity::problem);
    addBadge(kit, tabs.button(0), problems, Severity::problem);
    // Beside a problem badge this one moves 30 along to stand clear of it; alone it takes the
    // first place.
    addBadge(kit, tabs.button(0), verdicts.count(Severity::warning), Severity::warning,
             problems > 0 ? 30 : 0);
    if (warnings > 0)
        addBadge(kit, tabs.button(pages.size() - 1), warnings, Severity::problem);
    // Emptied as it is read, so that a second build would not open the card again.
    if (takenOverCard)
        use.showBuildingCard(popup, *std::exchange(takenOverCard, {}));
}

} // namespace plotmere

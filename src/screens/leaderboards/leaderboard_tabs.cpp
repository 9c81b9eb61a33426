/*
 * Holds the table of leaderboard tabs and lays them out as a strip of buttons. The player's start
 * version picks the set: the whole table in a strip that scrolls, or ten of its rows fitted to the
 * screen's width. Tabs are handed about as pointers into the one constant table, so they stay
 * valid and can be compared by address, even between two screens. Releasing a button passes its
 * tab to the callback; the highlight moves only when highlight() is called.
 */
#include "screens/leaderboards/leaderboard_tabs.hpp"

#include "engine/widgets/scroll_view.hpp"

namespace plotmere {
namespace {

using enum LeaderboardTab::Source;
using Figure = LeaderboardTab::Figure;

// The full strip follows this order, and tenTabs refers to rows by number, so adding or moving a
// row means adjusting those numbers. Search and friends keep the default sort key, as their lists
// are not asked for by one.
constexpr auto allTabs = std::to_array<LeaderboardTab>({
    {"", "rankpm", "PM rank", ranking, SortKey::pm},
    {"", "rankpm250", "PM rank", ranking, SortKey::pm250},
    {"", "rankpm500", "PM rank", ranking, SortKey::pm500},
    {"", "rankpm750", "PM rank", ranking, SortKey::pm750},
    {"VIEWS", "", "most viewed cities", ranking, SortKey::views},
    {"LIKES", "", "most liked cities", ranking, SortKey::likes},
    {"", "rating", "highest rated cities", ranking, SortKey::rating, Figure::asReceived},
    {"", "random", "search", LeaderboardTab::Source::random, SortKey::random},
    {"", "search", "search", search},
    {"FRIENDS", "", "my friends", friends},
    {"GAME", "", "top scorers", ranking, SortKey::score},
    {"POP", "", "most populated cities", ranking, SortKey::residential},
    {"HAPPY", "", "happiest cities", ranking, SortKey::happiness},
    {"ECO", "", "most ecological cities", ranking, SortKey::ecology},
    {"VALUE", "", "highest city value", ranking, SortKey::net, Figure::money},
});

constexpr double firstBuildWithTenTabs = 1.85;
// Places in allTabs. Friends, in place 9, moves ahead of rating, random and search in places 6 to
// 8, and places 10 to 14 are left out.
constexpr std::array<std::size_t, 10> tenTabs{0, 1, 2, 3, 4, 5, 9, 6, 7, 8};

constexpr double stripY = 65;

} // namespace

std::vector<const LeaderboardTab*> leaderboardTabsFor(double startVersion) {
    std::vector<const LeaderboardTab*> tabs;
    // A start version of exactly 1.85 already gets the ten tabs.
    if (startVersion < firstBuildWithTenTabs)
        for (const LeaderboardTab& tab : allTabs)
            tabs.push_back(&tab);
    else
        for (const std::size_t place : tenTabs)
            tabs.push_back(&allTabs[place]);
    return tabs;
}

LeaderboardTabs::LeaderboardTabs(const ui::Kit& kit, const Group& parent, double startVersion,
                                 OnChoice onChoice)
    : kit(kit), onChoice(std::move(onChoice)), tabs(leaderboardTabsFor(startVersion)) {
    // The ten are seven wide tabs and three narrow ones. Their widths add up to (W - 250) + 3 * 70
    // = W - 40, which leaves 20 free on either side.
    if (tabs.size() == allTabs.size())
        addScrollingStrip(parent);
    else
        addTabs(parent, {kit.screen.originX + 20, stripY}, (kit.screen.W - 250) / 7, 70);
}

// Relies on buttons[i] belonging to tabs[i], which holds because addTabs() runs once and goes
// through tabs in order.
void LeaderboardTabs::highlight(const LeaderboardTab& chosen) const {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        buttons[i].setSelected(tabs[i] == &chosen);
}

void LeaderboardTabs::addTabs(const Group& group, Point leftEnd, double wide, double narrow) {
    for (const LeaderboardTab* tab : tabs) {
        const double width = tab->isNarrow() ? narrow : wide;
        // A button is placed by its centre: with the left end at 0 and a width of 105 it sits at
        // 52.5, and the next begins at 105. The handler keeps this object's address, so the object
        // must stay where it was made.
        buttons.push_back(
            ui::newTabButton(kit, {.group = group,
                                   .position = {leftEnd.x + width / 2, leftEnd.y},
                                   .dimensions = {width, 40},
                                   .text = tab->caption.empty() ? "" : kit.translate(tab->caption),
                                   .font = kit.textFont(),
                                   .size = 13,
                                   .isTabStrip = true,
                                   .icon = tab->icon,
                                   .iconSize = {tab->isNarrow() ? 35.0 : 60.0, 35},
                                   .onRelease = [this, tab] { onChoice(*tab); }}));
        leftEnd.x += width;
    }
}

void LeaderboardTabs::addScrollingStrip(const Group& parent) {
    const ScreenMetrics& screen = kit.screen;
    // The strip's top is at 65 - 22 = 43 and its tabs are centred 22 below that, which puts them
    // level with the arrows.
    const engine::ScrollView strip(parent, {.topLeft = {screen.originX + 55, stripY - 22},
                                            .size = {screen.W - 110, 42},
                                            .scrolling = engine::Scrolling::horizontal});
    addTabs(strip.content(), {0, 22}, 105, 73.5);

    const Image back = kit.getImage(parent, "previous", {screen.originX + 35, stripY}, Size{30, 24});
    const Image forward =
        kit.getImage(parent, "next", {screen.originX + screen.W - 35, stripY}, Size{30, 24});
    // The strip and the arrows are captured by value, since the handlers run after these locals
    // have ended.
    const auto goTo = [strip](Point position, const Image& spent, const Image& other) {
        strip.scrollToPosition(position, 200ms);
        spent.setFill(Colour::grey(0.4));
        other.setFill(engine::white);
    };
    // The strip starts at its left end, so the arrow back is grey from the outset.
    back.setFill(Colour::grey(0.4));
    back.onTouchEnded([=] { goTo({}, back, forward); });
    forward.onTouchEnded([=] { goTo(strip.endPosition(), forward, back); });
}

} // namespace plotmere

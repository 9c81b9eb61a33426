/*
 * Shows the buildings behind a table's row in a frame over the page, either as a fixed breakdown
 * or as a list that its tabs can sort again. Both ways turn the items into bands, which
 * `ListFrame::show` turns into pictures with bars; a tap on a picture closes the overlays with the
 * building to go to. Each pop-up also gives `keepOpen` a function that captures copies of its
 * data, so that it can be shown again on another page.
 */
#include "screens/statistics/building_popups.hpp"

#include "city/grid/grid.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "render/tiles/tile_graphics.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/common/picture_list.hpp"
#include "screens/common/title_text.hpp"
#include "screens/statistics/colours.hpp"
#include "screens/statistics/page_dialog.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere::stats {
namespace {

constexpr double listTop = 80;
constexpr double sortTabPitch = 100;

/// How the bars under the pictures look. Without either, a bar is green above zero and red below.
struct BarLook {
    std::optional<Colour> colour;
    bool showsHappiness = false;
};

// Happiness bars take the signed value as it is. Other bars take its size, at most 1, so -0.4 and
// 0.4 are equally long and only the colour tells them apart.
void addBar(const Group& cell, double width, double value, const BarLook& look) {
    ui::BarOptions bar{.group = cell,
                       .position = {-width / 2, 0},
                       .dimensions = {width, 10},
                       .scale = look.showsHappiness ? value : mclamp(std::abs(value), 0, 1),
                       .time = 0ms};
    // A fixed colour hides the sign of the value. A happiness bar without one gets no colours here
    // and keeps those of `BarOptions`.
    if (look.colour) {
        bar.color = *look.colour;
    } else if (!look.showsHappiness) {
        bar.fillColor = Colour::grey(0.15);
        bar.fromColour = value >= 0 ? Colour(0, 0.2, 0) : Colour(0.2, 0, 0);
        bar.toColour = value >= 0 ? Colour(0, 0.4, 0) : Colour(0.5, 0, 0);
    }
    look.showsHappiness ? ui::newHappinessBar(bar) : ui::newCoverageBar(bar);
}

// A subject that does not parse as a service, such as a source of pollution, takes the default
// look, where the colour follows the sign.
BarLook lookOfSubject(std::string_view subject) {
    switch (parseCityService(subject).value_or(CityService::none)) {
    case CityService::police: return {Colour(0, 0, 0.6)};
    case CityService::fire: return {Colour(0.6, 0, 0)};
    case CityService::health: return {barGreen};
    case CityService::education: return {Colour(0.6, 0.6, 0)};
    default: return {};
    }
}

BarLook lookOfTab(const SortTab& tab, BuildingType category) {
    // Tabs are recognised by the member they sort by and not by their position, which shifts when
    // tabs to the left are not offered.
    if (tab.key == &RatedBuilding::people)
        return {colourOf(BuildingType::residential)};
    if (tab.key == &RatedBuilding::jobs)
        return {colourOf(category)};
    if (tab.key == &RatedBuilding::income)
        return {incomeColour};
    return {.showsHappiness = tab.key == &RatedBuilding::happinessFactor};
}

/// The frame that both pop-ups share. A touch anywhere but on what is put into it closes it.
class ListFrame {
public:
    /// `roomForTabs`: how much of the title's row the sort tabs take at its right end.
    ListFrame(const Page& page, std::string_view title, double roomForTabs = 0)
        : use(page.use),
          size{use.kit.screen.W - 44, use.kit.screen.H - 104},
          barWidth(page.across(60)),
          group(page.group.addGroup({2, 87 - page.group.y()})) {
        // The handler holds its own copy of the group's handle instead of `this`, because the
        // frame may be a local object that is gone before the first touch.
        ui::createScreenLock(use.kit, group, 0, [popup = group](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended)
                return;
            letGo(popup);
            popup.to(150ms).alpha(0).removeAtEnd();
        });
        group.addRect({size.width / 2, size.height / 2}, size).setFill(theme::UIColour3);
        use.kit.getImage(group, "close", {size.width - 20, 20}, Size{50, 50});
        // A long name in some languages would otherwise run under the leftmost of seven sort tabs.
        const double titleWidth = std::min(500.0, size.width - roomForTabs - 20);
        addTitle(use.kit, group, {10, 50}, use.kit.translate(title),
                 {30, theme::UIColour2, titleWidth, Align::left});
        listHolder = group.addGroup();
        addFadeStrip(group, {size.width / 2, size.height}, size.width);
    }

    void show(const std::vector<Band>& bands, const BarLook& look) const {
        std::vector<PictureBand> pictures;
        for (const Band& band : bands) {
            pictures.push_back({use.kit.translate(band.name, band.number), countText(band.items.size())});
            pictures.back().entries.reserve(band.items.size());
            for (const ListedBuilding& item : band.items)
                pictures.back().entries.push_back(entryOf(item, look));
        }
        // Only the holder is emptied and filled again, so the title, the close button and the tabs
        // stay in place when the order changes.
        listHolder.clear();
        addPictureList(use.kit, use.pictures, listHolder,
                       {.topLeft = {3, listTop}, .size = {size.width - 6, size.height - listTop}},
                       std::move(pictures));
    }

    // A reference to the page's own object, shared by copies of the frame and reached by the tap
    // handlers, so it must outlive them all.
    const Needs& use;
    const Size size;
    const double barWidth;
    const Group group;

private:
    std::string countText(std::size_t count) const {
        return use.kit.commaValue(static_cast<double>(count)) + " " +
               use.kit.translate(count == 1 ? "building" : "buildings");
    }

    PictureEntry entryOf(const ListedBuilding& item, const BarLook& look) const {
        PictureEntry entry{item.building, item.tile, use.graphics[item.tile].textureReference};
        // The item is copied into the handler because the bands passed to `show` may be temporary,
        // as they are when a list is sorted.
        entry.onTap = [&overlays = use.overlays, item] {
            overlays.close(result::GotoBuilding{item.building->name, item.tile});
        };
        // An item without `p` gets no bar, while a `p` of 0 still gets one.
        if (item.p)
            entry.decorate = [width = barWidth, value = *item.p, look](const Group& cell) {
                addBar(cell, width, value, look);
            };
        return entry;
    }

    Group listHolder;
};

/// Attached to its frame. Choosing the current tab again turns the order round.
class SortableList {
public:
    SortableList(const ListFrame& frame, BuildingType category, std::vector<SortTab> offered,
                 std::vector<RatedBuilding> buildings, std::optional<ListOrder> order)
        : frame(frame),
          category(category),
          tabs(std::move(offered)),
          items(std::move(buildings)),
          current(order && order->tab < tabs.size() ? order->tab : firstSortTab(tabs)),
          isAscending(!order || order->isAscending) {
        // The buttons capture `this`, so the list must stay where it was built and must not be
        // copied or moved.
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            // Counts from the right edge to the middle of the tab: with seven tabs the first is
            // 650 away and the last 50.
            const double fromRight = (static_cast<double>(tabs.size() - tab) - 0.5) * sortTabPitch;
            buttons.push_back(ui::newTabButton(frame.use.kit, {.group = frame.group,
                                                               .position = {frame.size.width - fromRight, 57},
                                                               .dimensions = {90, 32},
                                                               .icon = tabs[tab].icon,
                                                               .iconSize = {37.5, 25},
                                                               .onRelease = [this, tab] { choose(tab); }}));
        }
        refill();
    }

    ListOrder order() const { return {current, isAscending}; }

private:
    // Moving to a different tab keeps the present direction; only a repeated choice flips it.
    void choose(std::size_t tab) {
        if (std::exchange(current, tab) == tab)
            isAscending = !isAscending;
        refill();
    }

    // Sorts from the untouched `items` each time, so buildings left out under one tab come back
    // under another.
    void refill() const {
        for (std::size_t tab = 0; tab < tabs.size(); ++tab)
            buttons[tab].setSelected(tab == current);
        frame.show(sortedBands(items, tabs[current], isAscending), lookOfTab(tabs[current], category));
    }

    ListFrame frame;
    BuildingType category;
    // Must be declared before `current`, whose initialiser reads `tabs`: an order whose tab is
    // past the end falls back to the first sort tab but keeps its direction.
    std::vector<SortTab> tabs;
    std::vector<RatedBuilding> items;
    std::vector<ui::TabButton> buttons;
    std::size_t current;
    bool isAscending;
};

} // namespace

void showBuildingBreakdown(const Page& page, Breakdown mode, std::string_view subject,
                           std::span<const ListedBuilding> items) {
    const ListFrame frame(page, subject);
    frame.show(breakdownBands(mode, items), lookOfSubject(subject));
    // The span belongs to the caller, so its items are copied for later. `subject` stays a view,
    // and its text must outlive the pop-up.
    keepOpen(frame.group, [mode, subject, items = std::vector(items.begin(), items.end())]() -> Reopening {
        return [=](const Page& shown) { showBuildingBreakdown(shown, mode, subject, items); };
    });
}

void showBuildingList(const Page& page, BuildingType category, std::vector<RatedBuilding> items,
                      std::optional<ListOrder> order) {
    // The tabs are worked out before the frame because their number decides how much room the
    // title has.
    std::vector<SortTab> tabs = sortTabs(items, page.use.gameStats.advancedMode);
    const ListFrame frame(page, nameOf(category), static_cast<double>(tabs.size()) * sortTabPitch);
    const SortableList& list =
        frame.group.attach<SortableList>(frame, category, std::move(tabs), items, order);
    // `list.order()` is read when the outer function is called, not when the list opens, so the
    // tab chosen last is the one restored. The inner function then holds only copies and no longer
    // needs the list.
    keepOpen(frame.group, [category, items = std::move(items), &list]() -> Reopening {
        return [=, shownOrder = list.order()](const Page& shown) {
            showBuildingList(shown, category, items, shownOrder);
        };
    });
}

std::function<void()> breakdownOpener(const Page& page, Breakdown mode, std::string_view subject,
                                      std::vector<ListedBuilding> items) {
    if (items.empty())
        return {};
    // The page and the items are copied into the handler, which can therefore run after the page's
    // builder has returned, and more than once.
    return [=, items = std::move(items)] { showBuildingBreakdown(page, mode, subject, items); };
}

} // namespace plotmere::stats

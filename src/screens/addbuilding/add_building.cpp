/*
 * Runs the build menu: it selects buildings for the current tab, search and filters, lays them out
 * in a strip, and opens a card over the one that is tapped. `entries` holds the strip's buildings
 * in order, and the indexes passed between thumbnails, cards and chevrons all point into it. A
 * change of tab, search or filter goes through refreshStrip(), which has buildStrip() close the
 * card before it replaces the entries. The tutorial uses the same strip without tabs, filters or a
 * count, so shared code tests `tabBar` first. The choices live in the shared BuildingMenu and
 * outlast the screen.
 */
#include "screens/addbuilding/add_building.hpp"

#include "city/grid/city.hpp"
#include "engine/core/log.hpp"
#include "frame/ui/text_entry.hpp"
#include "frame/ui/texts.hpp"
#include "render/caches/texture_buffer.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "screens/addbuilding/card_facts.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

struct TutorialTask {
    int tutorialStep;
    Category tab;
    std::string_view prompt;
};

constexpr auto tutorialTasks = std::to_array<TutorialTask>({
    {3, Category::residential, "your first task is to boost population, so build a house"},
    {6, Category::commercial, "your next task is to build a business to provide jobs"},
    {12, Category::decorations, "add some decorations to boost happiness"},
});

// A picture's width on the strip is held between 100 and 180, then given a gap of 10: one drawn 60
// wide takes a slot of 110, one drawn 240 wide a slot of 190.
double slotWidth(const BuildingSpec& row) {
    return std::clamp(row.width * stripScale(row), 100.0, 180.0) + 10;
}

/// Of the name and the price. It is never wider than the slot.
double captionWidth(const BuildingSpec& row) {
    return std::clamp(row.width * std::min(stripScale(row), 1.5) + 10, 100.0, 300.0);
}

} // namespace

AddBuildingScreen::AddBuildingScreen(const Needs& needs, request::AddBuilding request)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::addBuilding),
      needs(needs),
      request(std::move(request)),
      menu(needs.buildingMenu) {}

void AddBuildingScreen::build() {
    root = popup.addGroup({kit.screen.originX, 0});
    Strip::addBackdrop(kit, root);
    strip.emplace(kit, root, 4500ms);
    // The order of these calls sets the layers: the chevrons come after the strip and before the
    // heading bar.
    chevrons = root.addGroup();
    Strip::addHeadingBar(kit, root);
    needs.gameStats.firstLoad ? buildForTutorial() : buildForPlay();
    if (takenOver)
        openCardOf(takenOver->card);
    // Dropped once the first build is done. Otherwise every card opened later would bring back the
    // old bubble, and an empty strip would go unreported.
    takenOver.reset();
}

void AddBuildingScreen::exitScene() {
    // A positive offset is stored as 0, so 35 becomes 0 while -420 is kept. buildForPlay() scrolls
    // to this value.
    menu.lastMenuX = std::min(strip->offset(), 0.0);
    needs.textureBuffer.releaseTextures();
    OverlayScreen::exitScene();
}

void AddBuildingScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    // The tab bar and the filters are tested before use, as a menu shown in the tutorial has
    // neither.
    if (const auto* menuShown = dynamic_cast<const AddBuildingScreen*>(&previous))
        takenOver =
            Shown{.card = menuShown->cardShown,
                  .bubble = BuildingCard::shownBubble(menuShown->cardFace),
                  .hasCategoryPopup = menuShown->tabBar && menuShown->tabBar->hasCategoryPopup(),
                  .hasFilterPopup = menuShown->filterPopup && menuShown->filterPopup->isShown(),
                  .hasSeenFilterPopup = menuShown->filterPopup && menuShown->filterPopup->hasBeenShown(),
                  .isStripEmpty = menuShown->entries.empty()};
}

void AddBuildingScreen::buildForTutorial() {
    // `menu` is a reference, so this resets the shared state and no earlier tab, search or filter
    // narrows the tutorial's strip.
    menu = {};
    const auto task =
        std::ranges::find(tutorialTasks, needs.gameStats.tutorialStep, &TutorialTask::tutorialStep);
    // At a step without a task there is no prompt and no chosen tab, but the strip is still built.
    if (task != tutorialTasks.end()) {
        menu.chooseTab(task->tab);
        const Text prompt = ui::addTextNoWidth(kit, root, {kit.screen.centreX, Strip::headingHeight / 2},
                                               kit.translate(task->prompt), 26, cards::highlight);
        prompt.shrinkToFit({(kit.screen.W - 40) / prompt.xScale(), Strip::headingHeight});
    }
    buildStrip();
}

void AddBuildingScreen::buildForPlay() {
    const double y = Strip::headingHeight / 2;
    // The menu's state is the player's since the first opening; the request's part was played then.
    if (!takenOver)
        menu.open(request, needs.city.catalogue);
    addCloseIcon();
    countText = cards::addLabel(kit, root, {kit.screen.closeButtonX - kit.screen.originX - 56, y}, "",
                                {.colour = cards::muted, .align = Align::right});
    // The handler uses the tab bar and the filters, which are created further down; it runs only
    // on a touch, when both are there.
    cards::addMark(kit, root, "filter", {44, y}).onTouchEnded([this] {
        tabBar->removeCategoryPopup();
        filterPopup->showFilterPopup();
    });
    cards::addMark(kit, root, "searchsmall", {100, y}).onTouchEnded([this] { startSearch(); });

    tabBar.emplace(kit, root, menu, [this] { refreshStrip(); });
    tabBar->buildTabBar(needs.pictures, needs.city.catalogue, countBadges(needs.city, needs.gameStats));
    filterPopup.emplace(
        kit, root, menu,
        [this] {
            // After a search that found nothing, a switch brings the tab's list back.
            menu.listsTab = menu.lastSearch.empty() && menu.mode == BuildingMenu::Mode::tab;
            refreshStrip();
        },
        takenOver && takenOver->hasSeenFilterPopup);
    // The tab bar, the count and the filters must exist by now: buildStrip() takes a missing tab
    // bar for the tutorial, and an empty strip asks the filters whether they have been shown.
    buildStrip();

    strip->scrollTo(menu.lastMenuX);
    // A first opening shows the card of the requested building, if the strip has it. After a
    // takeover, build() opens the card instead, and only the pop-ups are settled here.
    if (!takenOver) {
        openCardOf(engine::trim(request.building));
        return;
    }
    if (!takenOver->hasCategoryPopup)
        tabBar->removeCategoryPopup();
    if (takenOver->hasFilterPopup)
        filterPopup->showFilterPopup();
}

void AddBuildingScreen::startSearch() {
    filterPopup->hide();
    // The callback captures nothing and works on the screen that it is handed, so it holds no
    // pointer to the one that started the search. A missing or empty text leaves the strip as it
    // is.
    const auto search = [](AddBuildingScreen& shown, const std::optional<std::string>& text) {
        if (!text || text->empty())
            return;
        shown.menu.search(*text);
        shown.refreshStrip();
    };
    ui::showTextEntry(kit, popupScope(),
                      {.title = "search",
                       .button = "SEARCH",
                       .firstText = menu.lastSearch,
                       .callback = onLatest<AddBuildingScreen>(search)});
}

void AddBuildingScreen::refreshStrip() {
    tabBar->markTab();
    strip->swap([this] { buildStrip(); });
}

void AddBuildingScreen::buildStrip() {
    // This has to come before `entries` is replaced, as the open card and its chevrons hold
    // indexes into the old list.
    closeBuildingCard();
    needs.textureBuffer.releaseTextures();
    // The entries are set before the strip is shown, because addThumbnail() looks its building up
    // in them by index.
    entries = selectStripBuildings(menu, needs.city.catalogue, needs.gameStats, kit.language);
    std::vector<double> widths;
    for (const BuildingSpec* row : entries)
        widths.push_back(slotWidth(*row));
    strip->show(widths, std::max(10.0, strip->fadedEdge()),
                [this](std::size_t index, const Group& cell) { addThumbnail(index, cell); });
    if (!tabBar)
        return;

    setHeading(kit.translate(menu.heading())).setFill(theme::UIColour1);
    // The count has no digits for zero: an empty strip reads " buildings".
    countText.setText(kit.commaValue(static_cast<double>(entries.size())) + " " + kit.translate("buildings"));
    if (entries.empty())
        reportNothingFound();
}

void AddBuildingScreen::reportNothingFound() {
    // Cleared even when the notice is skipped: the filters' callback goes back to the tab's list
    // only while there is no last search.
    menu.lastSearch.clear();
    // A menu made afresh over a strip that was already empty does not repeat the notice.
    if (takenOver && takenOver->isStripEmpty)
        return;
    const Group notice = root.addGroup({kit.screen.centreX, kit.screen.centreY + 60});
    ui::addFadedBar(notice, {}, {420, 56}, engine::black, 0.75);
    cards::addLabel(kit, notice, {}, kit.translate("nothing found"),
                    {.size = 26, .align = Align::centre, .room = 340});
    cards::flash(notice);
    // The filters come up by themselves only if they have not been up before, and the category
    // pop-up makes way for them.
    if (!filterPopup->hasBeenShown())
        scope.after(200ms, [this] {
            tabBar->removeCategoryPopup();
            filterPopup->showFilterPopup();
        });
}

void AddBuildingScreen::addThumbnail(std::size_t index, const Group& cell) {
    const BuildingSpec& row = *entries[index];
    const BuildPrice price = priceOfNextCopy(needs.city, needs.gameStats, row);
    const bool isAffordable = canAfford(needs.gameStats, price);
    const auto [picture, noteY] =
        strip->addBuilding(cell, needs.pictures, row, slotWidth(row), captionWidth(row), yieldIcon);
    cards::addLabel(kit, cell, {0, noteY}, priceTag(kit.language, price),
                    {.size = 15,
                     .colour = isAffordable ? cards::highlight : cards::red,
                     .align = Align::centre,
                     .room = captionWidth(row)});

    Strip::Gestures gestures{.onTap = [this, index] { openBuildingCard(index); }};
    // Dragging out is offered only for a building that the player can pay for, and not in the
    // tutorial; a tap opens the card in any case. The drag closes the menu and hands on the
    // building's name with the touch's position and id.
    if (isAffordable && !needs.gameStats.firstLoad)
        gestures.onDragOut = [this, &row](const TouchEvent& touch) {
            overlays.close(result::Building{row.name, DragOut{touch.position, touch.id}},
                           Overlays::Removal::later);
        };
    strip->listen(picture, std::move(gestures));
}

// Opens nothing if the building is not on the strip, for instance because the current tab or
// filter leaves it out.
void AddBuildingScreen::openCardOf(std::string_view id) {
    const auto wanted = std::ranges::find(entries, id, &BuildingSpec::name);
    if (wanted != entries.end())
        openBuildingCard(static_cast<std::size_t>(wanted - entries.begin()));
}

void AddBuildingScreen::openBuildingCard(std::size_t index) {
    const ScreenMetrics& screen = kit.screen;
    const BuildingSpec& row = *entries[index];
    // Closing comes first, as it clears `cardShown` and the chevrons and unpins the strip, all of
    // which are set again below for the new card.
    closeBuildingCard();
    cardShown = row.name;
    // The card stands in the middle of the screen, its pointer on the thumbnail, and scrolls with the strip.
    strip->pin(index, screen.centreX + BuildingCard::pointerX);
    card = strip->addOverCells();
    // The lock goes in before the card's face and so lies behind it: a press beside the card
    // closes it.
    cards::onPressed(ui::createScreenLock(kit, card, 0), [this] { closeBuildingCard(); });
    // Whatever the window's height, the pointer's tip stands on the picture, just above the strip's line.
    constexpr double tipAboveLine = 8;
    // Adding the box's lower edge and the pointer's length back to y puts the tip at H -
    // lineHeight - 8, whatever the card's height.
    const double y =
        screen.H - Strip::lineHeight - tipAboveLine - cards::pointerLength - BuildingCard::box.yMax;
    cardFace = card.addGroup({screen.centreX, y});
    // The callback redraws only this building's cell. The bubble is restored only while the menu
    // is being built, since `takenOver` is empty afterwards.
    needs.card.draw(
        cardFace, row, popupScope(), [this, index] { strip->redraw(index); },
        takenOver ? takenOver->bubble : BuildingCard::Bubble::none);
    needs.log.print("viewing {} {}", row.name, row.displayName);
    // The test keeps the division from a time of zero. A yield of 50 every 1800 seconds is logged
    // as 100 per hour.
    if (row.yield > 0 && row.timeToYield > 0)
        needs.log.print("${} per hour", kit.commaValue(row.yield * 3600 / row.timeToYield));
    if (!tabBar)
        return;

    tabBar->hide();
    // The index is unsigned, so index - 1 would wrap round at the first building; that one gets no
    // left chevron, and the last one no right chevron.
    if (index > 0)
        cards::onPressed(cards::addEdgeChevron(kit, chevrons, ui::Chevron::left),
                         [this, index] { openBuildingCard(index - 1); });
    if (index + 1 < entries.size())
        cards::onPressed(cards::addEdgeChevron(kit, chevrons, ui::Chevron::right),
                         [this, index] { openBuildingCard(index + 1); });
}

void AddBuildingScreen::closeBuildingCard() {
    // Without an open card this does nothing, so buildStrip() and openBuildingCard() can call it
    // each time, even on the first build.
    if (!card.isLive())
        return;
    card.remove();
    cardShown.clear();
    chevrons.clear();
    strip->unpin();
    if (tabBar)
        tabBar->reveal();
}

} // namespace plotmere

/*
 * Runs the build menu's row of category tabs, their marker and the pop-up of sub-categories. A tap
 * writes the choice to `menu`, reports it through `onChoice`, and then rebuilds the pop-up from
 * the new state. What is marked and listed follows from `menu.lastMenu`, `menu.lastMenuCategory`
 * and `menu.listsTab`. `buildTabBar` has to come before `markTab`, which moves the marker made
 * there. `hide` and `reveal` also switch input off and, after a delay, on again.
 */
#include "screens/addbuilding/tab_bar.hpp"

#include "frame/core/catalogue.hpp"
#include "render/pictures/building_pictures.hpp"
#include "screens/common/buildings/strip.hpp"
#include "screens/common/buildings/widgets.hpp"

namespace plotmere {
namespace {

constexpr double barHeight = 88;
constexpr double tallestIcon = 85;
constexpr double popupWidth = 200;

} // namespace

MenuTabBar::MenuTabBar(const ui::Kit& kit, const Group& parent, BuildingMenu& menu,
                       std::function<void()> onChoice)
    : kit(kit), menu(menu), onChoice(std::move(onChoice)), bar(parent.addGroup({0, Strip::headingHeight})) {}

void MenuTabBar::buildTabBar(const BuildingPictures& pictures, const Catalogue& catalogue,
                             const std::array<int, tabCount>& badges) {
    ui::addFadedBar(bar, {kit.screen.centreX, barHeight / 2}, {kit.screen.W + 40, barHeight},
                    {0.08, 0.11, 0.145}, 0.8);
    // The marker is added before the tabs, so that it lies behind their icons.
    marker = bar.addGroup({xOf(menu.lastMenu), 0});
    marker.addRect({0, barHeight / 2}, {pitch(), barHeight})
        .setFill(Gradient{cards::highlight.withAlpha(0.02), cards::highlight.withAlpha(0.3)});
    marker.addRoundedRect({0, barHeight - 1}, {pitch(), 4}, 2).setFill(cards::highlight);

    for (std::size_t place = 0; place < tabCount; ++place) {
        const MenuTab& entry = menuTabs()[place];
        const Group tab = bar.addGroup({xOf(entry.category), 0});
        // The icon arrives later but has its group now, which keeps it beneath the badge and the
        // hit area added below.
        const Group icon = tab.addGroup();
        // An icon a frame, as each has a picture to decode.
        if (const BuildingSpec* row = catalogue.getBuilding(entry.iconBuilding))
            icon.scope().after(engine::stepTime * static_cast<double>(place),
                               [this, icon, &pictures, row] { addIcon(icon, pictures, *row); });
        if (badges[place] > 0)
            cards::addBadge(kit, tab, {pitch() / 2 - 16, 17}, badges[place]);
        cards::onPressed(cards::addHitArea(tab, {-pitch() / 2, 0, pitch() / 2, barHeight}),
                         [this, &entry] { onTabTapped(entry.category); });
    }
    markTab();
    showCategoryPopup();
}

void MenuTabBar::addIcon(const Group& tab, const BuildingPictures& pictures, const BuildingSpec& row) const {
    // The tighter of the two limits decides: a building 170 high is scaled to at most 85 / 170 =
    // 0.5, and to less if it is too wide for the tab less 10.
    const double scale = std::min((pitch() - 10) / (row.size * map::tileW), tallestIcon / row.height);
    const Group icon = tab.addGroup({0, barHeight - 10}).setScale(scale);
    pictures.getBuildingImage(row, icon, {.noEmitter = true});
    icon.from(100ms).alpha(0);
}

void MenuTabBar::markTab() const {
    // The marker is hidden while the list shown belongs to no tab, and the pop-up goes with it.
    marker.setVisible(menu.listsTab).cancelTweens();
    marker.to(120ms).x(xOf(menu.lastMenu)).easing(ease::outQuad);
    if (!menu.listsTab)
        removeCategoryPopup();
}

void MenuTabBar::onTabTapped(Category tab) {
    if (!takesInput)
        return;
    // A tap on the tab already listed changes nothing in `menu` and only opens its pop-up again.
    if (!menu.listsTab || tab != menu.lastMenu) {
        menu.chooseTab(tab);
        onChoice();
    }
    // This must follow `chooseTab`, since the pop-up is built for `menu.lastMenu`.
    showCategoryPopup();
}

void MenuTabBar::showCategoryPopup() {
    removeCategoryPopup();
    const std::vector<SubCategory>& choices = menuTab(menu.lastMenu).subCategories;
    // A single sub-category offers no choice. The old pop-up has been removed by now, so none is
    // left from another tab.
    if (choices.size() < 2 || !menu.listsTab)
        return;
    // Centred on its tab but kept 8 from either edge: for a tab at x = 50 the left side would be
    // -50 and becomes 8. The screen must be at least 216 wide for the limits to be in order.
    const double left = std::clamp(xOf(menu.lastMenu) - popupWidth / 2, 8.0, kit.screen.W - popupWidth - 8);
    const Group popup = categoryPopup = bar.addGroup({left, barHeight + 8});
    isCategoryPopupStaying = true;
    // The touch that dismisses it is spent on that.
    cards::addHitArea(popup, Bounds::around({}, {3 * kit.screen.W, 3 * kit.screen.H}))
        .onTouch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                fadeOutCategoryPopup(150ms);
            return true;
        });
    // The 12 is a margin of 6 above and below the rows, which is why the first row's centre lies 6
    // plus half a row down.
    const double height = static_cast<double>(choices.size()) * cards::switchRowHeight + 12;
    cards::addCard(popup, {0, 0, popupWidth, height}).swallowTouches();

    double y = 6 + cards::switchRowHeight / 2;
    for (const SubCategory& choice : choices) {
        const Group row = cards::addSwitchRow(kit, popup, {6, y}, popupWidth - 12, kit.translate(choice.name),
                                              choice.name == menu.lastMenuCategory);
        if (!choice.icon.empty())
            kit.getImage(row, choice.icon, {popupWidth - 32, 0}, Size{24, 24});
        // `choice` refers to the menu's table and not to the row, so its name stays valid when the
        // handler replaces the pop-up.
        cards::onTouchDown(row, [this, &choice] { chooseSubCategory(choice.name); });
        y += cards::switchRowHeight;
    }
    popup.scope().after(5000ms, [this] { fadeOutCategoryPopup(500ms); });
}

// Only the pop-up shown can fade: one that is replaced goes at once, and what it scheduled with it.
void MenuTabBar::fadeOutCategoryPopup(Millis time) {
    isCategoryPopupStaying = false;
    categoryPopup.to(time).alpha(0).removeAtEnd();
}

void MenuTabBar::chooseSubCategory(std::string_view name) {
    if (!takesInput || name == menu.lastMenuCategory)
        return;
    menu.lastMenuCategory = name;
    onChoice();
    // The pop-up is rebuilt so that the new choice is seen switched on while it fades.
    showCategoryPopup();
    fadeOutCategoryPopup(150ms);
}

void MenuTabBar::hide() {
    // A `reveal` less than half a second ago may still have its task waiting, which would turn
    // input on again while the bar is hidden.
    inputReturn.cancel();
    takesInput = false;
    removeCategoryPopup();
    bar.setAlpha(0);
}

void MenuTabBar::reveal() {
    bar.setAlpha(1);
    inputReturn = bar.scope().after(500ms, [this] { takesInput = true; });
}

} // namespace plotmere

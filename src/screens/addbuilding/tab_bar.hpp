#pragma once

#include "frame/ui/kit.hpp"
#include "screens/addbuilding/building_menu.hpp"

namespace plotmere {

class BuildingPictures;

/// The build menu's row of categories, with the pop-up of the current one's sub-categories.
class MenuTabBar {
public:
    /// `onChoice` is called when a tab or a sub-category has changed `menu`.
    MenuTabBar(const ui::Kit& kit, const Group& parent, BuildingMenu& menu, std::function<void()> onChoice);

    void buildTabBar(const BuildingPictures& pictures, const Catalogue& catalogue,
                     const std::array<int, tabCount>& badges);
    /// Puts the marker under the tab whose list is shown, if any.
    void markTab() const;
    void showCategoryPopup();
    void removeCategoryPopup() const { categoryPopup.remove(); }
    bool hasCategoryPopup() const { return categoryPopup.isLive(); }

    void hide();
    /// It stays deaf for a moment, so that the touch which closed a card chooses no tab.
    void reveal();

private:
    double pitch() const { return 83 * kit.screen.W / contentSize.width; }
    double xOf(Category tab) const { return kit.screen.centreX + (static_cast<int>(tab) - 6) * pitch(); }
    void addIcon(const Group& tab, const BuildingPictures& pictures, const BuildingSpec& row) const;
    void onTabTapped(Category tab);
    void chooseSubCategory(std::string_view name);

    const ui::Kit& kit;
    BuildingMenu& menu;
    std::function<void()> onChoice;
    const Group bar;
    Group marker;
    Group categoryPopup;
    bool takesInput = true;
    Task inputReturn;
};

} // namespace plotmere

#pragma once

#include "city/grid/building_kinds.hpp"
#include "scene/overlay/overlay_request.hpp"

#include <array>
#include <span>
#include <vector>

// What the build menu lists, apart from how it looks.
namespace plotmere {

class Catalogue;
class City;
class Language;
struct GameStats;

struct SubCategory {
    /// A translation key.
    std::string_view name;
    /// Asked only about the buildings that the tab holds.
    bool (*takes)(const BuildingSpec&);
    /// An atlas frame.
    std::string_view icon{};
};

struct MenuTab {
    Category category;
    std::string_view iconBuilding;
    /// The first is "all"; a tab with no other offers no choice.
    std::vector<SubCategory> subCategories;
};

constexpr std::size_t tabCount = 11;
std::span<const MenuTab, tabCount> menuTabs();
const MenuTab& menuTab(Category category);

/// The player's choices in the build menu. They last for the run, so that it opens as it was left.
struct BuildingMenu {
    enum class Mode { tab, showNew, showFavourites };

    Category lastMenu = Category::residential;
    std::string_view lastMenuCategory = "all";
    /// The strip's offset.
    double lastMenuX = 0;
    /// While there is one, it goes before the mode.
    std::string lastSearch;
    Mode mode = Mode::tab;
    /// The strip last built is the tab's own list, not that of a search or a mode.
    bool listsTab = true;

    bool includeMoney = true, includeGold = true, includeDiamonds = true;
    /// By footprint, from 1 by 1.
    std::array<bool, 6> buildingSizes{true, true, true, true, true, true};

    void open(const request::AddBuilding& request, const Catalogue& catalogue);
    void chooseTab(Category tab);
    void toggleMode(Mode toggled);
    void search(std::string text);
    /// A search that found nothing has been given up: the strip stays empty under its heading until the
    /// player chooses anew.
    bool hasDroppedSearch() const { return !listsTab && lastSearch.empty() && mode == Mode::tab; }

    /// A translation key.
    std::string_view heading() const;

private:
    void clearFilters();
};

/// In the order of the strip.
std::vector<const BuildingSpec*> selectStripBuildings(const BuildingMenu& menu, const Catalogue& catalogue,
                                                      const GameStats& gameStats, const Language& language);

/// For each tab, the buildings that this build or this level has brought and the player has yet to place.
std::array<int, tabCount> countBadges(const City& city, const GameStats& gameStats);

} // namespace plotmere

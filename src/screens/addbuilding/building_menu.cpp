/*
 * Decides which buildings the build menu lists, from a fixed table of tabs and the choices held in
 * `BuildingMenu`. Its methods change those choices, and `selectStripBuildings` then puts each
 * displayed building of the catalogue through `isListed` and `passesSwitches`. A search goes
 * before a mode, and a mode before the tab. `listsTab` has to be kept in step with these, because
 * `hasDroppedSearch` is worked out from it. `countBadges` stands apart from the choices and uses
 * `homeTab` to count a new building under one tab.
 */
#include "screens/addbuilding/building_menu.hpp"

#include "city/grid/city.hpp"
#include "frame/core/build.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/language.hpp"
#include "screens/common/buildings/facts.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using Row = const BuildingSpec&;
using Type = BuildingType;

// This name has to match the first sub-category of every tab. `heading` also compares with it to
// tell whether to show the tab's own name.
constexpr std::string_view all = "all";
constexpr std::string_view seasonal = "seasonal";

template <Type type>
bool isOfType(Row row) {
    return row.type == type;
}

template <Type type>
bool isSpecialOfType(Row row) {
    return row.isSpecial && row.type == type;
}

// An emergency building counts for whichever service is asked about, so it appears under police,
// fire and health alike. Education compares directly and leaves it out.
template <CityService service>
bool answers(Row row) {
    return row.cityService == service || row.cityService == CityService::emergency;
}

bool isAny(Row) {
    return true;
}

bool isUntagged(Row row) {
    return row.search.empty();
}

bool isMixedUse(Row row) {
    return row.isSpecial && (row.type == Type::arcology || (row.type == Type::residential && row.yield > 0));
}

// The order has to follow the values of `Category`, because `menuTab` finds a tab by its place.
// The tests may lean on what `tabHolds` lets through: the special tab holds buildings that are
// special or seasonal, so `!row.isSpecial` is enough to pick out the seasonal ones there.
std::array<MenuTab, tabCount> makeTabs() {
    const SubCategory everything{all, isAny};
    return {{
        {Category::residential,
         "r186",
         {everything,
          {"houses", [](Row row) { return row.search == "residential"; }},
          {"towers", isUntagged},
          {"historic", [](Row row) { return row.search == "historic"; }}}},
        {Category::commercial,
         "c178",
         {everything,
          {"businesses", [](Row row) { return row.search == "commercial"; }},
          {"towers", isUntagged}}},
        {Category::industrial, "i58", {everything}},
        {Category::community,
         "g51",
         {everything,
          {"police", answers<CityService::police>},
          {"fire", answers<CityService::fire>},
          {"health", answers<CityService::health>},
          {"education", [](Row row) { return row.cityService == CityService::education; }},
          {"government", [](Row row) { return row.search == "government"; }}}},
        {Category::sports, "g144", {everything}},
        {Category::utilities,
         "u7",
         {everything,
          {"power", [](Row row) { return row.power > 0; }, resourceIcon::power},
          {"water", [](Row row) { return row.water > 0; }, resourceIcon::water},
          {"trash", [](Row row) { return row.trash > 0; }, resourceIcon::trash}}},
        {Category::transportAndMilitary,
         "m125",
         {{all, [](Row row) { return row.type == Type::transport || row.type == Type::military; }},
          {"public transport", [](Row row) { return row.search == "public transport"; }},
          {"water", [](Row row) { return row.search == "water"; }},
          {"air", [](Row row) { return row.search == "air"; }},
          {"military", isOfType<Type::military>}}},
        {Category::special,
         "s154",
         {{all, [](Row row) { return row.isSpecial; }},
          {"residential", isSpecialOfType<Type::residential>},
          {"commercial", isSpecialOfType<Type::commercial>},
          {"decorations", isSpecialOfType<Type::decorations>},
          {"community", isSpecialOfType<Type::community>},
          {"government", [](Row row) { return row.isSpecial && row.search == "government"; }},
          {"mixed use", isMixedUse},
          {seasonal, [](Row row) { return !row.isSpecial; }}}},
        {Category::farming, "f22", {everything}},
        {Category::decorations,
         "d202",
         {everything,
          {"trees", [](Row row) { return isBuildingATree(row.name); }},
          {"parks", [](Row row) { return row.search == "park"; }},
          {"decorations", [](Row row) { return isUntagged(row) && !isBuildingATree(row.name); }},
          {"landscape", [](Row row) { return isBuildingALandscape(row.name); }},
          {"flags", [](Row row) { return row.search == "flag"; }}}},
        {Category::premium, "pr3", {everything}},
    }};
}

// Categories count from 1 and places from 0, so the value 1 gives place 0 and 11 gives the last,
// 10. A value of 0 would wrap round to a huge index.
std::size_t placeOf(Category category) {
    return static_cast<std::size_t>(category) - 1;
}

/// Where a building is looked for first.
std::optional<Category> homeTab(Row row) {
    // The order settles overlaps: a building both special and premium belongs to the special tab.
    // The result may be empty, which `open` replaces with residential and `countBadges` skips.
    return row.isSpecial || row.isSeasonal ? Category::special
           : row.isPremium                 ? Category::premium
                                           : getCategory(row.type);
}

// Wider than `homeTab`: a building both special and premium is held by both of those tabs, though
// its badge counts under special alone. The transport tab lets in ordinary buildings of every
// type, which is why its "all" has to test the type itself.
bool tabHolds(Category tab, Row row) {
    if (tab == Category::premium)
        return row.isPremium;
    // That tab's sub-categories go by their tags, whatever the type.
    if (tab == Category::transportAndMilitary)
        return !row.isSpecial && !row.isSeasonal && !row.isPremium;
    return homeTab(row) == tab;
}

// A name that the tab lacks falls back to its first sub-category. `lastMenuCategory` is a view, so
// it has to refer to text that lasts as long as the menu, as the literals here do.
const SubCategory& subCategoryOf(const BuildingMenu& menu) {
    const std::vector<SubCategory>& list = menuTab(menu.lastMenu).subCategories;
    const auto found = std::ranges::find(list, menu.lastMenuCategory, &SubCategory::name);
    return found == list.end() ? list.front() : *found;
}

// The tests run by precedence and the first that applies decides alone. A search or a mode
// therefore looks through the whole catalogue, whatever tab is chosen.
bool isListed(Row row, const BuildingMenu& menu, const GameStats& gameStats, const Language& language) {
    if (!menu.lastSearch.empty())
        return engine::utf8::lower(shownName(language, row)).find(menu.lastSearch) != std::string::npos;
    if (menu.mode == BuildingMenu::Mode::showNew)
        return row.isNew || row.unlock == gameStats.level;
    if (menu.mode == BuildingMenu::Mode::showFavourites)
        return std::ranges::count(gameStats.favouriteBuildings, row.name) > 0;
    return tabHolds(menu.lastMenu, row) && subCategoryOf(menu).takes(row);
}

/// The price switches do nothing while the premium tab is the menu's, whatever the mode. A search as it is
/// entered belongs to no tab, but it turns every switch on.
bool passesSwitches(Row row, const BuildingMenu& menu) {
    // Size 1 gives index 0. Size 0 becomes a huge unsigned number and size 7 gives 6, so both fail
    // the range test and are never listed. A building priced in two currencies needs both switches
    // on.
    const auto size = static_cast<std::size_t>(row.size - 1);
    return size < menu.buildingSizes.size() && menu.buildingSizes[size] &&
           (menu.lastMenu == Category::premium ||
            ((menu.includeMoney || row.price <= 0) && (menu.includeGold || row.gold <= 0) &&
             (menu.includeDiamonds || row.diamonds <= 0)));
}

// These names have to match the sub-categories of the utilities tab, or the lookup would fall back
// to "all".
std::string_view subCategoryFor(Fixit lack) {
    return lack == Fixit::power   ? "power"
           : lack == Fixit::water ? "water"
           : lack == Fixit::trash ? "trash"
                                  : all;
}

} // namespace

std::span<const MenuTab, tabCount> menuTabs() {
    // Built on the first call and kept for the run, so references and names taken from it stay
    // valid.
    static const std::array<MenuTab, tabCount> tabs = makeTabs();
    return tabs;
}

const MenuTab& menuTab(Category category) {
    return menuTabs()[placeOf(category)];
}

// A lack or a known building replaces the whole state, so an old search, mode or switch cannot
// hide what was asked for. Otherwise a tab's list is left as it was.
void BuildingMenu::open(const request::AddBuilding& request, const Catalogue& catalogue) {
    if (request.fixit) {
        *this = {.lastMenu = Category::utilities, .lastMenuCategory = subCategoryFor(*request.fixit)};
    } else if (const BuildingSpec* row = catalogue.getBuilding(engine::trim(request.building))) {
        *this = {.lastMenu = homeTab(*row).value_or(Category::residential),
                 .lastMenuCategory = row->isSeasonal && !row->isSpecial ? seasonal : all};
    } else if (!listsTab) {
        lastMenu = Category::residential;
        lastMenuCategory = all;
        // After a dropped search this becomes true and the strip fills again. With a search text
        // or a mode still set it stays false, and that list is shown once more.
        listsTab = lastSearch.empty() && mode == Mode::tab;
    }
    // With every size off nothing could pass `passesSwitches`, so the menu would open empty.
    if (std::ranges::count(buildingSizes, true) == 0)
        buildingSizes.fill(true);
}

// Money, gold and size switches carry over to the new tab. Diamonds are turned on for transport,
// so a switch left off elsewhere does not hide buildings there.
void BuildingMenu::chooseTab(Category tab) {
    lastMenu = tab;
    lastMenuCategory = all;
    lastSearch.clear();
    mode = Mode::tab;
    listsTab = true;
    if (tab == Category::transportAndMilitary)
        includeDiamonds = true;
}

// Choosing the active mode again returns to the last tab. The search has to be cleared first,
// because it would go before the mode.
void BuildingMenu::toggleMode(Mode toggled) {
    clearFilters();
    mode = mode == toggled ? Mode::tab : toggled;
    listsTab = mode == Mode::tab;
}

// The text has to arrive in lower case, since `isListed` lowers the building's name alone. An
// empty text leaves the state that `hasDroppedSearch` describes.
void BuildingMenu::search(std::string text) {
    clearFilters();
    lastSearch = std::move(text);
    lastMenuCategory = all;
    mode = Mode::tab;
    listsTab = false;
}

void BuildingMenu::clearFilters() {
    lastSearch.clear();
    includeMoney = includeGold = includeDiamonds = true;
    buildingSizes.fill(true);
}

std::string_view BuildingMenu::heading() const {
    return !lastSearch.empty() || hasDroppedSearch() ? "search"
           : mode == Mode::showNew                   ? "new"
           : mode == Mode::showFavourites            ? "my favourites"
           : lastMenuCategory == all                 ? getType(lastMenu)
                                                     : lastMenuCategory;
}

// The pointers refer to the catalogue's own rows, so the catalogue has to outlive the result.
// `Row` being a reference matters here: the address of a copy would dangle.
std::vector<const BuildingSpec*> selectStripBuildings(const BuildingMenu& menu, const Catalogue& catalogue,
                                                      const GameStats& gameStats, const Language& language) {
    std::vector<const BuildingSpec*> rows;
    if (menu.hasDroppedSearch())
        return rows;
    for (Row row : catalogue.getBuildings())
        if (row.display && isListed(row, menu, gameStats, language) && passesSwitches(row, menu))
            rows.push_back(&row);
    // Searches and modes mix tabs, so they are ordered by unlock level. Being stable, the sort
    // turns levels 5, 2, 5 into 2, 5, 5 with the two fives in catalogue order.
    if (!menu.listsTab)
        std::ranges::stable_sort(rows, {}, &BuildingSpec::unlock);
    return rows;
}

std::array<int, tabCount> countBadges(const City& city, const GameStats& gameStats) {
    const bool isUpdated = gameStats.currentVersion != build::version;
    std::array<int, tabCount> counts{};
    for (Row row : city.catalogue.getBuildings()) {
        // Level 1 is left out, or a new player would get a badge for every starting building not
        // yet placed. Buildings marked new stop counting once `currentVersion` equals this build.
        const bool isFresh =
            (row.isNew && isUpdated) || (row.unlock == gameStats.level && gameStats.level > 1);
        if (const auto tab = homeTab(row); tab && isFresh && row.display && city.buildingsPlaced.of(row) == 0)
            ++counts[placeOf(*tab)];
    }
    return counts;
}

} // namespace plotmere

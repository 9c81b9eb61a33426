/*
 * Shows the settings as one frame whose content is swapped between a menu and its pages. createUI
 * clears the page group and fills it again, by way of a table that ties each page to its builder
 * and its menu card. When one settings screen takes over from another, it first copies the page,
 * the wizard's choices and the open details, and build then restores them. Closing a page leads
 * back to the menu, and closing the menu closes the overlay.
 */
#include "screens/settings/settings_screen.hpp"

#include "screens/settings/pages.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {
namespace {

using Page = request::Settings::Page;

struct MenuEntry {
    Page page;
    void (*addPage)(const SettingsPage&);
    PageWriter::Card card;
};

// The order of the menu. The menu itself and the welcome-back page have no entry, so createUI
// picks them by hand.
constexpr auto menuEntries = std::to_array<MenuEntry>({
    {Page::account,
     addAccountPage,
     {"buttonsecure", "city & account", "secure your city, rename your city and recover a saved city"}},
    {Page::gameplay, addGameplayPage, {"settings", "gameplay", "gameplay, controls and general options"}},
    {Page::visual, addVisualPage, {"display", "visual & performance", "graphics, weather, overlays"}},
    {Page::language, addLanguagePage, {"language", "language", "change the game language"}},
    {Page::reset,
     addResetPage,
     {"reset", "reset your city", "generate a new landscape and start a new city"}},
    {Page::help, addHelpPage, {"info", "need help?", "game guides and contact support"}},
});

} // namespace

// `use` is the screen's own copy of the references. Page handlers refer to this copy, so it must
// live as long as they do.
SettingsScreen::SettingsScreen(const SettingsNeeds& needs, const request::Settings& request)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::settings), use(needs), shown(request.showWhat) {}

void SettingsScreen::exitScene() {
    use.recordKeeper.saveData();
}

// Has to run before build, which uses what is copied here. After any other kind of scene the cast
// gives null, and the page named in the request stands.
void SettingsScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    if (const auto* screen = dynamic_cast<const SettingsScreen*>(&previous)) {
        shown = screen->shown;
        takenOverWizard = shownResetWizard(screen->view);
        takenOverDetails = shownResetDetails(screen->view);
    }
}

void SettingsScreen::build() {
    addFrame();
    const Bounds area = scrollArea();
    popup.addRoundedRect(area.centre(), {area.width(), area.height() + 10}, 10).setFill(theme::UIColour3);
    pageGroup = popup.addGroup();
    // Added after the page group, so the bands lie over its content and let it fade out at both
    // ends. With the area starting at 60, the upper band covers 60 to 80.
    for (const auto& [y, direction] :
         {std::pair{area.yMin + 10, engine::Towards::down}, {area.yMax - 10, engine::Towards::up}})
        popup.addRect({area.centre().x, y}, {area.width() - 10, 20})
            .setFill(Gradient{theme::UIColour3, theme::UIColour3Transparent, direction});
    createUI(shown);
    // Opened after the page, in `view`, which createUI does not clear. The exchange empties the
    // member, so a later build does not open the same pop-up again.
    if (takenOverWizard)
        showResetWizard(use, view, *std::exchange(takenOverWizard, {}));
    if (takenOverDetails)
        showResetDetails(kit, view, *std::exchange(takenOverDetails, {}));
}

void SettingsScreen::onClose() {
    if (shown == Page::menu)
        overlays.close();
    else
        createUI(Page::menu);
}

void SettingsScreen::createUI(Page page) {
    // Set first, because the rebuild callback and takeOver both read it to learn which page is up.
    shown = page;
    setHeading(kit.translate(page == Page::welcomeBack ? "welcome back!" : "game settings"));
    pageGroup.clear();
    const Bounds area = scrollArea();
    // Lives only until the end of this function, when its destructor sets how far the view
    // scrolls. Everything on the page must have been added through it by then.
    PageWriter writer(
        kit, engine::ScrollView(pageGroup, {.topLeft = {area.xMin, area.yMin}, .size = area.size()}));
    const SettingsPage context{
        use,   writer, popupScope(),
        popup, view,   onLatest<SettingsScreen>([](SettingsScreen& now) { now.createUI(now.shown); })};

    if (page == Page::menu)
        addMenu(writer);
    else if (page == Page::welcomeBack)
        addWelcomeBackPage(context);
    for (const MenuEntry& entry : menuEntries)
        if (entry.page == page)
            entry.addPage(context);
}

void SettingsScreen::addMenu(PageWriter& writer) {
    for (const MenuEntry& entry : menuEntries)
        writer.addCard(entry.card, [this, page = entry.page] { createUI(page); });
}

// Keeps 20 free at the sides and the bottom, and 60 at the top. With an originX of -40 and a W of
// 1040 it runs from -20 to 980.
Bounds SettingsScreen::scrollArea() const {
    return {kit.screen.originX + 20, 60, kit.screen.originX + kit.screen.W - 20, kit.screen.H - 20};
}

} // namespace plotmere

#include "screens/common/overlay_screen.hpp"

#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "scene/hud/top_bar.hpp"

namespace plotmere {

OverlayScreen::OverlayScreen(const ui::Kit& kit, Overlays& overlays, ActiveScene label)
    : Scene(kit.scheduler()), kit(kit), overlays(overlays), label(label) {}

void OverlayScreen::createScene() {
    kit.vistrel.activeScene = label;
    popup = view.addGroup();
    ui::centrePopup(kit, popup);
    build();
    // The rows of tabs come first, since the page that they show holds the drop-downs and the lists.
    restoreTabs(view, takenOverTabs);
    takenOverTabs.clear();
    // Drop-downs and lists are matched by their order, so only a screen that shows as many as before takes
    // their states. A choice may fill the lists anew, so they come after.
    if (dropDownsWithin(view).size() == takenOverDropDowns.size())
        restoreDropDowns(view, takenOverDropDowns);
    takenOverDropDowns.clear();
    if (const std::vector<engine::ScrollView> lists = engine::ScrollView::shownWithin(view);
        lists.size() == takenOverScrolls.size())
        for (std::size_t list = 0; list < lists.size(); ++list)
            lists[list].scrollToPosition(takenOverScrolls[list]);
}

void OverlayScreen::takeOver(const Scene& previous) {
    const auto* screen = dynamic_cast<const OverlayScreen*>(&previous);
    if (!screen)
        return;
    if (screen->pageTabs)
        takenOverPage = screen->pageTabs.current();
    for (const engine::ScrollView& list : engine::ScrollView::shownWithin(screen->view))
        takenOverScrolls.push_back(list.getContentPosition());
    takenOverTabs = tabsChosenWithin(screen->view);
    takenOverDropDowns = dropDownsWithin(screen->view);
}

Tabs OverlayScreen::addPageTabs(const TabRow& row, std::vector<Tab> tabs, std::size_t first) {
    if (takenOverPage && *takenOverPage < tabs.size())
        first = *takenOverPage;
    pageTabs = Tabs(kit, popup, row, std::move(tabs), first);
    return pageTabs;
}

void OverlayScreen::addFrame(double darkness) {
    ui::createScreenLock(kit, popup, darkness);
    isFramed = true;
    addCloseIcon();
}

Image OverlayScreen::addCloseIcon() {
    return kit.getImage(popup, "closetop", {kit.screen.closeButtonX, kit.screen.closeButtonY}, Size{100, 50})
        .onTouchEnded([this] { onClose(); });
}

Text OverlayScreen::setHeading(std::string_view text) {
    heading.remove();
    headingBand.remove();
    heading = ui::addText(kit, popup, {kit.screen.headingTextX, kit.screen.headingTextY}, text,
                          {.size = 34, .colour = theme::UIColour2, .width = 800, .font = theme::headingFont});
    heading.shrinkToFit({720 / heading.xScale(), 50});
    // The top bar's figures show through the lock, and on a narrow screen the heading is written across
    // them; there a dark plate stands behind the heading alone.
    constexpr double gap = 10, height = 44;
    const double halfWidth = heading.textWidth() * heading.xScale() / 2 + gap;
    const double from = popup.localToContent({heading.x() - halfWidth, 0}).x;
    const double to = popup.localToContent({heading.x() + halfWidth, 0}).x;
    const TopBar::FigureReach figures = TopBar::figureReach(kit.screen);
    if (isFramed && (from < figures.leftEnd || to > figures.rightStart)) {
        headingBand =
            popup.addRect({heading.x(), height / 2}, {2 * halfWidth, height}).setFill(Colour::grey(0.1));
        heading.toFront();
    }
    return heading;
}

void OverlayScreen::addFolderPanel() const {
    const ScreenMetrics& screen = kit.screen;
    ui::addFolderPanel(popup, {screen.centre().x, screen.centreY + 35}, {screen.W - 40, screen.H - 100});
}

} // namespace plotmere

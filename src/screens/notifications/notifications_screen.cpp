/*
 * Lists the built-in help and the server's notices in a table, where a row can offer a gift or act
 * as a link. build() sets up the empty table and asks the server; the reply goes to show(), which
 * fills notices and inserts the rows. The table then calls drawRow() and follow() with a row id
 * counted from 1, so rows must be inserted in the order of notices. Whether a notice is a gift, a
 * link or plain text is worked out from its contents when needed, and decides its columns, its
 * icon and what a tap does.
 */
#include "screens/notifications/notifications_screen.hpp"

#include "engine/core/sliced_work.hpp"
#include "engine/core/text.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/pictures/building_pictures.hpp"
#include "screens/exchange/exchange_terms.hpp"
#include "screens/notifications/notice.hpp"
#include "state/contact_support.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr double leastRowHeight = 125;
/// The list runs from this far below the top to this far above the bottom.
constexpr double listTop = 55, listFoot = 20;
/// A row holds its body and this much more.
constexpr double rowBesideBody = 65;
constexpr double iconX = 80;
// Places in the list, counted from 1. They must agree with the order and number of the notices
// from builtInNotices().
constexpr int supportPosition = 1;
constexpr int lastBuiltInPosition = 3;
/// Of a frame, for measuring rows: a long reply's are measured over several frames, in order.
constexpr engine::Millis measuringBudget = 8ms;

} // namespace

NotificationsScreen::NotificationsScreen(const Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::systemNotifications), use(needs) {}

void NotificationsScreen::build() {
    const ScreenMetrics& screen = kit.screen;
    addFrame();
    setHeading(kit.translate("notifications"));
    table = engine::TableView(popup, {.topLeft = {screen.originX, listTop},
                                      .size = {screen.W, listHeight()},
                                      .bounces = false,
                                      .onRowRender = [this](const engine::TableRow& row) { drawRow(row); },
                                      .onRowTap = [this](const engine::TableRow& row) { follow(row.id); }});
    status.emplace(kit, popup);
    if (use.dataServer.isOnline())
        status->showLoading();

    // The request runs in the lasting scope instead of this screen's, so the highest id is
    // recorded even if the screen has closed before the reply. For that reason the table and the
    // stats are captured separately from this.
    use.dataServer.getSystemNotifications(
        use.lasting, [this, list = table, &gameStats = use.gameStats](auto reply) {
            // A missing reply counts as no notices, so the built-in help still appears.
            const auto received = std::move(reply).value_or(std::vector<SystemNotification>{});
            for (const SystemNotification& notice : received)
                gameStats.lastNotificationID =
                    std::max(gameStats.lastNotificationID, static_cast<double>(notice.id));
            // Members may be touched only while the table is live; otherwise the work ends with
            // the id above.
            if (list.isLive())
                show(received);
        });
}

void NotificationsScreen::show(const std::vector<SystemNotification>& fromServer) {
    notices = builtInNotices(kit.language);
    for (std::size_t row = 0; row < notices.size(); ++row)
        table.insertRow(leastRowHeight);
    const std::size_t firstFromServer = notices.size();
    // All notices are in place before the first server row is inserted, so a row drawn between two
    // slices finds its notice, and the vector does not grow while the slices run.
    notices.insert(notices.end(), fromServer.begin(), fromServer.end());
    // Index 0 of the slices is notices[3], the first after the three built-in ones. The work is
    // tied to the popup's scope, as it uses the table and this screen.
    engine::inSlices(
        popup.scope(), use.clock, measuringBudget, fromServer.size(),
        [this, firstFromServer](std::size_t index) {
            table.insertRow(rowHeightOf(notices[firstFromServer + index]));
        },
        [this] { showTop(); });
}

void NotificationsScreen::showTop() {
    table.scrollView().scrollToPosition({}, 600ms);
    status->hide();
}

// A gift comes first: a notice with both a gift and an image is there to be collected, and a tap
// on its row leads nowhere.
bool NotificationsScreen::isLink(const SystemNotification& notice) const {
    return !giftOf(notice, use.catalogue) && !notice.imageurl.empty();
}

// Widths are given for a screen as wide as contentSize and scaled to the real one. A gift's
// columns are the narrowest, as its row may also hold a button. Plain text has no icon and starts
// at 70 instead of 150.
NotificationsScreen::Column NotificationsScreen::columnOf(const SystemNotification& notice) const {
    const double scale = kit.screen.W / contentSize.width;
    if (giftOf(notice, use.catalogue))
        return {150, 550 * scale, 660 * scale};
    return isLink(notice) ? Column{150, 750 * scale} : Column{70, 820 * scale};
}

double NotificationsScreen::listHeight() const {
    return kit.screen.H - listTop - listFoot;
}

// On a screen 640 high the list gets 565 and a body at most 500.
Size NotificationsScreen::bodyRoom() const {
    // No row is taller than the list, which could show no more of it.
    return {engine::largestTextRoom.width, std::max(0.0, listHeight() - rowBesideBody)};
}

// The text is really added to the popup, measured and removed at once. A body 40 high would need
// 105 and gets the least height, 125; one 100 high gets 165.
double NotificationsScreen::rowHeightOf(const SystemNotification& notice) const {
    const double scale = kit.screen.W / contentSize.width;
    const double width = (use.gameStats.hasCollectedNotification(notice.id) ? 750 : 550) * scale;
    // A collected gift is still drawn in its narrower column, which its row must hold.
    const Text measured = ui::addText(kit, popup, {}, notice.text,
                                      {.size = 18,
                                       .width = std::min(width, columnOf(notice).width),
                                       .align = Align::left,
                                       .anchor = ui::TextAnchor::top,
                                       .room = bodyRoom()});
    const double height = std::max(leastRowHeight, measured.height() + rowBesideBody);
    measured.remove();
    return height;
}

// Size, alignment, anchor and room repeat those in rowHeightOf(). Changing them on one side alone
// would leave rows measured for a differently set text.
Text NotificationsScreen::addBody(const Group& group, const SystemNotification& notice) const {
    const Column column = columnOf(notice);
    return ui::addText(kit, group, {column.left, 55}, engine::utf8::lower(notice.text),
                       {.size = 18,
                        .colour = theme::UIColour1,
                        .width = column.width,
                        .align = Align::left,
                        .anchor = ui::TextAnchor::top,
                        .room = bodyRoom()});
}

void NotificationsScreen::drawRow(const engine::TableRow& row) {
    const SystemNotification& notice = notices[static_cast<std::size_t>(row.id - 1)];
    const auto [width, height] = row.size;
    // The bar is 10 lower than the row, which leaves a gap of 5 above and below it.
    ui::addFadedBar(row.group, {width / 2, height / 2}, {width, height - 10}, Colour::grey(0.2), 1);

    const Column column = columnOf(notice);
    const Text header = ui::addText(kit, row.group, {column.left, 34}, engine::utf8::lower(notice.header),
                                    {.size = 28,
                                     .colour = theme::UIColour5,
                                     .width = 0,
                                     .align = Align::left,
                                     .font = theme::headingFont});
    header.shrinkToFit({column.headerWidth / header.xScale(), 44});
    addBody(row.group, notice);

    const Group icon = row.group.addGroup({iconX, height / 2});
    // The icon's place holds either this image or the gift's, since isLink() is false for a notice
    // with a gift.
    if (isLink(notice))
        kit.getImage(icon, linkIconOf(notice), {}, Size{60, 60});
    const std::optional<OverlayResult> gift = giftOf(notice, use.catalogue);
    if (!gift)
        return;
    addGiftIcon(icon, *gift, height);
    // A collected gift keeps its icon but has no button. The handler holds a copy of the gift,
    // because the local one ends when the row has been drawn.
    if (!use.gameStats.hasCollectedNotification(notice.id))
        ui::newButton(kit, {.group = row.group,
                            .position = {width - 135, height / 2},
                            .dimensions = {170, 42},
                            .text = kit.translate("COLLECT"),
                            .font = kit.textFont(),
                            .size = 13,
                            .onRelease = [this, gift] { overlays.close(*gift); }});
}

void NotificationsScreen::addGiftIcon(const Group& group, const OverlayResult& gift, double rowHeight) const {
    if (const auto* credit = std::get_if<result::Credit>(&gift)) {
        kit.getImage(group, exchangeFor(credit->whichOne).gotIcon, {}, Size{65, 65});
        return;
    }
    // Relies on giftOf(), which yields either a credit or a building that it has just found in the
    // catalogue. A further kind of gift would need its own branch above, or std::get would throw.
    const BuildingSpec& row =
        *use.catalogue.getBuilding(std::get<result::BuildingFromNotification>(gift).building);
    // The tighter limit decides. In a row 125 high, a building of 100 by 200 gets min(0.8, 0.525)
    // = 0.525, is drawn 105 high and moves by half of that, 52.5.
    const double scale = std::min(80 / row.width, (rowHeight - 20) / row.height);
    use.pictures.getBuildingImage(row, group, {.noEmitter = true})
        .group.setScale(scale)
        .setY(row.height * scale / 2);
}

void NotificationsScreen::follow(int position) {
    const SystemNotification& notice = notices[static_cast<std::size_t>(position - 1)];
    if (!isLink(notice))
        return;
    // A url goes first, whatever the position. Without one, place 1 opens support, places 2 and 3
    // lead to the settings, and a link from place 4 on does nothing.
    if (!notice.url.empty())
        use.device.openUrl(notice.url);
    else if (position == supportPosition)
        use.contactSupport.show();
    else if (position > supportPosition && position <= lastBuiltInPosition)
        overlays.handOver(request::Settings{}, result::None{});
}

} // namespace plotmere

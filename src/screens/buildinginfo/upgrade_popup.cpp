/*
 * Shows a card that offers an upgrade on two tabs, one level or all that remain, and hands the
 * chosen quote to the caller. showUpgradePopup builds the fixed parts and attaches the
 * UpgradePopup to the frame; drawTab reads it from there and redraws the changing part for each
 * tab. The frame's alpha doubles as state: below 1 the pop-up is being dismissed, which both the
 * screen lock and shownTab go by.
 */
#include "screens/buildinginfo/upgrade_popup.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "screens/common/buildings/widgets.hpp"

namespace plotmere {
namespace {

using namespace cards;

/// About the tip of the pointer.
constexpr Bounds box{-250, -272, 250, -18};
constexpr Bounds actionBox{56, -204, 238, -30};
constexpr double textX = box.xMin + 20;
constexpr std::array<std::string_view, 2> tabNames{"+1  LEVEL", "MAXIMUM"};

void addGains(const ui::Kit& kit, const Group& body, const UpgradePopup& popup, const UpgradeQuote& quote) {
    // From textX at -230 to 10 short of the action box at 56, which leaves 276.
    const double room = actionBox.xMin - textX - 10;
    double y = actionBox.yMin + 10;
    addLabel(kit, body, {textX, y}, kit.translate("you have"), {.colour = muted, .room = 110});
    addLabel(kit, body, {textX + 120, y}, FactSheet(kit.language).money(popup.money), {.size = 17});
    addLabel(kit, body, {textX, y += 32}, kit.translate("provides"), {.colour = muted, .room = room});
    for (const std::string& gain : quote.gains)
        addLabel(kit, body, {textX, y += 24}, gain, {.size = 17, .colour = green, .room = room});
}

// isAffordable changes only the look and the wording; a press hands over the quote either way.
void addAction(const ui::Kit& kit, const Group& body, const UpgradeQuote& quote, bool isAffordable) {
    const double x = actionBox.centre().x;
    addWell(body, actionBox);
    addLabel(kit, body, {x, actionBox.yMin + 22},
             quote.cost == 0 ? kit.translate("free") : "$" + kit.commaValue(quote.cost),
             {.size = 20, .colour = isAffordable ? highlight : Colour{1, 0.2, 0.2}, .align = Align::centre});
    const Image money = kit.getImage(body, "money", {x, actionBox.yMin + 78}, Size{72, 72});
    if (isPrecious(*quote.building))
        money.setEffect(effects::colourise());
    ui::newButton(kit, {.group = body,
                        .position = {x, actionBox.yMax - 30},
                        .dimensions = {162, 42},
                        .text = kit.translate(isAffordable ? "UPGRADE" : "GET MONEY"),
                        .font = kit.textFont(),
                        .size = 14,
                        .isPurchase = isAffordable});
}

// The UpgradePopup must already be attached to the frame. Its tab is updated here, which is what
// shownTab reports.
void drawTab(const ui::Kit& kit, const Group& frame, const Group& body, std::size_t active) {
    UpgradePopup& popup = *frame.attached<UpgradePopup>();
    popup.tab = active;
    const UpgradeQuote& quote = popup.quotes[active];
    // Only the body is emptied; the lock, card, pointer, mark and heading sit in the frame and
    // stay.
    body.clear();
    for (std::size_t tab = 0; tab < tabNames.size(); ++tab)
        ui::newTabButton(kit, {.group = body,
                               .position = {textX + 88 + 184.0 * static_cast<double>(tab), box.yMin + 34},
                               .dimensions = {176, 38},
                               .text = kit.translate(tabNames[tab]),
                               .font = kit.textFont(),
                               .size = 16,
                               .addStroke = true,
                               .onRelease = [=, &kit] { drawTab(kit, frame, body, tab); }})
            .setSelected(tab == active);
    addGains(kit, body, popup, quote);
    addAction(kit, body, quote, quote.cost <= popup.money);
    // The button has no handler of its own: this one area takes presses on the whole action box,
    // price and picture included.
    onPressed(addHitArea(body, actionBox), [frame, &popup, &quote] {
        frame.remove();
        popup.onChosen(quote);
    });
}

} // namespace

Group showUpgradePopup(const ui::Kit& kit, const Group& parent, Point tip, UpgradePopup popup) {
    // With its origin on the tip, the frame lets box and actionBox be given relative to the
    // pointer.
    const Group frame = parent.addGroup(tip);
    // The lock stays, unseen, until the finger lifts, so that the same touch presses nothing beneath.
    ui::createScreenLock(kit, frame, 0.3, [frame](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            event.target.takeFocus(event.id);
            // Also marks that the touch began on the lock. A touch that ends here with alpha still
            // 1, having begun elsewhere, removes nothing.
            frame.setAlpha(0.01);
        } else if (event.isOver() && frame.alpha() < 1) {
            frame.remove();
        }
    });
    Bounds card = box;
    // A heading makes the card grow upwards only, so the tabs and the action box keep their
    // places.
    card.yMin -= popup.heading.empty() ? 0 : 36;
    addCard(frame, card);
    addPointer(frame, {0, box.yMax});
    addMark(kit, frame, "close", {card.xMax - 26, card.yMin + 26});
    addLabel(kit, frame, {textX, card.yMin + 26}, popup.heading, {.size = 20, .room = box.width() - 80});
    const std::size_t first = std::min(popup.tab, popup.quotes.size() - 1);
    // The move empties the heading, so its label is drawn before this; drawTab looks the pop-up up
    // on the frame, so it comes after.
    frame.attach<UpgradePopup>(std::move(popup));
    drawTab(kit, frame, frame.addGroup(), first);
    return frame;
}

std::optional<std::size_t> shownTab(const Group& popup) {
    const auto* shown = popup.attached<UpgradePopup>();
    if (!shown || popup.alpha() < 1)
        return {};
    return shown->tab;
}

} // namespace plotmere

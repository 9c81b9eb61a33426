/*
 * Shows a dialog in which the sold and bought amounts of one resource are set, and stores them in
 * the game's stats on confirmation. Each section routes its slider and keypad through setAmount(),
 * which keeps the texts in step. The dialog's group carries pointers to its sections, by which
 * enterTradeAmount() finds them from outside, so that a keypad needs no pointer to a dialog that
 * may have been replaced. For a new screen the standing amounts are copied out and the dialog is
 * shown again with them.
 */
#include "screens/statistics/trade_dialog.hpp"

#include "city/grid/city.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/keypad.hpp"
#include "frame/ui/slider.hpp"
#include "render/tiles/tile_graphics.hpp"
#include "screens/common/picture_list.hpp"
#include "screens/common/title_text.hpp"
#include "screens/statistics/page_dialog.hpp"
#include "screens/statistics/statistics_screen.hpp"

namespace plotmere::stats {
namespace {

/// How selling and buying differ.
struct Side {
    TradeSide which;
    // Its <> is filled with the translated name of the resource.
    std::string_view title;
    std::string_view limitCaption;
    /// The limit as it is quoted, and as it holds.
    double quotedLimit;
    // What 100 on the slider stands for, and the most that the keypad is given. At 0 or below the
    // whole section is disabled.
    double limit;
    // The trade that holds, unless showTradeDialog() replaces it with the amounts of a dialog
    // being reopened.
    double firstAmount;
    /// An amount below this is shown in red.
    double leastNeeded;
    Colour arrowColour;
    /// How far the captions fade while the side is disabled.
    double disabledCaptionAlpha;
    /// 1 away from the resource's building, -1 towards it.
    double arrowWay;
};

// The caption quotes spare() while the slider is bound by sellingMax(). With leastNeeded at 0, no
// amount from 0 up turns red.
Side sellingSide(const TradeRow& row) {
    return {.which = TradeSide::selling,
            .title = "sell your <> ?",
            .limitCaption = "can sell",
            .quotedLimit = row.spare(),
            .limit = row.sellingMax(),
            .firstAmount = row.selling,
            .leastNeeded = 0,
            .arrowColour = gainGreen,
            .disabledCaptionAlpha = 0.3,
            .arrowWay = 1};
}

// A shortage makes spare() negative, and its size is the least that must be bought: at a spare of
// -500, buying 499 is red and 500 is not. With something to spare the threshold is below 0, so
// nothing turns red.
Side buyingSide(const TradeRow& row) {
    return {.which = TradeSide::buying,
            .title = "buy your <> ?",
            .limitCaption = "can purchase",
            .quotedLimit = row.buyingMax(),
            .limit = row.buyingMax(),
            .firstAmount = row.buying,
            .leastNeeded = -row.spare(),
            .arrowColour = warningRed,
            .disabledCaptionAlpha = 0.4,
            .arrowWay = -1};
}

/// One half of the dialog: an amount, what it is worth, and the slider and keypad that set it. It is attached
/// to the group of its page, whose origin is the middle of its top edge.
class TradeSection {
public:
    // The callbacks made here hold `this`, so a section has to stay at the address where it was
    // constructed. Both texts are made before the slider, since its listener writes to them
    // through setAmount().
    TradeSection(const Page& page, const TradeRow& row, const Side& side, std::string_view building)
        : page(page), kit(page.use.kit), side(side), price(row.exchangeRate), isEnabled(side.limit > 0) {
        addCaptions(row.id);
        addPictures(building);
        amountText = addBox(-95);
        moneyText = addBox(135);
        slider = ui::newSlider(kit, {.group = page.group,
                                     .centre = {0, sliderY},
                                     .width = 670,
                                     .value = divideOr(side.firstAmount, side.limit) * 100,
                                     .enabled = isEnabled,
                                     .listener = [this](const ui::SliderEvent& event) {
                                         // `side` alone would name the constructor's parameter,
                                         // which is gone when the slider moves, hence
                                         // `this->side`. At a limit of 50, a slider value of 33
                                         // gives 16.5, rounded up to 17.
                                         setAmount(roundHalfUp(event.value / 100 * this->side.limit));
                                     }});
        if (isEnabled) {
            addArrow();
            kit.getImage(page.group, "calculator", {390, sliderY}, Size{50, 50}).onTouchEnded([this] {
                askForAmount();
            });
        }
        // Fills the empty boxes. The first amount is taken as it is, not by way of the slider's
        // percentage, so it is not rounded; `onChange` is still empty, so nobody is told.
        setAmount(side.firstAmount);
    }

    double amount() const { return chosen; }

    // Divides by the limit, so it is meant for an enabled side; the keypad is offered on no other.
    // At a limit of 200, entering 50 puts the slider at 25.
    void enter(double value) {
        setAmount(value);
        slider.setValue(value / side.limit * 100);
    }

    std::function<void()> onChange;

private:
    // Both heights count down from the section's top edge.
    static constexpr double boxY = 92;
    static constexpr double sliderY = 156;

    void addCaptions(std::string_view resource) const {
        addTitle(kit, page.group, {-425, 27}, kit.translate(side.title, kit.translate(resource)),
                 {30, theme::UIColour2, 480, Align::left})
            .setAlpha(isEnabled ? 1 : 0.4);
        const Group captions = page.group.addGroup().setAlpha(isEnabled ? 1 : side.disabledCaptionAlpha);
        addValueText(kit, captions, {270, 28}, {kit.translate(side.limitCaption), theme::UIColour2},
                     {16, 200});
        addValueText(kit, captions, {282, 28}, page.numberOrNone(side.quotedLimit), {18, 100, Align::left});
        addValueText(kit, captions, {-335, sliderY + 25}, page.word("none"), {14, 100, Align::centre});
        addValueText(kit, captions, {335, sliderY + 25}, page.word("all"), {14, 100, Align::centre});
    }

    // A building that the catalogue does not know leaves its picture out, and the money is still
    // drawn. The effect for a disabled side covers the group, and so both pictures.
    void addPictures(std::string_view building) const {
        const Group pictures = page.group.addGroup({0, boxY});
        if (const BuildingSpec* row = page.use.city.catalogue.getBuilding(building))
            addFittedPicture(page.use.pictures, pictures, *row, {-330, 42}, {100, 88}, {.noEmitter = true});
        kit.getImage(pictures, "money", {300, 0}, Size{64, 64});
        if (!isEnabled)
            setEffectWithin(pictures, effects::colourise());
    }

    Text addBox(double x) const {
        page.group.addRoundedRect({x, boxY}, {200, 80}, 6)
            .setFill(isEnabled ? Colour::grey(0.2) : Colour::grey(0.4, 0.6));
        return ui::addText(kit, page.group, {x, boxY}, "", {32, theme::UIColour2, 200})
            .setAlpha(isEnabled ? 1 : 0.4);
    }

    // Runs 44 across the middle at -238: from -260 to -216 when selling, and back from -216 to
    // -260 when buying. The move and the fade both last 2000ms, so the arrow has vanished when it
    // jumps back to its start.
    void addArrow() const {
        constexpr double middle = -238, travel = 44;
        const Image arrow =
            kit.getImage(page.group, "uparrow", {middle - side.arrowWay * travel / 2, boxY}, Size{32, 32})
                .setRotation(90 * side.arrowWay)
                .setFill(side.arrowColour);
        arrow.to(2000ms).x(middle + side.arrowWay * travel / 2).repeat();
        arrow.to(2000ms).alpha(0).easing(ease::inExpo).repeat();
    }

    /// The keypad stays up when the screen is made afresh, and enters the amount in the dialog shown then.
    void askForAmount() const {
        // The callback takes just the side, by value. This section may be gone by the time an
        // amount is entered, so the one to change is looked up again from the screen then shown.
        ui::showKeypad(kit, page.scene.popupScope(), side.limit, "",
                       page.scene.onLatest<StatisticsScreen>(
                           [which = side.which](const StatisticsScreen& shown, double entered) {
                               enterTradeAmount(shown.screenGroup(), which, entered);
                           }));
    }

    // Every change of `chosen` after construction passes through here, so the amount, its colour
    // and its worth stay together. At a price of 2, an amount of 300 is worth $600. The listener
    // comes last and can already read the new amount().
    void setAmount(double value) {
        chosen = value;
        amountText.setText(kit.commaValue(chosen))
            .setFill(chosen >= side.leastNeeded ? theme::UIColour2 : warningRed);
        moneyText.setText("$" + kit.commaValue(chosen * price));
        if (onChange)
            onChange();
    }

    // A copy, because the page handed to the constructor is made just for that call.
    Page page;
    const ui::Kit& kit;
    Side side;
    double price;
    bool isEnabled;
    // In units of the resource, not in the slider's percent.
    double chosen = 0;
    Text amountText, moneyText;
    ui::Slider slider;
};

/// Attached to the dialog's group.
struct TradeSections {
    TradeSection* selling;
    // Null for food, which can only be sold here.
    TradeSection* buying;
};

/// Shown while any food is to be sold.
void addFoodNote(const ui::Kit& kit, const Group& dialog, TradeSection& selling) {
    const Group note = dialog.addGroup({0, 90}).setAlpha(selling.amount() > 0 ? 1 : 0);
    note.addRoundedRect({}, {840, 36}, 6).setFill(Colour(0.6, 0.2, 0.2));
    addValueText(kit, note, {},
                 kit.translate("Note: if you sell your food then you cannot trade it for diamonds"),
                 {16, 820, Align::centre});
    // Called on each change of the amount, but it acts only when the amount crosses 0. From 0 to
    // 40, `isShown` turns from false to true and the note fades in after 150ms; from 40 to 60 both
    // sides of the test are true and it returns.
    selling.onChange = [note, &selling, isShown = selling.amount() > 0]() mutable {
        if (std::exchange(isShown, selling.amount() > 0) == (selling.amount() > 0))
            return;
        // A fade-in may still be waiting out its delay; left alone, it could run on against the
        // fade-out.
        note.cancelTweens();
        note.to(200ms).alpha(isShown ? 1 : 0).delay(isShown ? 150ms : 0ms);
    };
}

} // namespace

// Looks at the direct children of the group only, and stops at the first dialog that has the side
// asked for. Without such a dialog, or when food is asked to be bought, the amount is dropped.
void enterTradeAmount(const Group& screen, TradeSide side, double amount) {
    for (const Node& child : screen.children())
        if (const auto* sections = child.attached<TradeSections>())
            if (TradeSection* entered = side == TradeSide::selling ? sections->selling : sections->buying)
                return entered->enter(amount);
}

void showTradeDialog(const Page& page, const TradeRow& row, std::string_view building,
                     const std::function<void()>& onTraded, std::optional<TradeAmounts> amounts) {
    const ui::Kit& kit = page.use.kit;
    const PageDialog dialog(kit, page.screen, {900, 460});
    // `side` is taken by value, so the amounts of a reopened dialog replace the first amount in
    // this copy alone; the limits still come from the row.
    const auto addSection = [&](double top, Side side, double TradeAmounts::*amount) -> TradeSection& {
        if (amounts)
            side.firstAmount = (*amounts).*amount;
        const Group group = dialog.asGroup().addGroup({0, top});
        return group.attach<TradeSection>(page.within(group), row, side, building);
    };

    // Food has a single section, set lower to leave room for the note and the missing half.
    TradeSection& selling = addSection(row.isFood() ? -170 : -228, sellingSide(row), &TradeAmounts::selling);
    TradeSection* buying = row.isFood() ? nullptr : &addSection(-30, buyingSide(row), &TradeAmounts::buying);
    if (row.isFood())
        addFoodNote(kit, dialog.asGroup(), selling);
    dialog.attach<TradeSections>(&selling, buying);
    // The outer closure reads the sections while the dialog stands. The one it returns holds only
    // copies, with the amounts as numbers and the building's id as a string of its own, so it
    // still works when this dialog and its page are gone.
    keepOpen(dialog.asGroup(), [=, building = std::string(building), &selling]() -> Reopening {
        const TradeAmounts standing{selling.amount(), buying ? buying->amount() : 0};
        return [=](const Page& shown) { showTradeDialog(shown, row, building, onTraded, standing); };
    });

    ui::newButton(kit, {.group = dialog.asGroup(),
                        .position = {0, 194},
                        .dimensions = {220, 50},
                        .text = kit.translate("CONFIRM"),
                        .font = kit.textFont(),
                        .size = 16,
                        .onRelease = [=, &selling, &gameStats = page.use.gameStats] {
                            // When close() reports false, nothing is stored and nobody is told, so
                            // a further release cannot enter the trade again.
                            if (!dialog.close())
                                return;
                            // Stored before onTraded() runs, since that rebuilds pages and
                            // recalculates from these stats. Food passes 0 as the amount bought.
                            setTrade(gameStats, row, selling.amount(), buying ? buying->amount() : 0);
                            onTraded();
                        }});
}

} // namespace plotmere::stats

/*
 * Lays out and runs the page for one kind of exchange. The terms are taken once, at construction,
 * and decide whether the page gets trading controls or padlocks. The slider and the keypad both
 * end in choose(), which holds the chosen amount and rewrites the two figures. The button leads
 * through confirm(), which checks the funds again and may ask a question, to apply(), which closes
 * the overlay with a result and hands the exchange to the bank.
 */
#include "screens/exchange/exchange_page.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/keypad.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/pictures/building_pictures.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/exchange/exchange_screen.hpp"

namespace plotmere {
namespace {

constexpr double pageWidth = 740;
constexpr double panelsY = -28;
constexpr double panelX = 175;
constexpr double sliderY = 40;

} // namespace

ExchangePage::ExchangePage(const Needs& needs, const ExchangeScreen& screen, const Group& page, Currency got)
    : use(needs), screen(screen), page(page), terms(needs.bank.termsFor(got)) {
    const ui::Kit& kit = use.kit;
    addHeading();
    givenFigure = addFigurePanel(-panelX, terms.kind.givenIcon, terms.kind.givenPrefix);
    gotFigure = addFigurePanel(panelX, terms.kind.gotIcon, terms.kind.gotPrefix);

    // The listener and the button callbacks capture `this`, so the page object must stay at its
    // address for as long as its controls can be used.
    slider = ui::newSlider(
        kit, {.group = page,
              .centre = {0, sliderY},
              .width = 440,
              .value = 0,
              .enabled = terms.canTrade(),
              .listener = [this](const ui::SliderEvent& event) { choose(terms.amountAt(event.value)); }});
    ui::addText(kit, page, {-240, sliderY}, kit.translate("none"),
                {.colour = theme::UIColour2, .width = 120, .align = Align::right});
    ui::addText(kit, page, {240, sliderY}, kit.translate("all"),
                {.colour = theme::UIColour2, .width = 120, .align = Align::left});

    if (terms.isOpen())
        addTradingControls();
    else
        addLocks();
}

void ExchangePage::addHeading() const {
    const ui::Kit& kit = use.kit;
    const ExchangeKind& kind = terms.kind;
    ui::addTextNoWidth(kit, page, {0, -182}, kit.translate(kind.heading), 34, theme::UIColour5);
    const std::string held =
        std::string(kind.givenPrefix) + (terms.held < 1 ? "0" : kit.commaValue(terms.held));
    ui::addText(kit, page, {0, -146},
                kit.translate(kind.offer) + ".  " +
                    kit.translate("you have <> <>", held, kit.translate(kind.givenName)),
                {.colour = theme::UIColour1, .width = pageWidth});
}

Text ExchangePage::addFigurePanel(double x, std::string_view icon, std::string_view prefix) const {
    use.kit.getImage(page, icon, {x, panelsY - 62}, Size{56, 56});
    const Shape panel = ui::addPanel(page, {190, 56}, {x, panelsY})
                            .setFill(terms.isOpen() ? Colour::grey(0.15) : Colour::grey(0.4, 0.5));
    // A closed exchange gets a greyed panel and an empty Text in place of a figure.
    return terms.isOpen() ? ui::addText(use.kit, page, panel.position(), prefix,
                                        {.size = 28, .colour = theme::UIColour6, .width = 180})
                          : Text();
}

void ExchangePage::addTradingControls() {
    const ui::Kit& kit = use.kit;
    // The panels are 190 wide and centred at -175 and 175, which leaves a gap from -80 to 80. The
    // limit of 150 keeps the rate inside it.
    ui::addText(kit, page, {0, panelsY}, rateText(), {.size = 22, .colour = theme::UIColour2, .width = 150})
        .shrinkToFit({150, 30});
    ui::newButton(kit, {.group = page,
                        .position = {0, 165},
                        .dimensions = {230, 48},
                        .text = kit.translate("EXCHANGE NOW"),
                        .font = kit.textFont(),
                        .size = 15,
                        .isPurchase = true,
                        .disabled = !terms.canTrade(),
                        .onRelease = [this] { confirm(); }});
    // The keypad is offered only when at least something can be traded; otherwise a bar explains
    // the shortage, measured against a single step.
    if (terms.canTrade())
        kit.getImage(page, "calculator", {panelX + 135, panelsY}).setScale(0.4).onTouchEnded([this] {
            openKeypad();
        });
    else
        addWarningBar(100, terms.shortFundsText(kit.language, terms.kind.step));
}

void ExchangePage::addLocks() const {
    use.kit.getImage(page, "padlock", {0, panelsY - 10}, Size{84, 84});
    // Both conditions can fail together, so both notices must fit: the bar covers y from 66 to
    // 106, and the building's strip covers 114 to 206.
    if (!terms.hasLevel)
        addWarningBar(86, use.kit.translate("this exchange is not available until you reach level <>",
                                            terms.kind.gateLevel));
    if (!terms.hasBuilding)
        addMissingBuilding(160);
}

void ExchangePage::addMissingBuilding(double y) const {
    const ui::Kit& kit = use.kit;
    constexpr Size strip{pageWidth, 92};
    const Group group = page.addGroup({0, y});
    ui::addPanel(group, strip).setFill(Colour::grey(0.15));

    // The turning sunburst is 170 high and the strip only 92, so the group is clipped to the
    // strip.
    const Group showcase = group.addGroup().setClip(Bounds::around({}, strip));
    const Image sunburst =
        kit.getImage(showcase, "sunburst", {-290, 0}, Size{170, 170}).setEffect(effects::brightness(0));
    sunburst.to(10s).rotateBy(360).repeat();
    sunburst.to(4s).effect("intensity", 0.4).easing(ease::continuousLoop).repeat();
    const BuildingPicture picture =
        use.pictures.getBuildingImage(terms.kind.gateBuilding, showcase, {.noEmitter = true});
    // Only shrinks, never enlarges: a picture 168 high is scaled by 0.5, while one 40 high keeps a
    // scale of 1.
    picture.group.setScale(84 / std::max(picture.scaledHeight, 84.0)).setPosition({-290, 42});

    ui::addText(kit, group, {-20, 0}, kit.translate(terms.kind.gateText),
                {.size = 20, .colour = {0.95, 0.35, 0.3}, .width = 360});
    ui::addButton(kit, group, {265, 0}, "SHOW ME", [this] {
        // The building's name is copied into a string of its own for the request.
        use.overlays.handOver(request::AddBuilding{.building = std::string(terms.kind.gateBuilding)});
    });
}

void ExchangePage::addWarningBar(double y, std::string_view text) const {
    page.addRoundedRect({0, y}, {pageWidth, 40}, 5).setFill(Colour{0.6, 0.2, 0.2});
    ui::addText(use.kit, page, {0, y}, text, {.width = pageWidth - 20}).shrinkToFit({pageWidth, 38});
}

// Only the text for money holds the actual rate; the others are fixed texts, and diamonds leave
// the switch for the last return.
std::string ExchangePage::rateText() const {
    switch (terms.kind.got) {
    case Currency::money: return "x " + use.kit.commaValue(terms.rate) + " =";
    case Currency::gold: return use.kit.translate("/ 1 mil =");
    case Currency::diamonds: break;
    }
    return "/ 50k =";
}

// Does not move the slider, as the slider's own listener calls this. An amount that comes from
// elsewhere goes through setAmount().
void ExchangePage::choose(double chosen) {
    amount = chosen;
    givenFigure.setText(std::string(terms.kind.givenPrefix) + use.kit.commaValue(amount));
    gotFigure.setText(std::string(terms.kind.gotPrefix) + use.kit.commaValue(terms.gainFor(amount)));
}

void ExchangePage::setAmount(double wanted) {
    choose(terms.wholeAmount(wanted));
    // The slider runs from 0 to 100 over the largest tradable amount: three steps out of four put
    // it at 75. choose() has to come first, since `amount` is the wanted figure after
    // wholeAmount() has adjusted it.
    slider.setValue(amount / (terms.steps() * terms.kind.step) * 100);
}

void ExchangePage::openKeypad() {
    // Money is typed in millions, the rest as it is.
    const double unit = terms.kind.givenPrefix.empty() ? 1 : terms.kind.step;
    ui::showKeypad(
        use.kit, screen.popupScope(), terms.steps() * terms.kind.step / unit, terms.kind.givenPrefix,
        screen.onLatest<ExchangeScreen>([got = terms.kind.got, unit](ExchangeScreen& shown, double typed) {
            if (ExchangePage* const now = shown.pageFor(got))
                now->setAmount(typed * unit);
        }));
}

void ExchangePage::confirm() {
    const ui::Kit& kit = use.kit;
    // The slider starts at 0, so the button can be pressed before any amount is chosen.
    if (amount == 0)
        return;
    // `terms` dates from when the page was made, so what is held now is asked of the bank again.
    if (const ExchangeTerms now = use.bank.termsFor(terms.kind.got); now.held < amount) {
        ui::msgbox(kit, screen.popupScope(), "low funds", now.shortFundsText(kit.language, amount));
    } else if (amount >= terms.kind.confirmFrom) {
        // The amount is copied when the question is put, so a yes exchanges the figure that was
        // asked about, even if the page found by then shows another.
        const auto answer = [got = terms.kind.got, given = amount](ExchangeScreen& shown, ui::Answer answer) {
            if (ExchangePage* const now = shown.pageFor(got); now && answer == ui::Answer::yes)
                now->apply(given);
        };
        ui::yesNoBox(kit, screen.popupScope(), "exchange now?",
                     kit.translate(terms.kind.question) + "\n\n" +
                         kit.translate("are you sure you want to continue?"),
                     screen.onLatest<ExchangeScreen>(answer), ui::Warning::shown);
    } else {
        // Amounts below `confirmFrom` go through without a question; an amount equal to it is
        // still asked about.
        apply(amount);
    }
}

// The result and the bank both work from the page's own terms, so the gain handed to the overlay
// matches the one the bank announces.
void ExchangePage::apply(double given) {
    use.overlays.close(result::Exchange{terms.kind.got, terms.gainFor(given)});
    use.bank.exchange(terms, given);
}

} // namespace plotmere

/*
 * Builds an overlay with two tabs: a bank tab that may hold a free-gold card, and a trading tab
 * with one page per currency. The constructor and takeOver() settle the opening tab, the currency
 * and the amounts to restore, and the code that builds the pages reads them later. buildTrading()
 * makes the three pages together, then chooseCurrency() shows one and hides the others, so an
 * amount set on a page is kept while another is looked at.
 */
#include "screens/exchange/exchange_screen.hpp"

#include "engine/widgets/scroll_view.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "scene/events/ad_service.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// Listed by enum value, 0 to 2, since the same value indexes the arrays of three that hold the
// pages and the amounts.
constexpr std::array currencies{Currency::money, Currency::gold, Currency::diamonds};

} // namespace

// A request that names a currency opens the trading tab on it. One without a currency opens the
// bank, or trading when the player is offline, with money chosen. Whether an advert is available
// is asked once here, so building the bank page again later does not change the answer.
ExchangeScreen::ExchangeScreen(const Needs& needs, const request::CityExchange& request)
    : OverlayScreen(needs.page.kit, needs.page.overlays, ActiveScene::cityexchange),
      use(needs),
      openingPage(request.buyWhat || !needs.isOnline ? trading : bank),
      chosenCurrency(request.buyWhat.value_or(Currency::money)),
      isAdvertAvailable(needs.adManager.isAdAvailable()) {}

// Has to run before the trading page is built, because buildTrading() is where the amounts are
// read. A previous scene of another type leaves the request's choice in place.
void ExchangeScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    const auto* screen = dynamic_cast<const ExchangeScreen*>(&previous);
    if (!screen)
        return;
    chosenCurrency = screen->chosenCurrency;
    // A currency whose page was not built on the previous screen keeps its 0, which buildTrading()
    // takes as nothing to restore.
    std::array<double, 3> amounts{};
    for (const Currency currency : currencies)
        if (const ExchangePage* page = screen->pageFor(currency))
            amounts[static_cast<std::size_t>(currency)] = page->chosenAmount();
    takenOverAmounts = amounts;
}

ExchangePage* ExchangeScreen::pageFor(Currency currency) const {
    return exchangePages[static_cast<std::size_t>(currency)].attached<ExchangePage>();
}

void ExchangeScreen::build() {
    addFrame();
    addFolderPanel();
    const Point middle{kit.screen.centre().x, kit.screen.centreY + 35};
    const Tab bankTab{.caption = kit.translate("BANK"),
                      .origin = middle,
                      .build = [this](const Group& page) { buildBank(page); },
                      .onChosen = [this] { setHeading(kit.translate("bank")); }};
    const Tab tradingTab{.caption = kit.translate("TRADING"),
                         .origin = middle,
                         .build = [this](const Group& page) { buildTrading(page); },
                         .onChosen =
                             [this] {
                                 setHeading(kit.translate("trading"));
                                 // So that the card's picture pops up at every visit.
                                 tabs.markStale(bank);
                             }};
    // The tabs are given in the order of the Page enum, bank then trading, because openingPage and
    // markStale() refer to them by that number.
    tabs = addPageTabs(TabRow::strip(kit.screen, pageCount), {bankTab, tradingTab}, openingPage);
}

void ExchangeScreen::buildBank(const Group& page) {
    const Size size{kit.screen.W - 40, kit.screen.H - 100};
    const engine::ScrollView strip(page, {.topLeft = {-size.width / 2, -size.height / 2},
                                          .size = size,
                                          .scrolling = engine::Scrolling::horizontal});
    if (isAdvertAvailable)
        addFreeGoldCard(strip.content().addGroup({size.width / 2, size.height / 2}));
}

void ExchangeScreen::buildTrading(const Group& page) {
    chooser = page.addGroup({90 - kit.screen.W / 2, 0});
    for (const Currency currency : currencies) {
        const auto index = static_cast<std::size_t>(currency);
        // The group is stored before the page is attached to it, since pageFor() looks the page up
        // through this array.
        const Group group = exchangePages[index] = page.addGroup({68, 0});
        scope.scheduler().guard("page", [&] {
            ExchangePage& shown = group.attach<ExchangePage>(use.page, *this, group, currency);
            if (takenOverAmounts && (*takenOverAmounts)[index] > 0)
                shown.setAmount((*takenOverAmounts)[index]);
        });
    }
    // Comes last because it sets the visibility of the three groups made above.
    chooseCurrency(chosenCurrency);
}

void ExchangeScreen::addFreeGoldCard(const Group& card) {
    card.addRoundedRect({}, {200, 380}, 12).setFill(theme::UIFillPurchases).setAlpha(0.85);
    ui::addTextNoWidth(kit, card, {0, -155}, kit.translate("free gold"), 32).shrinkToFit({130, 60});
    card.addImage("images/freegold.png")
        .setY(-25)
        .setScale(0.35)
        .from(500ms)
        .scale(0.01)
        .alpha(0)
        .delay(300ms)
        .easing(ease::outBack);
    ui::addText(kit, card, {0, 90},
                kit.translate("<> remaining", limits::maxAdsPerDay - use.gameStats.adsShown_Today),
                {.size = 18, .width = 180});
    ui::newButton(kit, {.group = card,
                        .position = {0, 150},
                        .dimensions = {160, 42},
                        .text = kit.translate("FREE"),
                        .font = kit.textFont(),
                        .size = 14,
                        .isPurchase = true});
    // The tap handler sits on the whole card, and the button above is given none of its own. The
    // comma closes the overlay first and then returns true.
    card.onTap([this](const engine::TapEvent&) { return overlays.close(result::ShowVideoAd{}), true; });
}

// The tiles are drawn afresh, which moves the highlight. They sit at 135 * (value - 1), so the
// values 0, 1 and 2 land at -135, 0 and 135 around the chooser's origin.
void ExchangeScreen::chooseCurrency(Currency chosen) {
    chosenCurrency = chosen;
    chooser.clear();
    for (const Currency currency : currencies) {
        const Group tile = chooser.addGroup({0, 135.0 * (static_cast<int>(currency) - 1)});
        ui::addPanel(tile, {110, 120}).setFill(Colour::grey(0.15));
        if (currency == chosen)
            tile.addRoundedRect({}, {100, 110}, 4)
                .setFill(theme::UIColour2.withAlpha(0.35))
                .setStroke(2, theme::UIColour2);
        kit.getImage(tile, exchangeFor(currency).gotIcon, {}, Size{70, 70});
        tile.onTap([this, currency](const engine::TapEvent&) { return chooseCurrency(currency), true; });
        exchangePages[static_cast<std::size_t>(currency)].setVisible(currency == chosen);
    }
}

} // namespace plotmere

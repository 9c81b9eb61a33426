#include "screens/exchange/exchange_screen.hpp"

#include "frame/core/limits.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "scene/events/ad_service.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr std::array currencies{Currency::money, Currency::gold, Currency::diamonds};

} // namespace

ExchangeScreen::ExchangeScreen(const Needs& needs, const request::CityExchange& request)
    : OverlayScreen(needs.page.kit, needs.page.overlays, ActiveScene::cityexchange),
      use(needs),
      openingTab(request.buyWhat || !needs.isOnline ? trading : bank),
      chosenCurrency(request.buyWhat.value_or(Currency::money)),
      isAdvertAvailable(needs.adManager.isAdAvailable()) {}

void ExchangeScreen::build() {
    const ScreenMetrics& screen = kit.screen;
    addFrame();
    addFolderPanel();
    const double tabWidth = (screen.W - 40) / 2;
    for (const Tab tab : {bank, trading}) {
        tabPages[tab] = popup.addGroup({screen.centre().x, screen.centreY + 35}).setAlpha(0);
        tabButtons[tab] = ui::newTabButton(
            kit, {.group = popup,
                  .position = {screen.originX + 20 + (static_cast<int>(tab) + 0.5) * tabWidth, 65},
                  .dimensions = {tabWidth, 40},
                  .text = kit.translate(tab == bank ? "BANK" : "TRADING"),
                  .font = kit.textFont(),
                  .size = 15,
                  .isTabStrip = true,
                  .onRelease = [this, tab] { selectTab(tab); }});
    }
    chooser = tabPages[trading].addGroup({90 - screen.W / 2, 0});
    for (const Currency currency : currencies) {
        const Group page = exchangePages[static_cast<std::size_t>(currency)] =
            tabPages[trading].addGroup({68, 0});
        page.attach<ExchangePage>(use.page, page, currency);
    }
    selectTab(openingTab);
}

void ExchangeScreen::selectTab(Tab chosen) {
    if (std::exchange(currentTab, chosen) == chosen)
        return;
    for (const Tab tab : {bank, trading}) {
        tabButtons[tab].setSelected(tab == chosen);
        tabPages[tab].cancelTweens();
        tabPages[tab].to(100ms).alpha(tab == chosen ? 1 : 0).delay(tab == chosen ? 50ms : 0ms);
    }
    setHeading(kit.translate(chosen == bank ? "bank" : "trading"));
    if (chosen == trading)
        return chooseCurrency(chosenCurrency);

    tabPages[bank].clear();
    if (isAdvertAvailable)
        addFreeGoldCard();
    else
        ui::addText(kit, tabPages[bank], {}, kit.translate("sorry an ad is not available at this time"),
                    {.size = 20, .colour = theme::UIColour2});
}

void ExchangeScreen::addFreeGoldCard() {
    const Group card = tabPages[bank].addGroup();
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
    card.onTap([this](const engine::TapEvent&) { return overlays.close(result::ShowVideoAd{}), true; });
}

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

#pragma once

#include "frame/ui/buttons.hpp"
#include "screens/common/overlay_screen.hpp"
#include "screens/exchange/exchange_page.hpp"

namespace plotmere {

class AdService;

/// Free gold for an advert, and the three exchanges.
class ExchangeScreen final : public OverlayScreen {
public:
    struct Needs {
        ExchangePage::Needs page;
        const GameStats& gameStats;
        const AdService& adManager;
        bool isOnline;
    };

    ExchangeScreen(const Needs& needs, const request::CityExchange& request);

private:
    enum Tab { bank, trading };

    void build() override;
    void selectTab(Tab tab);
    void addFreeGoldCard();
    void chooseCurrency(Currency currency);

    Needs use;
    Tab openingTab;
    std::optional<Tab> currentTab;
    Currency chosenCurrency;
    bool isAdvertAvailable;
    std::array<ui::TabButton, 2> tabButtons;
    std::array<Group, 2> tabPages;
    std::array<Group, 3> exchangePages;
    Group chooser;
};

} // namespace plotmere

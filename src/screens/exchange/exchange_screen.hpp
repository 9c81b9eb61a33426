#pragma once

#include "screens/common/overlay_screen.hpp"
#include "screens/common/tabs.hpp"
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

    /// Made afresh for a new window shape, it shows the currency that was chosen, and on each page the
    /// amount.
    void takeOver(const Scene& previous) override;

    /// Null before the trading page has been built.
    ExchangePage* pageFor(Currency currency) const;

private:
    enum Page : std::size_t { bank, trading, pageCount };

    void build() override;
    void buildBank(const Group& page);
    void buildTrading(const Group& page);
    void addFreeGoldCard(const Group& card);
    void chooseCurrency(Currency currency);

    Needs use;
    Page openingPage;
    Currency chosenCurrency;
    bool isAdvertAvailable;
    Tabs tabs;
    std::array<Group, 3> exchangePages;
    /// Of the screen taken over, in the order of the pages.
    std::optional<std::array<double, 3>> takenOverAmounts;
    Group chooser;
};

} // namespace plotmere

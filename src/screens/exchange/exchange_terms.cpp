/*
 * Works out how one currency can be got at a given moment: whether the exchange is open, how many
 * steps the holdings cover and what a step yields. A fixed table supplies the steps, texts and
 * gates, and the ExchangeTerms constructor combines a row of it with the player's stats and the
 * placed buildings. The results are constants, so a change in holdings shows only in terms
 * constructed afterwards.
 */
#include "screens/exchange/exchange_terms.hpp"

#include "city/grid/city.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

/// In the order of Currency.
constexpr auto exchanges = std::to_array<ExchangeKind>({
    {.got = Currency::money,
     .step = 1,
     .confirmFrom = 50,
     .givenIcon = "gold",
     .gotIcon = "money",
     .gotPrefix = "$",
     .givenName = "gold",
     .heading = "running low on money?",
     .offer = "you can exchange your gold for money",
     .question = "exchange your gold for money?",
     .message = "<> gold exchanged for $<>",
     .shortFunds = "you do not have enough gold to perform this exchange"},
    {.got = Currency::gold,
     .step = 1'000'000,
     .confirmFrom = 50'000'000,
     .givenIcon = "money",
     .gotIcon = "gold",
     .givenPrefix = "$",
     .heading = "running low on gold?",
     .offer = "you can exchange your money for gold",
     .question = "exchange your money for gold?",
     .message = "$<> exchanged for <> gold",
     .shortFunds = "you do not have enough money to do this.  you need another $<>",
     .gateLevel = 100,
     .gateBuilding = "c54",
     .gateText = "a stock exchange is required"},
    {.got = Currency::diamonds,
     .step = 50'000,
     .confirmFrom = 2'500'000,
     .givenIcon = "buildinginfo6",
     .gotIcon = "diamonds",
     .givenName = "food",
     .heading = "running low on diamonds?",
     .offer = "you can exchange your food for diamonds",
     .question = "exchange your food for diamonds?",
     .message = "<> food exchanged for <> diamonds",
     .shortFunds = "you do not have enough food to do this.  you need another <>",
     .gateLevel = 50,
     .gateBuilding = "s110",
     .gateText = "a diamond exchange is required"},
});

// Gives the balance that is spent, not the one that grows: gold for money, money for gold, food
// for diamonds.
double holdingsFor(Currency got, const GameStats& gameStats) {
    return got == Currency::money  ? gameStats.getGold()
           : got == Currency::gold ? gameStats.getMoney()
                                   : gameStats.totalFoodCollected;
}

// A building that the catalogue does not know counts as not placed, which keeps its exchange shut.
bool isPlaced(std::string_view building, const City& city) {
    const BuildingSpec* row = city.catalogue.getBuilding(building);
    return row && city.buildingsPlaced.of(*row) > 0;
}

/// Whoever can buy gold sells it at the same price.
double moneyPerGold(const GameStats& gameStats, const City& city) {
    // Making terms for gold here does not recurse, since their constructor takes a rate of 1
    // without calling this function. Three gold fetch 3,000,000 when the gold exchange is open and
    // 300,000 when it is not.
    return ExchangeTerms(Currency::gold, gameStats, city).isOpen() ? exchangeFor(Currency::gold).step
                                                                   : 100'000;
}

} // namespace

// The row is found by enum value, without a range check. The table has static storage, so the
// reference that ExchangeTerms keeps stays valid.
const ExchangeKind& exchangeFor(Currency got) {
    return exchanges[static_cast<std::size_t>(got)];
}

// The class declares kind first, so it is set before the members that read it.
ExchangeTerms::ExchangeTerms(Currency got, const GameStats& gameStats, const City& city)
    : kind(exchangeFor(got)),
      held(holdingsFor(got, gameStats)),
      hasLevel(gameStats.level >= kind.gateLevel),
      hasBuilding(kind.gateBuilding.empty() || isPlaced(kind.gateBuilding, city)),
      rate(got == Currency::money ? moneyPerGold(gameStats, city) : 1) {}

double ExchangeTerms::steps() const {
    return std::floor(held / kind.step);
}

// With 2,350,000 money held and a step of 1,000,000 there are 2 steps; 60 percent of them is 1.2,
// rounded down to 1, so 1,000,000.
double ExchangeTerms::amountAt(double percent) const {
    return wholeAmount(std::floor(percent / 100 * steps()) * kind.step);
}

// From the same holdings, a wish for 5,000,000 is 5 steps, held down to 2, so 2,000,000. A
// negative amount becomes 0.
double ExchangeTerms::wholeAmount(double amount) const {
    return mclamp(std::floor(amount / kind.step), 0, steps()) * kind.step;
}

// Rounded up, so that a shortfall of 649,999.5 reads as 650,000 and gaining the figure shown is
// enough.
std::string ExchangeTerms::shortFundsText(const Language& language, double amount) const {
    return language.translate(kind.shortFunds, commaValue(language, std::ceil(amount - held)));
}

} // namespace plotmere

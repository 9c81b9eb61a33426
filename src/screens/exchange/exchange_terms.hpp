#pragma once

#include "city/simulation/displays.hpp"

#include <string>

namespace plotmere {

class City;
class Language;
struct GameStats;

/// What does not change about getting one currency. Texts are translation keys.
struct ExchangeKind {
    Currency got;
    /// Of what is given: the unit in which it is chosen, and the amount from which the player is asked again.
    double step;
    double confirmFrom;
    /// Atlas frames.
    std::string_view givenIcon, gotIcon;
    std::string_view givenPrefix, gotPrefix;
    /// What is given, as "you have <> <>" names it.
    std::string_view givenName;
    std::string_view heading, offer, question, message, shortFunds;

    /// The level and the building that open it; none for an exchange that is always open.
    int gateLevel = 0;
    std::string_view gateBuilding, gateText;
};

const ExchangeKind& exchangeFor(Currency got);

/// An exchange as it stands for the player at one moment. Amounts are of what is given.
class ExchangeTerms {
public:
    ExchangeTerms(Currency got, const GameStats& gameStats, const City& city);

    bool isOpen() const { return hasLevel && hasBuilding; }
    bool canTrade() const { return isOpen() && steps() >= 1; }
    double steps() const;
    /// For a slider's value, from 0 to 100.
    double amountAt(double percent) const;
    /// Down to whole steps, and no more than is held.
    double wholeAmount(double amount) const;
    double gainFor(double amount) const { return amount / kind.step * rate; }

    /// That the holdings fall short of `amount`.
    std::string shortFundsText(const Language& language, double amount) const;

    const ExchangeKind& kind;
    const double held;
    const bool hasLevel;
    const bool hasBuilding;
    /// What one step gets.
    const double rate;
};

} // namespace plotmere

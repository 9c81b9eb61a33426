#pragma once

#include "engine/core/scope.hpp"
#include "screens/exchange/exchange_terms.hpp"

namespace plotmere {

class Achievements;
class DataServer;
class MapSaver;

/// Carries exchanges out. It outlives the screen, since payment comes while the icons fly.
class Bank {
public:
    struct Needs {
        GameStats& gameStats;
        const City& city;
        const Language& language;
        Announcer& announcer;
        DataServer& dataServer;
        Achievements& achievements;
        MapSaver& mapSaver;
    };

    Bank(engine::Scheduler& scheduler, const Needs& needs) : use(needs), scope(scheduler) {}

    ExchangeTerms termsFor(Currency got) const { return {got, use.gameStats, use.city}; }
    /// Announces the exchange now and pays it a second later, unless what is given has gone by then.
    void exchange(const ExchangeTerms& terms, double amount);

private:
    void settle(Currency got, double amount, double gain);

    Needs use;
    engine::Scope scope;
};

} // namespace plotmere

/*
 * Turns a currency into the matching purse call, atlas frame and message. All three functions test
 * for money and gold and take anything else as diamonds, so a new currency needs its own branch in
 * each of them.
 */
#pragma once

#include "city/simulation/displays.hpp"
#include "frame/core/language.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

inline void credit(Purse& purse, Currency kind, double amount) {
    // The amount goes on unchanged, with no test of its sign.
    if (kind == Currency::money)
        purse.addMoney(amount);
    else if (kind == Currency::gold)
        purse.addGold(amount);
    else
        purse.addDiamonds(amount);
}

/// The atlas frame that pictures it.
constexpr std::string_view frameOf(Currency kind) {
    return kind == Currency::money ? "money" : kind == Currency::gold ? "gold" : "diamond";
}

inline std::string creditMessage(const Language& language, Currency kind, double amount) {
    return kind == Currency::money  ? language.translate("you have been credited $<>", amount)
           : kind == Currency::gold ? language.translate("you have been credited <> gold", amount)
                                    : language.translate("you have been credited <> diamonds", amount);
}

} // namespace plotmere

/*
 * Turns a building's catalogue row into the short texts on its card in the build menu. `cardFacts`
 * makes one `FactSheet`, passes it from helper to helper and returns what they have added, so the
 * order of the calls is the order in which facts are added. The helpers test the row's numbers to
 * choose what to say, and mostly stay silent about what a building lacks. `priceTag` uses a sheet
 * of its own merely for its wording of amounts.
 */
#include "screens/addbuilding/card_facts.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

void addPeople(FactSheet& sheet, const BuildingSpec& row) {
    const auto range = [&](double first, double most) {
        return fmt::format("{}  ({} {})", sheet.number(first), sheet.language.translate("max"),
                           sheet.number(most));
    };
    if (row.residential > 0)
        sheet.add("residents", range(row.residential, row.residential * 6));
    // Without jobs the arcology's extra text is skipped too, since it continues the employment
    // fact.
    if (row.jobs <= 0)
        return;
    // The larger figure is six times the jobs if `jobsAt` gives more at level 1 than the row
    // states, else three times: 10 jobs read as 10 (max 60) or 10 (max 30).
    const bool growsWithLevel = jobsAt(row, 1) > row.jobs;
    sheet.add("employs", range(row.jobs, row.jobs * (growsWithLevel ? 6 : 3)));
    if (row.type == BuildingType::arcology)
        sheet.continueWith(sheet.language.translate(row.employment));
}

void addYield(FactSheet& sheet, const BuildingSpec& row) {
    const Language& language = sheet.language;
    const std::string period = convertMinutes(language, row.timeToYield);
    std::string stored;
    // The first positive yield wins, in the order gold, diamonds, money, food. With none of them
    // `stored` stays empty and no offline fact is added.
    if (row.yieldGold > 0) {
        sheet.add("income", language.translate("<> gold every <>", row.yieldGold, period));
        stored = sheet.plainAmount(row.yieldGold, "gold");
    } else if (row.yieldDiamonds > 0) {
        const bool isOne = row.yieldDiamonds == 1;
        sheet.add("income", language.translate(isOne ? "<> diamond every <>" : "<> diamonds every <>",
                                               row.yieldDiamonds, period));
        stored = sheet.plainAmount(row.yieldDiamonds, isOne ? "diamond" : "diamonds");
    } else if (row.yield > 0) {
        sheet.add("income", sheet.every(sheet.money(row.yield), row.timeToYield));
        // Money is stored for four periods, so a yield of 500 gives 2000; the other kinds store a
        // single yield.
        stored = sheet.money(row.yield * 4);
    } else if (row.food > 0) {
        sheet.add("food", sheet.every(sheet.number(row.food), row.timeToYield));
        stored = sheet.amount(row.food, "food");
    }
    if (!stored.empty())
        sheet.add("stores (when offline)", stored);
}

void addOutput(FactSheet& sheet, const BuildingSpec& row) {
    const auto [name, amount] = utilityOutput(row);
    sheet.add("provides", amount < 1 ? "" : sheet.amount(amount, name == "trash" ? "trash disposal" : name));
    if (row.power >= 1) {
        const auto kind = getPowerType(row.name);
        sheet.add("type", kind ? sheet.language.translate(*kind) : "");
    }
}

} // namespace

std::string priceTag(const Language& language, BuildPrice price) {
    const FactSheet words(language);
    // Gold and diamonds are tested before the amount, so a gold price of 0 is still written as
    // gold and not as free.
    return price.isPremium()    ? ""
           : price.isGold()     ? words.plainAmount(price.amount, "gold")
           : price.isDiamonds() ? words.plainAmount(price.amount, "diamonds")
           : price.amount == 0  ? language.translate("free")
                                : words.money(price.amount);
}

std::vector<Fact> cardFacts(const Language& language, const BuildingSpec& row, BuildPrice price,
                            const Purse& purse) {
    FactSheet sheet(language);
    if (!price.isPremium()) {
        sheet.add("you have", price.isGold()       ? sheet.amount(purse.getGold(), "gold")
                              : price.isDiamonds() ? sheet.amount(purse.getDiamonds(), "diamonds")
                                                   : sheet.money(purse.getMoney()));
        sheet.add("price", priceTag(language, price));
    }
    addPeople(sheet, row);
    addYield(sheet, row);
    sheet.addType(row);
    sheet.addService(row, row.radius);
    if (row.type == BuildingType::utilities)
        addOutput(sheet, row);
    return sheet.facts;
}

} // namespace plotmere

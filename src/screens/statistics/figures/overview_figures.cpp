/*
 * Works out the figures and advice sentences of a city summary: zone demand, utility supply, job
 * shares, history and translated tips. Each function reads the current city figures or statistics
 * and returns a fresh result, so they can be called in any order. The texts build on each other:
 * the population advice extends the balance advice, and the happiness advice ends with the income
 * sentence.
 */
#include "screens/statistics/figures/overview_figures.hpp"

#include "city/simulation/utilities.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "screens/advisor/verdicts.hpp"

namespace plotmere::stats {
namespace {

/// Keeps a sliver of a bar in view.
constexpr double leastFill = 0.001;

Arrow demandArrow(double count, double balanced) {
    // The gap is measured against the current count: 80 where 100 would balance is 25 per cent, so
    // up. With a count of 0 the fallback makes it 100 per cent if something is wanted. Gaps of up
    // to 1 per cent show no arrow.
    const double percent = divideOr(balanced - count, count, balanced > 0 ? 1 : 0) * 100;
    return percent > 1 ? Arrow::up : percent < -1 ? Arrow::down : Arrow::none;
}

JobShare jobShare(double percent, double least, double most) {
    return {percent, percent < least ? Arrow::up : percent > most ? Arrow::down : Arrow::none};
}

Supply supplyOf(const Utility& utility, const GameStats& gameStats) {
    // Bought amounts count towards the total, so a city can meet its need by trade.
    Supply supply{utility.name, gameStats.*utility.required,
                  gameStats.*utility.produced + gameStats.*utility.buying};
    supply.isShort = supply.used > supply.total;
    // A utility that is short, or that the city doesn't produce, keeps a fill of 0. Otherwise what
    // is sold counts as used: 60 used and 20 sold out of 100 leaves 0.2.
    if (!supply.isShort && gameStats.*utility.produced != 0)
        supply.fill =
            std::max(leastFill, 1 - divideOr(supply.used + gameStats.*utility.selling, supply.total));
    return supply;
}

/// Above 0 there are vacancies, and below 0 people without work.
double jobGap(const CityFigures& city) {
    // Each side is floored before the subtraction, so the gap is whole: 10.9 jobs for 10.1
    // residents gives 0.
    return std::floor(city.commercial + city.industrial) - std::floor(city.residential);
}

std::string_view happinessVerdict(double happiness) {
    if (happiness >= 1.5)
        return "you're doing brilliantly. your citizens are very happy";
    if (happiness >= 1.2)
        return "you're doing brilliantly and your citizens are very happy living in your city";
    if (happiness >= 0.9)
        return "you're doing well. your citizens are happy";
    return happiness > 0.7 ? "citizens are unhappy. increase city happiness"
                           : "citizens are very unhappy. boost city happiness now";
}

} // namespace

std::array<Zone, 3> zonesOf(const CityFigures& city) {
    const double total = city.residential + city.commercial + city.industrial;
    // The industrial target is the remainder, so the two always add up to the residents: 100
    // residents give 67 commercial and 33 industrial. The arrows use shares of the total instead,
    // so the arrow and the target can differ.
    const double targetCommercial = roundHalfUp(city.residential * 2 / 3);
    return {{
        {"residential", city.residential, city.residentialPercent, demandArrow(city.residential, total / 2),
         city.residential},
        {"commercial", city.commercial, city.commercialPercent, demandArrow(city.commercial, total / 3),
         targetCommercial},
        {"industrial", city.industrial, city.industrialPercent, demandArrow(city.industrial, total / 6),
         city.residential - targetCommercial},
    }};
}

std::array<Supply, 4> suppliesOf(const GameStats& gameStats) {
    // Pollution of 30 against ecology of 120 gives 0.75. Without ecology the ratio falls back to 1
    // and clean is 0, which counts as short, as does pollution equal to ecology.
    const double clean = 1 - divideOr(gameStats.pollution, gameStats.ecology, 1);
    return {
        supplyOf(utilities[0], gameStats), supplyOf(utilities[1], gameStats),
        supplyOf(utilities[2], gameStats),
        Supply{"ecology", gameStats.pollution, gameStats.ecology, std::max(leastFill, clean), clean <= 0}};
}

std::optional<std::array<JobShare, 2>> jobSharesOf(const CityFigures& city) {
    const double jobs = city.commercial + city.industrial;
    if (jobs <= 0)
        return std::nullopt;
    // Only the commercial share is floored and the industrial one is the rest, so they add up to
    // 100. At two thirds commercial they are 66 and 34, and neither gets an arrow.
    const double commercial = std::floor(city.commercial / jobs * 100);
    return std::array{jobShare(commercial, 63, 69), jobShare(100 - commercial, 30, 36)};
}

std::vector<double> historyOf(const DailySeries& days, Series series) {
    std::vector<double> values;
    // Days are counted back from the present, so running down to 1 puts the oldest value first.
    for (int day = DailySeries::maxDays; day >= 1; --day)
        values.push_back(days.at(series, day));
    return values;
}

std::string balanceAdvice(const CityFigures& city, const Language& language) {
    const double gap = jobGap(city);
    // A difference of one job or person counts as balanced, and populationAdvice takes the empty
    // text to mean just that.
    if (std::abs(gap) <= 1)
        return {};
    return language.translate(gap > 0 ? "you have <> more jobs than people in your city"
                                      : "you have <> people unemployed in your city",
                              commaValue(language, std::abs(gap)));
}

std::string populationAdvice(const CityFigures& city, const Language& language) {
    std::string advice = balanceAdvice(city, language);
    if (advice.empty())
        return language.translate(
            city.residential == 0 ? "you have no people living in your city. you need to build residential, "
                                    "commercial and industrial buildings so people can live and work here"
                                  : "well done. every person living in your city has a job");

    const double gap = jobGap(city);
    // The larger of jobs and residents: 200 residents and a gap of 50 give 250, so 20 per cent of
    // the jobs are vacant. It can't be 0 here, because a balanced city has already returned.
    // Shares that round to less than 5 per cent are not mentioned.
    const double larger = std::floor(city.residential) + std::max(gap, 0.0);
    if (const double percent = roundHalfUp(std::abs(gap) / larger * 100); percent >= 5)
        advice += ". " + language.translate(gap > 0 ? "<>% of your available jobs are vacant"
                                                    : "<>% of your population do not have a job",
                                            percent);
    // With too few jobs, the remedy follows the 2 : 1 balance of commercial to industrial: 50
    // against 20 asks for industry, 40 against 20 for commerce.
    const std::string_view remedy =
        gap > 0 ? "build or upgrade homes to attract more residents"
        : city.commercial > 2 * city.industrial
            ? "you need to build some new industrial buildings or upgrade your existing ones"
            : "you need to build some new commercial buildings or upgrade your existing ones";
    return advice + ".  " + language.translate(remedy);
}

std::string happinessAdvice(const CityFigures& city, const Language& language) {
    // The clamp keeps the rating shown between 50 and 150 per cent, and makes 1.5 the maximum that
    // the first sentence announces.
    const double happiness = mclamp(city.rt_Happiness, 0.5, 1.5);
    std::string advice =
        happiness >= 1.5 ? language.translate("you've reached maximum happiness")
                         : language.translate("your happiness rating is <>%", roundHalfUp(happiness * 100));
    advice += ".  " + language.translate(happinessVerdict(happiness)) + ".   ";
    if (city.incomeMultiplier < 1)
        advice += language.translate("balance employment and increase happiness to earn more income") + ". ";
    return advice + incomeShareSentence(city, language);
}

std::string incomeShareSentence(const CityFigures& city, const Language& language) {
    return language.translate(
        "you will earn <>% of available income, based on your city's employment and happiness levels",
        std::floor(city.incomeMultiplier * 100));
}

std::string utilitiesAdvice(const CityFigures& city, const Language& language) {
    if (city.pollution == 0)
        return language.translate("you have no pollution!");
    std::string advice;
    // weighPollution may have no verdict, and then the general sentence stands alone.
    if (const std::optional<advisor::AdviceLine> verdict = advisor::weighPollution(city, language))
        advice = verdict->text + ".  ";
    return advice + language.translate(
                        "improving ecology and reducing pollution increases income and resident happiness");
}

} // namespace plotmere::stats

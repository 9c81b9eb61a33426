/*
 * Turns the city's figures into translated lines of advice, with a severity where one applies.
 * judgeCity calls one helper for each topic, and the utilities share a single helper driven by a
 * table. Verdicts::count goes over the finished lines, so a line added with a severity of warning
 * or problem also changes the number that it gives. Nothing is kept between calls.
 */
#include "screens/advisor/verdicts.hpp"

#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>
#include <cmath>

namespace plotmere::advisor {
namespace {

using enum Severity;

// A rating of 1.5 reads as 150%. judgeCity cuts higher ratings to this very constant, which is why
// judgeHappiness may test for exact equality.
constexpr double maximumHappiness = 1.5;

// Member pointers name the figures to compare, so judgeUtility works alike for each row of the
// table, with one text for each outcome.
struct Utility {
    Fixit kind;
    double CityFigures::*required, CityFigures::*produced, CityFigures::*bought;
    std::string_view noRequirement, totalShortage, shortage, lowReserve, plenty, enough;
};

// The order counts twice: it is that of the lines of advice, and the first row with a problem
// becomes the one to fix.
constexpr auto utilities = std::to_array<Utility>({
    {Fixit::power, &CityFigures::powerRequired, &CityFigures::power, &CityFigures::powerBuying,
     "you currently have no buildings that require power",
     "massive power shortage! your city has no power available",
     "not enough power available to run your city", "your city's power reserves are running low",
     "you have plenty of power to run your city", "you have enough power to run your city"},
    {Fixit::water, &CityFigures::waterRequired, &CityFigures::water, &CityFigures::waterBuying,
     "you currently have no buildings that require water",
     "massive water shortage! your city has no water available",
     "not enough water available to run your city", "your city's water reserves are running low",
     "you have plenty of water to run your city", "you have enough water to run your city"},
    {Fixit::trash, &CityFigures::trashRequired, &CityFigures::trash, &CityFigures::trashBuying,
     "you currently have no buildings that require trash collection",
     "massive trash shortage! your city has no trash collection service available",
     "not enough trash collection available to run your city",
     "your city's trash collection services are running low",
     "you have plenty of trash collection to run your city",
     "you have enough trash collection to run your city"},
});

double nearestPercent(double share) {
    // A share of 0.125 is 12.5% and gives 13.
    return roundHalfUp(share * 100);
}

AdviceLines judgeEmployment(const CityFigures& city, const Language& language) {
    const double residents = std::floor(city.residential);
    // The sum is rounded down, not its parts: 10.6 and 5.6 make 16 jobs, where rounding each first
    // would give 15.
    const double jobs = std::floor(city.commercial + city.industrial);
    const double gap = std::abs(jobs - residents);
    // A gap of one still counts as balance. An empty city with no jobs would pass as fully
    // employed, so it is told apart first.
    if (gap <= 1 && city.residential == 0)
        return {{language.translate("you have no people living in your city. you need to build residential, "
                                    "commercial and industrial buildings so people can live and work here")}};
    if (gap <= 1)
        return {{language.translate("well done. every person living in your city has a job")}};

    // Measured against the larger side. As the gap is above 1 here, that side is not 0 for figures
    // that are not negative.
    const double percent = nearestPercent(gap / std::max(residents, jobs));
    // Graded on the rounded figure, so that the colour agrees with the number shown: 904 jobs for
    // 1000 residents leave 9.6%, which becomes 10 and a problem, while 930 jobs leave 7% and a
    // warning.
    const Severity severity = percent >= 10 ? problem : percent >= 5 ? warning : normal;
    const std::string people = commaValue(language, gap);
    AdviceLines lines;
    // Both branches put the percentage last, which the step after them relies on. When jobs are
    // short, the advice turns to industry only if commerce is more than three times as large: 400
    // against 100 asks for industry, 300 against 100 for commerce.
    if (jobs > residents)
        lines = {{language.translate("build or upgrade homes to attract more residents")},
                 {language.translate("there are <> more jobs than people", people), severity},
                 {language.translate("<>% of your available jobs are vacant", percent), severity}};
    else
        lines = {{city.commercial > 3 * city.industrial
                      ? language.translate("build or upgrade industrial buildings to increase jobs")
                      : language.translate("build or upgrade commercial buildings to create more jobs")},
                 {language.translate("there are <> people unemployed", people), severity},
                 {language.translate("<>% of your population do not have a job", percent), severity}};
    // Below 5% the percentage is left out; the advice and the count stay.
    if (severity == normal)
        lines.pop_back();
    return lines;
}

AdviceLine judgeUtility(const Utility& utility, const CityFigures& city, const Language& language) {
    const double required = city.*utility.required;
    // Bought supply counts the same as what the city produces.
    const double available = city.*utility.produced + city.*utility.bought;
    // Tested first, so that a city that needs nothing is not warned that it has nothing.
    if (required == 0)
        return {language.translate(utility.noRequirement)};
    // Gets the message for a total lack and also keeps 0 out of the division below.
    if (available == 0)
        return {language.translate(utility.totalShortage), problem};
    if (available < required)
        return {language.translate(utility.shortage), problem};

    // The unused part of the supply. A need of 75 out of 100 leaves 0.25, which is enough with a
    // surplus of 25%; a need of 25 leaves 0.75, which is plenty; a need of 95 leaves about 0.05, a
    // low reserve.
    const double surplus = 1 - required / available;
    if (surplus < 0.1)
        return {language.translate(utility.lowReserve), warning};
    std::string text = language.translate(surplus > 0.5 ? utility.plenty : utility.enough);
    // Rounded down so as not to promise too much, and named only from 11% up.
    if (const double percent = std::floor(100 * surplus); percent > 10)
        text += ". " + language.translate("surplus is <>%", percent);
    return {text};
}

AdviceLines judgePollution(const CityFigures& city, const Language& language) {
    // Returns early, so weighPollution is not asked to divide by a pollution of 0.
    if (city.pollution == 0)
        return {{language.translate("you have no pollution!")}};
    AdviceLines lines;
    // Level figures yield no verdict, and the general hint then stands alone.
    if (std::optional<AdviceLine> verdict = weighPollution(city, language))
        lines.push_back(std::move(*verdict));
    lines.push_back({language.translate(
        "improving ecology and reducing pollution increases income and resident happiness")});
    return lines;
}

std::string describeMood(double happiness, const Language& language) {
    if (happiness >= 1.2)
        return language.translate("you're doing brilliantly. your citizens are very happy");
    if (happiness >= 0.9)
        return language.translate("you're doing well. your citizens are happy");
    if (happiness >= 0.8)
        return language.translate("citizens are unhappy. increase city happiness");
    return language.translate("citizens are very unhappy. boost city happiness now");
}

AdviceLines judgeHappiness(double happiness, const Language& language) {
    // These limits are not those of describeMood: a rating of 0.95 is marked as a warning, while
    // the line after it still calls the citizens happy.
    const Severity severity = happiness >= 0.99 ? normal : happiness >= 0.8 ? warning : problem;
    return {{happiness == maximumHappiness
                 ? language.translate("you've reached maximum happiness")
                 : language.translate("your happiness rating is <>%", nearestPercent(happiness)),
             severity},
            {describeMood(happiness, language)}};
}

AdviceLines judgeIncome(double multiplier, const Language& language) {
    AdviceLines lines;
    // From 0.95 up only the statement of income appears. A multiplier of 0.9 adds a warning before
    // it, and 0.75 adds a problem.
    if (multiplier < 0.95)
        lines.push_back({language.translate("balance employment and increase happiness to earn more income"),
                         multiplier < 0.8 ? problem : warning});
    // Rounded down, so that 0.999 reads as 99% and not as the full income.
    lines.push_back({language.translate(
        "you will earn <>% of available income, based on your city's employment and happiness levels",
        std::floor(100 * multiplier))});
    return lines;
}

} // namespace

// Judges by ratio and not by difference, so the size of the city does not matter. Gives nothing
// when the two figures are equal.
std::optional<AdviceLine> weighPollution(const CityFigures& city, const Language& language) {
    if (city.ecology == city.pollution)
        return std::nullopt;
    if (city.ecology > city.pollution) {
        // The ratio less 1, unlike the plain ratio used for pollution further down: the best
        // verdict needs more than 3 times as much ecology as pollution, the second more than 2.3
        // times.
        const double lead = city.ecology / city.pollution - 1;
        if (lead > 2)
            return AdviceLine{
                language.translate("your ecology rating is very good and your pollution is very low")};
        if (lead > 1.3)
            return AdviceLine{language.translate("your ecology rating is good and your pollution is low")};
        return AdviceLine{language.translate(
            "your ecology rating is average but your pollution will become a problem soon")};
    }
    // The test for 0 or less comes first, as it guards the division and catches a negative
    // ecology, whose negative ratio would otherwise pass as a mild case.
    if (city.ecology <= 0 || city.pollution / city.ecology > 2)
        return AdviceLine{language.translate("your pollution is critical and your ecology is far too low"),
                          problem};
    // Pollution of 100 against an ecology of 50 is exactly 2 and lands here; 120 against 100 is
    // 1.2 and only a warning.
    if (city.pollution / city.ecology > 1.3)
        return AdviceLine{language.translate("your pollution rating is too high and your ecology is low"),
                          problem};
    return AdviceLine{
        language.translate(
            "your pollution rating is below average and your ecology will become a problem soon"),
        warning};
}

int Verdicts::count(Severity severity) const {
    std::ptrdiff_t total = 0;
    // A topic missing from this list would still have its lines but would not be counted.
    for (const AdviceLines* topic : {&employment, &utilities, &pollution, &happiness, &income})
        total += std::ranges::count(*topic, severity, &AdviceLine::severity);
    return static_cast<int>(total);
}

Verdicts judgeCity(const CityFigures& figures, const Language& language) {
    Verdicts verdicts;
    verdicts.employment = judgeEmployment(figures, language);
    for (const Utility& utility : utilities) {
        verdicts.utilities.push_back(judgeUtility(utility, figures, language));
        // The first problem stays, as a fix once set blocks the later ones: with water and trash
        // both short it is water. A low reserve is only a warning and sets nothing.
        if (!verdicts.fix && verdicts.utilities.back().severity == problem)
            verdicts.fix = utility.kind;
    }
    verdicts.pollution = judgePollution(figures, language);
    // The same equality for which weighPollution gives no verdict, except that a city without
    // pollution is left out, since it has a line of its own.
    verdicts.isPollutionLevel = figures.pollution != 0 && figures.ecology == figures.pollution;
    // Stored before it is judged, so that the rating and its text agree: 1.7 becomes 1.5 in both.
    verdicts.happinessRating = std::min(figures.rt_Happiness, maximumHappiness);
    verdicts.happiness = judgeHappiness(verdicts.happinessRating, language);
    verdicts.income = judgeIncome(figures.incomeMultiplier, language);
    return verdicts;
}

} // namespace plotmere::advisor

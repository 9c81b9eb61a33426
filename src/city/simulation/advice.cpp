/*
 * Chooses one announcement that tells the player how the city is doing. giveAdvice uses the
 * running count to choose between happiness, income and the worst current problem. onWorstProblem
 * tries the problems in a fixed order of urgency and returns the first that applies, so the order
 * of its steps and of the tables decides what the player hears. The result can be empty when no
 * problem is found. Nothing is remembered between calls; the caller supplies the count and the
 * random source.
 */
#include "city/simulation/advice.hpp"

#include "city/simulation/utilities.hpp"
#include "engine/core/random.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

using Advice = std::optional<Announcement>;

// The values index byShortage, so their order must match the three texts of each utility.
enum class Shortage { nothingAtAll, notEnough, runningLow };

struct UtilityLines {
    WarningKind warning;
    std::array<std::string_view, 3> byShortage;
};

// Read by the same index as `utilities`, so both must have the same order. The array takes its
// size from there, and a row left out would still compile, with empty texts.
constexpr std::array<UtilityLines, utilities.size()> utilityLines{{
    {WarningKind::nopower,
     {"you have no power to run your city", "you do not have enough power to run your city",
      "you are running low on power for your city"}},
    {WarningKind::nowater,
     {"you have no water to run your city", "you do not have enough water to run your city",
      "you are running low on water for your city"}},
    {WarningKind::notrash,
     {"you have no trash services in your city", "you do not have enough trash collection to run your city",
      "you are running low on trash collection for your city"}},
}};

struct NetworkLine {
    int GameStats::*buildingsWithout;
    WarningKind warning;
    std::string_view text;
};

// The first row with a count above zero is announced, so missing roads come before monorail and
// railway.
constexpr auto networkLines = std::to_array<NetworkLine>({
    {&GameStats::buildingsWithoutRoads, WarningKind::noroad, "there are buildings that need roads"},
    {&GameStats::buildingsWithoutMonorail, WarningKind::nomonorail, "there are buildings that need monorail"},
    {&GameStats::buildingsWithoutRailway, WarningKind::norail, "there are buildings that need railway"},
});

struct EmploymentLines {
    double gapAbove; ///< per cent of the residents
    std::string_view tooFewJobs, tooFewResidents;
};

// Must run from the largest gap to the smallest, because the first one exceeded is used. The last
// row is also treated as the mild case in onEmployment.
constexpr auto employmentLines = std::to_array<EmploymentLines>({
    {75, "your city has critical unemployment.", "your city is critically short staffed."},
    {50, "your city has major unemployment.", "your city is massively short staffed."},
    {25, "your city has high unemployment.", "your city is very short staffed."},
    {10, "your city has low unemployment", "your city is short staffed"},
});

std::optional<Shortage> shortageOf(const Utility& utility, const GameStats& stats) {
    const double available = stats.*utility.produced + stats.*utility.buying;
    // Tested first, as the division below needs a figure other than zero.
    if (available == 0)
        return Shortage::nothingAtAll;
    // Sales count as demand here, but not in the reserve below. With 100 available, 85 required
    // and 20 sold make 105, which is not enough.
    if (stats.*utility.required + stats.*utility.selling > available)
        return Shortage::notEnough;
    // Less than a tenth left over: of 100 available, a need of 95 leaves 0.05 and is reported,
    // while a need of 85 leaves 0.15 and is not.
    if (1 - stats.*utility.required / available < 0.1)
        return Shortage::runningLow;
    return std::nullopt;
}

Advice onUtilities(Shortage shortage, const GameStats& stats, const Language& language) {
    for (std::size_t i = 0; i < utilities.size(); ++i) {
        const auto& [warning, byShortage] = utilityLines[i];
        // Looks for exactly this degree of shortage, so that the caller can go through all
        // utilities at one degree before it turns to a milder one.
        if (shortageOf(utilities[i], stats) == shortage)
            return Announcement{.text = language.translate(byShortage[static_cast<std::size_t>(shortage)]),
                                .warning = warning};
    }
    return std::nullopt;
}

Advice onEmployment(const GameStats& stats, const Language& language) {
    // Positive when residents lack jobs, negative when jobs lack residents. Differences under 10
    // are ignored, whatever the size of the city.
    const double jobless = stats.residential - (stats.commercial + stats.industrial);
    if (std::abs(jobless) < 10)
        return std::nullopt;
    // Rounding down before the sign is dropped makes the two directions differ slightly. With 1000
    // residents, 101 without jobs give 10, which doesn't exceed the last limit, while 101 vacant
    // jobs give -11 and so 11, which does. Without residents the fallback of -1 makes the gap 100.
    const double gap = std::abs(std::floor(divideOr(jobless, stats.residential, -1) * 100));
    for (const EmploymentLines& lines : employmentLines) {
        // A gap equal to the limit moves on to the next row: exactly 25 is reported as low, not
        // high.
        if (gap <= lines.gapAbove)
            continue;
        if (jobless < 0)
            return Announcement{.text = language.translate(lines.tooFewResidents) + " " +
                                        language.translate("add more residents"),
                                .building = "r186"};
        // Compares addresses, which works because `lines` is a reference into the table; a copy
        // would never match. The mild text for missing jobs goes without a remedy.
        const bool isMild = &lines == &employmentLines.back();
        const std::string remedy = isMild ? "" : " " + language.translate("add more jobs");
        return Announcement{.text = language.translate(lines.tooFewJobs) + remedy, .building = "c178"};
    }
    return std::nullopt;
}

Advice onWorstProblem(const GameStats& stats, const Language& language) {
    // A service that is missing altogether outranks the networks, and those outrank a utility that
    // merely falls short.
    if (Advice advice = onUtilities(Shortage::nothingAtAll, stats, language))
        return advice;
    for (const NetworkLine& line : networkLines)
        if (stats.*line.buildingsWithout > 0)
            return Announcement{.text = language.translate(line.text), .warning = line.warning};
    // The degree is the outer loop, so too little trash collection is announced before power that
    // is only running low.
    for (Shortage shortage : {Shortage::notEnough, Shortage::runningLow})
        if (Advice advice = onUtilities(shortage, stats, language))
            return advice;
    if (stats.pollution > stats.ecology)
        return Announcement{.text = language.translate("there is too much pollution in your city"),
                            .building = "d202"};
    return onEmployment(stats, language);
}

std::string happinessText(double happiness, const Language& language) {
    const std::string figure = language.translate("city happiness is <>%", roundHalfUp(happiness * 100));
    // The limits are exclusive and use the unrounded value: 0.954 and 0.95 both show 95%, but the
    // first earns praise and the second a reminder. At 0.6 and below the figure is left out.
    if (happiness > 0.95)
        return language.translate("well done!") + " " + figure;
    if (happiness > 0.8)
        return language.translate("you need to increase happiness") + ". " + figure;
    if (happiness > 0.6)
        return language.translate("you really need to increase happiness") + ". " + figure;
    return language.translate("city happiness is critically low");
}

std::string incomeText(double multiplier, const Language& language, engine::Random& random) {
    // Runs from high to low, and the first limit exceeded wins: 0.85 gives the text for 0.8. At
    // 0.6 or less none fits, and the final text is used without a random draw.
    constexpr auto verdicts = std::to_array<std::pair<double, std::string_view>>({
        {0.9, "income could be improved"},
        {0.8, "income reduced because your city is unbalanced"},
        {0.7, "income is low. balance your employment to increase income"},
        {0.6, "income is very low. balance your employment to boost income"},
    });
    // Repeated entries weight the draw: the first two wordings hold two places of five each, the
    // last holds one.
    constexpr std::array pointers{"check your city advisor", "check your city advisor",
                                  "fix it using the city advisor", "fix it using the city advisor",
                                  "city advisor explains how to fix it"};
    for (const auto& [above, verdict] : verdicts)
        if (multiplier > above)
            return language.translate(verdict) + ". " + language.translate(random.pick(pointers));
    return language.translate(
        "income is critical. balance your employment and increase happiness to earn more");
}

} // namespace

Advice giveAdvice(const GameStats& gameStats, int adviceCount, const Language& language,
                  engine::Random& random) {
    // Must precede the test for 5, since multiples of 10 pass that one too. Counts 0, 10 and 20
    // speak of happiness, 5 and 15 of income.
    if (adviceCount % 10 == 0)
        return Announcement{.text = happinessText(gameStats.rt_Happiness, language),
                            .warning = WarningKind::happiness};
    // With a multiplier of 0.95 or more there is nothing to say about income, and the turn goes to
    // the worst problem instead.
    if (adviceCount % 5 == 0 && gameStats.incomeMultiplier < 0.95)
        return Announcement{.text = incomeText(gameStats.incomeMultiplier, language, random),
                            .warning = WarningKind::income};
    return onWorstProblem(gameStats, language);
}

} // namespace plotmere

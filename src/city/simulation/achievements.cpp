/*
 * Brings the records of achievements and challenges in GameStats up to date with the city. A
 * record belongs to the table row at the same index, so both recalculations fit the record lists
 * to the tables before they use them. Challenges are measured by placed buildings, and
 * achievements by a figure from sourceOf or by a share of completed challenges or earned stars.
 * Reaching a star makes its record active; achievementsActive then holds back the next
 * recalculation of achievements until markPaid has brought it down to zero.
 */
#include "city/simulation/achievements.hpp"

#include "city/simulation/building_counts.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

#include <fmt/core.h>

namespace plotmere {
namespace {

// This name and the next have no row in sourceOf, so the general loop passes them over and their
// own methods evaluate them.
constexpr std::string_view masterfulHost = "masterful host";
constexpr std::string_view challengeMaster = "challenge master";

double percentOf(double value, double target) {
    // Rounds down, so that 100 appears only once the target is reached: 199 of 200 gives 99.
    return mclamp(std::floor(divideOr(value, target) * 100), 0, 100);
}

std::string percentText(double percent) {
    return engine::numberText(percent) + "%";
}

/// Adds the part's placed copies to the strip, then placeholders for the rest. Gives the copies that count.
int listPart(const Challenge::Part& part, const City& city, std::vector<std::string>& strip) {
    int counted = 0;
    for (const std::string& id : part.ids) {
        const BuildingSpec* row = city.catalogue.getBuilding(id);
        // The ids share one quota. With a count of 3, two placed copies of the first id and four
        // of the second, the first adds 2 and the second 1. An id missing from the catalogue adds
        // none.
        const int copies = std::min(row ? city.buildingsPlaced.of(*row) : 0, part.count - counted);
        strip.insert(strip.end(), copies, id);
        counted += copies;
    }
    // With placeholdersInOrder the place is also the index into ids, so an unfinished part needs
    // at least `count` ids, or at() throws. Otherwise the first id fills the remaining places.
    for (int place = counted; place < part.count; ++place)
        strip.push_back(part.ids.at(part.placeholdersInOrder ? place : 0));
    return counted;
}

std::string describe(const Challenge& challenge, const Language& language) {
    std::string text = language.translate("build");
    // Becomes a comma after the first label. Labels A with a count of 2 and B with 1 give "build:
    // 2x A, B", each word translated.
    std::string_view separator = ": ";
    for (const Challenge::Label& label : challenge.text) {
        const std::string count = label.count > 1 ? fmt::format("{}x ", label.count) : "";
        text += fmt::format("{}{}{}", separator, count, language.translate(label.key));
        separator = ", ";
    }
    return text;
}

void update(ChallengeProgress& record, const Challenge& challenge, const City& city,
            const Language& language) {
    // listPart only appends, so without this the strip would grow with each update.
    record.buildings.clear();
    int progress = 0;
    for (const Challenge::Part& part : challenge.parts)
        progress += listPart(part, city, record.buildings);
    // Completion is kept: demolishing buildings later lowers the percentage but not `complete`,
    // and the reward can't become active a second time.
    if (progress >= challenge.target() && !record.complete)
        record.complete = record.active = true;

    record.percent = percentOf(progress, challenge.target());
    record.progress = percentText(record.percent);
    record.message = challenge.message;
    record.translation = describe(challenge, language);
    record.rewardMoney = challenge.reward.money;
    record.rewardGold = challenge.reward.gold;
    record.rewardDiamonds = challenge.reward.diamonds;
}

} // namespace

void Achievements::recalculateAchievements() {
    if (!gameStats.myMap || gameStats.achievementsActive > 0)
        return;
    fitRecordsToTables();
    for (std::size_t i = 0; i < tables.achievements.size(); ++i)
        if (const std::optional<double> value = sourceOf(tables.achievements[i].name, gameStats))
            evaluate(i, *value);
    // The masterful host comes last because it adds up the stars that the other evaluations may
    // just have raised.
    evaluateChallengeMaster();
    evaluateMasterfulHost();
    countUnpaid();
}

void Achievements::recalculateChallenges() {
    if (!gameStats.myMap)
        return;
    fitRecordsToTables();
    // Must precede the updates, since listPart reads the counts from buildingsPlaced.
    countBuildings(city);
    for (std::size_t i = 0; i < tables.challenges.size(); ++i)
        update(gameStats.challenges[i], tables.challenges[i], city, language);
    // No recount of unpaid stars is needed after this, as countUnpaid leaves out the challenge
    // master.
    evaluateChallengeMaster();
}

// Doesn't raise the next star itself; that is left to the next recalculation, once no counted star
// is unpaid.
void Achievements::markPaid(std::size_t achievement) {
    gameStats.achievements[achievement].active = false;
    countUnpaid();
}

void Achievements::fitRecordsToTables() {
    // Existing records keep their place, new ones are added at the end and surplus ones are
    // dropped. Reordering the table would therefore attach old progress to other achievements.
    gameStats.achievements.resize(tables.achievements.size());
    gameStats.challenges.resize(tables.challenges.size());
}

// With `outOf`, the table's targets are per cent of it.
void Achievements::evaluate(std::size_t achievement, double value, std::optional<double> outOf) {
    const Achievement& row = tables.achievements[achievement];
    AchievementProgress& record = gameStats.achievements[achievement];
    // The clamp makes star 0 use the first row and a star past the last use the last row, so
    // callers may ask for star + 1 freely.
    const auto rowOf = [&](int star) { return row.stars[std::clamp(star, 1, starsPerAchievement) - 1]; };
    // A target of 50 with an outOf of 40 means 20.
    const auto targetOf = [&](int star) {
        return outOf ? rowOf(star).target * *outOf / 100 : rowOf(star).target;
    };

    // The next star waits until this one is paid, since a record holds only one reward.
    if (!record.active && record.star < starsPerAchievement && value >= targetOf(record.star + 1)) {
        ++record.star;
        record.active = true;
    }

    // At a value of 0 the display falls back to the start, while record.star keeps what was
    // earned.
    const int shown = value == 0 ? 0 : record.star;
    const bool isComplete = shown >= starsPerAchievement;
    // Measured from zero, not from the previous star: 150 towards a target of 200 shows 75.
    record.percent = isComplete ? 100 : percentOf(value, targetOf(shown + 1));
    record.progress = isComplete ? language.translate("complete") : percentText(record.percent);
    // Shows the target as the table has it, so an achievement measured by share names its
    // percentage, not the scaled amount.
    record.message = language.translate(row.message, commaValue(language, rowOf(shown + 1).target));

    // Before the first star both rewards are those of star 1, and after the last both are those of
    // the last star.
    const Reward current = rowOf(shown).reward;
    const Reward next = rowOf(shown + 1).reward;
    record.currentMoney = current.money;
    record.currentGold = current.gold;
    record.currentDiamonds = current.diamonds;
    record.rewardMoney = next.money;
    record.rewardGold = next.gold;
    record.rewardDiamonds = next.diamonds;
}

void Achievements::evaluateShare(std::string_view name, double value, double outOf) {
    // If the table has no such name, nothing is evaluated.
    for (std::size_t i = 0; i < tables.achievements.size(); ++i)
        if (tables.achievements[i].name == name)
            evaluate(i, value, outOf);
}

void Achievements::evaluateMasterfulHost() {
    const double allStars = starsPerAchievement * static_cast<double>(tables.achievements.size());
    double stars = 0;
    for (const AchievementProgress& record : gameStats.achievements)
        stars += record.star;
    // Its own last star cannot be a condition of itself.
    evaluateShare(masterfulHost, stars == allStars - 1 ? allStars : stars, allStars);
}

void Achievements::evaluateChallengeMaster() {
    // Counts the lasting `complete` flags, so buildings demolished later don't lower the share.
    const auto complete = std::ranges::count(gameStats.challenges, true, &ChallengeProgress::complete);
    evaluateShare(challengeMaster, static_cast<double>(complete),
                  static_cast<double>(tables.challenges.size()));
}

// A star of the challenge master comes from the challenges, and holds up no other achievement.
void Achievements::countUnpaid() {
    // Recounted from zero rather than adjusted, so repeated calls give the same number.
    gameStats.achievementsActive = 0;
    for (std::size_t i = 0; i < tables.achievements.size(); ++i)
        gameStats.achievementsActive +=
            gameStats.achievements[i].active && tables.achievements[i].name != challengeMaster;
}

} // namespace plotmere

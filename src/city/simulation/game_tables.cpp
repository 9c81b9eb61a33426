/*
 * Each game table is read the same way: `GameTables::load` names a JSON resource and a reader,
 * `readTable` fetches and parses the text, and the reader turns the document into typed values.
 * Whatever is thrown on the way, by the parser, a reader or a constructor's check, leaves as an
 * `UnreadableTable` that carries the path. The remaining methods are lookups in the tables once
 * loaded.
 */
#include "city/simulation/game_tables.hpp"

#include "engine/core/files.hpp"
#include "frame/core/numbers.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

using nlohmann::json;

constexpr int pollutionMargin = 4;
constexpr int alphaMargin = 8;

template <class Reader>
auto readTable(const engine::Files& files, std::string_view name, Reader read) {
    const std::optional<std::string> text = files.read(engine::Folder::resources, name);
    if (!text)
        throw UnreadableTable(fmt::format("{} is missing", files.path(engine::Folder::resources, name)));
    try {
        // The reader runs inside the `try`, so a missing key, a wrong type or a weight count that
        // `Kernel` refuses is reported with the file's path too.
        return read(json::parse(*text));
    } catch (const std::exception& error) {
        throw UnreadableTable(
            fmt::format("{} cannot be read: {}", files.path(engine::Folder::resources, name), error.what()));
    }
}

template <class Reader>
auto eachRow(Reader read) {
    return [read](const json& rows) {
        std::vector<decltype(read(rows))> table;
        for (const json& row : rows)
            table.push_back(read(row));
        return table;
    };
}

ExperienceLevels readLevels(const json& totals) {
    // `endOf` reads the entry at `totals.size() - 1`, which would wrap round for an empty table.
    if (totals.empty())
        throw std::invalid_argument("no levels");
    return ExperienceLevels(totals.get<std::vector<double>>());
}

Kernel readKernel(const json& columns, int size, int margin) {
    std::vector<double> weights;
    for (const json& column : columns)
        weights.insert(weights.end(), column.begin(), column.end());
    return {size, margin, std::move(weights)};
}

PollutionKernels readRadiation(const json& kernels) {
    PollutionKernels radiation;
    // The keys count from 1, so "radiation1" lands at index 0, where `forSize(1)` looks. A gap in
    // the numbering makes `at` throw.
    for (int size = 1; size <= std::ssize(kernels); ++size)
        radiation.bySize.push_back(
            readKernel(kernels.at(fmt::format("radiation{}", size)), size, pollutionMargin));
    return radiation;
}

Kernel readBuildingAlpha(const json& columns) {
    return readKernel(columns, 1, alphaMargin);
}

Reward readReward(const json& row) {
    return {row.value("money", 0.0), row.value("gold", 0.0), row.value("diamonds", 0.0)};
}

Achievement readAchievement(const json& row) {
    Achievement achievement{.name = row.at("name"), .message = row.at("message")};
    // The loop follows the fixed length of the array: a row with fewer than five stars throws, and
    // further ones are ignored.
    for (std::size_t i = 0; i < achievement.stars.size(); ++i) {
        const json& star = row.at("stars").at(i);
        achievement.stars[i] = {star.at("target"), readReward(star)};
    }
    return achievement;
}

Challenge readChallenge(const json& row) {
    Challenge challenge{.name = row.at("name"), .message = row.at("message"), .reward = readReward(row)};
    for (const json& part : row.at("parts"))
        challenge.parts.push_back(
            {part.at("count"), part.at("ids"), part.value("placeholdersInOrder", false)});
    for (const json& label : row.at("text"))
        challenge.text.push_back({label.value("count", 1), label.at("label")});
    return challenge;
}

} // namespace

double ExperienceLevels::endOf(int level) const {
    // Levels past the table repeat its last total: with totals 100 and 250, levels 2 and 9 both
    // give 250.
    return level < 1 ? 0 : totals[std::min(static_cast<std::size_t>(level), totals.size()) - 1];
}

double ExperienceLevels::fractionOf(int level, double xp) const {
    // With totals 100 and 250, 175 xp in level 2 is 75 of 150, so 0.5. Past the last level both
    // ends are equal, and the divisor is 0.
    const double start = endOf(level - 1);
    return mclamp(divideOr(xp - start, endOf(level) - start), 0, 1);
}

Kernel::Kernel(int size, int margin, std::vector<double> weights)
    : size(size), margin(margin), weights(std::move(weights)) {
    // Size 1 with margin 4 has an edge of 9 and needs 81 weights. `this->` matters, as the
    // parameter of the same name has been moved from.
    if (std::ssize(this->weights) != edge() * edge())
        throw std::invalid_argument(fmt::format("expected {0} by {0} weights", edge()));
}

int Challenge::target() const {
    int total = 0;
    for (const Part& part : parts)
        total += part.count;
    return total;
}

GameTables GameTables::load(const engine::Files& files) {
    // The values are matched to the members of `GameTables` by position, so both orders must
    // change together.
    return {readTable(files, "data/xp_levels.json", readLevels),
            readTable(files, "data/radiation.json", readRadiation),
            readTable(files, "data/building_alpha.json", readBuildingAlpha),
            readTable(files, "data/achievements.json", eachRow(readAchievement)),
            readTable(files, "data/challenges.json", eachRow(readChallenge))};
}

} // namespace plotmere

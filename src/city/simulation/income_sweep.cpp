/*
 * Buildings pay in the course of a sweep that visits half a column per call, and the sums gather
 * in `pass` until the last column is done. `advance` then hands them over and starts again, and
 * `describeTakings` puts them into words.
 */
#include "city/simulation/income_sweep.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"

#include <cmath>
#include <utility>

namespace plotmere {

std::optional<Collection> IncomeSweep::advance(bool collects) {
    constexpr int half = map::maxTilesY / 2;
    const bool beginsColumn = sweepFrame++ % 2 == 0;
    sweepColumn += beginsColumn;
    // The upper half of the row numbers comes first, and rows 1 to `half` follow on the next call.
    const int firstRow = beginsColumn ? half + 1 : 1;
    if (collects)
        collect(TileArea{{sweepColumn, firstRow}, {sweepColumn, firstRow + half - 1}}.clipped());

    if (sweepColumn <= map::maxTilesX)
        return std::nullopt;
    // An odd frame makes the next call a second half, at column 0 and so before the first column.
    // Column 1 begins on the call after it.
    sweepFrame = 1;
    sweepColumn = 0;
    return std::exchange(pass, {});
}

void IncomeSweep::collect(TileArea area) {
    for (TilePos at : area) {
        const Tile& tile = city.buildings[at];
        if (!tile.building || isBuildingATree(tile.buildingId()))
            continue;
        if (const std::optional<Collection> paid = income.onFrame(at)) {
            pass.money += paid->money;
            pass.gold += paid->gold;
            pass.diamonds += paid->diamonds;
            pass.food += paid->food;
        }
    }
}

// Gives a line for each currency above its threshold, or an empty list. At level 25 money must
// exceed ceil(2.5) * 5000 = 15000.
std::vector<std::string> describeTakings(const Collection& takings, int level, const Language& language) {
    std::vector<std::string> lines;
    const auto add = [&](const std::string& what) {
        lines.push_back(language.translate("collected") + ": " + what);
    };
    const auto counted = [&](double amount, std::string_view unit) {
        return commaValue(language, amount) + " " + language.translate(unit);
    };

    // Small change would fill the log, and what counts as small grows with the player.
    if (takings.money > std::ceil(level / 10.0) * 5000)
        add("$" + commaValue(language, takings.money));
    if (takings.gold > 0)
        add(language.translate("<> gold", commaValue(language, takings.gold)));
    if (takings.diamonds > 0)
        add(counted(takings.diamonds, takings.diamonds == 1 ? "diamond" : "diamonds"));
    if (takings.food > 0)
        add(counted(takings.food, "food"));
    return lines;
}

} // namespace plotmere

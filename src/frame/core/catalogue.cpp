/*
 * Builds the list of buildings from JSON and answers lookups, renames and a price summary from it.
 * The constructor passes each array element to `completeRow` and keeps either the finished row or
 * a refusal line. `byName` holds pointers to the rows and views of their names, so the other
 * methods rely on `rows` never reallocating and on no row's name changing.
 */
#include "frame/core/catalogue.hpp"

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "frame/core/catalogue_row.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/numbers.hpp"

#include <nlohmann/json.hpp>

namespace plotmere {

Catalogue::Catalogue(std::string_view json) {
    const auto list = engine::json::parse(json);
    if (!list.is_array())
        return;
    // Room for every element is taken up front, because a reallocation in the loop would leave the
    // pointers and name views in `byName` dangling.
    rows.reserve(list.size());
    for (const auto& authored : list) {
        const std::string id = engine::json::text(authored, "name").value_or("a row without a name");
        // Only accepted rows claim an id: the first good row wins, and a refused one leaves its id
        // free for a later row.
        auto result = byName.contains(id) ? RowFault{"its id is taken"} : completeRow(authored);
        if (const auto* fault = std::get_if<RowFault>(&result)) {
            refused.push_back(fmt::format("building {} is refused: {}", id, fault->reason));
            continue;
        }
        BuildingSpec& row = rows.emplace_back(std::get<BuildingSpec>(std::move(result)));
        // Taken after the row was added, so indices start at 1 and count accepted rows only.
        row.index = static_cast<int>(rows.size());
        byName.emplace(row.name, &row);
    }
}

Catalogue Catalogue::load(const engine::Files& files) {
    return Catalogue(files.read(engine::Folder::resources, fileName).value_or(""));
}

const BuildingSpec* Catalogue::getBuilding(std::string_view id) const {
    const auto found = byName.find(id);
    return found == byName.end() ? nullptr : found->second;
}

void Catalogue::setDisplayName(std::string_view id, std::string displayName) {
    if (const auto found = byName.find(id); found != byName.end())
        found->second->displayName = std::move(displayName);
}

void Catalogue::printTotals(const engine::Log& log, const Language& language) const {
    struct Total {
        double price = 0;
        double count = 0;

        void add(double amount) { price += amount, ++count; }
    } money, gold, diamonds;

    double vram = 0;
    for (const BuildingSpec& row : rows) {
        vram += row.vram;
        // Each row counts in one currency at most. One priced in neither diamonds nor gold counts
        // as money even at price 0, unless it is premium.
        if (row.diamonds > 0)
            diamonds.add(row.diamonds);
        else if (row.gold > 0)
            gold.add(row.gold);
        else if (!row.isPremium)
            money.add(row.price);
    }

    log.print("buildings total vram = {}mb", floorToInt(vram / 1048576));
    const auto print = [&](const char* before, const Total& total, const char* after) {
        log.print("{}{}{}\tcount = {}\t% = {}", before, commaValue(language, total.price), after,
                  commaValue(language, total.count),
                  floorToInt(divideOr(total.count, money.count + gold.count + diamonds.count) * 100));
    };
    print("total money = $", money, "");
    print("total gold  = ", gold, " gold");
    print("total diamonds  = ", diamonds, " diamonds");
}

} // namespace plotmere

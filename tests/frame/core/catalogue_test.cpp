/*
 * Feeds the catalogue small JSON tables and checks what it derives for a row, which rows it
 * refuses, and that the shipped table passes whole. The small tables hold one sound row with a few
 * fields patched, so a refusal can be put down to the patch.
 */
#include "frame/core/catalogue.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

/// A catalogue of one sound row with some fields changed; null removes a field.
Catalogue withRow(const char* changes) {
    auto row = R"({"name": "r1", "width": 180, "height": 100, "type": "residential",
                   "displayName": "Big House", "happiness": 0, "xp": 1})"_json;
    // A merge patch overwrites the fields it names and drops those given as null, so {"xp": null}
    // yields a row with no xp at all.
    row.merge_patch(nlohmann::json::parse(changes));
    return Catalogue(nlohmann::json::array({row}).dump());
}

TEST(Catalogue, CompletesRows) {
    const Catalogue catalogue = withRow(R"({"name": "pr1", "power": -2, "diamondChance": "high"})");
    const BuildingSpec* row = catalogue.getBuilding("pr1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->originalName, "big house");
    EXPECT_EQ(row->size, 3);
    EXPECT_EQ(row->diamondChance, 8);
    EXPECT_TRUE(row->isPremium && row->display && row->needsPower && !row->needsWater);
    // The word is matched with its case: "high" gives 8, while "High" gives 0 and the row is still
    // accepted.
    EXPECT_EQ(withRow(R"({"diamondChance": "High"})").getBuildings()[0].diamondChance, 0);
}

TEST(Catalogue, RefusesRowsThatBreakARule) {
    for (const char* changes : {R"({"xp": null})", R"({"name": "../r1"})", R"({"name": "g451"})",
                                R"({"name": "t1"})", R"({"width": 90})", R"({"width": 420})",
                                R"({"price": 1, "gold": 1})", R"({"yield": 5})", R"({"type": "utilities"})",
                                R"({"type": "arcology"})", R"({"jobs": "many"})", R"({"needRoad": true})"}) {
        const Catalogue catalogue = withRow(changes);
        EXPECT_TRUE(catalogue.getBuildings().empty()) << changes;
        // A bad row is left out and noted once, rather than making the constructor fail.
        EXPECT_EQ(catalogue.refusals().size(), 1u) << changes;
    }
}

TEST(Catalogue, EveryShippedRowIsAccepted) {
    const Catalogue catalogue = Catalogue::load(support::Headless().files);
    EXPECT_THAT(catalogue.refusals(), testing::IsEmpty());
    // Without a lower bound, a table that loaded as empty would also have no refusals and pass.
    EXPECT_GE(catalogue.getBuildings().size(), 800u);
}

} // namespace
} // namespace plotmere

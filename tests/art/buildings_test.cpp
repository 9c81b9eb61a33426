/*
 * Plans each job of the real catalogue in parallel and checks that no row lacks a recipe, that no
 * plan reports a fault and that no two jobs share a key.
 */
#include "art/buildings/buildings.hpp"
#include "art/core/files.hpp"
#include "art/core/parallel.hpp"

#include <gmock/gmock.h>

#include <map>

namespace art {
namespace {

using testing::IsEmpty;

TEST(Buildings, EveryRowHasAModelOfItsOwnThatFitsItsPicture) {
    const Catalogue catalogue = parseCatalogue(readFile(PLOTMERE_CATALOGUE));
    const Recipes recipes = buildingRecipes();
    EXPECT_THAT(recipes.missing(catalogue), IsEmpty());

    struct Finding {
        std::uint64_t key = 0;
        std::vector<std::string> faults;
    };
    const Jobs jobs = recipes.jobs(catalogue);
    const std::vector<Finding> findings = mapInParallel(jobs, [](const Job& job) {
        const Plan plan = job.plan();
        return Finding{plan.key.value(), plan.faults};
    });
    std::map<std::uint64_t, std::string> firstWithKey;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_THAT(findings[i].faults, IsEmpty()) << jobs[i].name;
        // emplace keeps an entry that is already there, so a job whose key was taken is compared
        // with the earlier job's name, and the failure shows both names.
        EXPECT_EQ(firstWithKey.emplace(findings[i].key, jobs[i].name).first->second, jobs[i].name);
    }
}

} // namespace
} // namespace art

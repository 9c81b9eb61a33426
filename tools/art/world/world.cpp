#include "art/world/world.hpp"

#include "art/world/ground/ground.hpp"
#include "art/world/networks/networks.hpp"
#include "art/world/scenery/scenery.hpp"

namespace art {

Jobs worldJobs(const Catalogue& catalogue, const Recipes&) {
    Jobs jobs{treeJob(catalogue), bridgeJob()};
    for (const Jobs& theme : {roadJobs(), transportJobs(), groundJobs()})
        jobs.insert(jobs.end(), theme.begin(), theme.end());
    return jobs;
}

void addWorldFrames(Atlas& atlas) {
    addTunnelFrames(atlas);
    addPropFrames(atlas);
}

} // namespace art

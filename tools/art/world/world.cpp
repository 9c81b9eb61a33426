/*
 * Gathers the jobs for the pictures of the world and the frames that the world adds to an atlas.
 */
#include "art/world/world.hpp"

#include "art/world/ground/ground.hpp"
#include "art/world/networks/networks.hpp"
#include "art/world/scenery/scenery.hpp"
#include "art/world/traffic/traffic.hpp"

namespace art {

Jobs worldJobs(const Catalogue& catalogue, const Recipes& recipes) {
    Jobs jobs{loadingScreenJob(catalogue, recipes), treeJob(catalogue), flagJob(catalogue), bridgeJob()};
    // The lists are made before the loop starts and are appended in this order, after the four
    // single jobs.
    for (const Jobs& theme :
         {trafficJobs(), effectJobs(), networkPictureJobs(), roadJobs(), transportJobs(), groundJobs()})
        jobs.insert(jobs.end(), theme.begin(), theme.end());
    return jobs;
}

void addWorldFrames(Atlas& atlas) {
    addTunnelFrames(atlas);
    addPropFrames(atlas);
    addMarkerFrames(atlas);
}

} // namespace art

#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace journeys {
namespace {

using plotmere::HudControl;

#ifdef __SANITIZE_ADDRESS__
// A trip takes ten seconds there, and the heap cannot be measured; the release build makes all twenty.
constexpr int trips = 3;
#else
constexpr int trips = 20;
#endif

struct Use {
    std::size_t nodes = 0;
    double heapMiB = 0;
    double textureMiB = 0;
};

class RoundTrips : public Journey {
protected:
    static constexpr engine::Point homeButton{900, 505};

    void visitTheTown() {
        tap(HudControl::leaderboard);
        waitFor("VISIT");
        player->wait(400ms);
        tapFrame(*player, "search");
        player->type("the town");
        player->tapText("SEARCH");
        waitFor("the town", 5s);
        player->wait(400ms);
        player->tapText("VISIT");
        waitFor("loading, please wait...");
        waitForPlay();
        ASSERT_FALSE(gameStats().myMap);
    }

    void goHome() {
        player->tap(homeButton);
        waitForPlay();
        ASSERT_TRUE(gameStats().myMap);
        // A slower build is still filling the view in after a second, and pictures of the visit that nothing
        // shows any more are let go in the frames after; the figures count once the nodes stop growing.
        for (std::size_t nodes = 0, second = 0; second < 30; ++second) {
            player->wait(1s);
            const std::size_t now = player->machine.display.nodeCount();
            if (now <= nodes + nodes / 1000)
                break;
            nodes = now;
        }
    }

    Use use() {
        constexpr double mebibyte = 1 << 20;
        const engine::MemoryUse memory = player->device.memoryUse();
        return {player->machine.display.nodeCount(), static_cast<double>(memory.heapBytes) / mebibyte,
                static_cast<double>(memory.textureBytes) / mebibyte};
    }

    LocalSite site;
};

TEST_F(RoundTrips, VisitsFromTheMetropolisLeaveNodesHeapAndTexturesFlat) {
    useSettings(site.settings());
    uploadTownAs("neighbour");
    playSample(bench::SampleCity::metropolis,
               [](bench::SampleGame& sample) { sample.gameStats.appRated = true; });
    player->wait(3s);
    visitTheTown();
    goHome();
    const Use warm = use();
    Use most = warm;
    for (int trip = 1; trip <= trips && !HasFatalFailure(); ++trip) {
        visitTheTown();
        goHome();
        const Use now = use();
        most = {std::max(most.nodes, now.nodes), std::max(most.heapMiB, now.heapMiB),
                std::max(most.textureMiB, now.textureMiB)};
    }
    std::cout << fmt::format("after the first trip: {} nodes, {:.1f} MiB of heap, {:.1f} MiB of textures; "
                             "the most after each of {} more: {}, {:.1f}, {:.1f}\n",
                             warm.nodes, warm.heapMiB, warm.textureMiB, trips, most.nodes, most.heapMiB,
                             most.textureMiB);
    // Vehicles and messages come and go by a few dozen nodes; a screen left behind each trip would not.
    EXPECT_LE(most.nodes, warm.nodes + warm.nodes / 200);
    EXPECT_LE(most.heapMiB, warm.heapMiB * 1.02 + 1);
    EXPECT_LE(most.textureMiB, warm.textureMiB * 1.01 + 1);
}

} // namespace
} // namespace journeys

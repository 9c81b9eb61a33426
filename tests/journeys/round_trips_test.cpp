#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace journeys {
namespace {

using plotmere::HudControl;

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
        // Pictures of the visit that nothing shows any more are let go in the frames after.
        player->wait(1s);
    }

    Use use() {
        constexpr double mebibyte = 1 << 20;
        const engine::MemoryUse memory = player->device.memoryUse();
        return {player->machine.display.nodeCount(), static_cast<double>(memory.heapBytes) / mebibyte,
                static_cast<double>(memory.textureBytes) / mebibyte};
    }

    LocalSite site;
};

TEST_F(RoundTrips, TwentyVisitsFromTheMetropolisLeaveNodesHeapAndTexturesFlat) {
    useSettings(site.settings());
    uploadTownAs("neighbour");
    playSample(bench::SampleCity::metropolis,
               [](bench::SampleGame& sample) { sample.gameStats.appRated = true; });
    player->wait(3s);
    visitTheTown();
    goHome();
    const Use warm = use();
    Use most = warm;
    for (int trip = 1; trip <= 20 && !HasFatalFailure(); ++trip) {
        visitTheTown();
        goHome();
        const Use now = use();
        most = {std::max(most.nodes, now.nodes), std::max(most.heapMiB, now.heapMiB),
                std::max(most.textureMiB, now.textureMiB)};
    }
    std::cout << fmt::format("after the first trip: {} nodes, {:.1f} MiB of heap, {:.1f} MiB of textures; "
                             "the most after each of twenty more: {}, {:.1f}, {:.1f}\n",
                             warm.nodes, warm.heapMiB, warm.textureMiB, most.nodes, most.heapMiB,
                             most.textureMiB);
    EXPECT_LE(most.nodes, warm.nodes + warm.nodes / 50);
    EXPECT_LE(most.heapMiB, warm.heapMiB * 1.05 + 2);
    EXPECT_LE(most.textureMiB, warm.textureMiB * 1.05 + 2);
}

} // namespace
} // namespace journeys

/*
 * Checks that ground and road pictures meet at the edges of their tiles, by comparing the alpha of
 * pixels on or beside those edges.
 */
#include "art/world/ground/ground.hpp"
#include "art/world/networks/networks.hpp"

#include <gtest/gtest.h>

namespace art {
namespace {

/// Every arrangement of land around two water tiles that lie side by side along x.
TEST(Shores, RunOnUnbrokenFromTileToTile) {
    const std::vector<Image> frames = groundFrames(0);
    // The twelve bits are a grid of four by three tiles, bit y * 4 + x for each. The two water
    // tiles are bits 5 and 6, and skipping land there leaves 1024 arrangements.
    for (int land = 0; land < 1 << 12; ++land) {
        const auto isLand = [&](int x, int y) { return (land >> (y * 4 + x) & 1) != 0; };
        if (isLand(1, 1) || isLand(2, 1))
            continue;
        const auto alpha = [&](int tileX, int x, int y) {
            const int frame = shoreFrame([&](int dx, int dy) { return isLand(tileX + dx, 1 + dy); });
            // Frame 0 means no shore, so the pictures are counted from 1.
            return frame == 0 ? 0 : frames.at(frame - 1).at(x, y).a;
        };
        float mismatch = 0;
        // The second tile's picture lies 60 pixels right and 30 down: its pixel (1, 29) falls at
        // (61, 59), next to (60, 59) of the first.
        for (int step = 0; step < 30; ++step) // Neighbouring pixels, to each side of the shared edge.
            mismatch += std::abs(alpha(1, 60 + 2 * step, 59 - step) - alpha(2, 1 + 2 * step, 29 - step)) / 30;
        ASSERT_LT(mismatch, 0.06) << "land " << land;
    }
}

TEST(Roads, AreOpaqueUpToAndPastEverySideThatTheyJoin) {
    for (const Sides sides : roadPieces) {
        Sprite sprite = tileSprite([&](Model& m) { road(m, sides); }, 80, 50);
        sprite.view.samplesAcross = 2;
        const Image picture = trace(sprite.mesh, sprite.view).day;
        for (const Sides side : eachOf(allSides))
            for (const double across : {-8, -3, 3, 8}) {
                const bool joined = (sides & side) != 0;
                // A joined side is sampled right on the tile's edge and must be opaque; any other
                // is sampled 1.2 beyond it and must be empty.
                const Vec2 point =
                    polar(halfTile + (joined ? 0 : 1.2), turnTo(side) - 90) + polar(across, turnTo(side));
                const glm::ivec2 p(project({point, std::abs(across) > kerbLine ? 0.16 : 0}) +
                                   sprite.view.origin);
                EXPECT_NEAR(picture.at(p.x, p.y).a, joined ? 1 : 0, 0.26) << sides << " at side " << side;
            }
    }
}

} // namespace
} // namespace art

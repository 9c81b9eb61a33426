/*
 * Tests the way from a model to its picture: filling faces with triangles, the faults that a Lot
 * reports about its catalogue row, and the day, night and cover pictures that the tracer returns.
 * The expected numbers follow from the projection, which the tests work out by hand for simple
 * shapes.
 */
#include "art/core/files.hpp"
#include "art/kit/kit.hpp"
#include "art/pipeline/lot.hpp"
#include "art/trace/tracer.hpp"

#include <gmock/gmock.h>

#include <tbb/global_control.h>

namespace art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Lot lotOfHeight(int height) {
    return Lot({.id = "r1", .width = 60, .height = height});
}

TEST(Model, FillsAConcaveFaceWhicheverWayItRuns) {
    // An L of 4 by 1 and 1 by 3, so its area is 7. The corner at (1, 2) lies on a straight edge,
    // which the filling must also cope with.
    Outline ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 2}, {1, 4}, {0, 4}};
    for (int way = 0; way < 2; ++way) {
        Model m;
        m.face(raised(ell, 0), {});
        float area = 0;
        for (const Triangle& triangle : m.mesh().triangles) {
            const auto corner = [&](int i) { return m.mesh().vertices[triangle.corners[i]].position; };
            // This area has no sign, so triangles that overlap or spill into the notch would push
            // the sum above 7.
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_FLOAT_EQ(area, 7);
        std::ranges::reverse(ell);
    }
}

TEST(Lot, NamesTheHeightThatWouldFit) {
    const auto faultsOfTower = [](int rowHeight, double width = 10) {
        Lot lot = lotOfHeight(rowHeight);
        lot.box({0, 0, 0, width, 10, 20}, {}); // 30 points of footprint and 36.7 of wall
        return lot.faults();
    };
    EXPECT_THAT(faultsOfTower(67), IsEmpty());
    // 30 and 36.7 make 66.7, which is rounded up to 67.
    EXPECT_THAT(faultsOfTower(64), ElementsAre(HasSubstr("clipped at the top: height 67 would fit")));
    EXPECT_THAT(faultsOfTower(90),
                ElementsAre(HasSubstr("much shorter than its picture: height 67 would fit")));
    // A unit along x moves 1.5 points sideways, so a box 22 wide reaches 33 points from the middle
    // of a picture that has only 30 to each side.
    EXPECT_THAT(faultsOfTower(67, 22), ElementsAre(HasSubstr("clipped at a side")));
}

TEST(Lot, SaysWhereTheRowShouldPutItsParticles) {
    const auto faultsOfChimney = [](double emitterY) {
        Lot lot({.id = "i1", .width = 60, .height = 30, .emitterX = 6, .emitterY = emitterY});
        lot.emitFrom({12, 8, 10}); // 6 points right of the tile's middle and 18.4 above it
        return lot.faults();
    };
    // The row's y counts downwards, so 18.4 above the middle is given as -18.
    EXPECT_THAT(faultsOfChimney(-18), IsEmpty());
    EXPECT_THAT(faultsOfChimney(-33), ElementsAre("the emitter belongs at 6, -18"));
}

TEST(Lot, DrawsAPointAtTheOffsetItWasAskedFor) {
    Lot lot = lotOfHeight(60);
    lot.sphere(lot.pointAt({-12, -40}, 15), 0.6, {});
    const Image cover = trace(lot.mesh(), lot.view()).cover;
    // The picture has two pixels to a point: 12 points left of the middle is 60 - 24, and 40
    // points above the lower edge is 120 - 80. Six pixels higher lies outside so small a sphere.
    EXPECT_EQ(cover.at(60 - 24, 120 - 80).a, 1);
    EXPECT_EQ(cover.at(60 - 24, 120 - 86).a, 0);
}

TEST(Tracer, KeepsShadowsOutOfTheCoverAndLightsWindowsOnlyAtNight) {
    Lot lot = lotOfHeight(60);
    // The box spans 6 to 12 along x and 10 to 16 along y. The points below are the middle of its
    // lit front face, the shaded ground behind it and open ground out of its shadow.
    lot.box({6, 10, 0, 6, 6, 8}, Material(0x303030).lit(0xffffff));
    const Shot shot = trace(lot.mesh(), lot.view());
    const auto at = [&](const Image& image, Vec3 point) {
        const glm::ivec2 p(project(point) + lot.view().origin);
        return image.at(p.x, p.y);
    };
    EXPECT_LT(at(shot.day, {9, 16, 4}).r, 0.3);
    EXPECT_GT(at(shot.night, {9, 16, 4}).r, 0.9);
    EXPECT_GT(at(shot.day, {11, 6, 0}).a, 0.2);
    EXPECT_EQ(at(shot.cover, {11, 6, 0}).a, 0);
    EXPECT_EQ(at(shot.day, {19, 19, 0}).a, 0);
}

TEST(Tracer, GivesTheSamePictureOnAnyNumberOfThreads) {
    const auto picture = [](int threads) {
        // The limit holds only while this object lives, so it must stay in scope until the picture
        // has been traced.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Lot lot = lotOfHeight(45);
        lot.ground(grass());
        tree(lot, lot.centre());
        lampPost(lot, {15, 15, 0});
        return pngFile("", trace(lot.mesh(), lot.view()).night).bytes;
    };
    EXPECT_TRUE(picture(1) == picture(4));
}

} // namespace
} // namespace art

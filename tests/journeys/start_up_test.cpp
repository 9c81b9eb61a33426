#include "journeys/journey.hpp"

namespace journeys {
namespace {

using StartUp = Journey;

TEST_F(StartUp, ANewInstallGoesFromTheSplashThroughTheTermsToTheLoadingScreen) {
    useSettings(R"({"privacyPolicyUrl": "https://example.org/privacy"})");
    drive::Driver& game = launch();
    game.wait(5480ms);
    EXPECT_TRUE(game.shows("VELMORROW"));
    EXPECT_FALSE(game.shows("IMPORTANT"));

    game.wait(250ms);
    const std::size_t linesPrinted = printed.size();
    game.tapText("SHOW ME");
    EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://example.org/privacy"));

    game.tapText("ACCEPT");
    game.wait(250ms);
    EXPECT_FALSE(game.shows("v2.03   -   2030"));
    game.wait(100ms);
    EXPECT_TRUE(game.shows("v2.03   -   2030"));

    game.machine.input.lowMemory.emit();
    EXPECT_EQ(game.game.base.gameStats.lowMemoryCount, 1);
    EXPECT_EQ(printed.size(), linesPrinted) << "a player's device prints nothing after start-up";
}

TEST_F(StartUp, AnUnfitDeviceIsHeldAtTheSplash) {
    const std::tuple<int, const char*, bool> cases[] = {
        {2048, "9", false}, {4096, "7.1", false}, {4096, "8.0", true}, {4096, "Q", true}};
    for (const auto& [maxTextureSize, androidVersion, isFit] : cases) {
        options.device.platform = engine::Platform::android;
        options.device.platformVersion = androidVersion;
        options.device.maxTextureSize = maxTextureSize;
        drive::Driver& game = launch();
        game.wait(1s);
        EXPECT_EQ(game.shows("GAME CANNOT LOAD"), !isFit) << androidVersion;
        EXPECT_EQ(game.game.base.gameStats.gotData, isFit) << androidVersion;
    }
}

TEST_F(StartUp, ErrorsAreCountedAndSurvivedAndEachKindIsKeptOnce) {
    drive::Driver& game = launch();
    game.wait(1s);
    engine::Scope scope(game.machine.scheduler);
    for (const std::string& message :
         {std::string(100, 'a') + "1", std::string(100, 'a') + "2", std::string("b")})
        scope.after(0ms, [message] { throw std::runtime_error(message); });
    game.wait(100ms);
    EXPECT_EQ(game.game.base.gameStats.errorCount, 3);
    expectedErrors = 2;
}

} // namespace
} // namespace journeys

#include "journeys/game_process.hpp"
#include "journeys/journey.hpp"
#include "state/saved_map.hpp"

namespace journeys {
namespace {

struct Ending {
    int signal;
    /// Its printing went to a pipe whose reader has gone with the terminal.
    bool isErrorReaderGone;
};

/// A game that the system or the terminal asks to end saves on its way out, as closing its window does.
class Endings : public Journey, public testing::WithParamInterface<Ending> {
protected:
    /// How much more play the record on disk holds once the game has played for 30 s and been ended by
    /// `end`.
    double savedPlay(const std::function<void(GameProcess&)>& end, bool isErrorReaderGone = false) {
        const std::optional<double> before = savedTimePlayed();
        GameProcess game({.arguments = {"--home", home.path, "--time", std::to_string(options.time)},
                          .isErrorReaderGone = isErrorReaderGone});
        EXPECT_TRUE(game.run("wait 30000"));
        end(game);
        EXPECT_EQ(game.exitStatus(), 0);
        const std::optional<double> after = savedTimePlayed();
        return before && after ? *after - *before : 0;
    }
};

TEST_P(Endings, SaveAllThatClosingTheWindowSaves) {
    playSample(bench::SampleCity::town);
    cipher.emplace(player->game.base.settings.savePassPhrase);
    endRun();
    const double byClosing = savedPlay([](GameProcess& game) { game.run("quit"); });
    ASSERT_GT(byClosing, 20);

    const double bySignal =
        savedPlay([](GameProcess& game) { game.send(GetParam().signal); }, GetParam().isErrorReaderGone);
    EXPECT_GE(bySignal, byClosing - 1);
    EXPECT_TRUE(plotmere::decodeMap(savedText("data").value_or("")));
    expectSavesReadable();
}

INSTANTIATE_TEST_SUITE_P(Signals, Endings,
                         testing::Values(Ending{SIGHUP, false}, Ending{SIGTERM, false}, Ending{SIGINT, false},
                                         Ending{SIGHUP, true}),
                         [](const auto& ending) {
                             return fmt::format("{}{}", sigabbrev_np(ending.param.signal),
                                                ending.param.isErrorReaderGone ? "WithThePrintingsReaderGone"
                                                                               : "");
                         });

} // namespace
} // namespace journeys

/*
 * Runs the game's sound logic against a mixer that plays nothing and notes what each channel was
 * given. A channel stays busy until the case ends it or a fade does, so the cases decide when a
 * track is over and can look at what comes next.
 */
#include "engine/audio/mixer.hpp"
#include "engine/core/random.hpp"
#include "frame/ui/sfx.hpp"

#include <gmock/gmock.h>

#include <map>

namespace plotmere {
namespace {

struct NotingMixer final : engine::Mixer {
    struct Channel {
        std::string file;
        engine::Playback playback;
        bool isPaused = false;
    };

    void preload(std::string_view) override {}
    void play(int channel, std::string_view file, engine::Playback playback) override {
        playing[channel] = {std::string(file), std::move(playback)};
        // Counts each start, including one that replaces what the channel was playing.
        ++plays;
    }
    bool isBusy(int channel) const override { return playing.contains(channel); }
    // The fade takes no time here: the channel is freed and its completion callback runs at once.
    void fadeOut(int channel, engine::Millis) override { end(channel); }
    void pause(int channel) override { setPaused(channel, true); }
    void resume(int channel) override { setPaused(channel, false); }

    void setPaused(int channel, bool isPaused) {
        // Indexing the map would add an entry for an idle channel and so make it look busy.
        if (isBusy(channel))
            playing[channel].isPaused = isPaused;
    }
    void end(int channel) {
        // The entry is taken out before its callback runs, because the callback may start the next
        // track on the same channel.
        if (const auto ended = playing.extract(channel); ended && ended.mapped().playback.onComplete)
            ended.mapped().playback.onComplete();
    }

    std::map<int, Channel> playing;
    int plays = 0;
};

struct SfxTest : testing::Test {
    engine::Scheduler scheduler;
    engine::Random random{1};
    NotingMixer mixer;
    bool sound = true, music = true, raining = true;
    // The three switches are declared above and a case flips one later, which has to reach this
    // object.
    Sfx sfx{mixer, scheduler, random, {sound, music, raining}};
};

TEST_F(SfxTest, TwoLayersOfMusicRotateUntilStoppedAndOnlyPauseInASuspension) {
    sfx.startMusic();
    // Music runs on channels 2 and 3. Ending one makes its callback start another track there, the
    // third play.
    mixer.end(3);
    EXPECT_THAT(mixer.playing[3].file, testing::MatchesRegex("audio/channel3_[1-5].mp3"));
    sfx.onSuspend();
    EXPECT_TRUE(mixer.playing[2].isPaused);
    sfx.onResume();
    EXPECT_FALSE(mixer.playing[2].isPaused);
    sfx.stopMusic();
    // Stopping also completes both channels, and those callbacks must not start new tracks.
    EXPECT_EQ(mixer.plays, 3);
}

TEST_F(SfxTest, EffectsObeyTheSwitchAndAreDroppedWhenAllChannelsAreBusy) {
    for (int i = 0; i < 40; ++i)
        sfx.play(SoundEffect::collect);
    // 27 channels are free for effects, so the other 13 of the 40 calls are dropped.
    EXPECT_EQ(mixer.plays, 27);
    sfx.stopSounds();
    sfx.play(SoundEffect::thunder, 0ms);
    // Even a delay of zero goes through the scheduler, so nothing plays before the next step.
    EXPECT_FALSE(mixer.isBusy(6));
    scheduler.step();
    EXPECT_EQ(mixer.playing[6].file, "audio/thunder.mp3");
    EXPECT_EQ(mixer.playing[6].playback.volume, 0.6) << "a fade must not leave the channel silent";

    sound = false;
    sfx.startRain();
    EXPECT_FALSE(sfx.play(SoundEffect::place));
    // The 27 effects and the thunder make 28; with the switch off, neither rain nor placing adds
    // one.
    EXPECT_EQ(mixer.plays, 28);
}

} // namespace
} // namespace plotmere

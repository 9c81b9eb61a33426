/*
 * Checks the score parser on short texts, then measures the rendered sound files for length,
 * loudness, peaks and the seam of loops. The fixture opens the mixer as mono 32-bit float at
 * sampleRate before a file is loaded, because the mixer converts chunks to the format it was
 * opened with, and the measurements read one float per sample.
 */
#include "engine/core/installation.hpp"
#include "sound/recording.hpp"
#include "sound/score.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace sound {
namespace {

TEST(Score, ReadsNotesAndRefusesABarThatDoesNotAddUp) {
    const Score score = parseScore("tempo=120 voice roll=0.5 -:1 @90 C4+F#4:3 | // Bb2");
    ASSERT_EQ(score.voices.at(0).notes.size(), 2u);
    // Times are in beats: the rest takes 1, the roll of 0.5 delays the chord's second note to 1.5,
    // and its 3 beats still end at 4, which leaves 2.5. F#4 is MIDI key 66.
    EXPECT_THAT(score.voices[0].notes[1], testing::FieldsAre(1.5, 2.5, 66, 90));
    // Only the first text fails at its bar: 3 beats do not fill the 4 that the rest and chord
    // above fill with 1 + 3.
    for (const char* text : {"voice C4:3 |", "C4", "voice H4", "voice C4:x"})
        EXPECT_THROW(parseScore(text), std::runtime_error) << text;
}

/// Measures the finished files as the game's own decoder gives them.
struct Sounds : testing::Test {
    Sounds() {
        // The override priority beats a driver named in the environment, so the tests need no
        // sound card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Mix_OpenAudio(sampleRate, AUDIO_F32SYS, 1, 1024);
    }
    ~Sounds() override { Mix_CloseAudio(); }

    static std::vector<float> load(const std::string& name) {
        const std::string path = engine::findResourceFolder("plotmere") + "/audio/" + name + ".mp3";
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error("cannot load " + path);
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, hence the division. The samples are copied out before the chunk is
        // freed on return.
        return {samples, samples + chunk->alen / sizeof(float)};
    }

    static double decibels(const std::vector<float>& samples) {
        double energy = 0;
        for (const double sample : samples)
            energy += sample * sample;
        return 10 * std::log10(energy / static_cast<double>(samples.size()));
    }
};

TEST_F(Sounds, TracksLastAMinuteAndAreEquallyLoud) {
    for (const int layer : {2, 3}) {
        for (int track = 1; track <= 5; ++track) {
            const auto samples = load(fmt::format("channel{}_{}", layer, track));
            EXPECT_GE(samples.size(), samplesIn(60));
            EXPECT_NEAR(decibels(samples), -23.5, 2) << layer << " " << track;
        }
    }
}

TEST_F(Sounds, EffectsDoNotClipAndEndInSilence) {
    for (const char* name :
         {"firework", "collect", "place", "build", "remove", "extinguish", "warning", "thunder"}) {
        const auto samples = load(name);
        // The projection only orders the samples: max returns the sample itself, which may be
        // negative, so abs is applied once more.
        EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 0.8)
            << name;
        EXPECT_NEAR(samples.back(), 0, 0.002) << name;
    }
}

TEST_F(Sounds, LoopsJoinWithoutAGapOrAClick) {
    for (const auto& [name, seconds] : {std::pair{"rain", 30.0}, {"minigame", 64 * 60 / 132.0}}) {
        const auto samples = load(name);
        EXPECT_EQ(samples.size(), samplesIn(seconds)) << name;
        // The largest step between neighbours in the first second is the yardstick: a jump from
        // the last sample back to the first that is smaller does not stand out as a click.
        float largestStep = 0;
        for (std::size_t i = 1; i < sampleRate; ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(std::abs(samples.front() - samples.back()), largestStep) << name;
    }
}

} // namespace
} // namespace sound

#include "drive/icons.hpp"
#include "journeys/journey.hpp"
#include "support/waiting.hpp"

#include <cstring>
#include <filesystem>

namespace journeys {
namespace {

using plotmere::HudControl;

/// The real mixer, playing into a file.
class MixedSound : public Journey {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        options.hasSound = true;
    }

    /// Runs frames, a frame about as often as a player's device would, until the device has been given this
    /// much more sound.
    void letPlay(double seconds) {
        constexpr double bytesPerSecond = 44'100 * 2 * sizeof(std::int16_t);
        const auto end =
            std::filesystem::file_size(capture) + static_cast<std::size_t>(seconds * bytesPerSecond);
        support::waitUntil(
            fmt::format("{} s of sound", seconds),
            [&] {
                player->wait(17ms);
                return std::filesystem::file_size(capture) >= end;
            },
            60s, 17ms);
    }

    /// The loudest sample, of 32,767, from the start of `act` until a while after it.
    int peakOf(const std::function<void()>& act, double seconds = 0.5) {
        const std::size_t start = std::filesystem::file_size(capture) / 2 * 2;
        act();
        letPlay(seconds);
        const std::string bytes = engine::readFile(capture).value();
        int peak = 0;
        for (std::size_t at = start; at + 1 < bytes.size(); at += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// Returns once what was sounding has faded.
    void toggle(std::string_view setting) {
        tap(HudControl::menu);
        tap(HudControl::settings);
        for (const std::string_view text : {std::string_view("gameplay"), setting}) {
            player->tapText(text);
            player->wait(400ms);
        }
        player->key("back");
        player->wait(3s);
        letPlay(1.5);
    }

    int peakOfPlacingAHouse() {
        tap(HudControl::build);
        player->tap({65, 440});
        player->wait(700ms);
        player->tapText("BUILD");
        player->wait(700ms);
        letPlay(0.5);
        const double built = gameStats().totalBuildingsBuilt;
        const int peak = peakOf([&] { drive::tapIcon(*player, plotmere::Icon::yes); });
        EXPECT_EQ(gameStats().totalBuildingsBuilt, built + 1);
        player->wait(700ms);
        return peak;
    }

    const std::string capture = home.path + "/mixed.raw";
};

TEST_F(MixedSound, HasMusicAndAnEffectOnAPlacementAndIsSilentWhenTheSettingsSaySo) {
    playNewCity().wait(10s);
    toggle("sound effects");
    int music = 0;
    // A track starts once it has been decoded, and fades in.
    for (int tries = 0; tries < 60 && music <= 100; ++tries)
        music = peakOf([] {});
    EXPECT_GT(music, 100);

    toggle("background sounds");
    EXPECT_EQ(peakOfPlacingAHouse(), 0);
    toggle("sound effects");
    EXPECT_GT(peakOfPlacingAHouse(), 1000);
}

} // namespace
} // namespace journeys

/*
 * Plays effects, music, rain and the mini-game tune, each on mixer channels of its own. Starting a
 * sound is refused while the game is suspended or its switch is off, and stopping goes through
 * silence, which fades or pauses. The two music layers keep themselves going: each track's
 * completion callback picks the next one.
 */
#include "frame/ui/sfx.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/random.hpp"

#include <fmt/core.h>

namespace plotmere {
namespace {

constexpr int firstMusicChannel = 2;
constexpr int secondMusicChannel = 3;
constexpr int miniGameChannel = 4;
constexpr int rainChannel = 5;
constexpr int firstEffectChannel = 6;
// Channels are counted from 1, so their number is also the last one.
constexpr int lastChannel = engine::Mixer::channelCount;

constexpr double musicVolume = 0.4;
constexpr double miniGameVolume = 0.15;
constexpr double rainVolume = 0.2;
constexpr double effectVolume = 0.6;

constexpr engine::Millis fadeTime = 1000ms;
constexpr int tracksPerLayer = 5;

/// In the order of SoundEffect.
constexpr auto effectFiles = std::to_array<std::string_view>(
    {"audio/firework.mp3", "audio/collect.mp3", "audio/place.mp3", "audio/build.mp3", "audio/remove.mp3",
     "audio/extinguish.mp3", "audio/warning.mp3", "audio/thunder.mp3"});

} // namespace

void Sfx::init() {
    for (const std::string_view file : effectFiles)
        mixer.preload(file);
}

// True means accepted, not heard: playNow can still drop a delayed effect if the game is suspended
// by then.
bool Sfx::play(SoundEffect effect, std::optional<engine::Millis> delay) {
    if (!switches.sound || isSuspended)
        return false;
    if (delay)
        scope.after(*delay, [this, effect] { playNow(effect); });
    else
        playNow(effect);
    return true;
}

void Sfx::stopSounds() {
    silence(isSuspended ? 1 : rainChannel, lastChannel);
}

void Sfx::startMusic() {
    if (isSuspended || !switches.music)
        return;
    if (isInMiniGame)
        return startMiniGame();
    // onResume calls this after waking the channels; layers that were already running must not be
    // started a second time.
    if (isMusicRunning)
        return;
    isMusicRunning = true;
    playNextTrack(firstMusicChannel);
    playNextTrack(secondMusicChannel);
}

void Sfx::stopMusic() {
    // Cleared first, so that a track completing during the fade starts no other.
    isMusicRunning = false;
    silence(firstMusicChannel, secondMusicChannel);
    silence(rainChannel, rainChannel);
}

void Sfx::startRain() {
    if (!isSuspended && switches.sound && switches.raining)
        mixer.play(rainChannel, "audio/rain.mp3", {.volume = rainVolume, .repeats = 3});
}

void Sfx::stopRain() {
    silence(rainChannel, rainChannel);
}

void Sfx::startMiniGame() {
    if (isSuspended || !switches.music)
        return;
    isInMiniGame = true;
    mixer.play(miniGameChannel, "audio/minigame.mp3", {miniGameVolume, engine::Playback::forever, fadeTime});
}

void Sfx::stopMiniGame() {
    isInMiniGame = false;
    silence(miniGameChannel, miniGameChannel);
}

void Sfx::onSuspend() {
    // Must come before silence, which pauses only when this is set and fades otherwise.
    isSuspended = true;
    silence(1, lastChannel);
}

void Sfx::onResume() {
    isSuspended = false;
    for (int channel = 1; channel <= lastChannel; ++channel)
        mixer.resume(channel);
    startMusic();
}

void Sfx::playNow(SoundEffect effect) {
    if (isSuspended)
        return;
    // Takes the first free channel. The effect's number is its index in effectFiles: `place` is 2,
    // which gives audio/place.mp3.
    for (int channel = firstEffectChannel; channel <= lastChannel; ++channel)
        if (!mixer.isBusy(channel))
            return mixer.play(channel, effectFiles[static_cast<std::size_t>(effect)],
                              {.volume = effectVolume});
}

void Sfx::playNextTrack(int channel) {
    if (isSuspended || isInMiniGame || !isMusicRunning || !switches.music)
        return;
    // For channel 2 and a draw of 3 the file is audio/channel2_3.mp3.
    mixer.play(channel, fmt::format("audio/channel{}_{}.mp3", channel, random.between(1, tracksPerLayer)),
               {.volume = musicVolume, .fadeIn = fadeTime, .onComplete = [this, channel] {
                    playNextTrack(channel);
                }});
}

void Sfx::silence(int firstChannel, int last) {
    for (int channel = firstChannel; channel <= last; ++channel) {
        if (isSuspended)
            mixer.pause(channel);
        else
            mixer.fadeOut(channel, fadeTime);
    }
}

} // namespace plotmere

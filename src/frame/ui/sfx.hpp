#pragma once

#include "engine/core/scope.hpp"

#include <optional>

namespace engine {
class Mixer;
class Random;
} // namespace engine

namespace plotmere {

enum class SoundEffect : std::uint8_t {
    firework,
    collect,
    place,
    build,
    remove,
    extinguish,
    warning,
    thunder
};

/// Everything the player hears: effects, two layers of music, rain and the ball game's tune.
/// While the game is suspended it only pauses, so that resuming brings back what was playing.
class Sfx {
public:
    /// The record's fields that the sound obeys.
    struct Switches {
        const bool& sound;
        const bool& music;
        const bool& raining;
    };

    Sfx(engine::Mixer& mixer, engine::Scheduler& scheduler, engine::Random& random, Switches switches)
        : mixer(mixer), random(random), switches(switches), scope(scheduler) {}

    void init();

    /// False when sound is off or the game is suspended. With every channel busy the effect is dropped.
    bool play(SoundEffect effect, std::optional<engine::Millis> delay = {});
    /// Fades out rain and effects.
    void stopSounds();

    void startMusic();
    /// The rain fades with the music.
    void stopMusic();
    void startRain();
    void stopRain();
    void startMiniGame();
    void stopMiniGame();

    void onSuspend();
    void onResume();

private:
    void playNow(SoundEffect effect);
    void playNextTrack(int channel);
    void silence(int firstChannel, int last);

    engine::Mixer& mixer;
    engine::Random& random;
    Switches switches;
    bool isSuspended = false;
    bool isMusicRunning = false;
    bool isInMiniGame = false;
    engine::Scope scope;
};

} // namespace plotmere

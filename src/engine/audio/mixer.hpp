#pragma once

#include "engine/core/time.hpp"

#include <functional>
#include <string_view>

namespace engine {

struct Playback {
    static constexpr int forever = -1;

    double volume = 1;
    /// Plays after the first.
    int repeats = 0;
    Millis fadeIn{};
    /// Called when the sound has ended or faded out, but not when another has replaced it.
    std::function<void()> onComplete;
};

/// Plays resource files on channels numbered from 1.
class Mixer {
public:
    static constexpr int channelCount = 32;

    virtual ~Mixer() = default;

    /// Keeps a short sound ready. Any other is loaded in the background each time it is played, and let go
    /// when it ends.
    virtual void preload(std::string_view file) = 0;

    /// Replaces whatever the channel is playing.
    virtual void play(int channel, std::string_view file, Playback playback) = 0;
    /// A paused channel is busy.
    virtual bool isBusy(int channel) const = 0;
    virtual void fadeOut(int channel, Millis time) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
};

} // namespace engine

#pragma once

#include "engine/audio/mixer.hpp"

namespace engine {

/// For a machine without a sound device, and for scripted runs.
class SilentMixer final : public Mixer {
public:
    void preload(std::string_view) override {}
    void play(int, std::string_view, Playback) override {}
    bool isBusy(int) const override { return false; }
    void fadeOut(int, Millis) override {}
    void pause(int) override {}
    void resume(int) override {}
};

} // namespace engine

/*
 * Plays a parsed score through FluidSynth into a stereo recording. The notes of all voices become
 * one list of strikes and releases sorted by sample. The synth then renders the stretch up to each
 * event before the event is applied, so timing is exact to the sample. Fading, folding and
 * loudness follow, in that order.
 */
#include "sound/performance.hpp"

#include "engine/core/random.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace sound {
namespace {

enum Controller { volumeControl = 7, panControl = 10, reverbControl = 91 };

struct Event {
    std::size_t sample;
    /// 0 ends the note; those sort first, so that a note can be struck again at once.
    int velocity;
    int channel;
    int pitch;

    // Compares members in the order of their declaration, so sample has to stay first and velocity
    // second.
    auto operator<=>(const Event&) const = default;
};

/// No two notes are struck quite alike, as under a player's fingers.
std::vector<Event> eventsOf(const Score& score) {
    // The fixed seed gives the same strikes at every run.
    engine::Random random(1);
    std::vector<Event> events;
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        const std::vector<Note>& notes = score.voices[channel].notes;
        for (const Note& note : notes) {
            // A held note gives way when its key is struck again.
            double end = note.start + note.length;
            // With the same pitch at beats 0 and 2, a first note of 4 beats ends at 2. Otherwise
            // its release would cut the second one short.
            for (const Note& later : notes)
                if (later.pitch == note.pitch && later.start > note.start)
                    end = std::min(end, later.start);
            // The lower bound is 1 because a velocity of 0 would release the note.
            events.push_back({samplesIn(score.secondsAt(note.start)),
                              std::clamp(note.velocity + random.between(-5, 5), 1, 127), channel,
                              note.pitch});
            events.push_back({samplesIn(score.secondsAt(end)), 0, channel, note.pitch});
        }
    }
    std::sort(events.begin(), events.end());
    return events;
}

} // namespace

Recording perform(const Score& score, const std::string& soundFont) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.75);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Declared after the settings, so that it is destroyed before them.
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owner(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    fluid_synth_t* synth = owner.get();
    const int font = fluid_synth_sfload(synth, soundFont.c_str(), 1);
    if (font == FLUID_FAILED)
        throw std::runtime_error("cannot read the sound font " + soundFont);

    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        const Voice& voice = score.voices[channel];
        // Scores count programs from 1, the synth from 0. Each voice has its own channel, so the
        // synth's channels limit the voices.
        if (fluid_synth_program_select(synth, channel, font, 0, static_cast<int>(voice.program) - 1) ==
            FLUID_FAILED)
            throw std::runtime_error("there are too many voices, or one has an unknown program");
        fluid_synth_cc(synth, channel, volumeControl, static_cast<int>(voice.volume));
        // Maps -1, 0 and 1 to 1, 64 and 127.
        fluid_synth_cc(synth, channel, panControl, static_cast<int>(64 + 63 * voice.pan));
        fluid_synth_cc(synth, channel, reverbControl, static_cast<int>(voice.reverb));
    }

    const double seconds = score.secondsAt(score.beats);
    Recording recording(seconds + score.tail);
    std::size_t done = 0;
    // Renders from where the last call stopped. This relies on events in ascending order; releases
    // beyond the end of the recording render nothing more.
    const auto recordUntil = [&](std::size_t sample) {
        const std::size_t end = std::min(sample, recording.length());
        fluid_synth_write_float(synth, static_cast<int>(end - done), recording.left.data() + done, 0, 1,
                                recording.right.data() + done, 0, 1);
        done = end;
    };
    for (const Event& event : eventsOf(score)) {
        recordUntil(event.sample);
        fluid_synth_noteon(synth, event.channel, event.pitch, event.velocity);
    }
    recordUntil(recording.length());

    // Fades before folding, so that the tail has reached zero where it stops inside the loop.
    // Loudness comes last because folding adds samples together and can raise the peaks.
    recording.fadeOut(score.tail * 0.7);
    if (score.loops)
        recording.foldIntoLoop(seconds);
    recording.setLoudness(score.loudness);
    return recording;
}

} // namespace sound

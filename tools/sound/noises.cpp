#include "sound/noises.hpp"

#include "engine/core/random.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sound {
namespace {

using engine::Random;
using std::numbers::pi;

/// A band of noise that swells and dies away. Times are seconds, pitches hertz.
struct Burst {
    double start = 0;
    double attack = 0.002;
    /// The time in which it falls to a third.
    double decay;
    double pitch;
    /// The pitch that it slides towards, as a share of the first.
    double slide = 1;
    /// Higher is nearer to a tone.
    double resonance = 0.7;
    double gain = 1;
    double pan = 0;
};

/// Passes a band around a pitch that may change from sample to sample.
class BandFilter {
public:
    double pass(double input, double pitch, double resonance) {
        const double g = std::tan(pi * pitch / sampleRate);
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // Even in power, whatever the width of the band.
        return band / std::sqrt(g * resonance);
    }

private:
    double bandState = 0;
    double lowState = 0;
};

void add(Recording& recording, Random& random, const Burst& burst) {
    BandFilter filter;
    // Without it the hiss above the band would outlast the sound's own colour.
    double smooth = 0;
    const std::size_t first = samplesIn(burst.start);
    const std::size_t end =
        std::min(samplesIn(burst.start + burst.attack + 8 * burst.decay), recording.length());
    for (std::size_t i = first; i < end; ++i) {
        const double time = static_cast<double>(i - first) / sampleRate;
        const double level =
            time < burst.attack ? time / burst.attack : std::exp((burst.attack - time) / burst.decay);
        const double pitch = burst.pitch * std::lerp(burst.slide, 1.0, std::exp(-time / burst.decay));
        smooth += (filter.pass(random.uniform(-1, 1), pitch, burst.resonance) - smooth) *
                  std::min(pitch * 12 / sampleRate, 1.0);
        recording.left[i] += static_cast<float>(smooth * level * burst.gain * (1 - burst.pan));
        recording.right[i] += static_cast<float>(smooth * level * burst.gain * (1 + burst.pan));
    }
}

/// Many small bursts like `grain`, strewn over `seconds` from its start and fading to `lastGain` of it.
void strew(Recording& recording, Random& random, int count, double seconds, double lastGain,
           const Burst& grain) {
    for (int i = 0; i < count; ++i) {
        const double share = random.fraction();
        Burst burst = grain;
        burst.start += share * seconds;
        burst.pitch *= std::exp2(random.uniform(-0.8, 0.8));
        burst.gain *= random.uniform(0.3, 1) * std::pow(lastGain, share);
        burst.pan = random.uniform(-0.7, 0.7);
        add(recording, random, burst);
    }
}

Recording finished(Recording recording, double fade, double loudness) {
    recording.fadeOut(fade);
    recording.setLoudness(loudness);
    return recording;
}

Recording extinguish(Random& random) {
    Recording steam(1.1);
    add(steam, random, {.attack = 0.05, .decay = 0.24, .pitch = 4200, .slide = 0.5});
    strew(steam, random, 14, 0.45, 0.3,
          {.decay = 0.015, .pitch = 800, .slide = 1.8, .resonance = 14, .gain = 1.2});
    return finished(std::move(steam), 0.3, -26);
}

Recording firework(Random& random) {
    Recording sky(1.8);
    add(sky, random, {.decay = 0.09, .pitch = 220, .slide = 0.35, .gain = 2});
    add(sky, random, {.decay = 0.025, .pitch = 1400, .gain = 0.8});
    add(sky, random, {.start = 0.12, .attack = 0.05, .decay = 0.3, .pitch = 160, .gain = 0.35});
    strew(sky, random, 110, 1.2, 0.1,
          {.start = 0.22, .attack = 0.0005, .decay = 0.004, .pitch = 3200, .resonance = 1.5, .gain = 0.7});
    return finished(std::move(sky), 0.3, -25);
}

Recording rain(Random& random) {
    constexpr double period = 30;
    Recording shower(period + 6);
    // Overlapping swells make an even wash that still breathes.
    strew(shower, random, 260, period, 1,
          {.attack = 0.7, .decay = 0.6, .pitch = 2200, .resonance = 0.5, .gain = 0.25});
    strew(shower, random, 120, period, 1,
          {.attack = 0.8, .decay = 0.6, .pitch = 450, .resonance = 0.5, .gain = 0.18});
    strew(shower, random, 2600, period, 1,
          {.attack = 0.0005, .decay = 0.004, .pitch = 2800, .resonance = 5, .gain = 1.3});
    shower.foldIntoLoop(period);
    shower.setLoudness(-19);
    return shower;
}

Recording rubble(Random& random) {
    Recording fall(0.9);
    add(fall, random, {.attack = 0.008, .decay = 0.13, .pitch = 190, .slide = 0.5, .gain = 1.4});
    strew(fall, random, 34, 0.55, 0.12, {.decay = 0.014, .pitch = 750, .resonance = 4});
    return finished(std::move(fall), 0.2, -24);
}

Recording thunder(Random& random) {
    Recording storm(6.5);
    strew(storm, random, 9, 0.4, 0.5,
          {.attack = 0.01, .decay = 0.1, .pitch = 520, .slide = 0.4, .gain = 0.8});
    strew(storm, random, 40, 4, 0.08, {.start = 0.1, .attack = 0.12, .decay = 0.4, .pitch = 95});
    return finished(std::move(storm), 1.5, -22);
}

constexpr std::pair<std::string_view, Recording (*)(Random&)> noises[] = {{"extinguish", extinguish},
                                                                          {"firework", firework},
                                                                          {"rain", rain},
                                                                          {"remove", rubble},
                                                                          {"thunder", thunder}};

} // namespace

Recording makeNoise(std::string_view name) {
    Random random(1);
    for (const auto& [known, make] : noises)
        if (known == name)
            return make(random);
    throw std::runtime_error("there is no noise called " + std::string(name));
}

} // namespace sound

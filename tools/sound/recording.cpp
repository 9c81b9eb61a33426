/*
 * Shapes finished recordings and encodes them as MP3. The shaping methods change the samples in
 * place and treat both sides alike, which keeps the stereo balance.
 */
#include "sound/recording.hpp"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace sound {

// With a period of 4 samples and a length of 6, samples 4 and 5 are added to 0 and 1. A tail
// longer than the period wraps round several times.
void Recording::foldIntoLoop(double seconds) {
    const std::size_t period = samplesIn(seconds);
    for (std::vector<float>* side : {&left, &right}) {
        for (std::size_t i = period; i < side->size(); ++i)
            (*side)[i % period] += (*side)[i];
        side->resize(period);
    }
}

// Counts back from the end: over a span of 4, the last samples are scaled by 0.75, 0.5, 0.25 and
// 0. A span longer than the recording is cut to its length.
void Recording::fadeOut(double seconds) {
    const std::size_t span = std::min(samplesIn(seconds), length());
    for (std::size_t fromEnd = 0; fromEnd < span; ++fromEnd)
        for (std::vector<float>* side : {&left, &right})
            (*side)[length() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(span);
}

void Recording::setLoudness(double decibels) {
    // Leaves room for the overshoot of MP3, and for several sounds at once.
    constexpr double highestPeak = 0.7;
    double energy = 0;
    double peak = 0;
    for (const std::vector<float>* side : {&left, &right}) {
        for (const double sample : *side) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
    }
    // Silence has no level to scale, and the gain below would divide by zero.
    if (peak == 0)
        throw std::runtime_error("the recording is silent");
    const double level = std::sqrt(energy / (2 * static_cast<double>(length())));
    // At -20 decibels the target is 0.1. A level of 0.05 asks for a gain of 2, but a peak of 0.5
    // allows only 1.4.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / level, highestPeak / peak));
    for (std::vector<float>* side : {&left, &right})
        for (float& sample : *side)
            sample *= gain;
}

std::string encodeMp3(const Recording& recording) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), 160);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("the MP3 encoder cannot be set up");

    // The encoder's own worst case, and room for what it holds back until the end.
    const int room = static_cast<int>(recording.length()) * 5 / 4 + 2 * 7200;
    std::string file(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body =
        lame_encode_buffer_ieee_float(encoder.get(), recording.left.data(), recording.right.data(),
                                      static_cast<int>(recording.length()), bytes, room);
    // A negative body is an error code and is passed on, so one test covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes + body, room - body);
    if (tail < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // Overwrites the start of the file, and must follow the flush, when the totals are known.
    lame_get_lametag_frame(encoder.get(), bytes, file.size());
    file.resize(body + tail);
    return file;
}

} // namespace sound

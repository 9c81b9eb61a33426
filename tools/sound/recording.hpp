#pragma once

#include <string>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

constexpr std::size_t samplesIn(double seconds) {
    // Durations are never negative, so the cast after adding a half rounds them.
    return static_cast<std::size_t>(seconds * sampleRate + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// Stereo sound; full scale is 1.
struct Recording {
    explicit Recording(double seconds) : left(samplesIn(seconds)), right(samplesIn(seconds)) {}

    std::size_t length() const { return left.size(); }

    /// Cuts it to `seconds` and adds what rang on beyond that to the start, so that it repeats without a
    /// seam.
    void foldIntoLoop(double seconds);
    void fadeOut(double seconds);
    /// To a mean power in decibels of full scale, or as near as its peaks allow.
    void setLoudness(double decibels);

    std::vector<float> left;
    std::vector<float> right;
};

/// With the header that lets a decoder drop the encoder's padding, which a loop depends on.
std::string encodeMp3(const Recording& recording);

} // namespace sound

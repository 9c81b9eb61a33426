#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sound {

/// Times are in beats.
struct Note {
    double start;
    double length;
    /// MIDI numbers: 60 is middle C.
    int pitch;
    int velocity;
};

struct Voice {
    /// A General MIDI instrument, from 1.
    double program = 1;
    double volume = 100;
    /// From -1, left, to 1.
    double pan = 0;
    double reverb = 70;
    /// Beats for which each note rings on, as under a pedal.
    double hold = 0;
    /// Beats between the notes of a chord.
    double roll = 0;
    std::vector<Note> notes;
};

struct Score {
    /// Beats a minute.
    double tempo = 60;
    double beatsPerBar = 4;
    /// Mean power, in decibels of full scale.
    double loudness = -20;
    /// Seconds left for the last notes to die away.
    double tail = 3;
    bool loops = false;
    /// Of the longest voice.
    double beats = 0;
    std::vector<Voice> voices;

    double secondsAt(double beat) const { return beat * 60 / tempo; }
};

/// Reads the notation that assets/scores/README.md describes. Throws with the line of a mistake.
Score parseScore(std::string_view text);

} // namespace sound

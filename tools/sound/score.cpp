/*
 * Parses the text notation of scores word by word. parseScore strips comments and feeds the words
 * to a ScoreReader, which tries keywords, then settings of the score, then words that belong to
 * the latest voice. The reader keeps a position in beats, and each chord or rest moves it on.
 * Mistakes are thrown where they are found and gain their line number in parseScore.
 */
#include "sound/score.hpp"

#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace sound {
namespace {

// A name and the member it sets, so that a new setting needs just a row in a table.
template <class Owner>
using Setting = std::pair<std::string_view, double Owner::*>;

constexpr Setting<Score> scoreSettings[] = {{"tempo", &Score::tempo},
                                            {"bar", &Score::beatsPerBar},
                                            {"loudness", &Score::loudness},
                                            {"tail", &Score::tail}};
constexpr Setting<Voice> voiceSettings[] = {{"program", &Voice::program}, {"volume", &Voice::volume},
                                            {"pan", &Voice::pan},         {"reverb", &Voice::reverb},
                                            {"hold", &Voice::hold},       {"roll", &Voice::roll}};

double numberIn(std::string_view word) {
    if (const auto value = engine::parseNumber(word))
        return *value;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

// The index of the letter in the string is its distance from C in semitones, with dots for the
// black keys. "C4" gives 0 + 12 * 5 = 60, and "Bb3" gives 11 - 1 + 12 * 4 = 58.
int pitchOf(std::string_view name) {
    const std::size_t step =
        name.size() < 2 ? std::string_view::npos : std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (step == std::string_view::npos || name[0] == '.')
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return static_cast<int>(step) + accidental +
           12 * (1 + static_cast<int>(numberIn(name.substr(accidental == 0 ? 1 : 2))));
}

// False means that the word is no setting and the caller may try other readings. A known name with
// a bad number throws instead.
template <class Owner, std::size_t count>
bool apply(Owner& owner, const Setting<Owner> (&settings)[count], std::string_view word) {
    const auto halves = engine::split(word, "=");
    for (const auto& [name, field] : settings)
        if (halves.size() == 2 && halves[0] == name)
            return owner.*field = numberIn(halves[1]), true;
    return false;
}

class ScoreReader {
public:
    void read(std::string_view word) {
        if (word == "voice")
            startVoice();
        else if (word == "loop")
            score.loops = true;
        else if (!apply(score, scoreSettings, word))
            readInVoice(word);
    }

    Score score;

private:
    // Every voice starts again at beat 0, while length and velocity carry over from the voice
    // before.
    void startVoice() {
        score.voices.emplace_back();
        beat = barStart = 0;
    }

    void readInVoice(std::string_view word) {
        if (score.voices.empty())
            throw std::runtime_error(fmt::format("\"{}\" stands before the first voice", word));
        if (word == "|")
            endBar();
        else if (word[0] == '@')
            velocity = static_cast<int>(numberIn(word.substr(1)));
        else if (!apply(score.voices.back(), voiceSettings, word))
            addChord(word);
    }

    void endBar() {
        // Measures from the start of the voice and tolerates rounding, as from lengths of a third.
        // barStart serves only the message.
        if (std::abs(std::remainder(beat, score.beatsPerBar)) > 1e-6)
            throw std::runtime_error(fmt::format("a bar has {:g} beats", beat - barStart));
        barStart = beat;
    }

    void addChord(std::string_view word) {
        const auto halves = engine::split(word, ":");
        // Without a length of its own, a chord takes the last one given.
        if (halves.size() > 1)
            length = numberIn(halves[1]);
        Voice& voice = score.voices.back();
        double delay = 0;
        if (halves[0] != "-") {
            for (const std::string_view name : engine::split(halves[0], "+")) {
                // With a roll of 0.1, three notes of 2 beats at beat 4 start at 4, 4.1 and 4.2 and
                // all end at 6, plus the hold. Hold and roll are read here, so changing them
                // affects later notes only.
                voice.notes.push_back({beat + delay, length - delay + voice.hold, pitchOf(name), velocity});
                delay += voice.roll;
            }
        }
        beat += length;
        score.beats = std::max(score.beats, beat);
    }

    double beat = 0;
    double barStart = 0;
    double length = 1;
    int velocity = 70;
};

} // namespace

Score parseScore(std::string_view text) {
    ScoreReader reader;
    int lineNumber = 0;
    for (const std::string_view line : engine::split(text, "\n")) {
        ++lineNumber;
        try {
            // Empty words are dropped because readInVoice looks at the first character.
            for (const std::string_view word : engine::split(line.substr(0, line.find("//")), " \t"))
                if (!word.empty())
                    reader.read(word);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return reader.score;
}

} // namespace sound

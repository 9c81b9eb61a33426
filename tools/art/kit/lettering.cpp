/*
 * Spells text out of small boxes, one for each dot that is set in a three by five bitmap.
 * `lettering` does the work; the other two set up a frame or a board and then call it. `textWidth`
 * both centres the text and sizes the board, so it must agree with the advance of four dots a
 * letter.
 */
#include "art/kit/lettering.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// A letter's position here is its index in `glyphs`, so both must change together and in the same
// order. The assertion below compares only their lengths.
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-$ ";

/// Three dots by five: an octal digit a row, from the top.
constexpr auto glyphs =
    std::to_array<int>({025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152,
                        055655, 044447, 057755, 075555, 075557, 075744, 075571, 065655, 034216, 072222,
                        055557, 055552, 055775, 055255, 055222, 071247, 075557, 026227, 071747, 071317,
                        055711, 074717, 074757, 071122, 075757, 075717, 002720, 000700, 036236, 0});
static_assert(glyphs.size() == alphabet.size());

double textWidth(std::string_view text, double height) {
    // Three dots and a gap for each letter, less the last gap: two letters are 7 dots wide.
    return (double(text.size()) * 4 - 1) * height / 5;
}

} // namespace

void lettering(Model& m, Place foot, std::string_view text, double height, const Material& material) {
    const auto frame = m.at(foot);
    const double dot = height / 5;
    double left = -textWidth(text, height) / 2;
    for (const char letter : text) {
        const std::size_t index = alphabet.find(letter);
        // Lower case ends up here too. The letters before the bad one are already in the model
        // when this throws.
        if (index == std::string_view::npos)
            throw std::invalid_argument("cannot letter " + std::string(text));
        // A glyph is five rows of three dots, from the top right.
        for (int bit = 0; bit < 15; ++bit) {
            // The lowest bit is the right-hand dot of the bottom row, and `row` counts upwards:
            // bit 4 gives column 1, row 1.
            const int column = 2 - bit % 3, row = bit / 3;
            if ((glyphs[index] >> bit & 1) != 0)
                m.box({left + column * dot, 0, row * dot, dot, 0.1, dot}, material);
        }
        left += 4 * dot;
    }
}

void groundLettering(Model& m, Place centre, std::string_view text, double height, const Material& material) {
    const auto frame = m.at(centre);
    const auto flat = m.turned(Axis::X, 90);
    // Half the height is taken off before the turn, so the middle of the letters, not their
    // baseline, lies on `centre`.
    lettering(m, {0, 0, -height / 2}, text, height, material);
}

void signboard(Model& m, Place foot, std::string_view text, double height, Hex board, Hex letters) {
    const auto frame = m.at(foot);
    const double width = textWidth(text, height) + height * 0.7;
    m.box({-width / 2, 0, 0, width, 0.3, height * 1.5}, Material(board).lit(board, 0.35));
    lettering(m, {0, 0.3, height * 0.25}, text, height, neon(letters));
}

} // namespace art

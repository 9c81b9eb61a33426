/*
 * Fills each line with as many items as fit, then goes back to the last place where a break was
 * allowed, or splits the word if there was none.
 */
#include "engine/graphics/line_breaks.hpp"

#include <string_view>

namespace engine {
namespace {

/// Kana, ideographs and their punctuation. Korean has blanks between its words, and breaks there.
bool isWrittenWithoutBlanks(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFF9F);
}

// A run of blanks breaks after its last one. A hyphen before a digit or dollar sign stays with it,
// so "-5" is kept whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" 、。，．！？：；）」』】ー・…ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%";
    constexpr std::u32string_view neverLast = U"（「『【(";
    if (before == U' ')
        return after != U' ';
    if (neverFirst.find(after) != std::u32string_view::npos ||
        neverLast.find(before) != std::u32string_view::npos)
        return false;
    const bool isMinusSign = after == U'$' || (after >= U'0' && after <= U'9');
    return (before == U'-' && !isMinusSign) || isWrittenWithoutBlanks(before) ||
           isWrittenWithoutBlanks(after);
}

} // namespace

// With advances of 1 and a width of 4, "ab cd" overflows at "d"; the lines are items 0 to 2 and 3
// to 5, ends excluded.
std::vector<LineSpan> breakLines(std::span<const LineItem> items, double width) {
    std::vector<LineSpan> lines;
    std::size_t first = 0;
    std::size_t lastChance = 0;
    double used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > first && mayBreakBetween(items[i - 1].character, items[i].character))
            lastChance = i;
        used += items[i].advance;
        // The margin absorbs rounding in the sum. A line's first item stays however wide, so each
        // line makes progress, and blanks may hang over the edge.
        if (used <= width + 1e-6 || i == first || items[i].character == U' ')
            continue;

        const bool splitsWord = lastChance <= first;
        const std::size_t next = splitsWord ? i : lastChance;
        std::size_t end = next;
        while (end > first && items[end - 1].character == U' ')
            --end;
        lines.push_back({first, end, splitsWord});
        first = next;
        // The loop's increment leads back to `next`, so what was carried over is measured again.
        i = next - 1;
        used = 0;
    }
    // Empty input gives one empty line here.
    lines.push_back({first, items.size()});
    return lines;
}

} // namespace engine

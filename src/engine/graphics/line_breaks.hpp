#pragma once

#include <span>
#include <vector>

namespace engine {

struct LineItem {
    char32_t character;
    double advance;
};

struct LineSpan {
    std::size_t first;
    std::size_t end;
    /// The line ends within a word that is wider than the line.
    bool splitsWord = false;
};

/// Breaks a paragraph at blanks, after hyphens and between Japanese characters, and within a word only
/// when it is wider than the line. Gives at least one line; the blanks at a break belong to none.
std::vector<LineSpan> breakLines(std::span<const LineItem> items, double width);

} // namespace engine

#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

/// What the reports draw gains, losses and warnings in.
constexpr Colour gainGreen{0.2, 0.8, 0.2};
constexpr Colour warningRed{1, 0.2, 0.2};
constexpr Colour warningOrange{1, 0.5, 0};

/// A figure as a report shows it.
struct ValueText {
    ValueText() = default;
    /// "$-5" becomes "-$5", which is red; what a zero amount leaves of a text, such as a lone "$", is
    /// dropped.
    ValueText(std::string text, Colour colour = theme::UIColour1);

    bool operator==(const ValueText&) const = default;

    std::string text;
    Colour colour = engine::white;
};

enum class Plus : std::uint8_t { omitted, shown };

/// Green above zero and red below.
ValueText signedValue(const Language& language, double value, Plus plus = Plus::omitted);
/// The number is whole.
std::string percentText(double percent);

struct ValueStyle {
    double size = 17;
    /// The text gets smaller rather than wider than this.
    double width = 100;
    /// Which edge of the text is at its x.
    Align align = Align::right;
    /// The language's body font when empty.
    std::string_view font;
};

/// Slightly narrowed, so that a table holds more. An empty text adds nothing.
Text addValueText(const ui::Kit& kit, const Group& group, Point position, const ValueText& value,
                  const ValueStyle& style = {});

} // namespace plotmere

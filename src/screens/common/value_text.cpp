/*
 * Turns amounts into coloured report text and draws it. The ValueText constructor tidies the sign
 * and empties texts that say nothing, and addValueText() then draws nothing for those.
 */
#include "screens/common/value_text.hpp"

#include "city/grid/building_kinds.hpp"

namespace plotmere {

ValueText::ValueText(std::string written, Colour wanted) : text(std::move(written)), colour(wanted) {
    // The order of these steps matters: a lone "$-" first becomes "-$", which the last check then
    // clears. A text that starts with "-$" turns red whatever colour was asked for.
    if (const std::size_t at = text.find("$-"); at != std::string::npos)
        text.replace(at, 2, "-$");
    if (text.starts_with("-$"))
        colour = warningRed;
    if (isOneOf<std::string_view>(text, {"$", "-$", "0", "-", "+"}))
        text.clear();
}

ValueText signedValue(const Language& language, double value, Plus plus) {
    const std::string sign = plus == Plus::shown && value > 0 ? "+" : "";
    return {sign + commaValue(language, value), value > 0   ? gainGreen
                                                : value < 0 ? warningRed
                                                            : engine::white};
}

std::string percentText(double percent) {
    return engine::numberText(percent) + "%";
}

Text addValueText(const ui::Kit& kit, const Group& group, Point position, const ValueText& value,
                  const ValueStyle& style) {
    constexpr double squeeze = 0.9;
    if (value.text.empty())
        return {};
    const double anchor = style.align == Align::left ? 0 : style.align == Align::right ? 1 : 0.5;
    return group
        .addText({.text = value.text,
                  .position = position,
                  .font = style.font.empty() ? kit.textFont() : style.font,
                  .size = style.size,
                  .align = style.align,
                  .colour = value.colour})
        .shrinkToFit({style.width / squeeze, 4 * style.size})
        .setXScale(squeeze)
        .setAnchor(anchor, 0.5);
}

} // namespace plotmere

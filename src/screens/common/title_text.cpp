/*
 * Adds a heading and shrinks it to fit its style's width.
 */
#include "screens/common/title_text.hpp"

namespace plotmere {

Text addTitle(const ui::Kit& kit, const Group& group, Point position, std::string_view text,
              const ui::TextStyle& style) {
    const Text title = ui::addTextNoWidth(kit, group, position, text, style.size, style.colour);
    // Dividing by the text's own horizontal scale makes the limit hold for the width as drawn.
    return title.shrinkToFit({style.width / title.xScale(), 1.5 * style.size})
        .setAnchor(style.align == Align::left ? 0 : 0.5, 0.5);
}

} // namespace plotmere

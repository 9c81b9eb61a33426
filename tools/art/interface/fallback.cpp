/*
 * Adds the "tmp" frame, 50 by 50: a grey rounded tile with two pale peaks and a sun above them.
 */
#include "art/interface/interface.hpp"

namespace art {

void addFallbackFrame(Atlas& atlas) {
    atlas.draw("tmp", 50, 50, [](cairo_t* cr) {
        roundedRectangle(cr, 2, 2, 46, 46, 9);
        setGradient(cr, 0, 0x9aa7b4, 50, 0x6f7c8a);
        cairo_fill(cr);
        setColour(cr, 0xffffff, 0.9);
        polygon(cr, {{9, 38}, {20, 21}, {28, 32}, {33, 26}, {41, 38}});
        cairo_arc(cr, 34, 16, 4, 0, 2 * pi);
        cairo_fill(cr);
    });
}

} // namespace art
